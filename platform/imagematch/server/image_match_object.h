// The "Lumora.ImageMatch" object: IDispatch over the search engine, the
// screen and input. One object serves many threads at once: the settings
// (folder, dictionaries) sit behind a lock, searches run outside it.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <memory>
#include <string>

#include "cursor_shape.h"
#include "dispatch_args.h"
#include "error_report.h"
#include "lock.h"
#include "search_requests.h"
#include "text_dict.h"

constexpr int kDictionarySlots = 10;

class ImageMatchObject : public IDispatch {
public:
    ImageMatchObject();
    virtual ~ImageMatchObject();

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    // IDispatch
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                        EXCEPINFO*, UINT* argError) override;

    // Objects alive in this module, for DllCanUnloadNow.
    static LONG LiveObjects();

private:
    HRESULT Call(DISPID id, DispatchArgs& args, VARIANT* result);
    // After a search: a source that failed fails the call; pictures that
    // could not be used are reported.
    void Settle(const RequestContext& context);
    std::wstring Folder();
    std::shared_ptr<const TextDictionary> CurrentDictionary();

    LONG refs_ = 1;
    CLockCS lock_;
    std::wstring folder_;
    std::shared_ptr<const TextDictionary> dicts_[kDictionarySlots];
    int currentDict_ = 0;
    CursorShapeTable cursorShapes_;
    ErrorReporter errors_;  // SetShowErrorMsg's flag
};

// The folder of this DLL, with a trailing backslash.
std::wstring PluginFolder();
extern HMODULE g_imageMatchModule;
