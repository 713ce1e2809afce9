/*
 * Builds one call to g_ImagePlugin from chained arguments and runs it through IDispatch. The
 * argument methods fill args_ in the caller's order; RunLong and RunText both go through Run,
 * which reverses the arguments, invokes, logs a failure and hands back a variant they convert and
 * clear. Failure flags are shared by every PluginCall and changed with interlocked operations, so
 * concurrent failures of one method still give one log line.
 */
#include "plugin_call.h"

#include <oleauto.h>

#include "image_plugin.h"
#include "log_file.h"
#include "text/code_page.h"

namespace {

// One flag per dispatch identifier: a failing method is logged once, not on
// every poll of the screen.
const int kLoggedSlots = 256;
volatile LONG s_Logged[kLoggedSlots];

// `reason`: what the plug-in said went wrong inside, when it said anything.
void LogFailureOnce(DISPID id, const char* name, HRESULT hr, BSTR reason = nullptr)
{
    // Identifiers outside 0 to 255 share slot 0: after 300 has failed, a failure of 400 is no
    // longer logged.
    int slot = (id >= 0 && id < kLoggedSlots) ? (int)id : 0;
    if (InterlockedExchange(&s_Logged[slot], 1) != 0) return;
    if (reason && *reason)
        g_LogFile.Log("图像插件调用失败：%s，状态 %d，%s", name ? name : "?", (int)hr,
                      WideToAnsi(reason).GetString());
    else
        g_LogFile.Log("图像插件调用失败：%s，状态 %d", name ? name : "?", (int)hr);
}

BSTR AnsiToBstr(const char* ansi)
{
    // The caller owns the returned string; Text stores it in args_, and the destructor frees it.
    std::wstring wide = AnsiToWide(ansi);
    return SysAllocStringLen(wide.data(), (UINT)wide.size());
}

}  // namespace

CString WideToAnsi(const wchar_t* wide, int length)
{
    std::string ansi = WideToMultiByte(wide, length);
    return CString(ansi.data(), (int)ansi.size());
}

void ResetPluginFailureLog()
{
    for (int i = 0; i < kLoggedSlots; ++i) InterlockedExchange(&s_Logged[i], 0);
}

PluginCall::PluginCall(DISPID id, const char* name) : id_(id), name_(name)
{
    for (int i = 0; i < kMaxArgs; ++i) VariantInit(&args_[i]);
}

PluginCall::~PluginCall()
{
    // Frees the strings made by Text; only the first count_ entries were ever filled.
    for (int i = 0; i < count_; ++i) VariantClear(&args_[i]);
}

PluginCall& PluginCall::Int(long value)
{
    // An argument beyond the twelfth is dropped and marks the whole call, so that Run refuses it
    // instead of sending a shortened list.
    if (count_ >= kMaxArgs) { overflow_ = true; return *this; }
    args_[count_].vt = VT_I4;
    args_[count_++].lVal = value;
    return *this;
}

PluginCall& PluginCall::Real(double value)
{
    if (count_ >= kMaxArgs) { overflow_ = true; return *this; }
    args_[count_].vt = VT_R8;
    args_[count_++].dblVal = value;
    return *this;
}

PluginCall& PluginCall::Text(const char* ansi)
{
    if (count_ >= kMaxArgs) { overflow_ = true; return *this; }
    args_[count_].vt = VT_BSTR;
    args_[count_++].bstrVal = AnsiToBstr(ansi);
    return *this;
}

PluginCall& PluginCall::Out(VARIANT* target)
{
    if (count_ >= kMaxArgs) { overflow_ = true; return *this; }
    // A by-reference variant is not owned: VariantClear leaves the target alone.
    args_[count_].vt = VT_BYREF | VT_VARIANT;
    args_[count_++].pvarVal = target;
    return *this;
}

bool PluginCall::Run(VARIANT* result)
{
    // Done before the early returns, so the result is a valid empty variant on every path.
    VariantInit(result);
    IImageMatch* plugin = g_ImagePlugin;
    if (!plugin) { LogFailureOnce(id_, name_, E_POINTER); return false; }
    if (overflow_) { LogFailureOnce(id_, name_, E_INVALIDARG); return false; }

    // IDispatch takes the arguments last first.
    VARIANT reversed[kMaxArgs];
    // With three arguments a, b, c this gives c, b, a. The copies are shallow: args_ still owns
    // the strings, so reversed must not be cleared.
    for (int i = 0; i < count_; ++i) reversed[i] = args_[count_ - 1 - i];
    DISPPARAMS params = {count_ ? reversed : nullptr, nullptr, (UINT)count_, 0};
    EXCEPINFO info = {};
    UINT badArg = 0;
    HRESULT hr = plugin->Invoke(id_, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params,
                                result, &info, &badArg);
    if (FAILED(hr)) {
        VariantClear(result);
        LogFailureOnce(id_, name_, hr, hr == DISP_E_EXCEPTION ? info.bstrDescription : nullptr);
    }
    // The caller of Invoke owns these strings; they are freed only after the log has used the
    // description.
    if (info.bstrSource) SysFreeString(info.bstrSource);
    if (info.bstrDescription) SysFreeString(info.bstrDescription);
    if (info.bstrHelpFile) SysFreeString(info.bstrHelpFile);
    return SUCCEEDED(hr);
}

long PluginCall::RunLong(long fallback)
{
    VARIANT result;
    if (!Run(&result)) return fallback;
    long value = fallback;
    // Converts in place, so a text answer "12" gives 12; an answer that cannot be converted leaves
    // the fallback.
    if (SUCCEEDED(VariantChangeType(&result, &result, 0, VT_I4))) value = result.lVal;
    VariantClear(&result);
    return value;
}

CString PluginCall::RunText()
{
    VARIANT result;
    CString text;
    if (!Run(&result)) return text;
    // An answer that is not text gives "", the same as a failed call.
    if (result.vt == VT_BSTR && result.bstrVal)
        text = WideToAnsi(result.bstrVal, (int)SysStringLen(result.bstrVal));
    VariantClear(&result);
    return text;
}
