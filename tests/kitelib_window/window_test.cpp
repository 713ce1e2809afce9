// Skinned windows end to end on the virtual screen: a WindowImplBase window
// built from the sample skin, driven by real input (xdotool) and read back
// from the screen: its size and notifications, hit-test codes, state pictures
// of its buttons, scrolling by wheel and scroll bar, maximise and restore, a
// close by a click; the same skin from zip archives; a missing skin's error
// box and exit code. A screenshot of the finished window is kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "container/container.h"
#include "learner_pointer.h"
#include "paint_manager.h"
#include "prerequisite.h"
#include "sample_skin.h"
#include "screen_capture.h"
#include "scrollbar/scroll_bar.h"
#include "skin_app_run.h"
#include "skin_fixture.h"
#include "wait_desktop.h"
#include "window_impl_base.h"
#include "zip_maker.h"

using namespace KiteLib;

namespace {

// Records what the framework reports and then passes it on, so the window behaves as a plain
// WindowImplBase while a test watches. Each notification becomes a "type:sender" string and each
// default key its code. The fixture and the tests pump messages until a string turns up or a pixel
// changes, since real input takes effect some time after it is sent.
class SampleWindow : public WindowImplBase {
public:
    void Notify(TNotifyUI& msg) override
    {
        // Recorded before the base class acts, so the entry is there whatever that call does to
        // the window. A notification without a sender keeps the colon and an empty name.
        notes.push_back(std::string(msg.sType.GetData()) + ":" +
                        (msg.pSender != nullptr ? msg.pSender->GetName().GetData() : ""));
        WindowImplBase::Notify(msg);
    }
    // Counts whole strings only: "click:probe" does not match a click of another control or
    // another event of probe.
    int Count(const std::string& note) const
    {
        int n = 0;
        for (const std::string& s : notes) n += s == note ? 1 : 0;
        return n;
    }
    std::vector<std::string> notes;
    std::vector<WPARAM> defaultKeys;

protected:
    LPCSTR GetWindowClassName() const override { return "KiteSampleWindow"; }
    CKiteString GetSkinFile() override { return "skin.xml"; }
    LRESULT ResponseDefaultKeyEvent(WPARAM wParam) override
    {
        defaultKeys.push_back(wParam);
        return WindowImplBase::ResponseDefaultKeyEvent(wParam);
    }
};

// Used in failure messages, to show which notifications did arrive.
std::string Joined(const std::vector<std::string>& notes)
{
    std::string all;
    for (const std::string& n : notes) all += n + " ";
    return all;
}

// Screen position of the window's corner. Adding it to a client point gives a screen point, which
// holds because the window has no caption or frame outside its client area.
const int kLeft = 100;
const int kTop = 100;

// googletest makes a new fixture object for each test, so window_ and its notes start empty every
// time, while the skin folder is written once and shared.
class WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        WaitForDesktop();
        folder_ = FreshFolder("sample");
        ASSERT_TRUE(WriteSampleSkin(folder_));
    }

    void SetUp() override
    {
        // Must come before Create, because GetSkinFile gives a bare file name that is looked up in
        // this folder.
        CPaintManagerUI::SetResourcePath(folder_.c_str());
        // Width and height are passed as 0; the size comes from the skin, as the first test
        // checks.
        ASSERT_NE(nullptr, window_.Create(nullptr, "kite sample", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, kLeft, kTop, 0, 0));
        // Kept on top so that no other window covers the pixels read back or takes the pointer's
        // clicks. The two flags make the zero position and size ignored.
        SetWindowPos(window_.GetHWND(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        ASSERT_TRUE(PumpFrameworkUntil([&] { return window_.Count("windowinit:root") == 1; }, 5000));
        UpdateWindow(window_.GetHWND());
        PumpFrameworkPending();
    }
    void TearDown() override
    {
        // The closing test ends with the window already destroyed, so the handle is checked first.
        if (IsWindow(window_.GetHWND())) DestroyWindow(window_.GetHWND());
        // Parks the pointer outside the window's area, so the next test's window does not open
        // with a control already hot.
        MoveLearnerPointer(5, 1000);
    }

    CControlUI* Named(const char* name) { return window_.m_Manager.FindControl(name); }
    // WM_NCHITTEST carries screen coordinates, hence the offsets: client point 2,2 is sent as
    // 102,102.
    LRESULT HitTest(int x, int y)
    {
        return SendMessageA(window_.GetHWND(), WM_NCHITTEST, 0, MAKELPARAM(kLeft + x, kTop + y));
    }
    // The colour on the screen at a point of the client area, once it settles.
    bool ScreenShows(int x, int y, DWORD rgb)
    {
        // Captures a single pixel afresh on every poll, as painting may lag behind the input that
        // caused it.
        return PumpFrameworkUntil([&] { return ScreenArea(RECT({kLeft + x, kTop + y, kLeft + x + 1, kTop + y + 1})).At(kLeft + x, kTop + y) == rgb; }, 5000);
    }
    // Needs a control named "list" in the skin that answers to the "Container" interface.
    CContainerUI* List() { return static_cast<CContainerUI*>(Named("list")->GetInterface("Container")); }

    static std::string folder_;
    SampleWindow window_;
};

std::string WindowTest::folder_;

}  // namespace

TEST_F(WindowTest, TheSkinMakesTheWindowAndTellsItsListener)
{
    RECT rc;
    GetClientRect(window_.GetHWND(), &rc);
    EXPECT_EQ(sample::kWidth, rc.right);
    EXPECT_EQ(sample::kHeight, rc.bottom);
    // Create asked for WS_OVERLAPPEDWINDOW, which includes a caption; the bit must be gone for the
    // skin to cover the whole window.
    EXPECT_EQ(0, GetWindowLong(window_.GetHWND(), GWL_STYLE) & WS_CAPTION);
    // A window may be sized more than once, so at least one note is enough here, while
    // initialisation has to come exactly once and first.
    ASSERT_TRUE(PumpFrameworkUntil([&] { return window_.Count("windowsize:root") >= 1; }, 5000));
    EXPECT_EQ("windowinit:root", window_.notes.front());
    EXPECT_EQ(1, window_.Count("windowinit:root"));
    EXPECT_NE(nullptr, Named("partlabel")) << "the child layout's file is built in";
    EXPECT_EQ(20, List()->GetCount()) << "ten rows of the skin, ten included";
}

TEST_F(WindowTest, HitTestCodes)
{
    struct Case {
        int x, y;
        LRESULT code;
    };
    // Points near two edges must give the corner code, not that of one edge. Buttons must give
    // HTCLIENT: with HTCAPTION a press would start moving the window instead of reaching the
    // control.
    const Case cases[] = {
        {2, 2, HTTOPLEFT},       {397, 2, HTTOPRIGHT},      {200, 1, HTTOP},
        {2, 150, HTLEFT},        {398, 150, HTRIGHT},       {2, 298, HTBOTTOMLEFT},
        {200, 298, HTBOTTOM},    {397, 298, HTBOTTOMRIGHT}, {150, 16, HTCAPTION},
        {sample::kCloseX, sample::kCloseY, HTCLIENT},       {sample::kListX, sample::kListY, HTCLIENT},
        {250, 100, HTCLIENT},
    };
    for (const Case& c : cases) EXPECT_EQ(c.code, HitTest(c.x, c.y)) << c.x << "," << c.y;
}

TEST_F(WindowTest, LabelsAndButtonStatesOnTheScreen)
{
    EXPECT_TRUE(ScreenShows(250, 5, sample::kCaption));
    EXPECT_TRUE(ScreenShows(sample::kProbeX - 40, sample::kProbeY, sample::kProbeNormal));
    EXPECT_TRUE(ScreenShows(sample::kOffX, sample::kOffY, sample::kProbeDisabled));
    EXPECT_TRUE(ScreenShows(sample::kMaxX, sample::kMaxY, sample::kMaxNormal)) << "the first cell of the state picture";
    EXPECT_TRUE(ScreenShows(20, 50, sample::kRow));
    const RECT greeting = Named("greeting")->GetPos();
    const ScreenArea text(RECT({kLeft + greeting.left, kTop + greeting.top, kLeft + greeting.right, kTop + greeting.bottom}));
    int blue = 0;
    for (int y = text.Area().top; y < text.Area().bottom; y++)
        for (int x = text.Area().left; x < text.Area().right; x++) {
            const DWORD p = text.At(x, y);
            // The low byte is blue, then green, then red. Smoothed glyph edges vary in shade, so
            // strong blue with little else counts: 0x2040C0 passes (192, 64, 32), white fails on
            // its green.
            if ((p & 0xFF) > 0x80 && ((p >> 8) & 0xFF) < 0x50 && ((p >> 16) & 0xFF) < 0x50) blue++;
        }
    EXPECT_GT(blue, 20) << "the label's text in its colour";

    // The checks above need no pointer, so they come before this requirement.
    REQUIRE_PREREQUISITE(LearnerPointerAvailable(), "xdotool");
    ASSERT_TRUE(MoveLearnerPointer(kLeft + sample::kProbeX, kTop + sample::kProbeY));
    EXPECT_TRUE(ScreenShows(sample::kProbeX - 40, sample::kProbeY, sample::kProbeHot));
    // Press and release are sent apart so that the pushed picture can be seen in between. After
    // the release the pointer still rests on the button, which is why it returns to hot and not to
    // normal.
    ASSERT_TRUE(LearnerButton(true));
    EXPECT_TRUE(ScreenShows(sample::kProbeX - 40, sample::kProbeY, sample::kProbePushed));
    ASSERT_TRUE(LearnerButton(false));
    EXPECT_TRUE(PumpFrameworkUntil([&] { return window_.Count("click:probe") == 1; }, 5000)) << Joined(window_.notes);
    EXPECT_TRUE(ScreenShows(sample::kProbeX - 40, sample::kProbeY, sample::kProbeHot));
    SaveScreenshot(std::string("kitelib_window_") + kRevision, RECT({kLeft, kTop, kLeft + 400, kTop + 300}));
}

TEST_F(WindowTest, TheListScrollsByWheelAndScrollBar)
{
    CContainerUI* list = List();
    CScrollBarUI* bar = list->GetVerticalScrollBar();
    ASSERT_NE(nullptr, bar);
    ASSERT_TRUE(bar->IsVisible());
    // Twenty rows of 24 and 19 gaps of 2 make 518; less the 248 that are visible, 270 remain to
    // scroll.
    EXPECT_EQ(20 * 24 + 19 * 2 - 248, bar->GetScrollRange());
    REQUIRE_PREREQUISITE(LearnerPointerAvailable(), "xdotool");

    ASSERT_TRUE(MoveLearnerPointer(kLeft + sample::kListX, kTop + sample::kListY));
    ASSERT_TRUE(LearnerWheel(false));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return list->GetScrollPos().cy > 0; }, 5000));
    const int afterWheel = list->GetScrollPos().cy;
    // row1 starts at 42 when unscrolled, so a position of 24 would put it at 18.
    EXPECT_EQ(42 - afterWheel, Named("row1")->GetPos().top) << "the rows move up by the position";

    // The bar's lower button steps down; its thumb drags.
    const RECT down = bar->GetButton2Rect();
    ASSERT_TRUE(MoveLearnerPointer(kLeft + (down.left + down.right) / 2, kTop + (down.top + down.bottom) / 2));
    ASSERT_TRUE(LearnerButton(true));
    ASSERT_TRUE(LearnerButton(false));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return list->GetScrollPos().cy > afterWheel; }, 5000));
    const int afterButton = list->GetScrollPos().cy;

    // Read only now, because the thumb has moved with the wheel and the button step.
    const RECT thumb = bar->GetThumbRect();
    const int x = kLeft + (thumb.left + thumb.right) / 2;
    const int y = kTop + (thumb.top + thumb.bottom) / 2;
    ASSERT_TRUE(MoveLearnerPointer(x, y));
    ASSERT_TRUE(LearnerButton(true));
    ASSERT_TRUE(MoveLearnerPointer(x, y + 60));
    // An EXPECT, so that a failure still goes on to the release below and the mouse button does
    // not stay down for later tests.
    EXPECT_TRUE(PumpFrameworkUntil([&] { return list->GetScrollPos().cy > afterButton; }, 5000));
    ASSERT_TRUE(LearnerButton(false));
}

TEST_F(WindowTest, MaximiseSwapsTheButtonsAndClosingEndsTheWindow)
{
    REQUIRE_PREREQUISITE(LearnerPointerAvailable(), "xdotool");
    ASSERT_TRUE(MoveLearnerPointer(kLeft + sample::kMaxX, kTop + sample::kMaxY));
    ASSERT_TRUE(LearnerClick());
    ASSERT_TRUE(PumpFrameworkUntil([&] { return IsZoomed(window_.GetHWND()) != FALSE; }, 5000));
    EXPECT_FALSE(Named("maxbtn")->IsVisible());
    EXPECT_TRUE(Named("restorebtn")->IsVisible());
    // The maximised window no longer starts at kLeft, kTop, so HitTest cannot be used and the
    // point is converted. The same client point gives HTTOPLEFT in the normal state.
    POINT corner = {2, 2};
    ClientToScreen(window_.GetHWND(), &corner);
    EXPECT_EQ(HTCAPTION, SendMessageA(window_.GetHWND(), WM_NCHITTEST, 0, MAKELPARAM(corner.x, corner.y)))
        << "no resize borders while maximised";

    // The button has only just become visible; its position is meaningful once its pending layout
    // is done.
    PumpFrameworkUntil([&] { return !Named("restorebtn")->IsUpdateNeeded(); }, 5000);
    UpdateWindow(window_.GetHWND());
    const RECT restore = Named("restorebtn")->GetPos();
    POINT centre = {(restore.left + restore.right) / 2, (restore.top + restore.bottom) / 2};
    ClientToScreen(window_.GetHWND(), &centre);
    ASSERT_TRUE(MoveLearnerPointer(centre.x, centre.y));
    ASSERT_TRUE(LearnerClick());
    ASSERT_TRUE(PumpFrameworkUntil([&] { return IsZoomed(window_.GetHWND()) == FALSE; }, 5000));
    EXPECT_TRUE(Named("maxbtn")->IsVisible());
    EXPECT_FALSE(Named("restorebtn")->IsVisible());

    // Posted straight to the window, so it does not depend on the keyboard focus. Escape must
    // reach the default key handler once and leave the window open for the click below.
    PostMessageA(window_.GetHWND(), WM_KEYDOWN, VK_ESCAPE, 0);
    PumpFrameworkPending();
    ASSERT_EQ(1u, window_.defaultKeys.size());
    EXPECT_EQ(static_cast<WPARAM>(VK_ESCAPE), window_.defaultKeys[0]);

    RECT rc;
    GetWindowRect(window_.GetHWND(), &rc);
    ASSERT_TRUE(MoveLearnerPointer(rc.left + sample::kCloseX, rc.top + sample::kCloseY));
    ASSERT_TRUE(LearnerClick());
    EXPECT_TRUE(PumpFrameworkUntil([&] { return !IsWindow(window_.GetHWND()); }, 5000)) << "a click on closebtn closes the window";
}

// A window whose skin type names a resource type reads its skin file as the
// number of a program resource.
class ResourceSkinWindow : public WindowImplBase {
protected:
    LPCSTR GetWindowClassName() const override { return "KiteResourceSkinWindow"; }
    CKiteString GetSkinType() override { return "KITELAYOUT"; }
    CKiteString GetSkinFile() override { return "301"; }
};

TEST(ResourceSkinWindowTest, TheSkinComesFromTheProgramsResources)
{
    WaitForDesktop();
    ResourceSkinWindow window;
    ASSERT_NE(nullptr, window.Create(nullptr, "kite resource skin", WS_POPUP | WS_VISIBLE, 0, 60, 60, 200, 120));
    const bool hasEnd = window.m_Manager.FindControl("resend") != nullptr;
    // Stays -1 if "resroot" is not found, which tells a missing root from one without matching
    // rows.
    int rows = -1;
    if (CControlUI* found = window.m_Manager.FindControl("resroot")) {
        CContainerUI* root = static_cast<CContainerUI*>(found->GetInterface("Container"));
        rows = 0;
        for (int i = 0; i < root->GetCount(); i++) rows += root->GetItemAt(i)->GetName() == "resrow" ? 1 : 0;
    }
    // The controls are read before this and the results checked after it, so a failed check leaves
    // no window behind.
    DestroyWindow(window.GetHWND());
    EXPECT_TRUE(hasEnd);
    EXPECT_EQ(2, rows) << "its includes are resources of the same type";
}

// The installer reads its skin from a password-protected archive image in
// memory; the shared library's programs from an archive file.
TEST(SkinArchiveWindowTest, TheSampleSkinFromAnArchive)
{
    WaitForDesktop();
    const std::string folder = FreshFolder("zip");
    // The loose files go to a folder of their own; the program's folder holds just the archive, so
    // a picture on the screen must have come out of it.
    const std::string loose = FreshFolder("zip_source");
    ASSERT_TRUE(WriteSampleSkin(loose));
    std::vector<ZipItem> items;
    // Has to name every file the skin uses, includes and state pictures alike; the items carry
    // bare names without a folder.
    for (const char* name : {"skin.xml", "row.xml", "part.xml", "probe_n.png", "probe_h.png", "probe_p.png",
                             "probe_d.png", "min.png", "max.png", "restore.png", "close_n.png", "close_h.png",
                             "bar_btn.png", "bar_thumb.png", "bar_bk.png"}) {
        ZipItem item;
        item.name = name;
        item.data = ReadText(loose + name);
        items.push_back(item);
    }
#if KITE_SHARED_REVISION
    ASSERT_TRUE(MakeZipFile(folder + "skin.zip", items));
    SkinAppRun run(folder, "skin.xml", "zip skin.zip");
#else
    // The password given to the archive must equal the last word of the run's arguments.
    ASSERT_TRUE(MakeZipFile(folder + "skin.zip", items, "kite-secret"));
    SkinAppRun run(folder, "skin.xml", "memzip skin.zip kite-secret");
#endif
    HWND window = run.WaitForWindow("KiteSkinApp", nullptr, 30000);
    ASSERT_NE(nullptr, window);
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // The program places its own window, so its rectangle is read and not assumed.
    RECT rc;
    GetWindowRect(window, &rc);
    EXPECT_EQ(sample::kWidth, rc.right - rc.left);
    // Kept in a variable and checked without ending the test, so the screenshot and the close
    // below still happen when drawing fails.
    const bool drawn = PumpFrameworkUntil([&] {
        return ScreenArea(rc).At(rc.left + sample::kProbeX - 40, rc.top + sample::kProbeY) == sample::kProbeNormal;
    }, 5000);
    EXPECT_TRUE(drawn) << "pictures come from the archive too";
    SaveScreenshot(std::string("kitelib_zip_window_") + kRevision, rc);
    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(0u, run.WaitForExit(30000));
}

TEST(MissingSkinTest, TheErrorBoxNamesTheSkinAndTheProgramEnds)
{
    WaitForDesktop();
    // An empty folder, so the named skin cannot be found.
    const std::string folder = FreshFolder("missing");
    DWORD code = 0;
    std::string text;
    EXPECT_EQ(SkinOutcome::ErrorBox, RunSkin(folder, "missing.xml", &code, &text));
    // Compared byte for byte, so this source file and the returned text must use the same
    // encoding.
    EXPECT_EQ("加载资源文件失败：missing.xml", text);
    EXPECT_EQ(1u, code);
}
