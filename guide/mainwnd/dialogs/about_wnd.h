// The about box: the guide client's version and release date, opened modally
// from the main bar's menu item "关于" (ShowAboutWindow). Its skin "XML_ABOUT" is
// named in the skin folder's res.xml. The window deletes its object when it
// is gone.
#pragma once

#include <windows.h>

#include "dialogs/self_deleting_dialog.h"

extern const char* const g_AboutVersionText;    // "软件版本号：1.1.1.9|": the date follows in the same row
extern const char* const g_AboutBuildDateText;  // "更新时间：2018-01-25"
extern const char* const g_HomePageUrl;         // the maker's home page, opened by a "home_btn"

class CAboutWnd : public CSelfDeletingDialog {
public:
    CAboutWnd() = default;

    void InitWindow() override;
    void OnClick(KiteLib::TNotifyUI& msg) override;

protected:
    LPCSTR GetWindowClassName() const override { return "AboutWnd"; }
    KiteLib::CKiteString GetSkinFile() override { return "XML_ABOUT"; }

private:
    KiteLib::CControlUI* m_pMinBtn = nullptr;
    KiteLib::CControlUI* m_pCloseBtn = nullptr;
};

// Creates the about box over the main bar, centres it and runs it modally;
// gives how it was closed (2 by its buttons or Escape; the menu ignores it).
UINT ShowAboutWindow(HWND mainWindow);
