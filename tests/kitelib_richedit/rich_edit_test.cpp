// The rich edit on a real window: the learner clicks into it and types ASCII
// and GBK text with the keyboard, the limit holds for typing and pasting
// without splitting a double-byte character, text is selected, copied and
// pasted through the real clipboard, Return and text changes are reported,
// long text brings the scroll bar, and the tip text shows while it is empty.
#include "widget_host.h"

#include <atomic>
#include <thread>

#include "richedit/rich_edit.h"
#include "scrollbar/scroll_bar.h"
#include "standin_client.h"

using namespace KiteLib;

namespace {

// GBK text (the sources are compiled to the ANSI code page 936).
const char kZhong[] = "中";
const char kChinese[] = "中文";

// Reads the protected host style of a control.
class StyleProbe : public CRichEditUI {
public:
    LONG Style() const { return m_lTwhStyle; }
    RECT Padding() const { return m_rcTextPadding; }
};

std::string Layout(const std::string& attributes)
{
    return "<Window><VerticalLayout bkcolor=\"#FFFFFFFF\">"
           "<RichEdit name=\"edit\" height=\"120\" bkcolor=\"#FFFFFFFF\" textcolor=\"#FF000000\" "
           "textpadding=\"4,4,4,4\" " + attributes + "/>"
           "<Button name=\"other\" height=\"40\" bkcolor=\"#FF80C080\"/>"
           "</VerticalLayout></Window>";
}

bool SetClipboardText(const std::string& text)
{
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    memcpy(GlobalLock(mem), text.c_str(), text.size() + 1);
    GlobalUnlock(mem);
    const bool ok = SetClipboardData(CF_TEXT, mem) != nullptr;
    CloseClipboard();
    return ok;
}

std::string ClipboardText()
{
    std::string text;
    if (!OpenClipboard(nullptr)) return text;
    HANDLE mem = GetClipboardData(CF_TEXT);
    if (mem != nullptr) {
        text = static_cast<const char*>(GlobalLock(mem));
        GlobalUnlock(mem);
    }
    CloseClipboard();
    return text;
}

// True when the text is whole GBK: no lead byte without its trail byte.
bool WholeDoubleByteText(const std::string& text)
{
    for (size_t i = 0; i < text.size(); i++) {
        if (IsDBCSLeadByte(static_cast<BYTE>(text[i]))) {
            if (i + 1 >= text.size()) return false;
            i++;
        }
    }
    return true;
}

class RichEditTest : public WidgetTest {
protected:
    void TearDown() override
    {
        WidgetTest::TearDown();
        // Keys held by a failed test must not reach the next one.
        LearnerKeys("keyup ctrl shift");
    }
    CRichEditUI* Edit() { return Named<CRichEditUI>("edit", "RichEdit"); }
    CRichEditUI* BuildEdit(const std::string& attributes = "")
    {
        if (Build(Layout(attributes).c_str()) == nullptr) return nullptr;
        return Edit();
    }
    // The learner brings the window forward and clicks into the edit.
    bool ClickInto(CRichEditUI* edit)
    {
        HWND wnd = host_.GetHWND();
        ::SetForegroundWindow(wnd);
        if (!PumpFrameworkUntil([&] { return ::GetForegroundWindow() == wnd; }, kWait)) return false;
        const RECT rc = edit->GetPos();
        if (!ClickAt(rc.left + 20, rc.top + 20)) return false;
        return PumpFrameworkUntil([&] { return edit->IsFocused() && ::GetFocus() == wnd; }, kWait);
    }
    // Keys or text typed by the learner, then the edit's text awaited.
    ::testing::AssertionResult Keys(const std::string& xdotool, CRichEditUI* edit, const std::string& expected)
    {
        if (!LearnerKeys(xdotool)) return ::testing::AssertionFailure() << "xdotool did not start";
        return TextBecomes(edit, expected);
    }
    // Text typed as the learner types it: xdotool remaps a spare key for a
    // character the keyboard lacks and maps it back at once, and the system
    // may read the map after it was reverted and get nothing; such a
    // character is typed again until it arrives.
    ::testing::AssertionResult Type(const std::string& text, CRichEditUI* edit, const std::string& expected)
    {
        const std::string before = Text(edit);
        for (int attempt = 0; attempt < 3; attempt++) {
            if (!LearnerKeys("type --delay 100 \"" + text + "\"")) return ::testing::AssertionFailure() << "no xdotool";
            if (PumpFrameworkUntil([&] { return Text(edit) == expected; }, kWait / 4)) return ::testing::AssertionSuccess();
            if (Text(edit) != before) break;  // something else arrived
        }
        return TextBecomes(edit, expected);
    }
    // One key that changes the text; pressed once more when the text stayed as
    // it was (a loaded machine was once seen to lose xdotool's Return to both
    // rich edit programs at once), never when anything arrived.
    ::testing::AssertionResult Key(const std::string& key, CRichEditUI* edit, const std::string& expected)
    {
        const std::string before = Text(edit);
        for (int attempt = 0; attempt < 3; attempt++) {
            if (!LearnerKeys("key " + key)) return ::testing::AssertionFailure() << "no xdotool";
            if (PumpFrameworkUntil([&] { return Text(edit) == expected; }, kWait / 4)) return ::testing::AssertionSuccess();
            if (Text(edit) != before) break;
        }
        return TextBecomes(edit, expected);
    }
    ::testing::AssertionResult TextBecomes(CRichEditUI* edit, const std::string& expected)
    {
        if (PumpFrameworkUntil([&] { return Text(edit) == expected; }, kWait)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "text " << ::testing::PrintToString(Text(edit)) << ", expected "
                                             << ::testing::PrintToString(expected);
    }
    std::string Text(CRichEditUI* edit) { return edit->GetText().GetData(); }
    // Pixels of the tip's red (smoothed text has no pure colour) in a client rectangle.
    int RedPixels(RECT within)
    {
        ::OffsetRect(&within, kLeft, kTop);
        const ScreenArea area(within);
        int n = 0;
        for (int y = within.top; y < within.bottom; y++)
            for (int x = within.left; x < within.right; x++) {
                const DWORD c = area.At(x, y);
                n += ((c >> 16) & 0xFF) > 160 && ((c >> 8) & 0xFF) < 100 && (c & 0xFF) < 100 ? 1 : 0;
            }
        return n;
    }
    void PostChar(BYTE ch)
    {
        ::PostMessageA(host_.GetHWND(), WM_CHAR, ch, 1);
        PumpFrameworkPending();
    }
};

}  // namespace

TEST_F(RichEditTest, DefaultsAndAttributes)
{
    StyleProbe edit;
    EXPECT_STREQ("RichEditUI", edit.GetClass());
    EXPECT_EQ(&edit, edit.GetInterface("richedit"));
    EXPECT_TRUE(edit.IsWantTab());
    EXPECT_TRUE(edit.IsWantReturn());
    EXPECT_TRUE(edit.IsWantCtrlReturn());
    EXPECT_TRUE(edit.IsRich());
    EXPECT_TRUE(edit.IsMultiLine());
    EXPECT_EQ(ES_MULTILINE, edit.Style());
    EXPECT_EQ(32767, edit.GetLimitText());
    EXPECT_EQ(0xFFBAC0C5u, edit.GetTipValueColor());
    EXPECT_EQ(static_cast<UINT>(DT_SINGLELINE), edit.GetTipValueAlign());
    EXPECT_EQ(3u, edit.GetControlFlags());

    struct Case {
        const char* name;
        const char* value;
        LONG style;  // the host style after the attribute, from ES_MULTILINE
    } const styles[] = {
        {"vscrollbar", "false", ES_MULTILINE},
        {"vscrollbar", "TRUE", ES_MULTILINE | WS_VSCROLL | ES_DISABLENOSCROLL},
        {"hscrollbar", "true", ES_MULTILINE | WS_HSCROLL | ES_DISABLENOSCROLL},
        {"autovscroll", "true", ES_MULTILINE | ES_AUTOVSCROLL},
        {"autohscroll", "true", ES_MULTILINE | ES_AUTOHSCROLL},
        {"multiline", "true", ES_MULTILINE},
        {"multiline", "False", 0},
        {"readonly", "true", ES_MULTILINE | ES_READONLY},
        {"password", "true", ES_MULTILINE | ES_PASSWORD},
        {"align", "center right", ES_MULTILINE | ES_RIGHT},
        {"align", "left center", ES_MULTILINE | ES_CENTER},
        {"align", "left", ES_MULTILINE},
    };
    for (const Case& c : styles) {
        StyleProbe probe;
        probe.SetAttribute(c.name, c.value);
        EXPECT_EQ(c.style, probe.Style()) << c.name << "=" << c.value;
    }

    struct Align {
        const char* value;
        UINT align;
    } const aligns[] = {{"left center", DT_SINGLELINE | DT_CENTER}, {"right", DT_SINGLELINE | DT_RIGHT}, {"top", DT_SINGLELINE}};
    for (const Align& a : aligns) {
        StyleProbe probe;
        probe.SetAttribute("tipvaluealign", a.value);
        EXPECT_EQ(a.align, probe.GetTipValueAlign()) << a.value;
    }

    edit.SetAttribute("textpadding", "1,2,3,4");
    EXPECT_RECT(RECT({1, 2, 3, 4}), edit.Padding());
    edit.SetAttribute("textcolor", " #FF0000FF");
    EXPECT_EQ(0xFF0000FFu, edit.GetTextColor());
    edit.SetAttribute("tipvaluecolor", "#FF112233");
    EXPECT_EQ(0xFF112233u, edit.GetTipValueColor());
    edit.SetAttribute("wanttab", "yes");
    EXPECT_FALSE(edit.IsWantTab());
    edit.SetAttribute("maxchar", "12");
    EXPECT_EQ(12, edit.GetLimitText());
    edit.SetAttribute("readonly", "true");
    EXPECT_TRUE(edit.IsReadOnly());

    // Without text services nothing edits and nothing is read.
    edit.SetText("abc");
    EXPECT_STREQ("", edit.GetText().GetData());
    EXPECT_EQ(0, edit.GetTextLength());
    EXPECT_FALSE(edit.CanUndo());
}

TEST_F(RichEditTest, TheTextServicesStartWithTheSkinsText)
{
    CRichEditUI* edit = BuildEdit(std::string("text=\"") + kChinese + " ab\"");
    ASSERT_NE(nullptr, edit);
    EXPECT_EQ(std::string(kChinese) + " ab", Text(edit)) << "the system's rich-text services did not start";
    EXPECT_EQ(5, edit->GetTextLength());
    edit->SetText("xyz");
    EXPECT_EQ("xyz", Text(edit));
    edit->SetSel(1, 2);
    edit->ReplaceSel(kZhong, true);
    EXPECT_EQ(std::string("x") + kZhong + "z", Text(edit));
    EXPECT_TRUE(edit->CanUndo());
    EXPECT_TRUE(edit->Undo());
    EXPECT_EQ("xyz", Text(edit));
    edit->Clear();
    EXPECT_EQ("", Text(edit));
    edit->SetLimitText(0);
    EXPECT_EQ(0, edit->GetLimitText());
    PARAFORMAT2 pf = {};
    pf.dwMask = PFM_ALIGNMENT;
    pf.wAlignment = PFA_CENTER;
    EXPECT_TRUE(edit->SetParaFormat(pf));
    EXPECT_EQ(sizeof(PARAFORMAT2), pf.cbSize);
}

TEST_F(RichEditTest, TheLearnerTypesAsciiAndChineseText)
{
    CRichEditUI* edit = BuildEdit();
    ASSERT_NE(nullptr, edit);
    ASSERT_TRUE(LearnerPointerAvailable());
    ASSERT_TRUE(ClickInto(edit));
    Forget();
    ASSERT_TRUE(Keys("type --delay 40 \"hello \"", edit, "hello "));
    EXPECT_LE(1, Notes("textchanged:edit"));
    // Chinese characters as the keyboard delivers them to an ANSI window:
    // each as two WM_CHAR bytes.
    std::string expected = "hello ";
    for (const char* ch : {"中", "文"}) {
        expected += ch;
        ASSERT_TRUE(Type(ch, edit, expected));
    }
    Screenshot("rich_edit_chinese");
}

TEST_F(RichEditTest, LeadAndTrailBytesJoinIntoOneCharacter)
{
    CRichEditUI* edit = BuildEdit();
    ASSERT_NE(nullptr, edit);
    ASSERT_TRUE(ClickInto(edit));
    PostChar(0xB0);
    PumpFrameworkPending();
    EXPECT_EQ("", Text(edit)) << "the lead byte waits for its trail byte";
    PostChar(0xA1);
    ASSERT_TRUE(TextBecomes(edit, "\xB0\xA1")) << "got \"" << Text(edit) << "\"";
    PostChar('x');
    ASSERT_TRUE(TextBecomes(edit, "\xB0\xA1x"));
}

TEST_F(RichEditTest, TheLimitHoldsForTypingAndPastingWithoutSplittingCharacters)
{
    CRichEditUI* edit = BuildEdit("maxchar=\"6\"");
    ASSERT_NE(nullptr, edit);
    ASSERT_TRUE(ClickInto(edit));
    ASSERT_TRUE(Keys("type --delay 40 abcdefgh", edit, "abcdef"));
    PumpFrameworkUntil([] { return false; }, 300);
    EXPECT_EQ("abcdef", Text(edit));

    // A double-byte character at the limit is refused whole.
    edit->SetText("abcde");
    edit->SetSel(-1, -1);
    PostChar(0xD6);
    PostChar(0xD0);
    ASSERT_TRUE(TextBecomes(edit, std::string("abcde") + kZhong));
    PostChar(0xCE);
    PostChar(0xC4);
    PumpFrameworkUntil([] { return false; }, 200);
    EXPECT_EQ(std::string("abcde") + kZhong, Text(edit));

    // Pasting with the keyboard keeps what fits, in whole characters.
    ASSERT_TRUE(SetClipboardText("文字测试"));
    edit->SetText((std::string("ab") + kZhong).c_str());
    edit->SetSel(-1, -1);
    ASSERT_TRUE(Keys("key ctrl+v", edit, std::string("ab") + kZhong + "文字测"));
    EXPECT_TRUE(WholeDoubleByteText(Text(edit)));
    EXPECT_EQ(6, edit->GetTextLength());

    // And pasting through the control (its context menu's command).
    edit->SetText("a");
    edit->SetSel(-1, -1);
    edit->Paste();
    EXPECT_EQ("a文字测试", Text(edit));
    edit->SetSel(0, 1);
    ASSERT_TRUE(SetClipboardText("中文中文中文"));
    edit->Paste();
    EXPECT_EQ("中文文字测试", Text(edit)) << "the replaced selection makes room";
    edit->SetSel(-1, -1);
    edit->Paste();
    EXPECT_EQ("中文文字测试", Text(edit)) << "a full edit takes nothing";
}

TEST_F(RichEditTest, SelectCopyAndPasteThroughTheClipboard)
{
    CRichEditUI* edit = BuildEdit();
    ASSERT_NE(nullptr, edit);
    ASSERT_TRUE(ClickInto(edit));
    const std::string line = std::string("copy ") + kChinese;
    edit->SetText(line.c_str());
    ASSERT_TRUE(SetClipboardText("-"));
    // End and Shift+Home select the line, Ctrl+C copies it. The keys go to
    // the window's own X window; when the busy test screen loses one, the
    // learner presses them again (the same selection, the same copy).
    bool copied = false;
    for (int attempt = 0; attempt < 3 && !copied; attempt++) {
        ASSERT_TRUE(LearnerKeysTo(host_.GetHWND(), "key End shift+Home ctrl+c"));
        copied = PumpFrameworkUntil([&] { return ClipboardText() == line; }, kWait / 3);
    }
    ASSERT_TRUE(copied) << "clipboard " << ::testing::PrintToString(ClipboardText()) << ", selection type "
                        << edit->GetSelectionType();
    EXPECT_NE(0, edit->GetSelectionType());
    ASSERT_TRUE(LearnerKeys("key End"));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return edit->GetSelectionType() == 0; }, kWait)) << "End leaves the selection";
    ASSERT_TRUE(Keys("key ctrl+v", edit, line + line));

    // Cutting the line leaves the edit empty and the line on the clipboard.
    ASSERT_TRUE(Keys("key shift+Home ctrl+x", edit, ""));
    EXPECT_EQ(line + line, ClipboardText());
}

TEST_F(RichEditTest, ReturnAndTextChangesAreReported)
{
    CRichEditUI* edit = BuildEdit("wantreturn=\"false\"");
    ASSERT_NE(nullptr, edit);
    ASSERT_TRUE(ClickInto(edit));
    ASSERT_TRUE(Keys("type ab", edit, "ab"));
    Forget();
    ASSERT_TRUE(LearnerKeys("key Return"));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return Notes("return:edit") == 1; }, kWait));
    EXPECT_EQ("ab", Text(edit)) << "Return is not given to the text";
    EXPECT_EQ(0, Notes("textchanged:edit"));

    // Wanted, Return breaks the line and only the text change is told.
    edit->SetWantReturn(true);
    edit->SetWantCtrlReturn(false);
    Forget();
    ASSERT_TRUE(Key("Return", edit, "ab\r"));
    EXPECT_EQ(0, Notes("return:edit"));
    EXPECT_LE(1, Notes("textchanged:edit"));
    ASSERT_TRUE(LearnerKeys("key ctrl+Return"));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return Notes("return:edit") == 1; }, kWait));
    EXPECT_EQ("ab\r", Text(edit));

    // textchanged comes at once, while the text is being set.
    Forget();
    edit->SetText("new");
    EXPECT_LE(1, Notes("textchanged:edit"));
}

TEST_F(RichEditTest, TabIsTextUnlessNotWanted)
{
    CRichEditUI* edit = BuildEdit();
    ASSERT_NE(nullptr, edit);
    ASSERT_TRUE(ClickInto(edit));
    ASSERT_TRUE(Keys("type a", edit, "a"));
    ASSERT_TRUE(Keys("key Tab", edit, "a\t")) << "the edit wants Tab by default";
    EXPECT_TRUE(edit->IsFocused());
    edit->SetWantTab(false);
    ASSERT_TRUE(LearnerKeys("key Tab"));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return !edit->IsFocused(); }, kWait)) << "Tab moves on to the next control";
    EXPECT_EQ("a\t", Text(edit));
}

TEST_F(RichEditTest, LongTextBringsTheScrollBarAndScrolls)
{
    CRichEditUI* edit = BuildEdit("vscrollbar=\"true\" autovscroll=\"true\"");
    ASSERT_NE(nullptr, edit);
    std::string text;
    for (int i = 1; i <= 40; i++) text += "line " + std::to_string(i) + " " + kChinese + "\r";
    edit->SetText(text.c_str());
    LayOutNow(host_);
    CScrollBarUI* bar = edit->GetVerticalScrollBar();
    ASSERT_NE(nullptr, bar) << "the text services enable the vertical bar";
    ASSERT_TRUE(PumpFrameworkUntil([&] { return bar->IsVisible() && bar->GetScrollRange() > 0; }, kWait));
    EXPECT_EQ(bar->GetScrollRange(), bar->GetScrollPos()) << "the caret ends below the new text";
    edit->HomeUp();
    ASSERT_TRUE(PumpFrameworkUntil([&] { return bar->GetScrollPos() == 0; }, kWait));

    const RECT rc = edit->GetPos();
    ASSERT_TRUE(PointAt(rc.left + 40, rc.top + 40));
    ASSERT_TRUE(LearnerWheel(false));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return bar->GetScrollPos() > 0; }, kWait)) << "the wheel scrolls the text";
    edit->EndDown();
    ASSERT_TRUE(PumpFrameworkUntil([&] { return bar->GetScrollPos() == bar->GetScrollRange(); }, kWait))
        << bar->GetScrollPos() << " of " << bar->GetScrollRange();
    edit->HomeUp();
    ASSERT_TRUE(PumpFrameworkUntil([&] { return bar->GetScrollPos() == 0; }, kWait));
    Screenshot("rich_edit_scrolled");

    edit->SetText("short");
    LayOutNow(host_);
    EXPECT_TRUE(PumpFrameworkUntil([&] { return !bar->IsVisible() || bar->GetScrollRange() == 0; }, kWait));
}

TEST_F(RichEditTest, TheTipTextShowsWhileEmptyAndUnfocused)
{
    CRichEditUI* edit = BuildEdit("tipvalue=\"请输入文字\" tipvaluecolor=\"#FFFF0000\"");
    ASSERT_NE(nullptr, edit);
    // The edit, first tab stop of the window, has the focus at first: the
    // learner is elsewhere.
    host_.pm.SetFocus(host_.pm.FindControl("other"));
    const RECT rc = edit->GetPos();
    const bool shown = PumpFrameworkUntil([&] { return RedPixels(rc) > 20; }, kWait);
    Screenshot("rich_edit_tip");
    ASSERT_TRUE(shown);
    ASSERT_TRUE(ClickInto(edit));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return RedPixels(rc) == 0; }, kWait))
        << "the tip goes on focus although the text is empty";
}

// The border (bordercolor, 1 px) frames the text on the screen and in the
// window's printed picture (WM_PRINTCLIENT), as the plain edit's does, also
// with no inset, where the text fills the control to its edge.
TEST_F(RichEditTest, TheBorderShowsOnTheScreenAndInThePrintedPicture)
{
    CRichEditUI* edit = BuildEdit("bordersize=\"1\" bordercolor=\"#FF8090A0\" text=\"abc\"");
    ASSERT_NE(nullptr, edit);
    LayOutNow(host_);
    const RECT rc = edit->GetPos();
    const int midX = (rc.left + rc.right) / 2, midY = (rc.top + rc.bottom) / 2;
    const POINT sides[] = {{midX, rc.top}, {midX, rc.bottom - 1}, {rc.left, midY}, {rc.right - 1, midY}};
    for (const POINT& p : sides) EXPECT_TRUE(ScreenShows(p.x, p.y, 0x8090A0)) << "on the screen at " << p.x << "," << p.y;
    Screenshot("rich_edit_border");

    RECT client;
    ::GetClientRect(host_.GetHWND(), &client);
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP picture = ::CreateCompatibleBitmap(screen, client.right, client.bottom);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ old = ::SelectObject(dc, picture);
    ::SendMessageA(host_.GetHWND(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    for (const POINT& p : sides)
        EXPECT_EQ(RGB(0x80, 0x90, 0xA0), ::GetPixel(dc, p.x, p.y)) << "printed, at " << p.x << "," << p.y;
    ::SelectObject(dc, old);
    ::DeleteObject(picture);
    ::DeleteDC(dc);
}

#if !KITE_SHARED_REVISION
TEST_F(RichEditTest, TheContextMenuRunsItsCommands)
{
    CRichEditUI* edit = BuildEdit();
    ASSERT_NE(nullptr, edit);
    ASSERT_TRUE(ClickInto(edit));
    edit->SetText((std::string("menu ") + kChinese).c_str());
    edit->SetSel(0, 0);
    ASSERT_EQ(0, edit->GetSelectionType());

    // The learner opens the menu with the right button and picks "select all"
    // by its key once the menu is up.
    std::atomic<bool> picked(false);
    std::thread picker([&] {
        const bool menuUp = WaitUntil([] {
            HWND menu = FindWindowA("#32768", nullptr);
            return menu != nullptr && IsWindowVisible(menu);
        }, kWait);
        picked = menuUp && LearnerKeys("key a");
    });
    const RECT rc = edit->GetPos();
    ASSERT_TRUE(PointAt(rc.left + 30, rc.top + 30));
    ASSERT_TRUE(LearnerKeys("click 3"));
    const bool selected = PumpFrameworkUntil([&] { return edit->GetSelectionType() != 0; }, kWait);
    picker.join();
    EXPECT_TRUE(picked);
    EXPECT_TRUE(selected) << "select all chosen from the context menu";
    Screenshot("rich_edit_menu");
}
#endif
