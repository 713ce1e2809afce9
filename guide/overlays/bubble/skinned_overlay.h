// The base of the guide's skinned overlay windows (the step bubble, the
// history hint, the arrow, the tip bubble, the reference picture, the teacher
// bar, the step panel): one process-wide object that outlives its native
// window, Escape closes the native window with code 2, system commands go to
// the default window procedure (or, for the windows that ask so, on to the
// framework's own processing), and the skin tag "MyLabel" becomes the guide's
// multi-line label.
#pragma once

#include <windows.h>

#include <functional>

#include "overlay_owner.h"
#include "overlay_requests.h"
#include "window_impl_base.h"

class CSkinnedOverlayWnd : public KiteLib::WindowImplBase {
public:
    // Where WM_SYSCOMMAND goes: straight to the default window procedure, or
    // left unhandled so that the framework's custom and default processing
    // see it.
    enum class SysCommands { ToDefaultProcedure, PassedOn };
    explicit CSkinnedOverlayWnd(SysCommands sysCommands = SysCommands::ToDefaultProcedure)
        : m_SysCommands(sysCommands)
    {
    }

    void Notify(KiteLib::TNotifyUI& msg) override;
    KiteLib::CControlUI* CreateControl(LPCSTR pstrClass) override;

protected:
    // The object is kept: the window's show operation builds the native window again.
    void OnFinalMessage(HWND hWnd) override;
    LRESULT ResponseDefaultKeyEvent(WPARAM key) override;
    LRESULT OnSysCommand(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) override;

    // The framework's Create, owned by OverlayOwner when no parent is asked:
    // in Wine's desktop an unowned overlay would get a task-bar button.
    HWND Create(HWND parent, LPCSTR name, DWORD style, DWORD exStyle, int x = CW_USEDEFAULT, int y = CW_USEDEFAULT,
                int cx = CW_USEDEFAULT, int cy = CW_USEDEFAULT)
    {
        return WindowImplBase::Create(OverlayOwnerOr(parent), name, style, exStyle, x, y, cx, cy);
    }
    // Escape or a system close has destroyed the native window; the next show builds it again.
    bool HasWindow() const { return GetHWND() && ::IsWindow(GetHWND()); }
    // Shows the native window without activating it: the editor keeps the
    // keyboard (a click on the window still activates it).
    void ShowUnactivated();
    // Runs the work that shows or changes this overlay, from any thread
    // (RunOverlayWork of overlay_requests.h: queued for the UI thread, the
    // window counting as `after` until it has run).
    void RunOverlayWork(OverlayAfter after, std::function<void()> work)
    {
        ::RunOverlayWork(GetHWND(), after, std::move(work));
    }
    // The title strip, where the skin has one: the title "Vesk提示" in its
    // fixed width and the novice button 100 pixels right of it, shown or not.
    void SetTitleStrip(bool offerNovice);
    // The control of that name, or null.
    KiteLib::CControlUI* Find(const char* name) { return m_Manager.FindControl(name); }
    // Shows or hides the control of that name, when the skin has it.
    void SetControlVisible(const char* name, bool visible);

private:
    const SysCommands m_SysCommands;
};
