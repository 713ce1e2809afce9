// Dialogs from templates: modeless creation with data exchange and owner-drawn
// controls, colours and painting seen on the screen, the ways a modeless
// dialog is hidden, and modal dialogs on a worker thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "controls.h"
#include "dialog.h"
#include "message_pump.h"
#include "prerequisite.h"
#include "screen_capture.h"
#include "standin_client.h"
#include "test_dialog_ids.h"

namespace {

const COLORREF kBackground = RGB(0, 128, 255);
const COLORREF kLine = RGB(255, 0, 0);

class RecordingCombo : public CComboBox {
public:
    std::vector<UINT> measured;  // item ids asked for
    std::vector<UINT> drawn;

    void MeasureItem(LPMEASUREITEMSTRUCT item) override
    {
        measured.push_back(item->itemID);
        item->itemHeight = 20;
    }
    void DrawItem(LPDRAWITEMSTRUCT item) override { drawn.push_back(item->itemID); }
};

class TestDialog : public CDialogEx {
public:
    TestDialog() : CDialogEx(IDD_TEST_PLAIN) {}

    RecordingCombo combo;
    int initCalls = 0;
    HWND comboAtInit = nullptr;
    int cancels = 0;

    BOOL OnInitDialog() override
    {
        CDialogEx::OnInitDialog();
        ++initCalls;
        comboAtInit = combo.m_hWnd;
        combo.AddString("one");
        combo.AddString("two");
        combo.SetCurSel(1);
        SetWindowPos(&wndTopMost, 200, 150, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
        return TRUE;
    }

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        CDialogEx::DoDataExchange(dx);
        DDX_Control(dx, IDC_TEST_COMBO, combo);
    }
    void OnCancel() override
    {
        ++cancels;
        CDialogEx::OnCancel();
    }
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind)
    {
        if (kind == CTLCOLOR_DLG) return background_;
        return CDialogEx::OnCtlColor(dc, control, kind);
    }
    void OnPaint()
    {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        CPen pen(PS_SOLID, 3, kLine);
        HGDIOBJ old = dc.SelectObject(&pen);
        dc.MoveTo(10, client.bottom - 15);
        dc.LineTo(client.right - 10, client.bottom - 15);
        dc.SelectObject(old);
    }

    DECLARE_MESSAGE_MAP()

private:
    CBrush background_{kBackground};
};

BEGIN_MESSAGE_MAP(TestDialog, CDialogEx)
    ON_WM_CTLCOLOR()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CRect WindowRectOf(HWND hWnd)
{
    CRect r;
    GetWindowRect(hWnd, &r);
    return r;
}

}  // namespace

TEST(Dialog, ModelessDialogInitialisesExchangesAndPaints)
{
    TestDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_PLAIN));
    EXPECT_EQ(1, dlg.initCalls);
    EXPECT_EQ(GetDlgItem(dlg.m_hWnd, IDC_TEST_COMBO), dlg.comboAtInit) << "controls are attached before OnInitDialog's own code";
    EXPECT_FALSE(dlg.IsWindowVisible()) << "a template without WS_VISIBLE starts hidden";
    // Items added after the exchange are measured by the control object.
    EXPECT_NE(dlg.combo.measured.end(), std::find(dlg.combo.measured.begin(), dlg.combo.measured.end(), 0u));
    EXPECT_NE(dlg.combo.measured.end(), std::find(dlg.combo.measured.begin(), dlg.combo.measured.end(), 1u));

    dlg.ShowWindow(SW_SHOWNOACTIVATE);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return !dlg.combo.drawn.empty(); }));
    EXPECT_EQ(1u, dlg.combo.drawn.back()) << "the selection field draws the selected item";
    PumpClassLibraryFor(200);

    CRect client;
    dlg.GetClientRect(&client);
    CPoint origin(0, 0);
    dlg.ClientToScreen(&origin);
    ScreenArea screen(WindowRectOf(dlg.m_hWnd));
    SaveScreenshot("mfc_dialog_modeless", screen.Area());
    EXPECT_EQ(RgbOf(kBackground), screen.At(origin.x + client.right - 5, origin.y + 5));
    EXPECT_EQ(RgbOf(kLine), screen.At(origin.x + client.right / 2, origin.y + client.bottom - 15));
}

TEST(Dialog, CloseHidesAModelessDialogAndKeepsItsWindow)
{
    TestDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_PLAIN));
    dlg.ShowWindow(SW_SHOW);
    dlg.PostMessage(WM_CLOSE);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return !dlg.IsWindowVisible(); }));
    EXPECT_EQ(1, dlg.cancels);
    EXPECT_TRUE(IsWindow(dlg.m_hWnd));

    // Shown again, it takes Escape from the keyboard the same way.
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
    dlg.ShowWindow(SW_SHOW);
    // A click gives the dialog the keyboard, as a learner's would.
    CRect r = WindowRectOf(dlg.m_hWnd);
    ASSERT_TRUE(LearnerInput("mousemove " + std::to_string(r.right - 10) + " " + std::to_string(r.bottom - 10) +
                             " click 1"));
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return GetForegroundWindow() == dlg.m_hWnd; }));
    PumpClassLibraryFor(100);
    ASSERT_TRUE(LearnerInput("key Escape"));
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return !dlg.IsWindowVisible(); }));
    EXPECT_EQ(2, dlg.cancels);
    EXPECT_TRUE(IsWindow(dlg.m_hWnd));
}

namespace {

// Ends itself from a timer with the code it was given.
class TimedModal : public CDialogEx {
public:
    explicit TimedModal(int code) : CDialogEx(IDD_TEST_PLAIN), code_(code) {}
    std::atomic<HWND> window{nullptr};

    BOOL OnInitDialog() override
    {
        CDialogEx::OnInitDialog();
        window = m_hWnd;
        if (code_) SetTimer(1, 50);
        return TRUE;
    }

protected:
    void OnTimer(UINT_PTR)
    {
        KillTimer(1);
        EndDialog(code_);
    }
    DECLARE_MESSAGE_MAP()

private:
    int code_;
};

BEGIN_MESSAGE_MAP(TimedModal, CDialogEx)
    ON_WM_TIMER()
END_MESSAGE_MAP()

}  // namespace

TEST(Dialog, ModalDialogRunsOnAWorkerThreadUntilEnded)
{
    INT_PTR result = 0;
    HWND seen = nullptr;
    std::thread runner([&] {
        TimedModal dlg(42);
        result = dlg.DoModal();
        seen = dlg.window;
    });
    runner.join();
    EXPECT_EQ(42, result);
    EXPECT_FALSE(IsWindow(seen)) << "DoModal destroys its window";
}

TEST(Dialog, ModalDialogClosedFromAnotherThreadReturnsCancel)
{
    INT_PTR result = 0;
    TimedModal dlg(0);
    std::thread runner([&] { result = dlg.DoModal(); });
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return dlg.window.load() && IsWindowVisible(dlg.window); }));
    SendMessageA(dlg.window, WM_CLOSE, 0, 0);
    runner.join();
    EXPECT_EQ(IDCANCEL, result);
}

TEST(Dialog, ModalDialogWithoutTemplateFails)
{
    CDialog missing(9999);
    EXPECT_EQ(-1, missing.DoModal());
}
