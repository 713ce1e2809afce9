// A recording dispatch object standing in for the plug-in where a test must
// see exactly what a wrapper passes (argument order, types, wide texts) or
// must make the dispatch call fail.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <string>
#include <vector>

struct RecordedArg {
    VARTYPE vt = VT_EMPTY;
    long i4 = 0;
    double r8 = 0;
    std::wstring text;
    VARIANT* ref = nullptr;
};

class RecordingPlugin : public IDispatch {
public:
    // What the next calls answer.
    HRESULT status = S_OK;
    long resultLong = 0;
    std::wstring resultText;
    bool textResult = false;
    long outValue = 0;  // stored in every by-reference argument
    std::wstring failure;  // the reason given with DISP_E_EXCEPTION

    // What the last call passed, in the caller's order.
    DISPID lastId = -1;
    std::vector<RecordedArg> args;
    int calls = 0;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (iid == IID_IUnknown || iid == IID_IDispatch) { *out = this; return S_OK; }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override { *n = 0; return S_OK; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO* info, UINT*) override
    {
        ++calls;
        lastId = id;
        args.clear();
        for (int i = (int)params->cArgs - 1; i >= 0; --i) {
            const VARIANT& v = params->rgvarg[i];
            RecordedArg a;
            a.vt = v.vt;
            if (v.vt == VT_I4) a.i4 = v.lVal;
            if (v.vt == VT_R8) a.r8 = v.dblVal;
            if (v.vt == VT_BSTR && v.bstrVal) a.text.assign(v.bstrVal, SysStringLen(v.bstrVal));
            if (v.vt == (VT_BYREF | VT_VARIANT)) a.ref = v.pvarVal;
            args.push_back(a);
        }
        if (status == DISP_E_EXCEPTION && info) info->bstrDescription = SysAllocString(failure.c_str());
        if (FAILED(status)) return status;
        for (RecordedArg& a : args)
            if (a.ref) { a.ref->vt = VT_I4; a.ref->lVal = outValue; }
        if (result) {
            if (textResult) {
                result->vt = VT_BSTR;
                result->bstrVal = SysAllocStringLen(resultText.data(), (UINT)resultText.size());
            } else {
                result->vt = VT_I4;
                result->lVal = resultLong;
            }
        }
        return S_OK;
    }
};
