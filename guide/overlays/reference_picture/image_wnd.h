// CImageWnd: the reference picture, one of the teacher's pictures in a small
// topmost skinned window of exactly its size (skin "imagewnd.xml"), placed at
// the origin of the editor's canvas where its two rulers meet (mode 1) or at
// (312, 83). The learner drags it by the picture; it hides itself when it
// loses the keyboard focus.
#pragma once

#include <windows.h>

#include "bubble/skinned_overlay.h"
#include "single_auto_ref.h"

class CImageWnd : public CSkinnedOverlayWnd, public CSingleAutoRef<CImageWnd> {
public:
    CImageWnd() : CSkinnedOverlayWnd(SysCommands::PassedOn) {}

    // Creates the native window when there is none (title "ImageWnd"), keeps
    // the placement mode and shows the picture. x, y and `unused` do nothing.
    void ShowAt(int x, int y, KiteLib::CKiteString picture, const char* unused, int mode);
    // Shows the picture (a file path or a skin image string) placed by the
    // mode, sized to the picture. 1 when shown; 0 when the picture cannot be
    // loaded or the rulers are not found, and then the window is left as it was.
    int ShowImage(int x, int y, const char* picture);
    // Moves the window, keeping its size, to its place by the mode. 1 when
    // moved; 0 when the rulers are not found (the window stays). The two
    // numbers are not used.
    int PlaceAtCanvasOrigin(int width, int height);

    void SetPlacementMode(int mode) { m_nPlacementMode = mode; }
    int GetPlacementMode() const { return m_nPlacementMode; }

    // The skin tag "AniImage" is the bobbing picture.
    KiteLib::CControlUI* CreateControl(LPCSTR pstrClass) override;

protected:
    LPCSTR GetWindowClassName() const override { return "ImageWnd"; }
    KiteLib::CKiteString GetSkinFile() override { return "imagewnd.xml"; }
    void InitWindow() override;
    void OnClick(KiteLib::TNotifyUI& msg) override;
    LRESULT HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;

private:
    // The window's place by the mode: (312, 83), or the canvas origin found
    // from the rulers. false when a ruler is not found.
    bool FindPlace(POINT& place) const;

    int m_nPlacementMode = 0;
};

// Makes CImageWnd the reference-picture window that the other overlays show
// and hide from any thread (the work runs on the UI thread). Called once at
// start-up, after the UI thread is attached.
void UseImageWndForReferencePictures();
