// Calls on "Lumora.ImageMatch" the way the client makes them: IDispatch::Invoke by
// dispatch identifier, arguments in the caller's order (reversed into
// rgvarg), texts as BSTR, outs as VT_BYREF|VT_VARIANT.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <string>
#include <vector>

struct DispArg {
    VARIANT v;
};

inline DispArg ArgLong(long x) { DispArg a; VariantInit(&a.v); V_VT(&a.v) = VT_I4; V_I4(&a.v) = x; return a; }
inline DispArg ArgDouble(double x) { DispArg a; VariantInit(&a.v); V_VT(&a.v) = VT_R8; V_R8(&a.v) = x; return a; }
inline DispArg ArgText(const std::wstring& s)
{
    DispArg a;
    VariantInit(&a.v);
    V_VT(&a.v) = VT_BSTR;
    V_BSTR(&a.v) = SysAllocStringLen(s.data(), (UINT)s.size());
    return a;
}
inline DispArg ArgOut(VARIANT* target)
{
    DispArg a;
    VariantInit(&a.v);
    V_VT(&a.v) = VT_BYREF | VT_VARIANT;
    V_VARIANTREF(&a.v) = target;
    return a;
}

class DispResult {
public:
    DispResult() { VariantInit(&v); }
    ~DispResult() { VariantClear(&v); }
    DispResult(const DispResult&) = delete;
    DispResult& operator=(const DispResult&) = delete;
    long Long() const { return V_VT(&v) == VT_I4 ? V_I4(&v) : -999999; }
    std::wstring Text() const
    {
        return V_VT(&v) == VT_BSTR && V_BSTR(&v) ? std::wstring(V_BSTR(&v), SysStringLen(V_BSTR(&v))) : L"<not text>";
    }
    HRESULT hr = E_FAIL;
    VARIANT v;
};

inline HRESULT DispInvoke(IDispatch* plugin, DISPID id, std::vector<DispArg> args, VARIANT* result)
{
    std::vector<VARIANT> reversed;
    for (auto it = args.rbegin(); it != args.rend(); ++it) reversed.push_back(it->v);
    DISPPARAMS params = {reversed.empty() ? nullptr : reversed.data(), nullptr, (UINT)reversed.size(), 0};
    UINT argErr = 0;
    HRESULT hr =
        plugin->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, result, nullptr, &argErr);
    for (DispArg& a : args)
        if (V_VT(&a.v) == VT_BSTR) SysFreeString(V_BSTR(&a.v));
    return hr;
}

inline long OutLong(const VARIANT& v) { return V_VT(&v) == VT_I4 ? V_I4(&v) : -999999; }
