// The step bubble: the instruction window every guided step shows beside the
// Photoshop control it is about. Skin "LineTipWnd.xml": a title strip, the
// instruction text and a bottom strip with the next-step and step-back
// buttons; its background draws the box and, for directions 1 to 4, a leader
// line from a corner toward the point. One object per process; its native
// window lives on the UI thread.
#pragma once

#include <windows.h>

#include "bubble/skinned_overlay.h"
#include "cstring.h"
#include "single_auto_ref.h"
#include "window_messages.h"

class CLineTipWnd : public CSkinnedOverlayWnd, public CSingleAutoRef<CLineTipWnd> {
public:
    CLineTipWnd() = default;

    // Shows the bubble with its top-left corner at the screen point (x, y),
    // building the native window with the parent when it does not exist. The
    // title only has to be non-empty for the title strip to be refreshed.
    // Callers choose the point and the direction so that the leader line
    // points at the target; a bubble that would be cut off by its monitor's
    // work area goes to the other side of the line's tip, or moves inside
    // where neither side fits (work_area_fit.h), and Direction() tells the
    // one drawn; no side it takes lies over keepClear (screen coordinates,
    // the target the line points at, where the caller knows it). Any thread:
    // another thread's request is queued for the UI thread and not waited for.
    void ShowAt(HWND parent, int x, int y, int direction, const CString& title, const CString& text, int perLine,
                const RECT& keepClear = RECT{});

    void SetDirection(int direction);
    void SetMessageTitle(const CString& title);
    void SetMessageText(const CString& text, int perLine);

    void InitWindow() override;
    void OnClick(KiteLib::TNotifyUI& msg) override;

    int Direction() const { return m_nDirection; }
    const CString& Text() const { return m_strText; }
    bool OffersNovice() const { return m_bOfferNovice != 0; }

protected:
    LPCSTR GetWindowClassName() const override { return "LineTipWnd"; }
    KiteLib::CKiteString GetSkinFile() override { return "LineTipWnd.xml"; }
    LRESULT HandleCustomMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) override;

private:
    void ShowHere(HWND parent, int x, int y, int direction, const CString& title, const CString& text, int perLine,
                  const RECT& keepClear);
    void PointAtDialogOk();

    int m_nDirection = 0;
    CString m_strText;
    int m_bOfferNovice = 0;
};

// The text label's line height and the window's width in the shipped skin.
const int kLineTipLineHeight = 25;
const int kLineTipWidth = 400;
