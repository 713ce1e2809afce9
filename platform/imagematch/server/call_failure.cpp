#include "call_failure.h"

#include <new>
#include <stdexcept>

namespace {

HRESULT Failed(const wchar_t* name, HRESULT code, const std::wstring& reason, EXCEPINFO* info,
               ErrorReporter& errors)
{
    const std::wstring text = std::wstring(name ? name : L"?") + L" 调用失败：" + reason;
    errors.Report(text);
    if (info) {
        ZeroMemory(info, sizeof *info);
        info->bstrSource = SysAllocString(ErrorReporter::kCaption);
        info->bstrDescription = SysAllocString(text.c_str());
        info->scode = code;
    }
    return DISP_E_EXCEPTION;
}

}  // namespace

HRESULT GuardedCall(const wchar_t* name, EXCEPINFO* info, ErrorReporter& errors,
                    const std::function<HRESULT()>& call)
{
    try {
        return call();
    } catch (const CallFailure& failure) {
        return Failed(name, failure.code, failure.reason, info, errors);
    } catch (const std::bad_alloc&) {
        return Failed(name, E_OUTOFMEMORY, L"内存不足", info, errors);
    } catch (...) {
        return Failed(name, E_UNEXPECTED, L"内部错误", info, errors);
    }
}
