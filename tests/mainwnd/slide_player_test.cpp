// The slide player from the product's skin and a generated slide cache, run
// on its own UI thread as the main bar runs it and driven by the learner's
// real mouse and keys: thumbnails, pager, keys, tabs, fitting restored and
// maximised, and the hand-over to a stand-in main bar by message 1579.
// Screenshots of the player are kept.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "folders.h"
#include "full_path.h"
#include "globals.h"
#include "main_bar_messages.h"
#include "message_pointers.h"
#include "player_window_run.h"
#include "prerequisite.h"
#include "resource_manager.h"
#include "screen_capture.h"
#include "slides/slide_fit.h"
#include "slides/slide_list_controls.h"
#include "slides/slide_player_wnd.h"
#include "top_level_window.h"
#include "web_test_support.h"

using namespace KiteLib;

namespace {

// A picture of one colour (0xRRGGBB) with a white frame, so that a
// screenshot shows where it sits.
void WriteSlide(const CString& path, int width, int height, DWORD rgb) {
    std::vector<unsigned char> pixels(width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool frame = x < 4 || y < 4 || x >= width - 4 || y >= height - 4;
            unsigned char* p = &pixels[(y * width + x) * 3];
            p[0] = frame ? 255 : (rgb >> 16) & 0xFF;
            p[1] = frame ? 255 : (rgb >> 8) & 0xFF;
            p[2] = frame ? 255 : rgb & 0xFF;
        }
    stbi_write_png(path, width, height, 3, pixels.data(), width * 3);
}

const DWORD kPageColours[] = {0xD03030, 0x30A040, 0x3050D0, 0xC0A020, 0x9040B0};
const DWORD kCoverColour = 0x607080;
const DWORD kClosingColour = 0x20B0B0;
const DWORD kSummaryColour = 0xB06020;

// Moves and resizes of one window made while it handles a timer message that
// found it maximised, counted by a subclass on the window's own thread: what
// its timers do to where it stands, apart from what Wine's X11 driver does
// between messages (on this screen without a window manager it may take the
// maximised state back a while later).
WNDPROC g_timerWatchedProc = nullptr;
bool g_inTimer = false;
bool g_zoomedAtTimer = false;
std::atomic<int> g_timerMoves{0};
// Set once a timer's work has placed the window (in the z-order at least).
bool g_timerPlaced = false;
std::atomic<bool> g_placedByTimer{false};

LRESULT CALLBACK CountTimerMoves(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_WINDOWPOSCHANGING && g_inTimer) {
        g_timerPlaced = true;
        if (!g_zoomedAtTimer) return CallWindowProcA(g_timerWatchedProc, window, message, wParam, lParam);
        const WINDOWPOS* to = reinterpret_cast<const WINDOWPOS*>(lParam);
        RECT now;
        GetWindowRect(window, &now);
        const bool moves = !(to->flags & SWP_NOMOVE) && (to->x != now.left || to->y != now.top);
        const bool sizes =
            !(to->flags & SWP_NOSIZE) && (to->cx != now.right - now.left || to->cy != now.bottom - now.top);
        if (moves || sizes) ++g_timerMoves;
    }
    if (message != WM_TIMER) return CallWindowProcA(g_timerWatchedProc, window, message, wParam, lParam);
    g_inTimer = true;
    g_zoomedAtTimer = IsZoomed(window) != FALSE;
    g_timerPlaced = false;
    const LRESULT result = CallWindowProcA(g_timerWatchedProc, window, message, wParam, lParam);
    g_inTimer = false;
    if (g_timerPlaced) g_placedByTimer = true;
    return result;
}

// Call on the window's thread.
void WatchTimerMoves(HWND window) {
    g_timerMoves = 0;
    g_placedByTimer = false;
    g_timerWatchedProc =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountTimerMoves)));
}

// A timer of the UI thread's own, set after the player's second round is
// due, marks when that round is past.
std::atomic<bool> g_pastSecondRound{false};
void CALLBACK MarkPastSecondRound(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    g_pastSecondRound = true;
}

class SlidePlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
        CPaintManagerUI::SetResourcePath(".\\Skin\\Player\\");
        ASSERT_TRUE(CResourceManager::GetInstance()->LoadResource("res.xml"));
        program_ = NewScratchFolder("slide_player_program");
        CreateDirectoryPath(program_ + "\\findpic");
        WriteSlide(program_ + "\\findpic\\幻灯片1.PNG", 320, 240, kCoverColour);  // 4:3, unlike the pages
        WriteSlide(program_ + "\\findpic\\完毕.png", 320, 180, kClosingColour);
        WriteSlide(program_ + "\\findpic\\课后总结.png", 320, 180, kSummaryColour);
        g_AppDir = program_;
        DeleteFolderTree(SlideCacheFolder());
        DeleteFileA(".//init_ps.ini");
    }
    void TearDown() override {
        if (player_) {
            ui_->OnUi([&] {
                if (IsWindow(player_->GetHWND())) DestroyWindow(player_->GetHWND());
                player_.reset();
            });
        }
        ui_.reset();
        DeleteFolderTree(SlideCacheFolder());
        g_AppDir = CString(".");
    }

    // Pages 1..count of the deck, 16:9, as the course preparation unpacks them.
    void Unpack(int mode, int count) {
        CreateDirectoryPath(SlideFolder(mode));
        for (int page = 1; page <= count; ++page) WriteSlide(SlidePagePath(mode, page), 320, 180, kPageColours[page - 1]);
    }

    // The player made hidden as the main bar makes it, then shown restored
    // without taking the focus, or maximised by ShowLessonSlides.
    void Open(int mode, bool maximised) {
        ui_.reset(new UiThread);
        ui_->OnUi([&] {
            player_.reset(new CCYPlayWnd);
            player_->CreateLessonSlidesHidden(nullptr, SlideDeckTitle(mode), mode);
            if (!maximised) {
                player_->CenterWindow();
                ::ShowWindow(player_->GetHWND(), SW_SHOWNOACTIVATE);
            }
        });
        window_ = player_->GetHWND();
        ASSERT_TRUE(IsWindow(window_));
        if (maximised) ui_->OnUi([&] { player_->ShowLessonSlides(nullptr, SlideDeckTitle(mode), mode); });
        ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(window_) && !GetUpdateRect(window_, nullptr, FALSE); }, 20000));
        // A maximised player comes up in two rounds, the second from a timer
        // that takes it out of the topmost band. Its restacking lets Wine put
        // the window back at the size of its X window, so the test measures
        // and sizes the player only once that round is over.
        if (maximised)
            ASSERT_TRUE(PumpUntil([&] { return !(GetWindowLongA(window_, GWL_EXSTYLE) & WS_EX_TOPMOST); }, 20000))
                << "the player's second round never came";
    }

    // The test screen has no window manager, to which Wine leaves maximising
    // an activated window (it keeps its size until then): the window is sized
    // over the work area as a manager would.
    // Sizes the window to the area, again each time it has left it: Wine
    // sizes a maximised window back to its X window whenever the X server
    // reports that (the screen has no window manager to size it). True once
    // the window is there and painted.
    bool HoldAt(const RECT& area) {
        RECT rc;
        GetWindowRect(window_, &rc);
        if (EqualRect(&rc, &area)) return !GetUpdateRect(window_, nullptr, FALSE);
        SetWindowPos(window_, nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return false;
    }
    // Over the work area, the current page lies wholly inside the middle of
    // the player, centred across it, filling its height or its width; its
    // picture is w x h.
    ::testing::AssertionResult PageFitsTheMiddleOfTheWorkArea(int w, int h) {
        RECT panel = {}, middle = {};
        std::string fault;
        const auto fits = [&] {
            panel = PanelPos();
            middle = Pos(Control("browser_tabbody"));
            const int width = panel.right - panel.left, height = panel.bottom - panel.top;
            if (width <= 0 || panel.left < middle.left || panel.right > middle.right || panel.top < middle.top ||
                panel.bottom > middle.bottom) fault = "not inside";
            else if (abs((panel.left - middle.left) - (middle.right - panel.right)) > 1) fault = "not centred";
            else if (height != middle.bottom - middle.top && width != middle.right - middle.left) fault = "not filling";
            else if (abs(width * h - height * w) > w + h) fault = "not " + std::to_string(w) + " x " + std::to_string(h);
            else return true;
            return false;
        };
        // Laid over the work area while the page is checked, then put back
        // at the size Wine left it, where the restore starts from.
        RECT work, kept;
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
        GetWindowRect(window_, &kept);
        const bool fitted = PumpUntil([&] { return HoldAt(work) && fits(); }, 20000);
        if (!PumpUntil([&] { return HoldAt(kept); }, 20000)) fault += "; not put back";
        if (fitted) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "page " << panel.left << "," << panel.top << "-" << panel.right << ","
                                             << panel.bottom << " in the middle " << middle.left << "," << middle.top
                                             << "-" << middle.right << "," << middle.bottom << ": " << fault;
    }
    // Wine gives a window it maximises the screen at once, then sizes it back
    // to its X window when the X server answers (the screen has no window
    // manager to size that): whether that answer has come.
    bool KeptItsSizeWhenMaximised() {
        return PumpUntil([&] {
            WINDOWPLACEMENT placement = {sizeof(placement)};
            RECT rc;
            GetWindowPlacement(window_, &placement);
            GetWindowRect(window_, &rc);
            const RECT& normal = placement.rcNormalPosition;
            return IsZoomed(window_) && rc.right - rc.left == normal.right - normal.left &&
                   rc.bottom - rc.top == normal.bottom - normal.top;
        }, 20000);
    }

    CControlUI* Control(const char* name) {
        return ui_->Get<CControlUI*>([&] { return player_->m_Manager.FindControl(name); });
    }
    RECT Pos(CControlUI* control) {
        return ui_->Get<RECT>([&] { return control->GetPos(); });
    }
    bool Visible(const char* name) {
        return ui_->Get<bool>([&] {
            CControlUI* control = player_->m_Manager.FindControl(name);
            return control != nullptr && control->IsVisible();
        });
    }
    CListUI* List() { return static_cast<CListUI*>(Control("browser_list")); }
    CCommonPager* Pager() { return static_cast<CCommonPager*>(Control("pager")); }
    CBrowserTabBar* TabBar() { return static_cast<CBrowserTabBar*>(Control("browser_tabbar")); }
    int CurrentPage() { return ui_->Get<int>([&] { return Pager()->GetCurrentPage(); }); }
    int Selection() { return ui_->Get<int>([&] { return List()->GetCurSel(); }); }

    RECT Thumbnail(int page) {
        return ui_->Get<RECT>([&] { return List()->GetItemAt(page - 1)->GetPos(); });
    }
    // The pager's previous (0) or next (1) button.
    RECT PagerButton(int which) {
        return ui_->Get<RECT>([&] { return Pager()->GetItemAt(which == 0 ? 1 : 3)->GetPos(); });
    }
    RECT PanelPos() {
        return ui_->Get<RECT>([&] { return player_->GetCurPanel()->GetPos(); });
    }
    // Whether the current panel is laid out at the size (layout follows the next paint).
    bool PanelSized(int width, int height) {
        RECT rc = {};
        const bool sized = PumpUntil([&] {
            rc = PanelPos();
            return rc.right - rc.left == width && rc.bottom - rc.top == height;
        }, 10000);
        EXPECT_TRUE(sized) << "panel " << rc.right - rc.left << " x " << rc.bottom - rc.top;
        return sized;
    }
    // The colour on the screen in the middle of the current panel.
    DWORD PanelColour() {
        RECT rc = PanelPos();
        POINT middle = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
        ClientToScreen(window_, &middle);
        RECT area = {middle.x, middle.y, middle.x + 1, middle.y + 1};
        return ScreenArea(area).At(middle.x, middle.y);
    }
    // The colour on the screen in the top band of the current panel's picture.
    DWORD BandColour() {
        RECT rc = PanelPos();
        POINT at = {(rc.left + rc.right) / 2 + 100, rc.top + (rc.bottom - rc.top) / 20};
        ClientToScreen(window_, &at);
        RECT area = {at.x, at.y, at.x + 1, at.y + 1};
        return ScreenArea(area).At(at.x, at.y);
    }
    bool PanelShows(DWORD rgb) {
        return PumpUntil([&] { return PanelColour() == rgb; }, 10000);
    }
    bool PageShown(int page) {
        return PumpUntil([&] { return CurrentPage() == page && Selection() == page - 1; }, 10000) &&
               PanelShows(kPageColours[page - 1]);
    }
    void Screenshot(const char* name) {
        PumpFor(200);
        RECT rc;
        GetWindowRect(window_, &rc);
        SaveScreenshot(name, rc);
    }

    CString program_;
    std::unique_ptr<UiThread> ui_;
    std::unique_ptr<CCYPlayWnd> player_;
    HWND window_ = nullptr;
};

TEST_F(SlidePlayerTest, BeforeTheLessonThumbnailsPagerAndKeysTurnThePagesAndTheLastPageHandsOver) {
    TopLevelWindow mainBar("MainWnd", "Lumora");
    Unpack(kSlidesBeforeLesson, 3);
    Open(kSlidesBeforeLesson, false);

    // Three pages and the closing page; the first page in the first tab.
    EXPECT_EQ(player_->GetPageCount(), 4);
    EXPECT_EQ(ui_->Get<int>([&] { return List()->GetCount(); }), 4);
    EXPECT_EQ(CurrentPage(), 1);
    EXPECT_EQ(ui_->Get<int>([&] { return Pager()->GetPageCount(); }), 4);
    EXPECT_EQ(ui_->Get<std::string>([&] { return std::string(Pager()->GetItemAt(2)->GetText()); }),
              "{c #e78608}1{/c}/4");
    EXPECT_EQ(Selection(), -1);
    EXPECT_EQ(ui_->Get<std::string>([&] { return std::string(Control("MessageTitle")->GetText()); }), "课前说明");
    EXPECT_EQ(ui_->Get<int>([&] { return TabBar()->GetTabCount(); }), 1);
    EXPECT_EQ(ui_->Get<std::string>([&] { return std::string(TabBar()->GetTab(0)->GetText()); }), "首页");
    EXPECT_FALSE(Visible("yindaobtn"));
    EXPECT_FALSE(Visible("yindaobtn_again"));
    // Restored: every page 784 x 588, 78 pixels into the 923-wide middle.
    EXPECT_TRUE(PanelSized(784, 588));
    EXPECT_EQ(PanelPos().left - Pos(Control("browser_tabbody")).left, 78);
    EXPECT_TRUE(PanelShows(kPageColours[0]));
    EXPECT_TRUE(FileExists(SlideFolder(kSlidesBeforeLesson) + "\\完毕.PNG"));
    Screenshot("slide_player_first_page");

    // A thumbnail: selected on the press, shown on the release.
    ASSERT_TRUE(ClickClient(window_, Thumbnail(3)));
    EXPECT_TRUE(PageShown(3));
    EXPECT_FALSE(Visible("yindaobtn"));

    // The pager's next button onto the last page: its button comes up.
    ASSERT_TRUE(ClickClient(window_, PagerButton(1)));
    EXPECT_TRUE(PumpUntil([&] { return CurrentPage() == 4 && Selection() == 3; }, 10000));
    EXPECT_TRUE(PanelShows(kClosingColour));
    ASSERT_TRUE(PumpUntil([&] { return Visible("yindaobtn"); }, 10000));
    RECT client;
    GetClientRect(window_, &client);
    RECT expected = LastPageButtonRect(client.right, client.bottom);
    RECT button = Pos(Control("yindaobtn"));
    EXPECT_EQ(button.left, expected.left);
    EXPECT_EQ(button.top, expected.top);
    EXPECT_EQ(button.right, expected.right);
    EXPECT_EQ(button.bottom, expected.bottom);
    EXPECT_FALSE(ui_->Get<bool>([&] { return Pager()->GetItemAt(3)->IsEnabled(); }));
    Screenshot("slide_player_last_page");

    // Back with the previous button: the button goes again.
    ASSERT_TRUE(ClickClient(window_, PagerButton(0)));
    EXPECT_TRUE(PageShown(3));
    EXPECT_TRUE(PumpUntil([&] { return !Visible("yindaobtn"); }, 10000));

    // The keys turn pages the same way.
    SetForegroundWindow(window_);
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == window_; }, 5000));
    ASSERT_TRUE(LearnerInput("key Left"));
    EXPECT_TRUE(PageShown(2));
    ASSERT_TRUE(LearnerInput("key Right Right"));
    EXPECT_TRUE(PumpUntil([&] { return CurrentPage() == 4 && Selection() == 3; }, 10000));
    ASSERT_TRUE(PumpUntil([&] { return Visible("yindaobtn"); }, 10000));

    // The last page's button: the player hides and asks; confirmed, the main
    // bar is told to restart the lesson. The editor's window just below the
    // player keeps out of it until the question is answered: had it taken
    // the activation, it would take the focus while the question comes (and
    // stand above the question on the screen in Wine's own desktop).
    TopLevelWindow editor("EditorBelowThePlayer", "editor");
    editor.ShowBelow(window_);
    ASSERT_TRUE(ClickClient(window_, Pos(Control("yindaobtn"))));
    HWND box = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (box = FindWindowA("MsgWnd", nullptr)) && IsWindowVisible(box); }, 20000));
    EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(window_); }, 10000)) << "the player stays up behind the question";
    auto* dialog = dynamic_cast<WindowImplBase*>(reinterpret_cast<CWindowWnd*>(GetWindowLongPtrA(box, GWLP_USERDATA)));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ui_->Get<std::string>([&] { return std::string(dialog->m_Manager.FindControl("MessageText")->GetText()); }),
              "Vesk即将带你进入引导模式");
    PumpFor(300);
    EXPECT_EQ(GetForegroundWindow(), box);
    EXPECT_FALSE(editor.WasActivated()) << "the window below the player took the activation as the question came";
    RECT boxRect;
    GetWindowRect(box, &boxRect);
    SaveScreenshot("slide_player_hand_over_question", boxRect);
    RECT confirm = ui_->Get<RECT>([&] { return dialog->m_Manager.FindControl("confirm_btn")->GetPos(); });
    ASSERT_TRUE(ClickClient(box, confirm));
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(box); }, 20000));
    WPARAM wParam = 1;
    LPARAM lParam = 1;
    EXPECT_TRUE(PumpUntil([&] { return mainBar.Received(WM_RESTART_LESSON, &wParam, &lParam); }, 20000));
    EXPECT_EQ(wParam, 0u);
    EXPECT_TRUE(TakePostedRecord<RestartLessonRequest>(WM_RESTART_LESSON, lParam)) << "the player's own request";
    EXPECT_FALSE(IsWindowVisible(window_));
    PumpFor(500);
    EXPECT_EQ(FindWindowA("MsgWnd", nullptr), nullptr);  // asked once
    EXPECT_TRUE(FileExists(SlidePagePath(kSlidesBeforeLesson, 1)));  // the slides stay
}

TEST_F(SlidePlayerTest, ADoubleClickOpensATabThatTabsSwitchAndCloseAndPagesGoOnAfterTheNewestTabIsClosed) {
    Unpack(kSlidesBeforeLesson, 3);
    Open(kSlidesBeforeLesson, false);

    ASSERT_TRUE(ClickClient(window_, Thumbnail(2), "click --repeat 2 --delay 80 1"));
    ASSERT_TRUE(PumpUntil([&] { return ui_->Get<int>([&] { return TabBar()->GetTabCount(); }) == 2; }, 10000));
    CBrowserTab* first = ui_->Get<CBrowserTab*>([&] { return TabBar()->GetTab(0); });
    CBrowserTab* second = ui_->Get<CBrowserTab*>([&] { return TabBar()->GetTab(1); });
    EXPECT_EQ(player_->GetCurTab(), second);
    EXPECT_EQ(ui_->Get<std::string>([&] { return std::string(second->GetText()); }), "第2页");
    EXPECT_TRUE(ui_->Get<bool>([&] { return second->IsSelected(); }));
    EXPECT_TRUE(PageShown(2));
    // The first tab has no close box, the second has.
    EXPECT_EQ(ui_->Get<int>([&] { return first->GetPos().right - first->GetPos().left; }), 180);
    Screenshot("slide_player_two_tabs");

    // The first tab shows its own page again; page changes still go to the newest tab.
    ASSERT_TRUE(ClickClient(window_, Pos(first)));
    ASSERT_TRUE(PumpUntil([&] { return ui_->Get<int>([&] {
        return static_cast<CTabLayoutUI*>(Control("browser_tabbody"))->GetCurSel(); }) == 0; }, 10000));
    // A double click on the first tab (no close box) does not close it.
    ASSERT_TRUE(ClickClient(window_, Pos(first), "click --repeat 2 --delay 80 1"));
    PumpFor(500);
    EXPECT_EQ(ui_->Get<int>([&] { return TabBar()->GetTabCount(); }), 2);

    // The close box of the newest tab, selected again first.
    ASSERT_TRUE(ClickClient(window_, Pos(second)));
    ASSERT_TRUE(PumpUntil([&] { return ui_->Get<bool>([&] { return second->IsSelected(); }); }, 10000));
    RECT closeBox = ui_->Get<RECT>([&] { return second->CloseRect(); });
    ASSERT_TRUE(ClickClient(window_, closeBox));
    ASSERT_TRUE(PumpUntil([&] { return ui_->Get<int>([&] { return TabBar()->GetTabCount(); }) == 1; }, 10000));
    EXPECT_TRUE(ui_->Get<bool>([&] { return TabBar()->GetTab(0)->IsSelected(); }));
    EXPECT_EQ(player_->GetCurTab(), first);

    // Pages turn in the tab left over.
    ASSERT_TRUE(ClickClient(window_, Thumbnail(3)));
    EXPECT_TRUE(PageShown(3));
}

TEST_F(SlidePlayerTest, AfterTheLessonTheMaximisedPlayerFitsPagesToTheScreenAndRestoresEscapesAndComesBack) {
    TopLevelWindow mainBar("MainWnd", "Lumora");
    Unpack(kSlidesAfterLesson, 3);
    Open(kSlidesAfterLesson, true);

    // The program's cover on page 1, the summary page added as page 4.
    EXPECT_EQ(player_->GetPageCount(), 4);
    EXPECT_TRUE(IsZoomed(window_));
    EXPECT_TRUE(IsIconic(mainBar.Handle()));
    EXPECT_EQ(ui_->Get<std::string>([&] { return std::string(Control("MessageTitle")->GetText()); }), "课后总结");
    EXPECT_FALSE(Visible("maxbtn"));
    EXPECT_TRUE(Visible("restorebtn"));
    // Maximised, but the window has kept its size (the screen has no window
    // manager): the page lies in the middle it has as in the restored player.
    ASSERT_TRUE(KeptItsSizeWhenMaximised());
    EXPECT_TRUE(PanelSized(784, 588));
    EXPECT_EQ(PanelPos().left - Pos(Control("browser_tabbody")).left, 78);
    EXPECT_TRUE(PanelShows(kCoverColour));
    Screenshot("slide_player_after_lesson_maximised");
    // Laid over the whole 1280 x 1024 screen, narrower than the page at the
    // screen's height: the page takes the middle's width, keeps its 4:3
    // shape and sits in the middle of the height. (Wine leaves the X window
    // of a window it takes for maximised at its size until a manager acts,
    // so this is checked on the layout, not on the screen.)
    EXPECT_TRUE(PageFitsTheMiddleOfTheWorkArea(320, 240));

    // The last page offers the lesson again.
    ASSERT_TRUE(ClickClient(window_, Thumbnail(4)));
    EXPECT_TRUE(PanelShows(kSummaryColour));
    EXPECT_TRUE(PumpUntil([&] { return Visible("yindaobtn_again"); }, 10000));
    EXPECT_FALSE(Visible("yindaobtn"));

    // Restored by its button: the page refitted, the buttons swapped back.
    ASSERT_TRUE(ClickClient(window_, Pos(Control("restorebtn"))));
    ASSERT_TRUE(PumpUntil([&] { return !IsZoomed(window_); }, 10000));
    EXPECT_TRUE(PumpUntil([&] { return Visible("maxbtn") && !Visible("restorebtn"); }, 10000));
    EXPECT_TRUE(PanelSized(784, 588));

    // Alt+F4 leaves the slides up; closing after the lesson only hides them.
    SetForegroundWindow(window_);
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == window_; }, 5000));
    ASSERT_TRUE(LearnerInput("key alt+F4"));
    PumpFor(500);
    EXPECT_TRUE(IsWindowVisible(window_));
    ASSERT_TRUE(ClickClient(window_, Pos(Control("closebtn"))));
    ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(window_); }, 10000));
    PumpFor(300);
    EXPECT_EQ(FindWindowA("MsgWnd", nullptr), nullptr);
    EXPECT_FALSE(mainBar.Received(WM_RESTART_LESSON));

    // Shown again, then closed by Escape: the window goes, not the player.
    ui_->OnUi([&] { player_->ShowLessonSlides(nullptr, "课后总结", kSlidesAfterLesson); });
    ASSERT_TRUE(IsWindowVisible(window_));
    ASSERT_TRUE(PumpUntil([&] { return !GetUpdateRect(window_, nullptr, FALSE); }, 10000));
    ASSERT_TRUE(ClickClient(window_, PanelPos()));
    PumpFor(300);
    ASSERT_TRUE(LearnerInput("key Escape"));
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(window_); }, 10000));

    // Made again: the same four pages, the summary page not added twice.
    ui_->OnUi([&] { player_->ShowLessonSlides(nullptr, "课后总结", kSlidesAfterLesson); });
    window_ = player_->GetHWND();
    ASSERT_TRUE(IsWindow(window_));
    EXPECT_EQ(player_->GetPageCount(), 4);
    EXPECT_EQ(ui_->Get<int>([&] { return List()->GetCount(); }), 4);
    EXPECT_FALSE(FileExists(SlidePagePath(kSlidesAfterLesson, 5)));
}

// The after-class player as the lesson's end brings it up (posted to its UI
// thread): its UI thread is free at once (the second round of bringing it up
// comes later), and a player the learner closed before that round stays
// closed.
TEST_F(SlidePlayerTest, APlayerClosedWhileItComesUpStaysClosed) {
    TopLevelWindow mainBar("MainWnd", "Lumora");
    Unpack(kSlidesAfterLesson, 3);
    ui_.reset(new UiThread);
    ui_->OnUi([&] {
        player_.reset(new CCYPlayWnd);
        player_->CreateLessonSlidesHidden(nullptr, SlideDeckTitle(kSlidesAfterLesson), kSlidesAfterLesson);
    });
    window_ = player_->GetHWND();
    ASSERT_TRUE(IsWindow(window_));
    ui_->Post([this] { player_->ShowLessonSlides(nullptr, "课后总结", kSlidesAfterLesson); });
    // Posted after it, so run right after the player came up: hidden as its
    // close button hides it after the lesson; then a timer of the thread's
    // own, due after the second round, tells when that round is past.
    auto shown = std::make_shared<std::atomic<int>>(-1);
    HWND player = window_;
    g_pastSecondRound = false;
    ui_->Post([shown, player] {
        *shown = IsWindowVisible(player) != FALSE;
        ShowWindow(player, SW_HIDE);
        SetTimer(nullptr, 0, 2000, MarkPastSecondRound);
    });
    ASSERT_TRUE(PumpUntil([&] { return g_pastSecondRound.load(); }, 20000));
    EXPECT_EQ(1, shown->load()) << "the player had not come up";
    EXPECT_FALSE(IsWindowVisible(window_));
    EXPECT_TRUE(IsIconic(mainBar.Handle()));
}

// Half a second after the player came up, its second round takes it out of
// the topmost band (a timer placing the window again). A player still
// maximised then stays where it stands, neither moved nor sized again, so
// that a click the learner makes at that moment lands where it was aimed.
TEST_F(SlidePlayerTest, TheSecondRoundLeavesAMaximisedPlayerWhereItStands) {
    TopLevelWindow mainBar("MainWnd", "Lumora");
    Unpack(kSlidesBeforeLesson, 3);
    ui_.reset(new UiThread);
    ui_->OnUi([&] {
        player_.reset(new CCYPlayWnd);
        player_->CreateLessonSlidesHidden(nullptr, SlideDeckTitle(kSlidesBeforeLesson), kSlidesBeforeLesson);
        window_ = player_->GetHWND();
        player_->ShowLessonSlides(nullptr, "课前说明", kSlidesBeforeLesson);
        // Where a window manager keeps a maximised window: the work area
        // above a task bar (this screen has none to do it).
        SetWindowPos(window_, nullptr, 0, 0, 1280, 984, SWP_NOZORDER | SWP_NOACTIVATE);
        WatchTimerMoves(window_);
    });
    ASSERT_TRUE(IsZoomed(window_));
    ASSERT_TRUE(PumpUntil([&] { return g_placedByTimer.load(); }, 10000)) << "the second round never came";
    EXPECT_EQ(0, g_timerMoves.load()) << "the second round moved or sized the maximised player";
    EXPECT_TRUE(IsIconic(mainBar.Handle()));
}

// The pages the build draws beside the programs (findpic): the cover after
// the lesson, and the closing and summary pages that carry the decks' last
// buttons. Their top bands are blue, orange and green.
TEST_F(SlidePlayerTest, TheProgramsOwnPagesOpenAndCloseTheDecksWithTheirButtons) {
    g_AppDir = CString(FullPath(".").c_str());
    const struct {
        int mode;
        const char* button;
        DWORD lastBand;
        const char* screenshot;
    } decks[] = {{kSlidesBeforeLesson, "yindaobtn", 0xE78608, "slide_player_closing_page"},
                 {kSlidesAfterLesson, "yindaobtn_again", 0x2EAA5A, "slide_player_summary_page"}};
    for (const auto& deck : decks) {
        SCOPED_TRACE(deck.button);
        DeleteFolderTree(SlideCacheFolder());
        Unpack(deck.mode, 5);
        Open(deck.mode, false);
        ASSERT_EQ(player_->GetPageCount(), 6);
        if (deck.mode == kSlidesAfterLesson) {
            EXPECT_TRUE(PumpUntil([&] { return BandColour() == 0x0065E2; }, 10000))
                << "the cover, page 1: " << std::hex << BandColour();
        }
        ASSERT_TRUE(ClickClient(window_, Thumbnail(6)));
        EXPECT_TRUE(PumpUntil([&] { return CurrentPage() == 6 && BandColour() == deck.lastBand; }, 10000))
            << "page 6: " << std::hex << BandColour();
        EXPECT_TRUE(PumpUntil([&] { return Visible(deck.button); }, 10000));
        Screenshot(deck.screenshot);
        ui_->OnUi([&] {
            DestroyWindow(player_->GetHWND());
            player_.reset();
        });
    }
}

TEST_F(SlidePlayerTest, AFolderWithoutASecondPageLeavesThePlayerEmpty) {
    Unpack(kSlidesBeforeLesson, 1);
    Open(kSlidesBeforeLesson, false);
    EXPECT_EQ(player_->GetPageCount(), 0);
    EXPECT_EQ(ui_->Get<int>([&] { return List()->GetCount(); }), 0);
    EXPECT_EQ(ui_->Get<int>([&] { return TabBar()->GetTabCount(); }), 0);
    EXPECT_EQ(player_->GetCurPanel(), nullptr);
    EXPECT_FALSE(Visible("yindaobtn"));
    // The pager as the skin made it.
    EXPECT_EQ(ui_->Get<std::string>([&] { return std::string(Pager()->GetItemAt(2)->GetText()); }),
              "{c #e78608}0{/c}/0");
}

}  // namespace
