// Where a program's controls lie on the screen: the same skin built in this
// process into a hidden window of the same size, with the same page and the
// same controls shown, gives each control's place in the program's window.
#pragma once

#include <windows.h>

#include <string>

namespace KiteLib {
class CControlUI;
}

class SkinMirror {
public:
    // skinFolder: the skin's files; layout: the layout file in it.
    SkinMirror(const std::string& skinFolder, const char* layout, int width, int height);
    ~SkinMirror();
    SkinMirror(const SkinMirror&) = delete;
    SkinMirror& operator=(const SkinMirror&) = delete;

    bool Built() const;
    bool Has(const char* name) const;
    void Resize(int width, int height);
    void SelectPage(const char* tab, int page);
    void SetVisible(const char* name, bool visible);
    // The control's rectangle within the window; empty when it is missing.
    RECT Place(const char* name);

private:
    class Window;
    Window* window_;
};

// The centre of the control of a program's window (its client origin taken
// from the real window) on the screen.
POINT ScreenCentre(HWND window, const RECT& place);
