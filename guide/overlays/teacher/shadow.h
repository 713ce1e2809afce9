// CShadow: the teacher comparison window ("ShadowWnd"). While the learner
// sets an editor dialog after the teacher's screenshot, it shows that
// screenshot beside the dialog and switches it as the learner works: to
// another Layer Style page's screenshot when the learner picks that page, to
// a sub-dialog's screenshot (colour picker, gradient editor, contour editor)
// while it is in front, and back.
//
// It paints no picture itself: it owns a CTheTurePic that shows the picture,
// the title band and the page buttons, and lies around it as a per-pixel
// alpha drop-shadow frame 10 pixels wider on every side; the two move as one.
//
// The lesson runner constructs it on its own thread, sets the fields and runs
// DoModal, so both windows live on the runner's thread in the modal loop.
// The editor's dialog watcher, the mouse hook and the picture window send it
// the picture messages of teacher_messages.h; WM_CLOSE (the mouse hook, the
// main window) closes both and ends DoModal.
#pragma once

#include <atomic>

#include "dialog.h"
#include "teacher/the_ture_pic.h"

class CShadow : public CDialogEx {
public:
    explicit CShadow(CWnd* parent = nullptr);
    ~CShadow() override;

    BOOL OnInitDialog() override;

    CString m_strPicPath;      // picture shown now
    CString m_strTitle;        // title band text for the picture window ("老师参数截屏")
    CString m_strMainPicPath;  // the dialog's own picture, to return to after a sub-dialog
    int m_bStyleList = 0;      // layer-style mode: the picture window shows its page buttons
    int m_nStep = 1;           // step of the page pictures and of the style list
    CString m_strPageName;     // current Layer Style page

    CTheTurePic* PictureWindow() const { return m_pPicWnd; }

    // Makes m_strPicPath a picture that loads: the result picture when it is
    // empty, else the pictures named after the nearest step label, else the
    // result picture.
    void ResolvePicPath();

protected:
    void DoDataExchange(CDataExchange* dx) override { CDialogEx::DoDataExchange(dx); }
    int OnCreate(LPCREATESTRUCTA create);
    void OnPaint();
    void OnMove(int x, int y);
    LRESULT OnColorPicker(WPARAM, LPARAM);
    LRESULT OnColorPickerStep(WPARAM, LPARAM);
    LRESULT OnGradientEditor(WPARAM, LPARAM);
    LRESULT OnLayerStyle(WPARAM, LPARAM);
    LRESULT OnLayerStylePage(WPARAM, LPARAM);
    LRESULT OnApplyPicture(WPARAM, LPARAM);
    LRESULT OnStyleColorPicker(WPARAM, LPARAM);
    LRESULT OnStyleGradientEditor(WPARAM, LPARAM);
    LRESULT OnStyleContourEditor(WPARAM, LPARAM);
    LRESULT OnSelectPage(WPARAM, LPARAM);
    LRESULT OnNcHitTest(CPoint point);
    void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    // The picture window takes the picture (and the page name when asked),
    // both windows repaint, and the editor's dialog gets the focus back.
    void HandOver(int styleList, bool withPageName);
    // A sub-dialog of a Layer Style page: its picture when the Layer Style
    // dialog is open and the foreground title passes the test.
    void ShowStyleSubDialog(bool titlePasses, const char* subDialog);
    // The frame's size for the current picture; false when it does not load.
    bool FrameSize(int& width, int& height);
    void ReleaseSurface();

    BLENDFUNCTION m_blend = {};
    HDC m_hMemDC = nullptr;           // the composed shadow of the last paint
    HBITMAP m_hMemBitmap = nullptr;   // its surface
    HGDIOBJ m_hOldBitmap = nullptr;
    CTheTurePic* m_pPicWnd = nullptr; // the owned picture window
    int m_nWndWidth = 0;              // frame size of the last picture that loaded
    int m_nWndHeight = 0;
};

// The next record of the style list that WM_SHADOW_LAYER_STYLE_PAGE reads
// (1 at start; each message reads the record after it).
extern std::atomic<int> g_StylePageCounter;

// The placeholder shown for a Layer Style page without a teacher picture.
extern const char kNoSettingPicture[];  // ".\res\按钮\无需设置.png"
