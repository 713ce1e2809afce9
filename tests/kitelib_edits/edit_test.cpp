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
