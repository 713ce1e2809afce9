// CRichEditUI: the framework's editable text box. It has no window of its own:
// it owns a windowless text host (text_host.h) over the system's rich-text
// services and feeds those services the raw messages of the window it lives in
// (as a message filter of the paint manager). It draws their output into the
// window's paint DC, maps their scroll bars onto the container's bars, shows a
// tip text while it is empty and unfocused, and reports the Return key and text
// changes as the notifications "return" and "textchanged".
//   rich_edit.cpp          identity, state, attributes, initialisation, text
//   rich_edit_input.cpp    the message filter, events, services' notifications,
//                          the context menu (installer's revision)
//   rich_edit_layout.cpp   layout, painting, scrolling
#pragma once

#include <windows.h>
#include <richedit.h>

#include "container/container.h"
#include "kite_export.h"
#include "kite_string.h"
#include "ui_events.h"

namespace KiteLib {

class CTxtWinHost;

class KITELIB_API CRichEditUI : public CContainerUI, public IMessageFilterUI {
public:
    CRichEditUI();
    virtual ~CRichEditUI();

    static CControlUI* CreateControl();

    // Overrides, in the control's slot order.
    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual UINT GetControlFlags() const;
    virtual CKiteString GetText() const;
    virtual void SetText(LPCSTR pstrText);
    virtual void SetPos(RECT rc, bool bNeedInvalidate = true);
    virtual void Move(SIZE szOffset, bool bNeedInvalidate = true);
    virtual void SetEnabled(bool bEnabled = true);
    virtual void DoInit();
    virtual void DoEvent(TEventUI& event);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    virtual SIZE EstimateSize(SIZE szAvailable);
    virtual void DoPaint(HDC hDC, const RECT& rcPaint);
    virtual void PaintStatusImage(HDC hDC);
    virtual void SetScrollPos(SIZE szPos, bool bMsg = true);
    virtual void LineUp();
    virtual void LineDown();
    virtual void PageUp();
    virtual void PageDown();
    virtual void HomeUp();
    virtual void EndDown();
    virtual void LineLeft();
    virtual void LineRight();
    virtual void PageLeft();
    virtual void PageRight();
    virtual void HomeLeft();
    virtual void EndRight();

    // The bridge to the text services (new slots after the container's).
    virtual HRESULT TxSendMessage(UINT msg, WPARAM wparam, LPARAM lparam, LRESULT* plresult) const;
    virtual bool OnTxViewChanged(BOOL bUpdate);
    virtual void OnTxNotify(DWORD iNotify, void* pv);

    // IMessageFilterUI: the window's messages, before the paint manager's own handling.
    virtual LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);

    // State.
    bool IsMultiLine() const;
    bool IsWantTab() const;
    void SetWantTab(bool bWantTab = true);
    bool IsWantReturn() const;
    void SetWantReturn(bool bWantReturn = true);
    bool IsWantCtrlReturn() const;
    void SetWantCtrlReturn(bool bWantCtrlReturn = true);
    bool IsRich() const;
    void SetRich(bool bRich = true);
    bool IsReadOnly() const;
    int GetFont() const;
    void SetFont(int index);
    DWORD GetTextColor() const;
    void SetTextColor(DWORD dwTextColor);
    int GetLimitText() const;
    void SetLimitText(int iChars);
    void SetNormalImage(LPCSTR pStrImage);
    void SetHotImage(LPCSTR pStrImage);
    void SetFocusedImage(LPCSTR pStrImage);
    void SetDisabledImage(LPCSTR pStrImage);
    RECT GetTextPadding() const;
    void SetTextPadding(RECT rc);
    void SetTipValue(LPCSTR pStrTipValue);
    CKiteString GetTipValue() const;
    void SetTipValueColor(LPCSTR pStrColor);
    DWORD GetTipValueColor() const;
    UINT GetTipValueAlign() const;
    void SetAccumulateDBCMode(bool bDBCMode);
    bool IsAccumulateDBCMode() const;

    // Text and editing, through the text services (nothing without them).
    long GetTextLength(DWORD dwFlags = GTL_DEFAULT) const;
    int SetSel(long nStartChar, long nEndChar);
    int SetSelAll();
    WORD GetSelectionType() const;
    void ReplaceSel(LPCSTR lpszNewText, bool bCanUndo);
    bool CanUndo();
    bool CanRedo();
    bool Undo();
    bool Redo();
    void Cut();
    void Copy();
    void Paste();
    void Clear();
    bool SetParaFormat(PARAFORMAT2& pf);

protected:
    // The height the text needs at a width, asked of the services.
    LONG NaturalHeight(LONG width) const;
    // Places the children in one row inside rc (layout step of SetPos).
    void LayOutChildren(const RECT& rc);
    // One message to the text services (through TxSendMessage); its result.
    LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // Paste keeps the text within the limit, also where the services ignore it.
    HRESULT PasteBounded(UINT msg, WPARAM wparam, LPARAM lparam, LRESULT* plresult) const;
    // A double-byte character the services did not take as WM_IME_CHAR goes
    // on as the UTF-16 character it stands for.
    HRESULT ImeCharAsUnicode(WPARAM wparam, LRESULT* plresult) const;
    // Runs a keyboard message through the double-byte joining; false when it
    // is held back (a lead byte waiting for its trail byte).
    bool JoinDoubleByte(UINT& uMsg, WPARAM& wParam);
    // The message filter's branches; each returns what the filter returns.
    LRESULT FilterMouse(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    LRESULT FilterContextMenu(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    LRESULT FilterCommand(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    LRESULT PassOn(UINT uMsg, WPARAM wParam, LPARAM lParam, bool bHandledValue, bool& bHandled);
#if !KITE_SHARED_REVISION
    void ShowContextMenu(POINT ptScreen);
#endif

    CTxtWinHost* m_pTwh;
    bool m_bVScrollBarFixing;
    bool m_bWantTab;
    bool m_bWantReturn;
    bool m_bWantCtrlReturn;
    bool m_bRich;
    bool m_bReadOnly;
    DWORD m_dwTextColor;
    int m_iFont;
    int m_iLimitText;
    LONG m_lTwhStyle;
    bool m_bInited;
    bool m_fAccumulateDBC;
    UINT m_chLeadByte;
    UINT m_uButtonState;
    CKiteString m_sNormalImage;
    CKiteString m_sHotImage;
    CKiteString m_sFocusedImage;
    CKiteString m_sDisabledImage;
    RECT m_rcTextPadding;
    CKiteString m_sTipValue;
    DWORD m_dwTipValueColor;
    UINT m_uTipValueAlign;
};

}  // namespace KiteLib
