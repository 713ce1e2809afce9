// The date-time and IP address fields over their system controls, the
// self-drawn address entry and the hot-key field: set and read by the
// program, changed by the learner's keys.
#include "edits_host.h"

#include <commctrl.h>

#include "edit/date_time.h"
#include "edit/hot_key.h"
#include "edit/ip_address.h"
#include "edit/ip_address_ex.h"

using namespace KiteLib;

namespace {

const char kPickers[] =
    "<Window><VerticalLayout bkcolor=\"#FFF0F0F0\" inset=\"10,10,10,10\" childpadding=\"8\">"
    "<DateTime name=\"date\" width=\"200\" height=\"30\" bkcolor=\"#FFFFFFFF\"/>"
    "<IPAddress name=\"ip\" width=\"200\" height=\"30\" bkcolor=\"#FFFFFFFF\"/>"
    "<IPAddressEx name=\"ipx\" width=\"200\" height=\"30\" textcolor=\"#FF000000\"/>"
    "<HotKey name=\"hotkey\" width=\"300\" height=\"30\" bordersize=\"1\" bordercolor=\"#FF8090A0\"/>"
    "<Label name=\"elsewhere\" width=\"200\" height=\"30\" text=\"elsewhere\"/>"
    "</VerticalLayout></Window>";

std::string DateText(const SYSTEMTIME& st)
{
    char text[32];
    snprintf(text, sizeof(text), "%4d-%02d-%02d", st.wYear, st.wMonth, st.wDay);
    return text;
}

std::string KeyName(UINT vk)
{
    char name[64] = "";
    ::GetKeyNameTextA(static_cast<LONG>(::MapVirtualKeyA(vk, MAPVK_VK_TO_VSC) << 16), name, sizeof(name));
    return name;
}

class PickersTest : public EditsTest {
protected:
    void SetUp() override
    {
        EditsTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NE(nullptr, Build(kPickers));
        date_ = Named<CDateTimeUI>("date", "DateTime");
        ip_ = Named<CIPAddressUI>("ip", "IPAddress");
        ipx_ = Named<CIPAddressExUI>("ipx", "IPAddress");
        hotkey_ = Named<CHotKeyUI>("hotkey", "HotKey");
        ASSERT_TRUE(date_ && ip_ && ipx_ && hotkey_);
    }
    // The learner clicks a control that is not focused: the focus the click
    // gives opens the control's native window, which takes the keyboard.
    bool OpenByClick(CNativeHostUI* control)
    {
        return ClickOn(control) && Until([&] {
                   HWND native = control->GetNativeWindow();
                   return native != nullptr && ::IsWindowVisible(native) &&
                          (::GetFocus() == native || ::IsChild(native, ::GetFocus()));
               });
    }
    bool LeaveToLabel() { return ClickOn(host_->pm.FindControl("elsewhere")); }
    bool TextIs(CControlUI* control, const std::string& text)
    {
        return Until([&] { return std::string(control->GetText()) == text; });
    }

    CDateTimeUI* date_ = nullptr;
    CIPAddressUI* ip_ = nullptr;
    CIPAddressExUI* ipx_ = nullptr;
    CHotKeyUI* hotkey_ = nullptr;
};

}  // namespace

TEST_F(PickersTest, TheDateIsTodayAndFollowsThePicker)
{
    SYSTEMTIME today;
    ::GetLocalTime(&today);
    EXPECT_EQ(DateText(today), date_->GetText().GetData());
    SYSTEMTIME st = {};
    st.wYear = 2024;
    st.wMonth = 2;
    st.wDay = 28;
    date_->SetTime(&st);
    EXPECT_STREQ("2024-02-28", date_->GetText());

    ASSERT_TRUE(OpenByClick(date_));
    char className[64] = "";
    ::GetClassNameA(date_->GetNativeWindow(), className, sizeof(className));
    EXPECT_STREQ("DateTimeWnd", className);
    SYSTEMTIME shown = {};
    ::SendMessageA(date_->GetNativeWindow(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&shown));
    EXPECT_EQ(2024, shown.wYear);
    EXPECT_EQ(28, shown.wDay);
    Screenshot("date_time_open");

    // The learner clicks the year and turns it up; the text follows at once.
    const RECT rcDate = date_->GetPos();
    ASSERT_TRUE(ClickAt(rcDate.left + 16, (rcDate.top + rcDate.bottom) / 2));
    ASSERT_TRUE(Key("Up"));
    ASSERT_TRUE(Until([&] { return std::string(date_->GetText()) != "2024-02-28"; })) << date_->GetText().GetData();
    const std::string changed = date_->GetText().GetData();
    // Escape restores the date the picker opened with and closes it.
    ASSERT_TRUE(Key("Escape"));
    EXPECT_TRUE(TextIs(date_, "2024-02-28")) << date_->GetText().GetData();
    EXPECT_TRUE(Until([&] { return date_->GetNativeWindow() == nullptr; }));

    // Changed again and left: the picker closes and the change stays.
    ASSERT_TRUE(LeaveToLabel());
    ASSERT_TRUE(OpenByClick(date_));
    ASSERT_TRUE(ClickAt(rcDate.left + 16, (rcDate.top + rcDate.bottom) / 2));
    ASSERT_TRUE(Key("Up"));
    ASSERT_TRUE(TextIs(date_, changed)) << date_->GetText().GetData();
    ASSERT_TRUE(LeaveToLabel());
    EXPECT_TRUE(Until([&] { return date_->GetNativeWindow() == nullptr; }));
    EXPECT_STREQ(changed.c_str(), date_->GetText());
    EXPECT_EQ(DateText(date_->GetTime()), changed);
}

TEST_F(PickersTest, TheAddressIsTheHostsAndTakesTypedNumbers)
{
    const DWORD host = QueryHostAddress();
    char hostText[32];
    snprintf(hostText, sizeof(hostText), "%lu.%lu.%lu.%lu", (host >> 24) & 0xFF, (host >> 16) & 0xFF,
             (host >> 8) & 0xFF, host & 0xFF);
    EXPECT_STREQ(hostText, ip_->GetText());
    ip_->SetIP(0xC0A80001);
    EXPECT_STREQ("192.168.0.1", ip_->GetText());

    ASSERT_TRUE(OpenByClick(ip_));
    DWORD shown = 0;
    ::SendMessageA(ip_->GetNativeWindow(), IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&shown));
    EXPECT_EQ(0xC0A80001u, shown);
    // The first field has the keyboard: the learner types a new address.
    HWND native = ip_->GetNativeWindow();
    ::SendMessageA(native, IPM_CLEARADDRESS, 0, 0);
    ::SendMessageA(native, IPM_SETFOCUS, 0, 0);
    ASSERT_TRUE(Type("10.1.2.3"));
    ASSERT_TRUE(Until([&] {
        DWORD typed = 0;
        ::SendMessageA(native, IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&typed));
        return typed == 0x0A010203;
    }));
    Screenshot("ip_address_open");
    // Leaving hides the window and writes the address back.
    ASSERT_TRUE(LeaveToLabel());
    EXPECT_TRUE(TextIs(ip_, "10.1.2.3")) << ip_->GetText().GetData();
    EXPECT_EQ(0x0A010203u, ip_->GetIP());
    EXPECT_TRUE(Until([&] { return !::IsWindowVisible(native); }));
    EXPECT_EQ(native, ip_->GetNativeWindow());  // hidden, not closed
}

TEST_F(PickersTest, TheSelfDrawnAddressTakesDigitsArrowsAndTheWheel)
{
    EXPECT_STREQ("0.0.0.0", ipx_->GetText());
    const RECT rc = ipx_->GetPos();
    const int quarter = (rc.right - rc.left) / 4;
    // A click in the first quarter, then 1, 9, 2: 192 and on to the second.
    ASSERT_TRUE(ClickAt(rc.left + quarter / 2, (rc.top + rc.bottom) / 2));
    ASSERT_TRUE(Until([&] { return ipx_->GetActiveSection() == 1 && ipx_->IsFocused(); }));
    ASSERT_TRUE(Type("192"));
    ASSERT_TRUE(TextIs(ipx_, "192.0.0.0"));
    EXPECT_EQ(2, ipx_->GetActiveSection());
    // 3, 0, 0 is clamped to 255 and moves on.
    ASSERT_TRUE(Type("300"));
    ASSERT_TRUE(TextIs(ipx_, "192.255.0.0"));
    EXPECT_EQ(3, ipx_->GetActiveSection());
    // Up and Down step the active section; Right and a period move on.
    ASSERT_TRUE(Key("Up"));
    ASSERT_TRUE(TextIs(ipx_, "192.255.1.0"));
    ASSERT_TRUE(Key("Up"));
    ASSERT_TRUE(TextIs(ipx_, "192.255.2.0"));
    ASSERT_TRUE(Key("Down"));
    ASSERT_TRUE(TextIs(ipx_, "192.255.1.0"));
    ASSERT_TRUE(Key("period"));
    ASSERT_TRUE(Until([&] { return ipx_->GetActiveSection() == 4; }));
    // The fourth section keeps taking digits: 0, 0, 1, 5 gives 15.
    ASSERT_TRUE(Type("0015"));
    ASSERT_TRUE(TextIs(ipx_, "192.255.1.15")) << ipx_->GetText().GetData();
    ASSERT_TRUE(LearnerWheel(true));
    ASSERT_TRUE(TextIs(ipx_, "192.255.1.16"));
    ASSERT_TRUE(Key("BackSpace"));
    ASSERT_TRUE(TextIs(ipx_, "192.255.1.0"));
    ASSERT_TRUE(Key("Left"));
    ASSERT_TRUE(Until([&] { return ipx_->GetActiveSection() == 3; }));
    Screenshot("ip_address_ex");
    // Leaving ends the editing; digits typed then change nothing.
    ASSERT_TRUE(LeaveToLabel());
    ASSERT_TRUE(Until([&] { return ipx_->GetActiveSection() == 0; }));
}

TEST_F(PickersTest, TheHotKeyFieldShowsAndKeepsTheCombinationPressed)
{
    ASSERT_TRUE(OpenByClick(hotkey_));
    char className[64] = "";
    ::GetClassNameA(hotkey_->GetNativeWindow(), className, sizeof(className));
    EXPECT_STREQ("HotKeyClass", className);

    ASSERT_TRUE(Key("ctrl+shift+F5"));
    ASSERT_TRUE(Until([&] { return hotkey_->GetHotKey() == MAKEWORD(VK_F5, HOTKEYF_CONTROL | HOTKEYF_SHIFT); }))
        << std::hex << hotkey_->GetHotKey();
    const std::string expected = KeyName(VK_CONTROL) + " + " + KeyName(VK_SHIFT) + " + " + KeyName(VK_F5);
    EXPECT_TRUE(TextIs(hotkey_, expected)) << hotkey_->GetText().GetData() << " vs " << expected;
    EXPECT_GE(Notes("textchanged:hotkey"), 1) << AllNotes();
    Screenshot("hot_key_open");

    // Return only says so; the editor stays.
    ASSERT_TRUE(Key("Return"));
    EXPECT_TRUE(Until([&] { return Notes("return:hotkey") == 1; })) << AllNotes();
    EXPECT_NE(nullptr, hotkey_->GetNativeWindow());

    // Leaving closes the editor; the control keeps and paints the combination.
    ASSERT_TRUE(LeaveToLabel());
    ASSERT_TRUE(Until([&] { return hotkey_->GetNativeWindow() == nullptr; }))
        << hotkey_->GetNativeWindow() << " focus " << ::GetFocus() << " host " << host_->GetHWND();
    WORD vk = 0;
    WORD modifiers = 0;
    hotkey_->GetHotKey(vk, modifiers);
    EXPECT_EQ(VK_F5, vk);
    EXPECT_EQ(HOTKEYF_CONTROL | HOTKEYF_SHIFT, modifiers);
    EXPECT_STREQ(expected.c_str(), hotkey_->GetText());
    Screenshot("hot_key_closed");
}

TEST_F(PickersTest, AModifierAloneIsNoHotKey)
{
    ASSERT_TRUE(OpenByClick(hotkey_));
    ASSERT_TRUE(Key("alt"));
    ASSERT_TRUE(TextIs(hotkey_, "无")) << hotkey_->GetText().GetData();
    WORD vk = 1;
    WORD modifiers = 1;
    hotkey_->GetHotKey(vk, modifiers);
    EXPECT_EQ(0, vk);
    EXPECT_EQ(0, modifiers);
    EXPECT_GE(Notes("textchanged:hotkey"), 1) << AllNotes();
}
