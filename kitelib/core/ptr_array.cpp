#include "ptr_array.h"

#include <stdlib.h>
#include <string.h>

namespace KiteLib {

CStdPtrArray::CStdPtrArray(int preallocSize)
    : m_ppVoid(NULL), m_nCount(0), m_nAllocated(preallocSize)
{
    if (preallocSize > 0) {
        m_ppVoid = static_cast<void**>(malloc(preallocSize * sizeof(void*)));
        if (m_ppVoid == NULL) m_nAllocated = 0;
    } else {
        m_nAllocated = 0;
    }
}

CStdPtrArray::CStdPtrArray(const CStdPtrArray& src)
    : m_ppVoid(NULL), m_nCount(0), m_nAllocated(0)
{
    for (int i = 0; i < src.GetSize(); i++) Add(src.GetAt(i));
}

CStdPtrArray::~CStdPtrArray()
{
    if (m_ppVoid != NULL) free(m_ppVoid);
}

void CStdPtrArray::Empty()
{
    if (m_ppVoid != NULL) free(m_ppVoid);
    m_ppVoid = NULL;
    m_nCount = m_nAllocated = 0;
}

void CStdPtrArray::Resize(int size)
{
    Empty();
    if (size <= 0) return;
    m_ppVoid = static_cast<void**>(calloc(size, sizeof(void*)));
    if (m_ppVoid == NULL) return;
    m_nAllocated = size;
    m_nCount = size;
}

bool CStdPtrArray::IsEmpty() const { return m_nCount == 0; }

// Called after the count has been raised: makes room for it, doubling the
// capacity (11 slots the first time). Restores the count on failure.
bool CStdPtrArray::Grow()
{
    if (m_nCount < m_nAllocated) return true;
    int newAllocated = m_nAllocated == 0 ? 11 : m_nAllocated * 2;
    void** grown = static_cast<void**>(realloc(m_ppVoid, newAllocated * sizeof(void*)));
    if (grown == NULL) {
        --m_nCount;
        return false;
    }
    m_ppVoid = grown;
    m_nAllocated = newAllocated;
    return true;
}

bool CStdPtrArray::Add(void* item)
{
    ++m_nCount;
    if (!Grow()) return false;
    m_ppVoid[m_nCount - 1] = item;
    return true;
}

bool CStdPtrArray::InsertAt(int index, void* item)
{
    if (index == m_nCount) return Add(item);
    if (index < 0 || index > m_nCount) return false;
    ++m_nCount;
    if (!Grow()) return false;
    memmove(&m_ppVoid[index + 1], &m_ppVoid[index], (m_nCount - index - 1) * sizeof(void*));
    m_ppVoid[index] = item;
    return true;
}

bool CStdPtrArray::SetAt(int index, void* item)
{
    if (index < 0 || index >= m_nCount) return false;
    m_ppVoid[index] = item;
    return true;
}

bool CStdPtrArray::Remove(int index)
{
    if (index < 0 || index >= m_nCount) return false;
    if (index < --m_nCount)
        memmove(m_ppVoid + index, m_ppVoid + index + 1, (m_nCount - index) * sizeof(void*));
    return true;
}

int CStdPtrArray::Find(void* item) const
{
    for (int i = 0; i < m_nCount; i++)
        if (m_ppVoid[i] == item) return i;
    return -1;
}

int CStdPtrArray::GetSize() const { return m_nCount; }

void** CStdPtrArray::GetData() { return m_ppVoid; }

void* CStdPtrArray::GetAt(int index) const
{
    if (index < 0 || index >= m_nCount) return NULL;
    return m_ppVoid[index];
}

void* CStdPtrArray::operator[](int index) const { return m_ppVoid[index]; }

}  // namespace KiteLib
