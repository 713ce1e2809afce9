// Delegates (a bound callback taking one untyped parameter and answering bool)
// and event sources (an ordered list of delegates fired in turn).
#pragma once

// windows.h first everywhere: it renames GetObject, and the library and its
// users must agree on the name.
#include <windows.h>
#include <string.h>

#include "kite_export.h"
#include "ptr_array.h"

namespace KiteLib {

class KITELIB_API CDelegateBase {
public:
    CDelegateBase(void* pObject, void* pFn);
    CDelegateBase(const CDelegateBase& rhs);
    virtual ~CDelegateBase();
    virtual CDelegateBase* Clone() const = 0;

    bool Equals(const CDelegateBase& rhs) const;
    bool operator()(void* param);

    // The system headers turn GetObject into GetObjectA.
    void* GetObject() const;
    void* GetFn() const;

protected:
    virtual bool Invoke(void* param) = 0;

private:
    void* m_pObject;
    void* m_pFn;
};

// Binds a member function of T, called on an object of class O.
template <class O, class T>
class CDelegate : public CDelegateBase {
    typedef bool (T::*Fn)(void*);

public:
    CDelegate(O* pObj, Fn pFn) : CDelegateBase(pObj, CodeAddress(pFn)), m_pFn(pFn) {}
    CDelegate(const CDelegate& rhs) : CDelegateBase(rhs), m_pFn(rhs.m_pFn) {}
    virtual CDelegateBase* Clone() const { return new CDelegate(*this); }

protected:
    virtual bool Invoke(void* param)
    {
        O* pObject = static_cast<O*>(GetObject());
        return (pObject->*m_pFn)(param);
    }

private:
    // The identity of a member function: the first word of its pointer, which
    // is the code address of a non-virtual function.
    static void* CodeAddress(Fn pFn)
    {
        void* address = NULL;
        memcpy(&address, &pFn, sizeof(address));
        return address;
    }

    Fn m_pFn;
};

template <class O, class T>
CDelegate<O, T> MakeDelegate(O* pObject, bool (T::*pFn)(void*))
{
    return CDelegate<O, T>(pObject, pFn);
}

#if KITE_SHARED_REVISION
// Binds a plain function.
class KITELIB_API CDelegateStatic : public CDelegateBase {
    typedef bool (*Fn)(void*);

public:
    CDelegateStatic(Fn pFn);
    CDelegateStatic(const CDelegateStatic& rhs);
    virtual CDelegateBase* Clone() const;

protected:
    virtual bool Invoke(void* param);

private:
    Fn m_pFn;
};

inline CDelegateStatic MakeDelegate(bool (*pFn)(void*))
{
    return CDelegateStatic(pFn);
}
#endif

// Owns copies of the delegates registered with it; never two equal ones.
class KITELIB_API CEventSource {
    typedef bool (*FnType)(void*);

public:
    CEventSource();
    ~CEventSource();
    operator bool();
    void operator+=(const CDelegateBase& d);
    bool operator()(void* param);

#if KITE_SHARED_REVISION
    CEventSource(const CEventSource& rhs);
    CEventSource& operator=(const CEventSource& rhs);
    void operator+=(FnType pFn);
    void operator-=(const CDelegateBase& d);
    void operator-=(FnType pFn);
    void Clear();
#endif

protected:
    CStdPtrArray m_aDelegates;

#if !KITE_SHARED_REVISION
private:
    CEventSource(const CEventSource&);
    CEventSource& operator=(const CEventSource&);
#endif
};

}  // namespace KiteLib
