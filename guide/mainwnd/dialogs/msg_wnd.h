// The guide client's own modal message box (skin "XML_MSG", msg.xml): a title,
// a message of up to three lines, confirm and cancel buttons, and "再练一遍",
// which only the end-of-lesson question offers (g_ShowPlayAgain). Result: 1
// confirmed; 2 cancelled, closed, Escape or play again (which first asks the
// main bar to restart the lesson). The window deletes its object when gone.
#pragma once

#include <windows.h>

#include "cstring.h"
#include "dialogs/self_deleting_dialog.h"

class CMsgWnd : public CSelfDeletingDialog {
public:
    CMsgWnd() = default;

    void InitWindow() override;
    void OnClick(KiteLib::TNotifyUI& msg) override;

    // An empty title keeps the skin's.
    void SetMessageTitle(const char* title);
    // Spreads the text over the three message lines (MessageLines).
    void SetMessageText(const char* text);
    // Topmost, its corner at half the screen less 200 across and half down.
    void PlaceTopmost();

protected:
    LPCSTR GetWindowClassName() const override { return "MsgWnd"; }
    KiteLib::CKiteString GetSkinFile() override { return "XML_MSG"; }

private:
    KiteLib::CControlUI* m_pCloseBtn = nullptr;
};

// A message's lines: lineBytes bytes each, a third line with the rest of a
// long text. A cut never divides a double-byte character: it moves to the
// character's start.
struct MessageLines {
    int count = 0;  // 0 for an empty text, else 1 to 3
    CString line[3];
    bool spacerVisible = true;  // "layout_up" between text and buttons: shown for two lines
};
MessageLines SplitMessageLines(const char* text, int lineBytes);
// The message box's: 34 bytes a line, the spacer shown for two lines.
MessageLines SplitMessageText(const char* text);

// Opens the message box over the parent (disabled meanwhile; none for no
// owner), in front and topmost, with the warning sound, and waits for the
// answer on the calling thread. showCancel: whether "cancel_btn" is offered.
UINT ShowMsgWndModal(HWND parent, const char* title, const char* text, int showCancel);
// The same box, created, placed and filled with the sound started, for a
// caller that runs it (ShowModal) itself; null when it cannot be created.
CMsgWnd* OpenMsgWnd(HWND parent, const char* title, const char* text, int showCancel);
