// CShortcutKey: the keyboard-shortcut hint. Over the editor, in the lower
// third of the screen, it shows the command's name as a blue gradient title
// and the keys to press as key caps (a pressed cap for each key being held)
// with plus signs between them; a badge can say how many more presses are
// expected, and a tip bubble can add a hint text above it.
//
// A borderless, topmost dialog whose white is transparent (colour key); only
// its top-left 800 x 800 pixels can ever show. The main window creates the
// one hint hidden at start-up. The lesson runner and the key checker write
// the fields below from their threads, then invalidate the hint and show it
// without activation; the paint on the UI thread draws what the fields say
// at that moment (each field is read and written whole, so a paint never
// sees half a text).
#pragma once

#include <atomic>

#include "dialog.h"
#include "shared_value.h"

enum : UINT {
    WM_SHORTCUT_HINT_HIDE = WM_USER + 402,  // 1426: hides the hint; wParam, lParam unused
};

class CShortcutKey : public CDialogEx {
public:
    explicit CShortcutKey(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

    std::atomic<int> m_bRadio{0};      // the runner's copy of g_bRadio; not read here
    std::atomic<int> m_bKey1Down{0};   // keys 1 to 4 drawn pressed while not 0
    std::atomic<int> m_bKey2Down{0};
    std::atomic<int> m_bKey3Down{0};
    std::atomic<int> m_bKey4Down{0};
    SharedValue<CString> m_strKeyText;  // "打开(Ctrl+O)": title, "(", key names joined by "+", ")"
    SharedValue<CString> m_strTipText;  // the tip bubble's text; empty: no bubble
    std::atomic<int> m_nPressCount{0};  // the badge's number; 0: no badge

    // Screen point of the top-left corner of a hint of that size: a third
    // across the screen, a sixth (and 50 pixels) above the bottom of the
    // full-screen area, or higher where the work area would cut its bottom
    // off (its window is taller than the caps it shows).
    static CPoint HintPosition(CSize size);

protected:
    void DoDataExchange(CDataExchange* dx) override { CDialogEx::DoDataExchange(dx); }
    void OnPaint();
    LRESULT OnHideHint(WPARAM, LPARAM);
    void OnTimer(UINT_PTR id);
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    DECLARE_MESSAGE_MAP()

private:
    // Topmost, not activated, at the hint position with the template's client
    // size grown by (extraWidth, extraHeight), then moved there with repaint.
    void PlaceAtHint(int extraWidth, int extraHeight);
    // The key caps, plus signs and labels; returns nothing, skips what fails.
    void DrawKeys(CDC& dc, const CString& folder, const struct ShortcutText& text,
                  const struct ShortcutLayout& layout, const int* keyDown, const CRect& client);
    void DrawBadge(CDC& dc, const CString& folder, const struct ShortcutLayout& layout, int count,
                   const CRect& client);

    CBrush m_hBkBrush;  // white: the dialog's background, the colour key
    CSize m_baseClient; // the template's client size, measured once at creation
};

// The one hint; set by the main window when it creates it, cleared when it
// destroys it.
extern std::atomic<CShortcutKey*> g_ShortcutKeyWnd;
