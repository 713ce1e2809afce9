// CArray and CList: the class library's collections, over the standard ones.
#pragma once

#include <windows.h>
#include <algorithm>
#include <vector>

#include "cstring.h"

// ARG_TYPE is the class library's argument type; kept so declarations read the same.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray {
public:
    INT_PTR GetSize() const { return (INT_PTR)v_.size(); }
    INT_PTR GetCount() const { return GetSize(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return v_.empty(); }

    // Grows or shrinks; new elements are value-initialised.
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1) { (void)growBy; v_.resize(newSize > 0 ? newSize : 0); }
    void RemoveAll() { v_.clear(); }
    void FreeExtra() { v_.shrink_to_fit(); }

    const TYPE& GetAt(INT_PTR i) const { return v_.at(i); }
    TYPE& GetAt(INT_PTR i) { return v_.at(i); }
    TYPE& ElementAt(INT_PTR i) { return v_.at(i); }
    void SetAt(INT_PTR i, ARG_TYPE e) { v_.at(i) = e; }
    const TYPE& operator[](INT_PTR i) const { return v_.at(i); }
    TYPE& operator[](INT_PTR i) { return v_.at(i); }
    const TYPE* GetData() const { return v_.data(); }
    TYPE* GetData() { return v_.data(); }

    // Sets element i, growing the array when i is past its end.
    void SetAtGrow(INT_PTR i, ARG_TYPE e) { if (i >= GetSize()) v_.resize(i + 1); v_[i] = e; }
    INT_PTR Add(ARG_TYPE e) { v_.push_back(e); return GetSize() - 1; }
    INT_PTR Append(const CArray& o) { INT_PTR at = GetSize(); v_.insert(v_.end(), o.v_.begin(), o.v_.end()); return at; }
    void Copy(const CArray& o) { if (this != &o) v_ = o.v_; }
    void InsertAt(INT_PTR i, ARG_TYPE e, INT_PTR count = 1)
    {
        if (i > GetSize()) v_.resize(i);
        v_.insert(v_.begin() + i, count, e);
    }
    void RemoveAt(INT_PTR i, INT_PTR count = 1)
    {
        if (i < 0 || count <= 0 || i >= GetSize()) return;
        v_.erase(v_.begin() + i, v_.begin() + std::min<INT_PTR>(i + count, GetSize()));
    }

    typename std::vector<TYPE>::iterator begin() { return v_.begin(); }
    typename std::vector<TYPE>::iterator end() { return v_.end(); }
    typename std::vector<TYPE>::const_iterator begin() const { return v_.begin(); }
    typename std::vector<TYPE>::const_iterator end() const { return v_.end(); }

private:
    std::vector<TYPE> v_;
};

typedef CArray<CString, const CString&> CStringArray;
typedef CArray<UINT, UINT> CUIntArray;
typedef CArray<DWORD, DWORD> CDWordArray;
typedef CArray<void*, void*> CPtrArray;

// Opaque iterator of CList, as in the class library.
struct __POSITION {};
typedef __POSITION* POSITION;

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList {
    struct Node : __POSITION {
        Node* prev;
        Node* next;
        TYPE data;
        Node(ARG_TYPE d, Node* p, Node* n) : prev(p), next(n), data(d) {}
    };

public:
    CList() = default;
    // The class library's block size only tunes its allocator; every node is allocated alone here.
    explicit CList(INT_PTR blockSize) { (void)blockSize; }
    CList(const CList& o) { for (Node* n = o.head_; n; n = n->next) AddTail(n->data); }
    CList& operator=(const CList& o)
    {
        if (this != &o) { RemoveAll(); for (Node* n = o.head_; n; n = n->next) AddTail(n->data); }
        return *this;
    }
    ~CList() { RemoveAll(); }

    INT_PTR GetCount() const { return count_; }
    INT_PTR GetSize() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }

    TYPE& GetHead() { return head_->data; }
    const TYPE& GetHead() const { return head_->data; }
    TYPE& GetTail() { return tail_->data; }
    const TYPE& GetTail() const { return tail_->data; }

    POSITION AddHead(ARG_TYPE e) { return InsertBefore(GetHeadPosition(), e); }
    POSITION AddTail(ARG_TYPE e) { return InsertAfter(GetTailPosition(), e); }
    void AddTail(const CList& o) { for (Node* n = o.head_; n; n = n->next) AddTail(n->data); }

    TYPE RemoveHead() { TYPE d = head_->data; RemoveAt(head_); return d; }
    TYPE RemoveTail() { TYPE d = tail_->data; RemoveAt(tail_); return d; }
    void RemoveAll() { while (head_) RemoveAt(head_); }

    POSITION GetHeadPosition() const { return head_; }
    POSITION GetTailPosition() const { return tail_; }
    // Returns the element at pos and moves pos to the next (or previous) one; null at the end.
    TYPE& GetNext(POSITION& pos) { Node* n = N(pos); pos = n->next; return n->data; }
    const TYPE& GetNext(POSITION& pos) const { Node* n = N(pos); pos = n->next; return n->data; }
    TYPE& GetPrev(POSITION& pos) { Node* n = N(pos); pos = n->prev; return n->data; }
    const TYPE& GetPrev(POSITION& pos) const { Node* n = N(pos); pos = n->prev; return n->data; }
    TYPE& GetAt(POSITION pos) { return N(pos)->data; }
    const TYPE& GetAt(POSITION pos) const { return N(pos)->data; }
    void SetAt(POSITION pos, ARG_TYPE e) { N(pos)->data = e; }

    // A null position inserts at the head (InsertBefore) or the tail (InsertAfter).
    POSITION InsertBefore(POSITION pos, ARG_TYPE e)
    {
        Node* at = N(pos);
        if (!at) at = head_;
        Node* n = new Node(e, at ? at->prev : nullptr, at);
        Link(n);
        return n;
    }
    POSITION InsertAfter(POSITION pos, ARG_TYPE e)
    {
        Node* at = N(pos);
        if (!at) at = tail_;
        Node* n = new Node(e, at, at ? at->next : nullptr);
        Link(n);
        return n;
    }
    void RemoveAt(POSITION pos)
    {
        Node* n = N(pos);
        if (!n) return;
        (n->prev ? n->prev->next : head_) = n->next;
        (n->next ? n->next->prev : tail_) = n->prev;
        delete n;
        --count_;
    }

    POSITION Find(ARG_TYPE value, POSITION after = nullptr) const
    {
        for (Node* n = after ? N(after)->next : head_; n; n = n->next)
            if (n->data == value) return n;
        return nullptr;
    }
    POSITION FindIndex(INT_PTR index) const
    {
        if (index < 0) return nullptr;
        Node* n = head_;
        while (n && index-- > 0) n = n->next;
        return n;
    }

private:
    static Node* N(POSITION p) { return static_cast<Node*>(p); }
    void Link(Node* n)
    {
        (n->prev ? n->prev->next : head_) = n;
        (n->next ? n->next->prev : tail_) = n;
        ++count_;
    }

    Node* head_ = nullptr;
    Node* tail_ = nullptr;
    INT_PTR count_ = 0;
};

typedef CList<CString, const CString&> CStringList;
