// The text box over its native edit window: typing ASCII and GBK text, the
// limit, password and read-only modes, copy and paste through the system
// clipboard, its notifications, and its end with focus moves and with the
// control itself.
#include "edits_host.h"

#include "container/container.h"
#include "edit/edit.h"

using namespace KiteLib;

HostWindow* EditsTest::host_ = nullptr;

namespace {

const char kEdits[] =
    "<Window><VerticalLayout bkcolor=\"#FFF0F0F0\" inset=\"10,10,10,10\" childpadding=\"8\">"
    "<Edit name=\"name\" width=\"300\" height=\"30\" maxchar=\"10\" tipvalue=\"your name\" "
    "bordersize=\"1\" bordercolor=\"#FF8090A0\" textcolor=\"#FF000000\"/>"
    "<Edit name=\"folder\" width=\"300\" height=\"30\" maxchar=\"6\" bordersize=\"1\" bordercolor=\"#FF8090A0\"/>"
    "<Edit name=\"secret\" width=\"300\" height=\"30\" password=\"true\" bordersize=\"1\" bordercolor=\"#FF8090A0\"/>"
    "<Edit name=\"fixed\" width=\"300\" height=\"30\" readonly=\"true\" text=\"read me\" "
    "bordersize=\"1\" bordercolor=\"#FF8090A0\"/>"
    "<Edit name=\"masked\" width=\"120\" height=\"30\" password=\"true\" text=\"abc\" tipvalue=\"abc\" "
    "textcolor=\"#FF000000\" tipvaluecolor=\"#FFFF0000\"/>"
    "<Edit name=\"stars\" width=\"120\" height=\"30\" text=\"***\" textcolor=\"#FF000000\"/>"
    "</VerticalLayout></Window>";

class EditTest : public EditsTest {
protected:
    void SetUp() override
    {
        EditsTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NE(nullptr, Build(kEdits));
    }
    CEditUI* Edit(const char* name) { return Named<CEditUI>(name, "Edit"); }
    // Clicks an edit and waits until its native window has the keyboard.
    bool Open(CEditUI* edit)
    {
        return ClickOn(edit) && Until([&] { return edit->GetNativeWindow() != nullptr && ::GetFocus() == edit->GetNativeWindow(); });
    }
    bool TextIs(CEditUI* edit, const std::string& text)
    {
        return Until([&] { return std::string(edit->GetText()) == text; });
    }
    std::string WindowText(HWND wnd)
    {
        char text[256] = "";
        ::GetWindowTextA(wnd, text, sizeof(text));
        return text;
    }
};

}  // namespace

TEST_F(EditTest, TypedAsciiTextReachesTheControlAndStopsAtItsLimit)
{
    CEditUI* name = Edit("name");
    ASSERT_TRUE(Open(name));
    HWND native = name->GetNativeWindow();
    char className[64] = "";
    ::GetClassNameA(native, className, sizeof(className));
    EXPECT_STREQ("EditWnd", className);
    // Opening says nothing; each typed character says "textchanged" once.
    EXPECT_EQ(0, Notes("textchanged:name"));
    ASSERT_TRUE(Type("hello"));
    ASSERT_TRUE(TextIs(name, "hello")) << name->GetText().GetData();
    EXPECT_TRUE(Until([&] { return Notes("textchanged:name") == 5; })) << AllNotes();

    // Ten characters at most, however many are typed.
    ASSERT_TRUE(Type(" world 123"));
    EXPECT_TRUE(TextIs(name, "hello worl")) << name->GetText().GetData();
    Screenshot("edit_typing");

    // Enter says "return" and leaves the window open.
    ASSERT_TRUE(Key("Return"));
    EXPECT_TRUE(Until([&] { return Notes("return:name") == 1; })) << AllNotes();
    EXPECT_EQ(native, name->GetNativeWindow());

    // Focus on another edit: the window ends, the text stays.
    ASSERT_TRUE(Open(Edit("folder")));
    EXPECT_TRUE(Until([&] { return name->GetNativeWindow() == nullptr && !::IsWindow(native); }));
    EXPECT_STREQ("hello worl", name->GetText());
}

TEST_F(EditTest, SetTextWhileOpenReachesTheWindowAndSaysSo)
{
    CEditUI* name = Edit("name");
    name->SetText("before");
    ASSERT_TRUE(Open(name));
    EXPECT_EQ("before", WindowText(name->GetNativeWindow()));
    name->SetText("after");
    EXPECT_EQ("after", WindowText(name->GetNativeWindow()));
    EXPECT_EQ(1, Notes("textchanged:name"));
    // The limit only stops typing: a longer text set by the program is kept whole.
    name->SetText("a text longer than ten");
    EXPECT_STREQ("a text longer than ten", name->GetText());
}

TEST_F(EditTest, CopyAndPasteGoThroughTheSystemClipboard)
{
    CEditUI* fixed = Edit("fixed");
    // Read-only: typing changes nothing, copying still works.
    ASSERT_TRUE(Open(fixed));
    EXPECT_NE(0, ::GetWindowLongA(fixed->GetNativeWindow(), GWL_STYLE) & ES_READONLY);
    ASSERT_TRUE(Type("xyz"));
    ASSERT_TRUE(PutOnClipboard(""));
    ASSERT_TRUE(Key("ctrl+c"));  // the whole text is selected when the window opens
    EXPECT_TRUE(Until([&] { return ClipboardText() == "read me"; })) << ClipboardText();
    EXPECT_STREQ("read me", fixed->GetText());
    EXPECT_EQ(0, Notes("textchanged:fixed"));

    // Pasting into an edit of six characters keeps six whole characters.
    CEditUI* folder = Edit("folder");
    ASSERT_TRUE(PutOnClipboard("图层 2 副本"));
    ASSERT_TRUE(Open(folder));
    ASSERT_TRUE(Key("ctrl+v"));
    EXPECT_TRUE(TextIs(folder, "图层 2 副")) << folder->GetText().GetData();

    // Pasting ASCII into the ten-character edit after what was typed.
    CEditUI* name = Edit("name");
    ASSERT_TRUE(PutOnClipboard("0123456789abc"));
    ASSERT_TRUE(Open(name));
    ASSERT_TRUE(Type("ab"));
    ASSERT_TRUE(TextIs(name, "ab"));
    ASSERT_TRUE(Key("ctrl+v"));
    EXPECT_TRUE(TextIs(name, "ab01234567")) << name->GetText().GetData();
}

TEST_F(EditTest, PasswordModeMasksTheWindowAndThePaintedText)
{
    CEditUI* secret = Edit("secret");
    ASSERT_TRUE(Open(secret));
    HWND native = secret->GetNativeWindow();
    EXPECT_NE(0, ::GetWindowLongA(native, GWL_STYLE) & ES_PASSWORD);
    EXPECT_EQ('*', static_cast<char>(::SendMessageA(native, EM_GETPASSWORDCHAR, 0, 0)));
    ASSERT_TRUE(Type("pw12"));
    EXPECT_TRUE(TextIs(secret, "pw12"));
    secret->SetPasswordChar('#');
    EXPECT_EQ('#', static_cast<char>(::SendMessageA(native, EM_GETPASSWORDCHAR, 0, 0)));

    // A password that equals the tip text is masked all the same: the masked
    // edit paints exactly the black "***" that the plain edit beside it shows.
    CEditUI* masked = Edit("masked");
    CEditUI* stars = Edit("stars");
    LayOutNow(*host_);
    const auto blackIn = [&](CEditUI* edit) {
        RECT rc = edit->GetPos();
        ::OffsetRect(&rc, kLeft, kTop);
        return ScreenArea(rc).Count(0x000000, rc);
    };
    const auto redIn = [&](CEditUI* edit) {
        RECT rc = edit->GetPos();
        ::OffsetRect(&rc, kLeft, kTop);
        return ScreenArea(rc).Count(0xFF0000, rc);
    };
    EXPECT_TRUE(Until([&] { return blackIn(stars) > 0 && blackIn(masked) == blackIn(stars); }))
        << blackIn(masked) << " vs " << blackIn(stars);
    EXPECT_EQ(0, redIn(masked));
    Screenshot("edit_password");
}

TEST_F(EditTest, ADisabledEditOpensNothing)
{
    CEditUI* name = Edit("name");
    name->SetEnabled(false);
    EXPECT_EQ(0u, name->GetControlFlags());
    ASSERT_TRUE(ClickOn(name));
    Settle();
    EXPECT_EQ(nullptr, name->GetNativeWindow());
}

// A control destroyed while its window is open takes the window with it; the
// window never writes into the dead control.
TEST_F(EditTest, RemovingAnEditEndsItsOpenWindow)
{
    CEditUI* name = Edit("name");
    ASSERT_TRUE(Open(name));
    HWND native = name->GetNativeWindow();
    // The control goes while its window is open and focused.
    auto* parent = static_cast<CContainerUI*>(name->GetParent()->GetInterface("Container"));
    ASSERT_NE(nullptr, parent);
    ASSERT_TRUE(parent->Remove(name));
    EXPECT_TRUE(Until([&] { return !::IsWindow(native); }));
}

// Chinese text typed on the keyboard reaches an ANSI window as two WM_CHAR
// bytes per character; the edit joins them, so whole characters arrive, and
// its limit takes or refuses a character whole.
TEST_F(EditTest, TypedChineseArrivesAsWholeCharacters)
{
    CEditUI* folder = Edit("folder");
    ASSERT_TRUE(Open(folder));
    // xdotool maps each character to a spare key for a moment; a character
    // read after the map was reverted is lost and typed again.
    std::string expected;
    for (const char* ch : {"中", "文"}) {
        expected += ch;
        bool arrived = false;
        for (int attempt = 0; attempt < 3 && !arrived; attempt++) {
            ASSERT_TRUE(LearnerKeys(std::string("type --delay 100 \"") + ch + "\""));
            arrived = PumpFrameworkUntil([&] { return std::string(folder->GetText()) == expected; }, kWait / 4);
        }
        EXPECT_TRUE(TextIs(folder, expected)) << folder->GetText().GetData();
    }
    // The bytes one by one: a lead byte alone shows nothing.
    HWND native = folder->GetNativeWindow();
    ::PostMessageA(native, WM_CHAR, 0xB0, 1);
    Settle();
    EXPECT_EQ(expected, std::string(folder->GetText()));
    ::PostMessageA(native, WM_CHAR, 0xA1, 1);
    expected += "\xB0\xA1";
    EXPECT_TRUE(TextIs(folder, expected)) << folder->GetText().GetData();
    // Six characters at most: the sixth fits, the seventh is refused whole.
    ASSERT_TRUE(Type("ab"));
    expected += "ab";
    ASSERT_TRUE(TextIs(folder, expected));
    for (int i = 0; i < 2; i++) {
        ::PostMessageA(native, WM_CHAR, 0xD6, 1);
        ::PostMessageA(native, WM_CHAR, 0xD0, 1);
    }
    expected += "\xD6\xD0";
    EXPECT_TRUE(TextIs(folder, expected)) << folder->GetText().GetData();
    Settle();
    EXPECT_EQ(expected, std::string(folder->GetText()));
    Screenshot("edit_chinese");
}

// Over a layered window (which shows no child windows) the edit is a popup at
// the control's place on the screen, printed into the window's picture with
// a caret of its own that blinks on a timer.
TEST_F(EditTest, OverALayeredWindowTheEditIsAPopupWithADrawnCaret)
{
    HostWindow layered;
    const int left = kLeft + kWidth + 20;
    layered.Open(left, kTop, 320, 100, WS_EX_LAYERED);
    layered.pm.SetLayered(true);
    ASSERT_NE(nullptr, BuildInto(layered, "<Window><VerticalLayout bkcolor=\"#FFFFFFFF\" inset=\"10,10,10,10\">"
                                          "<Edit name=\"over\" width=\"200\" height=\"30\" textcolor=\"#FF000000\" "
                                          "bordersize=\"1\" bordercolor=\"#FF8090A0\"/></VerticalLayout></Window>"));
    LayOutNow(layered);
    CEditUI* over = static_cast<CEditUI*>(layered.pm.FindControl("over")->GetInterface("Edit"));
    ASSERT_NE(nullptr, over);
    const RECT rc = over->GetPos();
    // The first layout gave the edit the focus and opened it; it starts closed.
    layered.pm.SetFocus(nullptr);
    ASSERT_TRUE(Until([&] { return over->GetNativeWindow() == nullptr; }));
    ::SetForegroundWindow(layered.GetHWND());
    Settle();
    ASSERT_TRUE(MoveLearnerPointer(left + (rc.left + rc.right) / 2, kTop + (rc.top + rc.bottom) / 2));
    ASSERT_TRUE(LearnerClick());
    ASSERT_TRUE(Until([&] { return over->GetNativeWindow() != nullptr && ::GetFocus() == over->GetNativeWindow(); }));
    HWND native = over->GetNativeWindow();
    const LONG style = ::GetWindowLongA(native, GWL_STYLE);
    EXPECT_NE(0, style & WS_POPUP);
    EXPECT_EQ(0, style & WS_CHILD);
    RECT screen;
    ::GetWindowRect(native, &screen);
    EXPECT_GE(screen.left, left + rc.left);
    EXPECT_LE(screen.right, left + rc.right);
    EXPECT_GE(screen.top, kTop + rc.top - 1);
    EXPECT_LE(screen.bottom, kTop + rc.bottom);

    ASSERT_TRUE(Type("abc"));
    ASSERT_TRUE(TextIs(over, "abc")) << over->GetText().GetData();
    EXPECT_EQ(3, layered.CountNotes("textchanged:over"));

    // The caret is drawn into the printed picture and blinks: the column
    // at the caret turns black and white again.
    RECT client;
    ::GetClientRect(native, &client);
    HDC screenDc = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screenDc);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screenDc, client.right, client.bottom);
    ::ReleaseDC(nullptr, screenDc);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    const auto caretShown = [&] {
        POINT caret = {0, 0};
        ::GetCaretPos(&caret);
        ::FillRect(dc, &client, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        ::SendMessageA(native, WM_PRINT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        return ::GetPixel(dc, caret.x, client.bottom / 2) == RGB(0, 0, 0);
    };
    EXPECT_TRUE(Until([&] { return caretShown(); })) << "the caret drawn";
    EXPECT_TRUE(Until([&] { return !caretShown(); })) << "and hidden by the blink";
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);

    // The focus elsewhere ends the popup; the text stays in the control.
    layered.pm.SetFocus(nullptr);
    ::SetFocus(layered.GetHWND());
    EXPECT_TRUE(Until([&] { return over->GetNativeWindow() == nullptr && !::IsWindow(native); }));
    EXPECT_STREQ("abc", over->GetText());
    ::DestroyWindow(layered.GetHWND());
    ::SetForegroundWindow(host_->GetHWND());
}
