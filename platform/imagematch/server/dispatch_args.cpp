#include "dispatch_args.h"

#include <cmath>

bool DispatchArgs::Coerce(UINT i, VARTYPE type, VARIANT* out)
{
    VariantInit(out);
    VARIANT* src = At(i);
    if (V_VT(src) == (VT_BYREF | VT_VARIANT) && V_VARIANTREF(src)) src = V_VARIANTREF(src);
    if (SUCCEEDED(VariantChangeType(out, src, 0, type))) return true;
    error_ = params_->cArgs - 1 - i;
    return false;
}

bool DispatchArgs::Long(UINT i, long* out)
{
    VARIANT v;
    if (!Coerce(i, VT_I4, &v)) return false;
    *out = V_I4(&v);
    return true;
}

bool DispatchArgs::Double(UINT i, double* out)
{
    VARIANT v;
    if (!Coerce(i, VT_R8, &v)) return false;
    *out = V_R8(&v);
    return true;
}

bool DispatchArgs::Text(UINT i, std::wstring* out)
{
    VARIANT v;
    if (!Coerce(i, VT_BSTR, &v)) return false;
    out->assign(V_BSTR(&v) ? V_BSTR(&v) : L"", V_BSTR(&v) ? SysStringLen(V_BSTR(&v)) : 0);
    VariantClear(&v);
    // Text stops at an embedded NUL, as it would in the caller's string.
    size_t nul = out->find(L'\0');
    if (nul != std::wstring::npos) out->resize(nul);
    return true;
}

void DispatchArgs::SetOutLong(UINT i, long value)
{
    VARIANT* v = At(i);
    if (V_VT(v) == (VT_BYREF | VT_VARIANT) && V_VARIANTREF(v)) {
        VariantClear(V_VARIANTREF(v));
        V_VT(V_VARIANTREF(v)) = VT_I4;
        V_I4(V_VARIANTREF(v)) = value;
    } else if (V_VT(v) == (VT_BYREF | VT_I4) && V_I4REF(v)) {
        *V_I4REF(v) = value;
    }
}
