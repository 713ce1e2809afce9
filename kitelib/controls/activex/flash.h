// CFlashUI: the ActiveX host preset to the Shockwave Flash control. After
// creation it holds the control's IShockwaveFlash interface and listens on its
// event connection point with a sink that takes every event and ignores it.
// Loading and playing a movie is left to the user, through GetControl.
#pragma once

#include "activex/activex.h"

namespace KiteLib {

// The Flash control's published identifiers; its interfaces are used only
// through IDispatch and the identifiers.
const CLSID CLSID_ShockwaveFlash = {0xD27CDB6E, 0xAE6D, 0x11CF, {0x96, 0xB8, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
const IID IID_IShockwaveFlash = {0xD27CDB6C, 0xAE6D, 0x11CF, {0x96, 0xB8, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
const IID DIID__IShockwaveFlashEvents = {0xD27CDB6D, 0xAE6D, 0x11CF, {0x96, 0xB8, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

struct IShockwaveFlash : public IDispatch {};
struct _IShockwaveFlashEvents : public IDispatch {};

class KITELIB_API CFlashUI : public CActiveXUI, public _IShockwaveFlashEvents, public ITranslateAccelerator {
public:
    CFlashUI();
    virtual ~CFlashUI();

    static CControlUI* CreateControl();
    using CActiveXUI::CreateControl;

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);

    // Advises (true) or unadvises (false) the event sink.
    HRESULT RegisterEventHandler(BOOL bAdvise);

    // The event face: every event is taken and ignored.
    STDMETHOD(QueryInterface)(REFIID riid, void** ppvObject);
    STDMETHOD_(ULONG, AddRef)();
    STDMETHOD_(ULONG, Release)();
    STDMETHOD(GetTypeInfoCount)(UINT* pctinfo);
    STDMETHOD(GetTypeInfo)(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo);
    STDMETHOD(GetIDsOfNames)(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid, DISPID* rgDispId);
    STDMETHOD(Invoke)(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                      VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr);

    // Hands key messages to the Flash control while the focus is in its window.
    virtual LRESULT TranslateAccelerator(MSG* pMsg);

protected:
    virtual void ReleaseControl();
    virtual bool DoCreateControl();

    IShockwaveFlash* m_pFlash;
    LONG m_dwRef;
    DWORD m_dwCookie;
};

}  // namespace KiteLib
