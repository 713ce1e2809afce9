#include "skin_mirror.h"

#include "control.h"
#include "paint_manager.h"
#include "tab/tab_layout.h"
#include "window_impl_base.h"

using namespace KiteLib;

class SkinMirror::Window : public WindowImplBase {
public:
    explicit Window(const char* layout) : layout_(layout) {}

    void Lay(int width, int height)
    {
        width_ = width;
        height_ = height;
        if (CControlUI* root = m_Manager.GetRoot()) {
            RECT all = {0, 0, width, height};
            root->SetPos(all);
        }
    }

protected:
    LPCSTR GetWindowClassName() const override { return "SkinMirror"; }
    CKiteString GetSkinFile() override { return layout_.c_str(); }

public:
    std::string layout_;
    int width_ = 0;
    int height_ = 0;
};

SkinMirror::SkinMirror(const std::string& skinFolder, const char* layout, int width, int height)
    : window_(new Window(layout))
{
    CPaintManagerUI::SetResourceType(1);
    CPaintManagerUI::SetResourcePath(skinFolder.c_str());
    window_->Create(nullptr, "mirror", WS_POPUP, WS_EX_TOOLWINDOW, -4000, -4000, width, height);
    Resize(width, height);
}

SkinMirror::~SkinMirror()
{
    if (::IsWindow(window_->GetHWND())) ::DestroyWindow(window_->GetHWND());
    delete window_;
}

bool SkinMirror::Built() const { return window_->m_Manager.GetRoot() != nullptr; }

bool SkinMirror::Has(const char* name) const { return window_->m_Manager.FindControl(name) != nullptr; }

void SkinMirror::Resize(int width, int height) { window_->Lay(width, height); }

void SkinMirror::SelectPage(const char* tab, int page)
{
    if (CTabLayoutUI* layout = static_cast<CTabLayoutUI*>(window_->m_Manager.FindControl(tab))) layout->SelectItem(page);
    window_->Lay(window_->width_, window_->height_);
}

void SkinMirror::SetVisible(const char* name, bool visible)
{
    if (CControlUI* control = window_->m_Manager.FindControl(name)) control->SetVisible(visible);
    window_->Lay(window_->width_, window_->height_);
}

RECT SkinMirror::Place(const char* name)
{
    RECT none = {};
    CControlUI* control = window_->m_Manager.FindControl(name);
    return control ? control->GetPos() : none;
}

POINT ScreenCentre(HWND window, const RECT& place)
{
    POINT at = {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    ::ClientToScreen(window, &at);
    return at;
}
