// The skin picker (skin "skin.xml"): a small drop-down under the main bar's
// "skinbtn" with ten background pictures and eight background colours. It
// changes nothing itself: each pick is broadcast through the skin-change
// observer, whose receivers (the main bar) apply it. It stays open after a
// pick and closes when it loses the keyboard focus.
//
//     new CSkinFrame(barWindow, skinButton);  // shows itself, deletes itself
#pragma once

#include <windows.h>

#include "main_bar/skin_change.h"
#include "paint_manager.h"
#include "window_wnd.h"

class CSkinFrame final : public KiteLib::CWindowWnd, public KiteLib::INotifyUI {
public:
    // Creates and shows the picker's window at once, placed under the anchor
    // (client coordinates of the owner); without an anchor it is not placed.
    CSkinFrame(HWND owner, KiteLib::CControlUI* anchor);

    void Notify(KiteLib::TNotifyUI& msg) override;

    // The parameter a click on a picker button broadcasts; false for a
    // control that is no pick (the page buttons among them).
    static bool PickFor(KiteLib::CControlUI* sender, SkinChangedParam& param);

    KiteLib::CPaintManagerUI m_Manager;

protected:
    LPCSTR GetWindowClassName() const override { return "UISkinFrame"; }
    UINT GetClassStyle() const override { return CS_DBLCLKS; }
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnFinalMessage(HWND hWnd) override;

private:
    // False when the skin could not be built.
    bool OnCreate();
    void PlaceBelowAnchor();
    void OnClick(KiteLib::CControlUI* sender);

    HWND m_hOwner;
    KiteLib::CControlUI* m_pAnchor;
};
