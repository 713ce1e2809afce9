// CStdPtrArray: a growable array of untyped pointers; it never owns the pointees.
#pragma once

#include "kite_export.h"

namespace KiteLib {

class KITELIB_API CStdPtrArray {
public:
    explicit CStdPtrArray(int preallocSize = 0);
    CStdPtrArray(const CStdPtrArray& src);
    ~CStdPtrArray();

    void Empty();
    void Resize(int size);
    bool IsEmpty() const;
    int Find(void* item) const;
    bool Add(void* item);
    bool SetAt(int index, void* item);
    bool InsertAt(int index, void* item);
    bool Remove(int index);
    int GetSize() const;
    void** GetData();

    void* GetAt(int index) const;
    void* operator[](int index) const;

    // Slots allocated (the growth rule keeps one spare after each insertion).
    int GetCapacity() const { return m_nAllocated; }

private:
    CStdPtrArray& operator=(const CStdPtrArray&);  // not assignable
    bool Grow();

    void** m_ppVoid;
    int m_nCount;
    int m_nAllocated;
};

}  // namespace KiteLib
