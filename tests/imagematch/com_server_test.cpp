// The COM server under Wine: registered with DllRegisterServer as regsvr32
// does, created by its ProgID, called by dispatch identifier exactly as the
// client calls it, on real windows.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "bmp_file.h"
#include "bmp_forms.h"
#include "dispatch_caller.h"
#include "imagematch_test_support.h"
#include "engine_images.h"
#include "font_glyphs.h"
#include "prerequisite.h"
#include "test_window.h"

namespace {

// Suite-wide state is the registration result and the window probe; each test gets its own server
// object and folder. The helpers go through DispInvoke with a dispatch identifier, so a test
// covers argument passing and VARIANT results too, not just the search or input code behind them.
class ImageMatchServer : public ::testing::Test {
protected:
    // Runs once, before the first test. It leaves its results in statics because gtest makes a new
    // fixture object for each test; SetUp then turns a bad result into a fatal failure, which
    // skips the test body.
    static void SetUpTestSuite()
    {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        registered_ = RegisterImageMatchForTests();
        // The first window of a fresh Wine session waits for the desktop
        // process, which a busy machine may start late: retry for a while.
        for (int i = 0; i < 60 && !windows_; ++i) {
            // The probe uses the system class STATIC, so it needs no class registration, and it
            // lacks WS_VISIBLE, so nothing appears. With 60 tries and 500 ms after each failure,
            // the loop sleeps for at most 30 seconds.
            HWND probe = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                         GetModuleHandleA(nullptr), nullptr);
            if (probe) {
                DestroyWindow(probe);
                windows_ = true;
            } else {
                Sleep(500);
            }
        }
    }
    // COM stays initialised until the process ends, as in the client, whose
    // plug-in object lives as long as the program.

    void SetUp() override
    {
        ASSERT_TRUE(registered_);
        ASSERT_TRUE(windows_) << "no window could be created: is DISPLAY a running X server?";
        plugin_ = CreateImageMatchForTests();
        ASSERT_NE(plugin_, nullptr);
        dir_ = TestFolder(L"imagematch_com");
    }
    void TearDown() override
    {
        // gtest runs TearDown even when an assertion in SetUp failed, and then the object may
        // never have been created.
        if (plugin_) plugin_->Release();
    }

    // A failed HRESULT is recorded with EXPECT, not ASSERT, because gtest's fatal assertions work
    // only in functions returning void. The test therefore goes on with whatever the result holds.
    // Calls meant to fail must use DispInvoke directly.
    long CallLong(DISPID id, std::vector<DispArg> args = {})
    {
        DispResult r;
        r.hr = DispInvoke(plugin_, id, std::move(args), &r.v);
        EXPECT_EQ(r.hr, S_OK) << "dispid " << id;
        return r.Long();
    }
    std::wstring CallText(DISPID id, std::vector<DispArg> args = {})
    {
        DispResult r;
        r.hr = DispInvoke(plugin_, id, std::move(args), &r.v);
        EXPECT_EQ(r.hr, S_OK) << "dispid " << id;
        return r.Text();
    }
    // Returns the index in the list of the picture found, or -1. The position comes back through
    // two VARIANTs passed by reference, which must be initialised first because their memory is
    // otherwise indeterminate. They are read after a miss as well, so a test can check that both
    // are then -1.
    long FindPic(long x1, long y1, long x2, long y2, const std::wstring& list, const std::wstring& delta, double sim,
                 long dir, long* x, long* y)
    {
        VARIANT vx, vy;
        VariantInit(&vx);
        VariantInit(&vy);
        long r = CallLong(DISPID_IMAGEMATCH_FINDPIC,
                          {ArgLong(x1), ArgLong(y1), ArgLong(x2), ArgLong(y2), ArgText(list), ArgText(delta),
                           ArgDouble(sim), ArgLong(dir), ArgOut(&vx), ArgOut(&vy)});
        *x = OutLong(vx);
        *y = OutLong(vy);
        return r;
    }
    // Takes the identifier as a parameter because FindStr and FindStrFast share one argument list.
    // Unlike FindPic there is no direction argument between the similarity and the two outputs.
    long FindStr(DISPID id, long x1, long y1, long x2, long y2, const std::wstring& text, const std::wstring& colour,
                 double sim, long* x, long* y)
    {
        VARIANT vx, vy;
        VariantInit(&vx);
        VariantInit(&vy);
        long r = CallLong(id, {ArgLong(x1), ArgLong(y1), ArgLong(x2), ArgLong(y2), ArgText(text), ArgText(colour),
                               ArgDouble(sim), ArgOut(&vx), ArgOut(&vy)});
        *x = OutLong(vx);
        *y = OutLong(vy);
        return r;
    }
    void CursorAt(long* x, long* y)
    {
        VARIANT vx, vy;
        VariantInit(&vx);
        VariantInit(&vy);
        CallLong(DISPID_IMAGEMATCH_GETCURSORPOS, {ArgOut(&vx), ArgOut(&vy)});
        *x = OutLong(vx);
        *y = OutLong(vy);
    }

    static bool registered_;
    static bool windows_;
    IDispatch* plugin_ = nullptr;
    std::wstring dir_;
};

bool ImageMatchServer::registered_ = false;
bool ImageMatchServer::windows_ = false;

// A null name reads the key's default value. A key that cannot be opened gives "<missing>", while
// a key without the value gives an empty string, so a failed comparison shows which of the two was
// absent.
std::string RegText(const char* key, const char* name)
{
    char value[MAX_PATH] = "";
    DWORD size = sizeof value;
    HKEY k;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, key, 0, KEY_READ, &k) != ERROR_SUCCESS) return "<missing>";
    RegQueryValueExA(k, name, nullptr, nullptr, (BYTE*)value, &size);
    RegCloseKey(k);
    return value;
}

// Callback for EnumChildWindows: the LPARAM carries the address of the caller's string, which
// outlives the enumeration because that call is synchronous. Returning FALSE would stop after the
// first child. Texts longer than 1023 characters are cut.
BOOL CALLBACK AppendChildText(HWND child, LPARAM all)
{
    wchar_t text[1024] = L"";
    GetWindowTextW(child, text, 1024);
    *(std::wstring*)all += std::wstring(text) + L"\n";
    return TRUE;
}

// The texts of a window's children, one a line.
std::wstring ChildTexts(HWND wnd)
{
    std::wstring all;
    EnumChildWindows(wnd, AppendChildText, (LPARAM)&all);
    return all;
}

// A window whose thread takes no messages until it is released; then it
// records the characters it gets.
class StalledWindow {
public:
    // Waits until the thread has stored its window, so that Handle() can be read without a lock.
    // The event is set even when creation failed, and the wait ends after 10 seconds, so a caller
    // must still check the handle for null.
    StalledWindow()
    {
        thread_ = std::thread([this] { Run(); });
        WaitForSingleObject(ready_, 10000);
    }
    // The order matters: the thread waits on release_ without a time limit, so joining before
    // Release() would hang, and the events may be closed only once the thread no longer uses them.
    // Received() may have joined already, hence the joinable() test.
    ~StalledWindow()
    {
        Release();
        if (thread_.joinable()) thread_.join();
        CloseHandle(ready_);
        CloseHandle(release_);
    }
    HWND Handle() const { return wnd_; }
    // Lets the thread take what is waiting, for half a second; then it ends.
    void Release() { SetEvent(release_); }
    // Joining first makes the read of received_ free of a race, since only the window's thread
    // writes it. The window is destroyed by then, so this must be the last use of the object in a
    // test.
    std::wstring Received()
    {
        Release();
        if (thread_.joinable()) thread_.join();
        return received_;
    }

private:
    // Messages that arrive during CreateWindowExW come before the user data is set, so self is
    // null for them. Each WM_CHAR carries one UTF-16 unit, appended in order of arrival.
    static LRESULT CALLBACK Proc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp)
    {
        auto* self = (StalledWindow*)GetWindowLongPtrW(wnd, GWLP_USERDATA);
        if (msg == WM_CHAR && self) self->received_ += (wchar_t)wp;
        return DefWindowProcW(wnd, msg, wp, lp);
    }
    void Run()
    {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"ImageMatchStalledWnd";
        RegisterClassW(&wc);
        // The window must be created on this thread: Windows delivers messages to the thread that
        // made the window, and only that makes the wait below stall its senders.
        wnd_ = CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance,
                               nullptr);
        SetWindowLongPtrW(wnd_, GWLP_USERDATA, (LONG_PTR)this);
        SetEvent(ready_);
        // While the thread sits here it retrieves nothing: posted messages stay queued, and a
        // message sent from another thread remains undelivered until its sender gives up.
        WaitForSingleObject(release_, INFINITE);
        // PeekMessageW also delivers messages sent from other threads, so both sent and posted
        // characters are taken in this half second. TranslateMessage is not needed, because the
        // characters come as WM_CHAR and not as key presses.
        DWORD end = GetTickCount() + 500;
        MSG m;
        while (GetTickCount() < end) {
            while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
            Sleep(10);
        }
        DestroyWindow(wnd_);
    }

    // Both events are manual-reset and stay set. A Release() made before the thread reaches its
    // wait is not lost, and calling it again from Received() and the destructor changes nothing.
    HANDLE ready_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE release_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HWND wnd_ = nullptr;
    std::wstring received_;
    std::thread thread_;
};

}  // namespace

TEST_F(ImageMatchServer, RegistersTheProgIdAndAnInprocServerForAnyThread)
{
    EXPECT_EQ(RegText("Lumora.ImageMatch\\CLSID", nullptr), IMAGEMATCH_CLSID_TEXT);
    EXPECT_EQ(RegText("CLSID\\" IMAGEMATCH_CLSID_TEXT "\\ProgID", nullptr), "Lumora.ImageMatch");
    // "Both" lets COM create the object directly in the caller's apartment, whether single- or
    // multithreaded, without a proxy between them.
    EXPECT_EQ(RegText("CLSID\\" IMAGEMATCH_CLSID_TEXT "\\InprocServer32", "ThreadingModel"), "Both");
    // The server is the one tq.dll, registered by its full path.
    char full[MAX_PATH] = "";
    // The name is resolved against the current directory, so the tests must be started from the
    // folder that holds tq.dll. The comparison ignores case, as Windows file names do.
    ASSERT_NE(GetFullPathNameA("tq.dll", MAX_PATH, full, nullptr), 0u);
    EXPECT_EQ(_stricmp(RegText("CLSID\\" IMAGEMATCH_CLSID_TEXT "\\InprocServer32", nullptr).c_str(), full), 0);
    IUnknown* unk = nullptr;
    // A successful QueryInterface adds a reference, which has to be given back or the object would
    // outlive TearDown.
    EXPECT_EQ(plugin_->QueryInterface(IID_IImageMatch, (void**)&unk), S_OK);
    if (unk) unk->Release();
}

TEST_F(ImageMatchServer, NamesMapToTheSharedDispatchIdentifiers)
{
    // Identifiers written as numbers are pinned: changing such a constant in the server breaks
    // callers that use the number, and this test. The rows with constants only check that name and
    // constant agree. "findcolor" and "GETCOLOR" show that letter case does not matter.
    struct Case { const wchar_t* name; DISPID id; } cases[] = {
        {L"FindPic", 109}, {L"FindPicEx", 110}, {L"FindStr", 8}, {L"FindStrFast", 192}, {L"GetCursorPos", 161},
        {L"KeyPress", 27}, {L"KeyDown", 28}, {L"KeyUp", 29}, {L"UseDict", 6}, {L"SetDict", 108},
        {L"SetShowErrorMsg", 71}, {L"Ocr", DISPID_IMAGEMATCH_OCR}, {L"findcolor", DISPID_IMAGEMATCH_FINDCOLOR},
        {L"GETCOLOR", DISPID_IMAGEMATCH_GETCOLOR}, {L"WheelDown", DISPID_IMAGEMATCH_WHEELDOWN},
        {L"SendString2", DISPID_IMAGEMATCH_SENDSTRING2},
    };
    for (const auto& c : cases) {
        LPOLESTR name = (LPOLESTR)c.name;
        DISPID id = 0;
        EXPECT_EQ(plugin_->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id), S_OK) << c.name;
        EXPECT_EQ(id, c.id) << c.name;
    }
    LPOLESTR unknown = (LPOLESTR)L"FindEverything";
    // Starts at 0 so that the check for DISPID_UNKNOWN proves the server wrote the output on
    // failure too.
    DISPID id = 0;
    EXPECT_EQ(plugin_->GetIDsOfNames(IID_NULL, &unknown, 1, LOCALE_USER_DEFAULT, &id), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(id, DISPID_UNKNOWN);
}

TEST_F(ImageMatchServer, FindsPicturesAndColoursOnAWindow)
{
    // The window's picture starts at screen position (300, 200), and every expected position is
    // that origin plus an offset in the picture. The piece cut at (150, 90) must be found at (450,
    // 290), and the coloured square at (100, 100) must be found at (400, 300).
    PixelImage picture = NoiseImage(240, 160, 42, 64);
    picture.FillRect(100, 100, 3, 3, 0xfe01fe);  // a colour nowhere else
    TestWindow wnd(300, 200, 240, 160);
    wnd.State().picture = picture;
    wnd.Redraw();
    ASSERT_TRUE(SaveBmpFile(dir_ + L"piece.bmp", picture.Crop(150, 90, 24, 24)));
    ASSERT_TRUE(SaveBmpFile(dir_ + L"absent.bmp", NoiseImage(24, 24, 5)));
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_SETPATH, {ArgText(dir_)}), 1);

    long x = 0, y = 0;
    // The answer is 1 because the match is the second name in the list; the blanks around the bar
    // must be ignored. The piece covers x from 450 to 473, so the later search that ends at x =
    // 460 holds only part of it and must miss.
    EXPECT_EQ(FindPic(0, 0, 1279, 1023, L"absent.bmp | piece.bmp", L"000000", 1.0, 0, &x, &y), 1);
    EXPECT_EQ(x, 450);
    EXPECT_EQ(y, 290);
    EXPECT_EQ(FindPic(0, 0, 1279, 1023, L"absent.bmp", L"000000", 1.0, 0, &x, &y), -1);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
    // Only part of the picture inside the rectangle.
    EXPECT_EQ(FindPic(0, 0, 460, 1023, L"piece.bmp", L"000000", 1.0, 0, &x, &y), -1);
    // FindPicEx answers with text, "index,x,y" for its one match here, instead of using output
    // arguments.
    EXPECT_EQ(CallText(DISPID_IMAGEMATCH_FINDPICEX,
                       {ArgLong(0), ArgLong(0), ArgLong(1279), ArgLong(1023), ArgText(L"absent.bmp|piece.bmp"),
                        ArgText(L"000000"), ArgDouble(1.0), ArgLong(0)}),
              L"1,450,290");

    VARIANT vx, vy;
    VariantInit(&vx);
    VariantInit(&vy);
    EXPECT_EQ(
        CallLong(DISPID_IMAGEMATCH_FINDCOLOR, {ArgLong(0), ArgLong(0), ArgLong(1279), ArgLong(1023), ArgText(L"fe01fe"),
                                               ArgDouble(1.0), ArgLong(0), ArgOut(&vx), ArgOut(&vy)}),
        1);
    EXPECT_EQ(OutLong(vx), 400);
    EXPECT_EQ(OutLong(vy), 300);
    // (402, 302) is the last pixel of the 3 by 3 square that starts at (400, 300), so an offset of
    // one pixel to the right or down would show.
    EXPECT_EQ(CallText(DISPID_IMAGEMATCH_GETCOLOR, {ArgLong(402), ArgLong(302)}), L"fe01fe");
    wchar_t expect[8];
    // GetColor gives six lower-case digits with leading zeros, so the expected text is formatted
    // alike. Picture pixel (7, 9) lies on the screen at (307, 209).
    swprintf(expect, 8, L"%06x", picture.At(7, 9));
    EXPECT_EQ(CallText(DISPID_IMAGEMATCH_GETCOLOR, {ArgLong(307), ArgLong(209)}), expect);
}

TEST_F(ImageMatchServer, ReadsAndFindsTextDrawnInAWindow)
{
    TextDictionary dict;
    FontGlyphOptions font;
    ASSERT_EQ(RenderFontGlyphs(font, L"图层背景通道0123456789", &dict), 16);
    ASSERT_TRUE(dict.SaveFile(dir_ + L"panel.txt"));
    TestWindow wnd(100, 600, 300, 40);
    // The background must lie outside the colour searched for. c5c5c5-505050 reaches down to 0xc5
    // - 0x50 = 0x75 in each channel, and 0x38 is well below that.
    wnd.State().picture = PixelImage(300, 40, 0x383838);
    wnd.State().text = L"图层 2 背景";
    wnd.State().textX = 10;
    wnd.State().textY = 10;
    wnd.Redraw();

    // Turned off before the failing calls below, so that loading a missing dictionary raises no
    // error box over the window being read.
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_SETSHOWERRORMSG, {ArgLong(0)}), 1);
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_SETDICT, {ArgLong(0), ArgText(dir_ + L"panel.txt")}), 1);
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_SETDICT, {ArgLong(1), ArgText(dir_ + L"missing.txt")}), 0);
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_USEDICT, {ArgLong(1)}), 0);  // nothing loaded there
    // The dictionary in slot 0 has to be selected before Ocr and FindStr are called. The text read
    // has no blanks, as the dictionary holds no glyph for them.
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_USEDICT, {ArgLong(0)}), 1);
    EXPECT_EQ(CallText(DISPID_IMAGEMATCH_OCR, {ArgLong(100), ArgLong(600), ArgLong(399), ArgLong(639),
                                               ArgText(L"c5c5c5-505050"), ArgDouble(1.0)}),
              L"图层2背景");
    long x, y;
    for (DISPID id : {DISPID_IMAGEMATCH_FINDSTR, DISPID_IMAGEMATCH_FINDSTRFAST}) {
        // The ink starts a little right of and below the drawing origin, hence ranges instead of
        // exact values: the window's left edge 100 plus 55 gives 155, and its top 600 plus textY
        // 10 gives 610. "通道" has glyphs in the dictionary but is not on the screen, so it must
        // give -1.
        EXPECT_EQ(FindStr(id, 0, 0, 1279, 1023, L"通道|背景", L"c5c5c5-505050", 1.0, &x, &y), 1) << id;
        EXPECT_GE(x, 155);
        EXPECT_LT(x, 180);
        EXPECT_GE(y, 610);
        EXPECT_LT(y, 616);
        EXPECT_EQ(FindStr(id, 0, 0, 1279, 1023, L"通道", L"c5c5c5-505050", 1.0, &x, &y), -1);
        EXPECT_EQ(x, -1);
    }
}

// The dictionaries the build renders for the client (bin holds them as the
// program folder does), each read back from text in its font and size.
TEST_F(ImageMatchServer, TheClientsDictionariesReadTheirText)
{
    // `size` must be the size the dictionary was rendered in, since glyphs are compared with the
    // drawn shapes. `read` is `text` without its blanks.
    struct Case {
        const wchar_t* file;
        int size;
        const wchar_t* text;
        const wchar_t* read;
    } cases[] = {
        {L"宋体102.txt", 13, L"图像大小 确定", L"图像大小确定"},
        {L"st.txt", 12, L"图层 2 背景 Layer", L"图层2背景Layer"},
        {L"BiShuaDaXiao.txt", 12, L"25px", L"25px"},
    };
    wchar_t folder[MAX_PATH] = L"";
    // The dictionaries are looked for in the current directory, so this test too depends on where
    // the program is started.
    GetCurrentDirectoryW(MAX_PATH, folder);
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_SETSHOWERRORMSG, {ArgLong(0)}), 1);
    TestWindow wnd(100, 600, 300, 40);
    wnd.State().picture = PixelImage(300, 40, 0x383838);
    wnd.State().textX = 10;
    wnd.State().textY = 10;
    long slot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Each dictionary goes into its own slot, 0 to 2, and the earlier ones stay loaded, so a
        // right answer also shows that UseDict really switched.
        ASSERT_EQ(CallLong(DISPID_IMAGEMATCH_SETDICT, {ArgLong(slot), ArgText(std::wstring(folder) + L"\\" + c.file)}),
                  1)
            << "not rendered by the build (target imagematch_dictionaries)";
        ASSERT_EQ(CallLong(DISPID_IMAGEMATCH_USEDICT, {ArgLong(slot)}), 1);
        wnd.State().text = c.text;
        wnd.State().textSize = c.size;
        wnd.Redraw();
        EXPECT_EQ(CallText(DISPID_IMAGEMATCH_OCR, {ArgLong(100), ArgLong(600), ArgLong(399), ArgLong(639),
                                                   ArgText(L"c5c5c5-505050"), ArgDouble(1.0)}),
                  c.read);
        ++slot;
    }
}

TEST_F(ImageMatchServer, MovesTheCursorAndClicksThroughSendInput)
{
    TestWindow wnd(500, 400, 200, 150);
    wnd.State().picture = PixelImage(200, 150, 0x506070);
    wnd.Redraw();
    long x, y;
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_MOVETO, {ArgLong(600), ArgLong(470)}), 1);
    CursorAt(&x, &y);
    EXPECT_EQ(x, 600);
    EXPECT_EQ(y, 470);
    // The relative move must land exactly: (600 - 30, 470 + 12) is (570, 482). That is still
    // inside the window, which spans (500, 400) to (699, 549), so the clicks below reach it.
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_MOVER, {ArgLong(-30), ArgLong(12)}), 1);
    CursorAt(&x, &y);
    EXPECT_EQ(x, 570);
    EXPECT_EQ(y, 482);
    // Takes the messages of the moves before any button is counted.
    PumpUnicodeFor(100);

    auto& s = wnd.State();
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_LEFTCLICK), 1);
    // Input from SendInput only enters a queue, and the window counts it when this thread pumps
    // messages. Each count is therefore awaited with a time limit instead of being read straight
    // after the call.
    EXPECT_TRUE(PumpUnicodeUntil([&] { return s.leftDowns == 1 && s.leftUps == 1; }, 2000)) << s.leftDowns << s.leftUps;
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_RIGHTDOWN), 1);
    EXPECT_TRUE(PumpUnicodeUntil([&] { return s.rightDowns == 1; }, 2000));
    EXPECT_EQ(s.rightUps, 0);
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_RIGHTUP), 1);
    EXPECT_TRUE(PumpUnicodeUntil([&] { return s.rightUps == 1; }, 2000));
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_WHEELUP), 1);
    EXPECT_TRUE(PumpUnicodeUntil([&] { return s.wheel == WHEEL_DELTA; }, 2000)) << s.wheel;
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_WHEELDOWN), 1);
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_WHEELDOWN), 1);
    // The wheel total adds up over the test: one step up and two down give 120 - 240 = -120, which
    // is -WHEEL_DELTA.
    EXPECT_TRUE(PumpUnicodeUntil([&] { return s.wheel == -WHEEL_DELTA; }, 2000)) << s.wheel;
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_LEFTDOUBLECLICK), 1);
    // One release from the click above and two from the double click make 3. Releases are counted
    // because Windows may report the second press as a double-click message instead of a
    // button-down.
    EXPECT_TRUE(PumpUnicodeUntil([&] { return s.leftUps == 3; }, 2000)) << s.leftUps;
}

TEST_F(ImageMatchServer, TypesKeysAndTextIntoAnEditBox)
{
    HWND edit = CreateWindowExA(WS_EX_TOPMOST, "EDIT", "", WS_POPUP | WS_VISIBLE | WS_BORDER, 200, 200, 300, 30,
                                nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(edit, nullptr);
    // Injected keys go to the window that has the focus in the foreground, so the edit box needs
    // both before the first key, and some pumping for the change to take effect.
    SetForegroundWindow(edit);
    SetFocus(edit);
    PumpUnicodeFor(200);
    char text[64] = "";
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_KEYPRESS, {ArgLong('Q')}), 1);
    EXPECT_TRUE(PumpUnicodeUntil([&] { GetWindowTextA(edit, text, 64); return strcmp(text, "q") == 0; }, 2000)) << text;
    // The W typed with Shift is erased again, so only what follows is judged: the E must come out
    // in lower case, which shows that KeyUp let go of Shift. A key left down would also disturb
    // later tests.
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_KEYDOWN, {ArgLong(VK_SHIFT)}), 1);
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_KEYPRESS, {ArgLong('W')}), 1);
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_KEYUP, {ArgLong(VK_SHIFT)}), 1);
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_KEYPRESS, {ArgLong(VK_BACK)}), 1);
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_KEYPRESS, {ArgLong('E')}), 1);
    EXPECT_TRUE(PumpUnicodeUntil([&] { GetWindowTextA(edit, text, 64); return strcmp(text, "qe") == 0; }, 2000)) << text;

    SetWindowTextA(edit, "");
    // SendString posts; SendString2 waits for each character.
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_SENDSTRING, {ArgLong((long)(LONG_PTR)edit), ArgText(L"图层 2")}), 1);
    // The posted characters reach the edit box only while this thread pumps, so the text has to be
    // awaited.
    EXPECT_TRUE(PumpUnicodeUntil([&] { GetWindowTextA(edit, text, 64); return strcmp(text, "图层 2") == 0; }, 2000)) << text;
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_SENDSTRING2, {ArgLong((long)(LONG_PTR)edit), ArgText(L"ab")}), 1);
    // Read without pumping in between: SendString2 must have delivered both characters before it
    // returned.
    GetWindowTextA(edit, text, 64);
    EXPECT_STREQ(text, "图层 2ab");
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_SENDSTRING, {ArgLong(0x7ffffff0), ArgText(L"x")}), 0);  // no such window
    DestroyWindow(edit);
}

TEST_F(ImageMatchServer, SendStringReportsTextTheWindowDidNotTake)
{
    StalledWindow stalled;
    ASSERT_NE(nullptr, stalled.Handle());
    // SendString2 waits up to a second for each character: the first is not
    // taken, so the call fails and sends no more.
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_SENDSTRING2, {ArgLong((long)(LONG_PTR)stalled.Handle()), ArgText(L"ab")}), 0);
    // Only "b" is checked. The first character was already on its way when the call gave up and
    // may still arrive once the thread is released, so its presence says nothing.
    EXPECT_EQ(std::wstring::npos, stalled.Received().find(L'b'));
}

TEST_F(ImageMatchServer, ErrorBoxesFollowTheShowFlag)
{
    long x, y;
    // Off, as the fixture and the client set it: a missing picture is only written out.
    EXPECT_EQ(FindPic(0, 0, 99, 99, dir_ + L"not_shown.bmp", L"000000", 1.0, 0, &x, &y), -1);
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_SETSHOWERRORMSG, {ArgLong(1)}), 1);
    // On: the call answers "not found" at once and the box comes on its own thread.
    EXPECT_EQ(FindPic(0, 0, 99, 99, dir_ + L"shown.bmp", L"000000", 1.0, 0, &x, &y), -1);
    HWND box = nullptr;
    // The call does not wait for the box, so its window is looked for by title until it appears,
    // for up to 10 seconds.
    ASSERT_TRUE(PumpUnicodeUntil([&] { return (box = FindWindowW(nullptr, L"Lumora.ImageMatch")) != nullptr; }, 10000));
    // Boxes come one at a time, in order: had the first error been shown, its box would be this one.
    std::wstring text = ChildTexts(box);
    // The folder is part of the search because "not_shown.bmp" itself ends in "shown.bmp"; without
    // it the text of the wrong box would pass.
    EXPECT_NE(std::wstring::npos, text.find(dir_ + L"shown.bmp")) << text.c_str();
    EXPECT_EQ(std::wstring::npos, text.find(L"not_shown.bmp"));
    // While it is open, further errors are only written out.
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_SETDICT, {ArgLong(0), ArgText(dir_ + L"missing.txt")}), 0);
    // The box must be gone before the test ends, or it could cover the windows that later tests
    // read from the screen.
    PostMessageW(box, WM_CLOSE, 0, 0);
    EXPECT_TRUE(PumpUnicodeUntil([&] { return !IsWindow(box); }, 5000));
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_SETSHOWERRORMSG, {ArgLong(0)}), 1);
}

TEST_F(ImageMatchServer, FindsTemplatesInEveryBmpForm)
{
    const std::vector<BmpForm> forms = ReadBmpForms();
    REQUIRE_PREREQUISITE(!forms.empty(), "no BMP forms were written (ImageMagick's convert or python3 missing)");
    // The truths side by side on noise, in a window at (200, 150).
    PixelImage picture = NoiseImage(200, 60, 23);
    // Maps the path of each truth to its place on the screen. Several forms may share a truth; it
    // is pasted only once, so that each template has a single right position.
    std::vector<std::pair<std::wstring, POINT>> places;
    int left = 5;
    for (const BmpForm& form : forms) {
        bool placed = false;
        for (const auto& place : places) placed = placed || place.first == form.truth;
        if (placed) continue;
        PixelImage truth = ReadPpm(form.truth);
        ASSERT_FALSE(truth.Empty());
        picture.Paste(truth, left, 8);
        // Screen position is the window's origin plus the place in the picture: the first truth,
        // at left = 5, is expected at (205, 158). The next starts after its width plus a gap of 6
        // pixels of noise. All truths together have to fit in the 200 by 60 picture.
        places.push_back({form.truth, POINT{200 + left, 150 + 8}});
        left += truth.width + 6;
    }
    TestWindow wnd(200, 150, 200, 60);
    wnd.State().picture = picture;
    wnd.Redraw();
    for (const BmpForm& form : forms) {
        POINT at = {};
        for (const auto& place : places)
            if (place.first == form.truth) at = place.second;
        long x = 0, y = 0;
        // The rectangle encloses the whole window. With tolerance 000000 and similarity 1.0, a
        // form is found only if it decodes to exactly the pixels of its truth.
        EXPECT_EQ(FindPic(150, 100, 450, 260, form.file, L"000000", 1.0, 0, &x, &y), 0) << form.what;
        EXPECT_EQ(x, at.x) << form.what;
        EXPECT_EQ(y, at.y) << form.what;
    }
}

TEST_F(ImageMatchServer, ReportsWindowStateAndClientSize)
{
    TestWindow wnd(50, 50, 123, 45);
    // The interface passes window handles as 32-bit numbers. That loses nothing, because Windows
    // handles have only 32 significant bits even in 64-bit programs.
    long h = (long)(LONG_PTR)wnd.Handle();
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_GETWINDOWSTATE, {ArgLong(h), ArgLong(0)}), 1);
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_GETWINDOWSTATE, {ArgLong(h), ArgLong(2)}), 1);
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_GETWINDOWSTATE, {ArgLong(h), ArgLong(5)}), 1);  // topmost
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_GETWINDOWSTATE, {ArgLong(h), ArgLong(7)}), 1);
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_GETWINDOWSTATE, {ArgLong(h), ArgLong(3)}), 0);
    // The same code 2 that gave 1 above must now give 0, so the state is read afresh at each call.
    // A null window and an unknown code also answer 0, not an error.
    ShowWindow(wnd.Handle(), SW_HIDE);
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_GETWINDOWSTATE, {ArgLong(h), ArgLong(2)}), 0);
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_GETWINDOWSTATE, {ArgLong(0), ArgLong(2)}), 0);
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_GETWINDOWSTATE, {ArgLong(h), ArgLong(99)}), 0);
    VARIANT w, ht;
    VariantInit(&w);
    VariantInit(&ht);
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_GETCLIENTSIZE, {ArgLong(h), ArgOut(&w), ArgOut(&ht)}), 1);
    EXPECT_EQ(OutLong(w), 123);
    EXPECT_EQ(OutLong(ht), 45);
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_GETSCREENWIDTH), GetSystemMetrics(SM_CXSCREEN));
}

TEST_F(ImageMatchServer, CursorShapeNamesKnownCursorsByTheirTableValues)
{
    TestWindow wnd(700, 100, 100, 100);
    wnd.State().cursor = LoadCursor(nullptr, IDC_NO);
    long x, y;
    // The cursor is brought over the test's own window first, and the fatal check on its position
    // stops the test if it did not get there.
    CallLong(DISPID_IMAGEMATCH_MOVETO, {ArgLong(750), ArgLong(150)});
    PumpUnicodeFor(200);
    CursorAt(&x, &y);
    ASSERT_EQ(x, 750);
    SetCursor(wnd.State().cursor);
    EXPECT_EQ(CallText(DISPID_IMAGEMATCH_GETCURSORSHAPE), L"7162ef6b");
    wnd.State().cursor = LoadCursor(nullptr, IDC_WAIT);
    SetCursor(wnd.State().cursor);
    EXPECT_EQ(CallText(DISPID_IMAGEMATCH_GETCURSORSHAPE), L"4056da97");
    wnd.State().cursor = LoadCursor(nullptr, IDC_CROSS);
    SetCursor(wnd.State().cursor);
    // No exact value is pinned for this cursor: it only has to give eight characters that differ
    // from both values above.
    std::wstring cross = CallText(DISPID_IMAGEMATCH_GETCURSORSHAPE);
    EXPECT_EQ(cross.size(), 8u);
    EXPECT_NE(cross, L"7162ef6b");
    EXPECT_NE(cross, L"4056da97");
}

TEST_F(ImageMatchServer, ServesManyThreadsAtOnceWithoutMarshalling)
{
    PixelImage picture = NoiseImage(120, 80, 7, 32);
    TestWindow wnd(900, 700, 120, 80);
    wnd.State().picture = picture;
    wnd.Redraw();
    ASSERT_TRUE(SaveBmpFile(dir_ + L"t.bmp", picture.Crop(60, 40, 16, 16)));
    // The workers only count; the checks are made on the main thread after the joins. Four threads
    // with 25 calls each must give 100 good answers.
    std::atomic<int> good{0}, bad{0};
    IDispatch* plugin = plugin_;
    std::wstring folder = dir_;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // The client's worker threads call the object as created on the main thread.
            for (int i = 0; i < 25; ++i) {
                VARIANT vx, vy;
                VariantInit(&vx);
                VariantInit(&vy);
                DispResult r;
                // One thread keeps setting the folder while the others search. These pass the full
                // path of the picture, so their answer does not depend on when SetPath ran. The
                // piece cut at (60, 40) in a window at (900, 700) must be found at (960, 740).
                if (t == 0) {
                    DispInvoke(plugin, DISPID_IMAGEMATCH_SETPATH, {ArgText(folder)}, &r.v);
                    (r.Long() == 1 ? good : bad)++;
                    continue;
                }
                DispInvoke(plugin, DISPID_IMAGEMATCH_FINDPIC,
                           {ArgLong(850), ArgLong(650), ArgLong(1100), ArgLong(850), ArgText(folder + L"t.bmp"),
                            ArgText(L"000000"), ArgDouble(1.0), ArgLong(0), ArgOut(&vx), ArgOut(&vy)},
                           &r.v);
                (r.Long() == 0 && OutLong(vx) == 960 && OutLong(vy) == 740 ? good : bad)++;
            }
        });
    // The main thread pumps no messages while it waits here. If the calls had to be marshalled
    // back to its apartment, they would never finish.
    for (auto& th : threads) th.join();
    EXPECT_EQ(bad.load(), 0);
    EXPECT_EQ(good.load(), 100);
}

TEST_F(ImageMatchServer, BadInputGivesTheNotFoundAnswer)
{
    // A file that claims to be huge, a truncated one, and one that is not a BMP.
    std::vector<unsigned char> huge = EncodeBmp(NoiseImage(4, 4, 1));
    // Bytes 18 to 21 of a BMP hold the width, lowest byte first. The picture is 4 wide, so byte 21
    // is 0 and the header now claims 0x0fffff = 1048575 pixels, with data for 16 in all.
    huge[18] = 0xff; huge[19] = 0xff; huge[20] = 0x0f;
    std::vector<unsigned char> cut = EncodeBmp(NoiseImage(40, 40, 1));
    // The header stays whole but promises more pixel rows than the file still holds.
    cut.resize(cut.size() / 2);
    auto write = [&](const wchar_t* name, const std::vector<unsigned char>& bytes) {
        FILE* f = _wfopen((dir_ + name).c_str(), L"wb");
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    };
    write(L"huge.bmp", huge);
    write(L"cut.bmp", cut);
    write(L"text.bmp", std::vector<unsigned char>{'h', 'e', 'l', 'l', 'o'});
    ASSERT_TRUE(SaveBmpFile(dir_ + L"ok.bmp", NoiseImage(8, 8, 3)));
    CallLong(DISPID_IMAGEMATCH_SETPATH, {ArgText(dir_)});
    // Each row spoils one thing and must give -1 with a successful HRESULT, since FindPic goes
    // through CallLong. In the last row the rectangle spans the full range of long, so its width
    // does not fit in 32 bits. The lowest value is written as a subtraction because 2147483648 is
    // no long literal.
    struct Case { long x1, y1, x2, y2; const wchar_t* list; const wchar_t* delta; double sim; } cases[] = {
        {0, 0, 1279, 1023, L"huge.bmp", L"000000", 1.0},
        {0, 0, 1279, 1023, L"cut.bmp|text.bmp", L"000000", 1.0},
        {0, 0, 1279, 1023, L"", L"000000", 1.0},
        {0, 0, 1279, 1023, L"nothere\\x.bmp", L"000000", 1.0},
        {0, 0, 1279, 1023, L"ok.bmp", L"00000", 1.0},        // short tolerance
        {0, 0, 1279, 1023, L"ok.bmp", L"zz0000", 1.0},
        {0, 0, 1279, 1023, L"ok.bmp", L"000000", 0.0},
        {0, 0, 1279, 1023, L"ok.bmp", L"000000", 1.5},
        {500, 500, 100, 100, L"ok.bmp", L"000000", 1.0},     // inverted
        {5000, 5000, 6000, 6000, L"ok.bmp", L"000000", 1.0},  // off screen
        {-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647, L"nothere.bmp", L"000000", 0.5},
    };
    for (const auto& c : cases) {
        long x = 7, y = 7;
        EXPECT_EQ(FindPic(c.x1, c.y1, c.x2, c.y2, c.list, c.delta, c.sim, 0, &x, &y), -1) << c.list << c.delta;
    }
    EXPECT_EQ(
        CallText(DISPID_IMAGEMATCH_FINDPICEX, {ArgLong(0), ArgLong(0), ArgLong(9), ArgLong(9), ArgText(L"huge.bmp"),
                                               ArgText(L"000000"), ArgDouble(1.0), ArgLong(0)}),
        L"");
    EXPECT_EQ(CallText(DISPID_IMAGEMATCH_OCR,
                       {ArgLong(0), ArgLong(0), ArgLong(100), ArgLong(100), ArgText(L"c5c5c5-50"), ArgDouble(1.0)}),
              L"");
    EXPECT_EQ(CallText(DISPID_IMAGEMATCH_GETCOLOR, {ArgLong(-5), ArgLong(3)}), L"");
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_USEDICT, {ArgLong(-1)}), 0);
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_USEDICT, {ArgLong(10)}), 0);
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_SETDICT, {ArgLong(99), ArgText(L"x.txt")}), 0);
    // The file exists but its content is no dictionary, which must be refused just like a missing
    // file.
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_SETDICT, {ArgLong(0), ArgText(dir_ + L"huge.bmp")}), 0);
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_SETPATH, {ArgText(dir_ + L"no such folder")}), 0);
    EXPECT_EQ(CallText(DISPID_IMAGEMATCH_GETPATH), dir_);  // the folder set before stays
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_KEYPRESS, {ArgLong(0)}), 0);
    EXPECT_EQ(CallLong(DISPID_IMAGEMATCH_KEYPRESS, {ArgLong(100000)}), 0);

    // Calls the client never makes: wrong count, unknown member, text for a number.
    DispResult r;
    // These calls must fail as COM calls, so they use DispInvoke directly; CallLong would report
    // any HRESULT other than S_OK.
    EXPECT_EQ(DispInvoke(plugin_, DISPID_IMAGEMATCH_FINDPIC, {ArgLong(0)}, &r.v), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(DispInvoke(plugin_, 4242, {}, &r.v), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(DispInvoke(plugin_, DISPID_IMAGEMATCH_KEYPRESS, {ArgText(L"abc")}, &r.v), DISP_E_TYPEMISMATCH);
    // Numbers given as text are taken, as VARIANT coercion allows.
    EXPECT_EQ(DispInvoke(plugin_, DISPID_IMAGEMATCH_GETWINDOWSTATE, {ArgText(L"0"), ArgText(L"2")}, &r.v), S_OK);
}
