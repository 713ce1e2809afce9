#include "string_map.h"

#include <string.h>

namespace KiteLib {

unsigned int CStdStringPtrMap::HashKey(const char* key)
{
    unsigned int hash = 0;
    size_t length = strlen(key);
    while (length-- > 0) hash = hash * 33 + (unsigned int)(int)(signed char)key[length];
    return hash;
}

CStdStringPtrMap::CStdStringPtrMap(int size) : m_aT(NULL), m_nBuckets(0), m_nCount(0)
{
    if (size < 16) size = 16;
    m_nBuckets = size;
    m_aT = new TStringMapItem*[size];
    memset(m_aT, 0, size * sizeof(TStringMapItem*));
}

CStdStringPtrMap::~CStdStringPtrMap()
{
    FreeEntries();
    delete[] m_aT;
}

void CStdStringPtrMap::FreeEntries()
{
    if (m_aT == NULL) return;
    for (int i = 0; i < m_nBuckets; i++) {
        TStringMapItem* item = m_aT[i];
        while (item != NULL) {
            TStringMapItem* next = item->pNext;
            delete item;
            item = next;
        }
        m_aT[i] = NULL;
    }
    m_nCount = 0;
}

void CStdStringPtrMap::RemoveAll() { Resize(m_nBuckets); }

void CStdStringPtrMap::Resize(int size)
{
    FreeEntries();
    delete[] m_aT;
    m_aT = NULL;
    m_nBuckets = 0;
    m_nCount = 0;
    if (size > 0) {
        m_aT = new TStringMapItem*[size];
        memset(m_aT, 0, size * sizeof(TStringMapItem*));
        m_nBuckets = size;
    }
}

void* CStdStringPtrMap::Find(const char* key, bool optimize) const
{
    if (m_nBuckets == 0 || GetSize() == 0 || key == NULL) return NULL;
    unsigned int slot = HashKey(key) % m_nBuckets;
    for (TStringMapItem* item = m_aT[slot]; item != NULL; item = item->pNext) {
        if (item->Key == key) {
            if (optimize && item != m_aT[slot]) {
                // Unlink and relink as the head of its chain.
                if (item->pNext) item->pNext->pPrev = item->pPrev;
                item->pPrev->pNext = item->pNext;
                item->pPrev = NULL;
                item->pNext = m_aT[slot];
                item->pNext->pPrev = item;
                m_aT[slot] = item;
            }
            return item->Data;
        }
    }
    return NULL;
}

bool CStdStringPtrMap::Insert(const char* key, void* data)
{
    if (m_nBuckets == 0 || key == NULL) return false;
    if (Find(key)) return false;
    // A key stored with a null value is not found by Find: look it up again
    // without relying on the value.
    unsigned int slot = HashKey(key) % m_nBuckets;
    for (TStringMapItem* item = m_aT[slot]; item != NULL; item = item->pNext)
        if (item->Key == key) return false;
    TStringMapItem* item = new TStringMapItem;
    item->Key = key;
    item->Data = data;
    item->pPrev = NULL;
    item->pNext = m_aT[slot];
    if (item->pNext) item->pNext->pPrev = item;
    m_aT[slot] = item;
    m_nCount++;
    return true;
}

void* CStdStringPtrMap::Set(const char* key, void* data)
{
    if (m_nBuckets == 0 || key == NULL) return data;
    if (GetSize() > 0) {
        unsigned int slot = HashKey(key) % m_nBuckets;
        for (TStringMapItem* item = m_aT[slot]; item != NULL; item = item->pNext) {
            if (item->Key == key) {
                void* old = item->Data;
                item->Data = data;
                return old;
            }
        }
    }
    Insert(key, data);
    return NULL;
}

bool CStdStringPtrMap::Remove(const char* key)
{
    if (m_nBuckets == 0 || GetSize() == 0 || key == NULL) return false;
    unsigned int slot = HashKey(key) % m_nBuckets;
    for (TStringMapItem* item = m_aT[slot]; item != NULL; item = item->pNext) {
        if (item->Key == key) {
            if (item->pPrev)
                item->pPrev->pNext = item->pNext;
            else
                m_aT[slot] = item->pNext;
            if (item->pNext) item->pNext->pPrev = item->pPrev;
            delete item;
            m_nCount--;
            return true;
        }
    }
    return false;
}

int CStdStringPtrMap::GetSize() const { return m_nCount; }

const char* CStdStringPtrMap::GetAt(int index) const
{
    if (m_nBuckets == 0 || GetSize() == 0 || index < 0) return NULL;
    int pos = 0;
    int bucket = m_nBuckets;
    while (bucket--) {
        for (TStringMapItem* item = m_aT[bucket]; item != NULL; item = item->pNext) {
            if (pos++ == index) return item->Key.GetData();
        }
    }
    return NULL;
}

const char* CStdStringPtrMap::operator[](int index) const { return GetAt(index); }

}  // namespace KiteLib
