// CControlUI: the base of every control of the framework, and itself a usable
// control (a rectangle that paints colours, images and a border). It holds the
// control's identity, its place in the tree (manager and parent), its geometry
// (pixels that layout gives, design units that skins ask for, scaled by the
// window's DPI when read), its state flags, its attribute language, its
// painting steps and its event handling.
//   control.cpp             model, geometry, visibility, invalidation, lifecycle
//   control_attributes.cpp  attributes, colours, borders and painting
//   control_events.cpp      events, notifications, Activate
#pragma once

#include <windows.h>

#include "delegate.h"
#include "kite_export.h"
#include "kite_string.h"
#include "string_map.h"
#include "ui_events.h"

namespace KiteLib {

class CPaintManagerUI;

// A float control's place as fractions of its parent's width and height.
typedef struct KITELIB_API tagTPercentInfo {
    double left;
    double top;
    double right;
    double bottom;
} TPercentInfo;

class KITELIB_API CControlUI {
public:
    CControlUI();
    // Destruction: OnDestroy listeners, custom attributes, then the manager
    // forgets every reference it holds to the control.
    virtual ~CControlUI();

    // The virtual operations keep this order: derived controls override them in
    // place and add their own after the last one.
    virtual CKiteString GetName() const;
    virtual void SetName(LPCSTR pstrName);
    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual UINT GetControlFlags() const;
    virtual bool Activate();
    virtual CPaintManagerUI* GetManager() const;
    virtual void SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit = true);
    virtual CControlUI* GetParent() const;

    virtual CKiteString GetText() const;
    virtual void SetText(LPCSTR pstrText);
    virtual bool IsResourceText() const;
    virtual void SetResourceText(bool bResource);
    virtual bool IsDragEnabled() const;
    virtual void SetDragEnable(bool bDrag);
    virtual bool IsDropEnabled() const;
    virtual void SetDropEnable(bool bDrop);

    virtual RECT GetRelativePos() const;
    virtual RECT GetClientPos() const;
    virtual const RECT& GetPos() const;
    virtual void SetPos(RECT rc, bool bNeedInvalidate = true);
    virtual void Move(SIZE szOffset, bool bNeedInvalidate = true);
    virtual int GetWidth() const;
    virtual int GetHeight() const;
    virtual int GetX() const;
    virtual int GetY() const;
    virtual RECT GetPadding() const;
    virtual void SetPadding(RECT rcPadding);
    virtual SIZE GetFixedXY() const;
    virtual void SetFixedXY(SIZE szXY);
    virtual int GetFixedWidth() const;
    virtual void SetFixedWidth(int cx);
    virtual int GetFixedHeight() const;
    virtual void SetFixedHeight(int cy);
    virtual int GetMinWidth() const;
    virtual void SetMinWidth(int cx);
    virtual int GetMaxWidth() const;
    virtual void SetMaxWidth(int cx);
    virtual int GetMinHeight() const;
    virtual void SetMinHeight(int cy);
    virtual int GetMaxHeight() const;
    virtual void SetMaxHeight(int cy);
    virtual TPercentInfo GetFloatPercent() const;
    virtual void SetFloatPercent(TPercentInfo piFloatPercent);
#if !KITE_SHARED_REVISION
    virtual void SetFloatAlign(UINT uAlign);
    virtual UINT GetFloatAlign() const;
#endif

    virtual CKiteString GetToolTip() const;
    virtual void SetToolTip(LPCSTR pstrText);
    virtual void SetToolTipWidth(int nWidth);
    virtual int GetToolTipWidth();
    virtual WORD GetCursor();
    virtual void SetCursor(WORD wCursor);
    virtual char GetShortcut() const;
    virtual void SetShortcut(char ch);
    virtual bool IsContextMenuUsed() const;
    virtual void SetContextMenuUsed(bool bMenuUsed);
    virtual const CKiteString& GetUserData();
    virtual void SetUserData(LPCSTR pstrText);
    virtual UINT_PTR GetTag() const;
    virtual void SetTag(UINT_PTR pTag);

    virtual bool IsVisible() const;
    virtual void SetVisible(bool bVisible = true);
    virtual void SetInternVisible(bool bVisible = true);
    virtual bool IsEnabled() const;
    virtual void SetEnabled(bool bEnable = true);
    virtual bool IsMouseEnabled() const;
    virtual void SetMouseEnabled(bool bEnable = true);
    virtual bool IsKeyboardEnabled() const;
    virtual void SetKeyboardEnabled(bool bEnable = true);
    virtual bool IsFocused() const;
    virtual void SetFocus();
    virtual bool IsFloat() const;
    virtual void SetFloat(bool bFloat = true);

    virtual CControlUI* FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags);

    virtual void Init();
    virtual void DoInit();
    virtual void Event(TEventUI& event);
    virtual void DoEvent(TEventUI& event);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    virtual SIZE EstimateSize(SIZE szAvailable);

    virtual void DoPaint(HDC hDC, const RECT& rcPaint);
    virtual void PaintBkColor(HDC hDC);
    virtual void PaintBkImage(HDC hDC);
    virtual void PaintStatusImage(HDC hDC);
    virtual void PaintForeColor(HDC hDC);
    virtual void PaintForeImage(HDC hDC);
    virtual void PaintText(HDC hDC);
    virtual void PaintBorder(HDC hDC);
    virtual void DoPostPaint(HDC hDC, const RECT& rcPaint);

    // --- Not virtual ---------------------------------------------------------------
    static CControlUI* CreateControl();

    void Invalidate();
    bool IsUpdateNeeded() const;
    void NeedUpdate();
    void NeedParentUpdate();
    void SetVirtualWnd(LPCSTR pstrValue);
    CKiteString GetVirtualWnd() const;

#if KITE_SHARED_REVISION
    // Timers of this control, through its manager.
    bool SetTimer(UINT nTimerID, UINT nElapse);
    void KillTimer(UINT nTimerID);
#endif

    // Attributes (control_attributes.cpp).
    CControlUI* ApplyAttributeList(LPCSTR pstrList);
#if !KITE_SHARED_REVISION
    void AddCustomAttribute(LPCSTR pstrName, LPCSTR pstrAttr);
    LPCSTR GetCustomAttribute(LPCSTR pstrName) const;
    void RemoveAllCustomAttribute();
    void SetGradient(LPCSTR pStrImage);
#endif
    DWORD GetBkColor() const;
    void SetBkColor(DWORD dwBackColor);
    DWORD GetBkColor2() const;
    void SetBkColor2(DWORD dwBackColor);
    DWORD GetBkColor3() const;
    void SetBkColor3(DWORD dwBackColor);
    DWORD GetForeColor() const;
    void SetForeColor(DWORD dwForeColor);
    LPCSTR GetBkImage();
    void SetBkImage(LPCSTR pStrImage);
    LPCSTR GetForeImage() const;
    void SetForeImage(LPCSTR pStrImage);
    DWORD GetBorderColor() const;
    void SetBorderColor(DWORD dwBorderColor);
    DWORD GetFocusBorderColor() const;
    void SetFocusBorderColor(DWORD dwBorderColor);
    bool IsColorHSL() const;
    void SetColorHSL(bool bColorHSL);
    int GetBorderSize() const;
    void SetBorderSize(int nSize);
    void SetBorderSize(RECT rc);
    int GetLeftBorderSize() const;
    void SetLeftBorderSize(int nSize);
    int GetTopBorderSize() const;
    void SetTopBorderSize(int nSize);
    int GetRightBorderSize() const;
    void SetRightBorderSize(int nSize);
    int GetBottomBorderSize() const;
    void SetBottomBorderSize(int nSize);
    int GetBorderStyle() const;
    void SetBorderStyle(int nStyle);
    SIZE GetBorderRound() const;
    void SetBorderRound(SIZE cxyRound);
    bool DrawImage(HDC hDC, LPCSTR pStrImage, LPCSTR pStrModify = NULL);
    DWORD GetAdjustColor(DWORD dwColor);

    // Listeners: each fires only when it has one.
    CEventSource OnInit;
    CEventSource OnDestroy;
    CEventSource OnSize;
    CEventSource OnEvent;
    CEventSource OnNotify;

protected:
    // Design units of the skin to pixels of the window.
    int Scaled(int value) const;
    SIZE Scaled(SIZE value) const;
    RECT Scaled(RECT value) const;
    // Pixels of the window back to design units.
    int ScaledBack(int value) const;
    void ApplyAttributePairs(LPCSTR pstrList);

    CPaintManagerUI* m_pManager;
    CControlUI* m_pParent;
    CKiteString m_sVirtualWnd;
    CKiteString m_sName;
    bool m_bUpdateNeeded;
    bool m_bMenuUsed;
    RECT m_rcItem;
    RECT m_rcPadding;
    SIZE m_cXY;
    SIZE m_cxyFixed;
    SIZE m_cxyMin;
    SIZE m_cxyMax;
    bool m_bVisible;
    bool m_bInternVisible;
    bool m_bEnabled;
    bool m_bMouseEnabled;
    bool m_bKeyboardEnabled;
    bool m_bFocused;
    bool m_bFloat;
    TPercentInfo m_piFloatPercent;
#if !KITE_SHARED_REVISION
    UINT m_uFloatAlign;
#endif
    bool m_bSetPos;  // inside SetPos: keeps OnSize listeners from re-entering
    bool m_bDragEnabled;
    bool m_bDropEnabled;
    bool m_bResourceText;
    CKiteString m_sText;
    CKiteString m_sToolTip;
    char m_chShortcut;
    CKiteString m_sUserData;
    UINT_PTR m_pTag;
#if !KITE_SHARED_REVISION
    CKiteString m_sGradient;
#endif
    DWORD m_dwBackColor;
    DWORD m_dwBackColor2;
    DWORD m_dwBackColor3;
    DWORD m_dwForeColor;
    CKiteString m_sBkImage;
    CKiteString m_sForeImage;
    DWORD m_dwBorderColor;
    DWORD m_dwFocusBorderColor;
    bool m_bColorHSL;
    int m_nBorderSize;
    int m_nBorderStyle;
    int m_nTooltipWidth;
    WORD m_wCursor;
    SIZE m_cxyBorderRound;
    RECT m_rcPaint;
    RECT m_rcBorderSize;
#if !KITE_SHARED_REVISION
    CStdStringPtrMap m_mCustomAttrHash;
#endif

private:
    CControlUI(const CControlUI&);
    CControlUI& operator=(const CControlUI&);
};

}  // namespace KiteLib
