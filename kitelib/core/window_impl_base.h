// WindowImplBase: the base of every skinned top-level window. It strips the
// system caption and frame, binds the paint manager, builds the skin (an
// error box and the end of the process when it cannot), emulates the
// removed frame (resize borders, caption dragging, maximising into the work
// area, the round-cornered region), gives "closebtn", "minbtn", "maxbtn" and
// "restorebtn" their meaning and lets Enter and Escape reach the derived
// class. Derived classes name their window class and skin file.
#pragma once

#include <windows.h>

#include "dialog_builder.h"
#include "kite_export.h"
#include "paint_manager.h"
#include "resource_manager.h"
#include "window_wnd.h"

namespace KiteLib {

class CControlUI;

class KITELIB_API WindowImplBase : public CWindowWnd,
                                   public CNotifyPump,
                                   public INotifyUI,
                                   public IMessageFilterUI,
                                   public IDialogBuilderCallback,
                                   public IQueryControlText {
public:
    WindowImplBase();
    virtual ~WindowImplBase();

    // The primary table, in slot order after CWindowWnd's.
    virtual void InitResource();
    virtual void InitWindow();
    virtual void OnClick(TNotifyUI& msg);
    virtual bool IsStaticCaptionControl(CControlUI* pControl);

protected:
    virtual LPCSTR GetWindowClassName() const = 0;
    virtual UINT GetClassStyle() const;
    virtual LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam);
    virtual void OnFinalMessage(HWND hWnd);

    virtual CKiteString GetSkinType();
    virtual CKiteString GetSkinFile() = 0;
    virtual LPCSTR GetManagerName();
    virtual LRESULT ResponseDefaultKeyEvent(WPARAM wParam);

    virtual LRESULT OnClose(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnDestroy(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnNcActivate(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnNcCalcSize(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnNcPaint(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnNcHitTest(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnGetMinMaxInfo(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnMouseWheel(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnMouseHover(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnSize(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnChar(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnSysCommand(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnCreate(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnKeyDown(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnKillFocus(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnSetFocus(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnLButtonDown(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnLButtonUp(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnMouseMove(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LONG GetStyle();

public:
    // INotifyUI, IMessageFilterUI, IDialogBuilderCallback, IQueryControlText.
    virtual void Notify(TNotifyUI& msg);
    virtual LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    virtual CControlUI* CreateControl(LPCSTR pstrClass);
    virtual const char* QueryControlText(const char* lpstrId, const char* lpstrType);

    // The hit-test code for a point in client coordinates.
    LRESULT HitTestClient(POINT pt);

    CPaintManagerUI m_Manager;

    KITE_DECLARE_MESSAGE_MAP()
};

}  // namespace KiteLib
