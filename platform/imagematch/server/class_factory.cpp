#include "class_factory.h"

#include "image_match_object.h"

namespace {
volatile LONG g_serverLocks = 0;
}

LONG ImageMatchFactory::Locks() { return g_serverLocks; }

STDMETHODIMP ImageMatchFactory::QueryInterface(REFIID riid, void** out)
{
    if (!out) return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IClassFactory)) {
        *out = static_cast<IClassFactory*>(this);
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

// The factory is a static object: counting is not needed for its lifetime.
STDMETHODIMP_(ULONG) ImageMatchFactory::AddRef() { return 2; }
STDMETHODIMP_(ULONG) ImageMatchFactory::Release() { return 1; }

STDMETHODIMP ImageMatchFactory::CreateInstance(IUnknown* outer, REFIID riid, void** out)
{
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    ImageMatchObject* obj = new (std::nothrow) ImageMatchObject();
    if (!obj) return E_OUTOFMEMORY;
    HRESULT hr = obj->QueryInterface(riid, out);
    obj->Release();
    return hr;
}

STDMETHODIMP ImageMatchFactory::LockServer(BOOL lock)
{
    if (lock)
        InterlockedIncrement(&g_serverLocks);
    else
        InterlockedDecrement(&g_serverLocks);
    return S_OK;
}
