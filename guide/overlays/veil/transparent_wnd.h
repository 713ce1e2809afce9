// KiteTransparentWnd: the veil that dims an area of the editor a step
// concerns (skin "TransparentWnd.xml": a tiled translucent picture with a
// small picture label in its middle). Borderless and topmost; it is neither
// dragged nor sized by the mouse.
#pragma once

#include <windows.h>

#include "single_auto_ref.h"
#include "window_impl_base.h"

class KiteTransparentWnd : public KiteLib::WindowImplBase, public CSingleAutoRef<KiteTransparentWnd> {
public:
    // Creates the native window when there is none (title
    // "KiteTransparentWnd"), moves it topmost to (x, y) without activating it,
    // gives it the size and shows it.
    void ShowAt(HWND parent, int x, int y, int width, int height);
    // Topmost with the new size where it is (x and y do not move it), not
    // activated. The result of SetWindowPos.
    BOOL SetTopmostSize(int x, int y, int width, int height);

protected:
    LPCSTR GetWindowClassName() const override { return "KiteTransparentWnd"; }
    KiteLib::CKiteString GetSkinFile() override { return "TransparentWnd.xml"; }
    void InitWindow() override {}
    LRESULT OnNcHitTest(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;
};
