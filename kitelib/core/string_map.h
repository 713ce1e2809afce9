// CStdStringPtrMap: a hash map from text keys to untyped pointers. The map owns
// its entries and their key copies, never the values.
#pragma once

#include "kite_export.h"
#include "kite_string.h"

namespace KiteLib {

struct TStringMapItem {
    CKiteString Key;
    void* Data;
    TStringMapItem* pPrev;
    TStringMapItem* pNext;
};

class KITELIB_API CStdStringPtrMap {
public:
    explicit CStdStringPtrMap(int size = 83);
    ~CStdStringPtrMap();

    void Resize(int size = 83);
    void* Find(const char* key, bool optimize = true) const;
    bool Insert(const char* key, void* data);
    void* Set(const char* key, void* data);
    bool Remove(const char* key);
    void RemoveAll();
    int GetSize() const;
    const char* GetAt(int index) const;
    const char* operator[](int index) const;

    int GetBucketCount() const { return m_nBuckets; }
    // The hash of a key: h = h * 33 + byte over the bytes from the last to the
    // first, each byte taken as a signed value; 32-bit wrap.
    static unsigned int HashKey(const char* key);

private:
    CStdStringPtrMap(const CStdStringPtrMap&);             // not copyable
    CStdStringPtrMap& operator=(const CStdStringPtrMap&);  // not assignable
    void FreeEntries();

    TStringMapItem** m_aT;
    int m_nBuckets;
    int m_nCount;
};

}  // namespace KiteLib
