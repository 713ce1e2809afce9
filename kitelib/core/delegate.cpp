#include "delegate.h"

namespace KiteLib {

CDelegateBase::CDelegateBase(void* pObject, void* pFn) : m_pObject(pObject), m_pFn(pFn) {}

CDelegateBase::CDelegateBase(const CDelegateBase& rhs) : m_pObject(rhs.m_pObject), m_pFn(rhs.m_pFn) {}

CDelegateBase::~CDelegateBase() {}

bool CDelegateBase::Equals(const CDelegateBase& rhs) const
{
    return m_pObject == rhs.m_pObject && m_pFn == rhs.m_pFn;
}

bool CDelegateBase::operator()(void* param)
{
    return Invoke(param);
}

void* CDelegateBase::GetObject() const { return m_pObject; }

void* CDelegateBase::GetFn() const { return m_pFn; }

#if KITE_SHARED_REVISION
CDelegateStatic::CDelegateStatic(Fn pFn) : CDelegateBase(NULL, reinterpret_cast<void*>(pFn)), m_pFn(pFn) {}

CDelegateStatic::CDelegateStatic(const CDelegateStatic& rhs) : CDelegateBase(rhs), m_pFn(rhs.m_pFn) {}

CDelegateBase* CDelegateStatic::Clone() const
{
    return new CDelegateStatic(*this);
}

bool CDelegateStatic::Invoke(void* param)
{
    return m_pFn(param);
}
#endif

CEventSource::CEventSource() {}

CEventSource::~CEventSource()
{
    for (int i = 0; i < m_aDelegates.GetSize(); i++) {
        CDelegateBase* pObject = static_cast<CDelegateBase*>(m_aDelegates.GetAt(i));
        if (pObject) delete pObject;
    }
}

CEventSource::operator bool()
{
    return m_aDelegates.GetSize() > 0;
}

void CEventSource::operator+=(const CDelegateBase& d)
{
    for (int i = 0; i < m_aDelegates.GetSize(); i++) {
        CDelegateBase* pObject = static_cast<CDelegateBase*>(m_aDelegates.GetAt(i));
        if (pObject && pObject->Equals(d)) return;
    }
    m_aDelegates.Add(d.Clone());
}

// Fires in registration order and stops at the first delegate that answers
// false. The count is read on every step, so a delegate added while firing is
// called in the same firing.
bool CEventSource::operator()(void* param)
{
    for (int i = 0; i < m_aDelegates.GetSize(); i++) {
        CDelegateBase* pObject = static_cast<CDelegateBase*>(m_aDelegates.GetAt(i));
        if (pObject && !(*pObject)(param)) return false;
    }
    return true;
}

#if KITE_SHARED_REVISION
CEventSource::CEventSource(const CEventSource& rhs)
{
    *this = rhs;
}

CEventSource& CEventSource::operator=(const CEventSource& rhs)
{
    if (this == &rhs) return *this;
    Clear();
    for (int i = 0; i < rhs.m_aDelegates.GetSize(); i++) {
        CDelegateBase* pObject = static_cast<CDelegateBase*>(rhs.m_aDelegates.GetAt(i));
        if (pObject) m_aDelegates.Add(pObject->Clone());
    }
    return *this;
}

void CEventSource::operator+=(FnType pFn)
{
    (*this) += CDelegateStatic(pFn);
}

void CEventSource::operator-=(const CDelegateBase& d)
{
    for (int i = 0; i < m_aDelegates.GetSize(); i++) {
        CDelegateBase* pObject = static_cast<CDelegateBase*>(m_aDelegates.GetAt(i));
        if (pObject && pObject->Equals(d)) {
            delete pObject;
            m_aDelegates.Remove(i);
            return;
        }
    }
}

void CEventSource::operator-=(FnType pFn)
{
    (*this) -= CDelegateStatic(pFn);
}

void CEventSource::Clear()
{
    for (int i = 0; i < m_aDelegates.GetSize(); i++) {
        CDelegateBase* pObject = static_cast<CDelegateBase*>(m_aDelegates.GetAt(i));
        if (pObject) delete pObject;
    }
    m_aDelegates.Empty();
}
#endif

}  // namespace KiteLib
