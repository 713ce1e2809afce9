// The lesson mode chooser (skin "mode.xml"): guided mode, real-scene mode
// with or without hints, or memorise mode. A click on an option takes effect
// at once through the lesson flags g_bRadio and g_HintsEnabled; confirm,
// cancel, the close button and Escape only close (1, or 2 for the others),
// and nothing is restored. The window deletes its object when gone.
#pragma once

#include <windows.h>

#include "dialogs/self_deleting_dialog.h"

class CModeWnd : public CSelfDeletingDialog {
public:
    CModeWnd() = default;

    void InitWindow() override;
    void OnClick(KiteLib::TNotifyUI& msg) override;

    // An empty text keeps the skin's.
    void SetMessageTitle(const char* text);
    void SetMessageText(const char* text);

protected:
    LPCSTR GetWindowClassName() const override { return "ModeWnd"; }
    KiteLib::CKiteString GetSkinFile() override { return "mode.xml"; }

private:
    KiteLib::CControlUI* m_pCloseBtn = nullptr;
};

// The flags each mode option writes (-1: left as it is).
struct LessonModeChoice {
    const char* option;
    int radio;
    int hints;
};
// The option's flags, or null for a name that is no mode option (any case).
const LessonModeChoice* FindLessonModeChoice(const char* name);

// Runs the chooser modally over the parent, centred on it, and returns when
// it has closed; the choice has taken effect by then.
void ShowModeChooser(HWND parent, const char* title, const char* text);
