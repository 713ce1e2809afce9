// The plug-in wrappers: what they pass to the plug-in, and what they give back
// when the plug-in is missing or a call fails.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "imagematch_dispids.h"
#include "image_plugin.h"
#include "log_file.h"
#include "plugin_call.h"
#include "plugin_wrappers.h"
#include "recording_plugin.h"

namespace {

// Returns the whole log as raw bytes, or an empty string when the file can't be opened. Callers
// take its size before the calls they test and cut that many bytes off a later read, so entries
// from earlier tests don't count. Binary mode keeps the bytes unaltered for that cut.
std::string ReadLog()
{
    std::ifstream in(g_LogFile.Path().GetString(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Steps on by one character after a hit, so overlapping hits count too: "aa" is found twice in
// "aaa". It matches plain substrings, so "FindPic" would also be counted inside "FindPicEx".
int Count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A position left over from an earlier search. 1234 differs from the -1 expected after a failure,
// so a wrapper that leaves its out arguments alone is caught.
VARIANT Stale()
{
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = 1234;
    return v;
}

class PluginWrappers : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The global is shared by the whole program, so it is put back after each test; null
        // stands for a plug-in that could not be created.
        saved_ = g_ImagePlugin;
        g_ImagePlugin = nullptr;
        // Failures are logged once per method, and several tests here fail the same methods.
        // Without the reset, the logging tests would depend on which tests ran before them.
        ResetPluginFailureLog();
    }
    // Runs after the test body, when a RecordingPlugin declared there is already destroyed; the
    // restore keeps the global from pointing at it.
    void TearDown() override { g_ImagePlugin = saved_; }
    IImageMatch* saved_ = nullptr;
};

// One wrapper call with the value it must return when there is no plug-in; the name tells which
// row failed.
struct Fallback {
    const char* name;
    std::function<long()> call;
    long expected;
};

TEST_F(PluginWrappers, MissingPluginGivesNotFoundAndClearsOutPositions)
{
    VARIANT x = Stale(), y = Stale();
    // The fallback depends on the method: the picture and text searches give -1, while FindColor,
    // GetCursorPos and GetClientSize give 0. The positions become -1 in both cases. The lambdas
    // hold x and y by reference, so they see the values refilled in the loop.
    const Fallback rows[] = {
        {"FindPic", [&] { return FindPic(0, 0, 100, 100, "a.bmp", "000000", 1.0, 0, &x, &y); }, -1},
        {"FindStr", [&] { return FindStr(0, 0, 100, 100, "图层", "c5c5c5-505050", 1.0, &x, &y); }, -1},
        {"FindStrFast", [&] { return FindStrFast(0, 0, 100, 100, "图层", "c5c5c5-505050", 1.0, &x, &y); }, -1},
        {"FindColor", [&] { return FindColor(0, 0, 100, 100, "ffffff", 1.0, 0, &x, &y); }, 0},
        {"GetCursorPos", [&] { return GetCursorPos(&x, &y); }, 0},
        {"GetClientSize", [&] { return GetClientSize(GetDesktopWindow(), &x, &y); }, 0},
    };
    for (const Fallback& row : rows) {
        // Refilled for each row, since the row before left -1 in both and would hide a wrapper
        // that writes nothing.
        x = Stale();
        y = Stale();
        EXPECT_EQ(row.expected, row.call()) << row.name;
        EXPECT_EQ(VT_I4, x.vt) << row.name;
        EXPECT_EQ(-1, PluginCoord(x)) << row.name;
        EXPECT_EQ(-1, PluginCoord(y)) << row.name;
    }
}

TEST_F(PluginWrappers, MissingPluginGivesZeroAndEmptyText)
{
    const Fallback rows[] = {
        {"KeyPress", [] { return KeyPress(13); }, 0},
        {"KeyDown", [] { return KeyDown(17); }, 0},
        {"KeyUp", [] { return KeyUp(17); }, 0},
        {"LeftClick", [] { return LeftClick(); }, 0},
        {"LeftDown", [] { return LeftDown(); }, 0},
        {"LeftUp", [] { return LeftUp(); }, 0},
        {"RightDown", [] { return RightDown(); }, 0},
        {"WheelUp", [] { return WheelUp(); }, 0},
        {"WheelDown", [] { return WheelDown(); }, 0},
        {"MoveR", [] { return MoveR(5, 5); }, 0},
        {"SendString", [] { return SendString(GetDesktopWindow(), "abc"); }, 0},
        {"SendString2", [] { return SendString2(GetDesktopWindow(), "abc"); }, 0},
        {"GetWindowState", [] { return GetWindowState(GetDesktopWindow(), 2); }, 0},
        {"SetDict", [] { return SetDict(0, "st.txt"); }, 0},
        {"UseDict", [] { return UseDict(1); }, 0},
        {"SetShowErrorMsg", [] { return SetShowErrorMsg(0); }, 0},
        {"SetPath", [] { return SetPath("."); }, 0},
    };
    for (const Fallback& row : rows) EXPECT_EQ(row.expected, row.call()) << row.name;
    // Text wrappers must give an empty string and not a null pointer, which EXPECT_STREQ treats as
    // different.
    EXPECT_STREQ("", FindPicEx(0, 0, 10, 10, "a.bmp", "000000", 1.0, 0));
    EXPECT_STREQ("", Ocr(0, 0, 10, 10, "c5c5c5-505050", 1.0));
    EXPECT_STREQ("", GetColor(1, 1));
    EXPECT_STREQ("", GetCursorShape());
}

TEST_F(PluginWrappers, FailureIsLoggedOncePerMethod)
{
    VARIANT x, y;
    std::string before = ReadLog();
    for (int i = 0; i < 5; ++i) FindPic(0, 0, 10, 10, "a.bmp", "000000", 1.0, 0, &x, &y);
    // A second failing method gets an entry of its own: the limit is per method, not one for the
    // whole plug-in.
    for (int i = 0; i < 3; ++i) KeyPress(13);
    std::string after = ReadLog().substr(before.size());
    EXPECT_EQ(1, Count(after, "FindPic"));
    EXPECT_EQ(1, Count(after, "KeyPress"));
}

TEST_F(PluginWrappers, APluginFailureIsLoggedWithItsReason)
{
    RecordingPlugin plugin;
    // The recorder hands over its failure text only with this status, as the description in
    // EXCEPINFO, which is where the logged reason has to come from.
    plugin.status = DISP_E_EXCEPTION;
    plugin.failure = L"FindPic 调用失败：无法读取屏幕";
    g_ImagePlugin = &plugin;
    VARIANT x, y;
    std::string before = ReadLog();
    EXPECT_EQ(-1, FindPic(0, 0, 10, 10, "a.bmp", "000000", 1.0, 0, &x, &y));
    EXPECT_EQ(1, Count(ReadLog().substr(before.size()), "无法读取屏幕"));
}

TEST_F(PluginWrappers, FindPicPassesArgumentsInOrderWithWideTexts)
{
    RecordingPlugin plugin;
    plugin.resultLong = 1;
    plugin.outValue = 0x0001FFFE;  // the plug-in's 32-bit value; callers use the low 16 bits, signed
    g_ImagePlugin = &plugin;
    VARIANT x, y;
    EXPECT_EQ(1, FindPic(10, 20, 300, 400, "./findpic/图层.bmp | ./findpic/x_0.bmp", "303030", 0.9, 0, &x, &y));
    ASSERT_EQ(DISPID_IMAGEMATCH_FINDPIC, plugin.lastId);
    // Eight inputs and two out positions. Being an ASSERT, it ends the test before the indexing
    // below could run past the end.
    ASSERT_EQ(10u, plugin.args.size());
    EXPECT_EQ(10, plugin.args[0].i4);
    EXPECT_EQ(20, plugin.args[1].i4);
    EXPECT_EQ(300, plugin.args[2].i4);
    EXPECT_EQ(400, plugin.args[3].i4);
    EXPECT_EQ(VT_BSTR, plugin.args[4].vt);
    // The escapes spell the same two characters as the narrow path above, so this checks the
    // conversion to wide text.
    EXPECT_EQ(std::wstring(L"./findpic/\u56fe\u5c42.bmp | ./findpic/x_0.bmp"), plugin.args[4].text);
    EXPECT_EQ(std::wstring(L"303030"), plugin.args[5].text);
    EXPECT_EQ(VT_R8, plugin.args[6].vt);
    EXPECT_DOUBLE_EQ(0.9, plugin.args[6].r8);
    EXPECT_EQ(VT_I4, plugin.args[7].vt);
    // The caller's own variants are passed by reference, not copies, so the plug-in's answer lands
    // directly in x and y.
    EXPECT_EQ(&x, plugin.args[8].ref);
    EXPECT_EQ(&y, plugin.args[9].ref);
    // The low 16 bits of 0x0001FFFE are 0xFFFE, which is -2 as a signed 16-bit value; the upper
    // 0001 is dropped.
    EXPECT_EQ(-2, PluginCoord(x));
}

TEST_F(PluginWrappers, EachWrapperCallsItsDispatchIdentifier)
{
    RecordingPlugin plugin;
    g_ImagePlugin = &plugin;
    VARIANT x, y;
    // The argument count includes the out positions: FindStr has seven inputs and two positions,
    // so 9. Return values are ignored here, as the recorder answers 0 even to the text wrappers.
    struct Row { std::function<void()> call; DISPID id; size_t args; } rows[] = {
        {[&] { FindPicEx(0, 0, 1, 1, "a", "000000", 1.0, 0); }, DISPID_IMAGEMATCH_FINDPICEX, 8},
        {[&] { FindStr(0, 0, 1, 1, "a", "c", 1.0, &x, &y); }, DISPID_IMAGEMATCH_FINDSTR, 9},
        {[&] { FindStrFast(0, 0, 1, 1, "a", "c", 1.0, &x, &y); }, DISPID_IMAGEMATCH_FINDSTRFAST, 9},
        {[&] { Ocr(0, 0, 1, 1, "c", 1.0); }, DISPID_IMAGEMATCH_OCR, 6},
        {[&] { FindColor(0, 0, 1, 1, "c", 1.0, 0, &x, &y); }, DISPID_IMAGEMATCH_FINDCOLOR, 9},
        {[&] { GetColor(3, 4); }, DISPID_IMAGEMATCH_GETCOLOR, 2},
        {[&] { GetCursorPos(&x, &y); }, DISPID_IMAGEMATCH_GETCURSORPOS, 2},
        {[&] { GetCursorShape(); }, DISPID_IMAGEMATCH_GETCURSORSHAPE, 0},
        {[&] { KeyPress(1); }, DISPID_IMAGEMATCH_KEYPRESS, 1},
        {[&] { KeyDown(1); }, DISPID_IMAGEMATCH_KEYDOWN, 1},
        {[&] { KeyUp(1); }, DISPID_IMAGEMATCH_KEYUP, 1},
        {[&] { LeftClick(); }, DISPID_IMAGEMATCH_LEFTCLICK, 0},
        {[&] { LeftDown(); }, DISPID_IMAGEMATCH_LEFTDOWN, 0},
        {[&] { LeftUp(); }, DISPID_IMAGEMATCH_LEFTUP, 0},
        {[&] { RightDown(); }, DISPID_IMAGEMATCH_RIGHTDOWN, 0},
        {[&] { WheelUp(); }, DISPID_IMAGEMATCH_WHEELUP, 0},
        {[&] { WheelDown(); }, DISPID_IMAGEMATCH_WHEELDOWN, 0},
        {[&] { MoveR(1, 2); }, DISPID_IMAGEMATCH_MOVER, 2},
        {[&] { SendString(GetDesktopWindow(), "a"); }, DISPID_IMAGEMATCH_SENDSTRING, 2},
        {[&] { SendString2(GetDesktopWindow(), "a"); }, DISPID_IMAGEMATCH_SENDSTRING2, 2},
        {[&] { GetWindowState(GetDesktopWindow(), 2); }, DISPID_IMAGEMATCH_GETWINDOWSTATE, 2},
        {[&] { GetClientSize(GetDesktopWindow(), &x, &y); }, DISPID_IMAGEMATCH_GETCLIENTSIZE, 3},
        {[&] { SetDict(0, "st.txt"); }, DISPID_IMAGEMATCH_SETDICT, 2},
        {[&] { UseDict(1); }, DISPID_IMAGEMATCH_USEDICT, 1},
        {[&] { SetShowErrorMsg(0); }, DISPID_IMAGEMATCH_SETSHOWERRORMSG, 1},
        {[&] { SetPath("."); }, DISPID_IMAGEMATCH_SETPATH, 1},
    };
    for (const Row& row : rows) {
        row.call();
        // Checked straight after each call because the recorder keeps only the last one. A wrapper
        // that never reached Invoke would leave the previous row's identifier here.
        EXPECT_EQ(row.id, plugin.lastId);
        EXPECT_EQ(row.args, plugin.args.size()) << "dispid " << row.id;
    }
}

TEST_F(PluginWrappers, TextResultsComeBackInTheAnsiCodePage)
{
    // The expected narrow text below is compared byte by byte, so it can only match under this
    // code page. There the four wide characters become six bytes, two for each Chinese character.
    ASSERT_EQ(936u, GetACP()) << "tests run with LC_ALL=zh_CN.UTF-8";
    RecordingPlugin plugin;
    plugin.textResult = true;
    plugin.resultText = L"\u56fe\u5c42 2";  // 图层 2
    g_ImagePlugin = &plugin;
    EXPECT_STREQ("图层 2", Ocr(0, 0, 100, 20, "c5c5c5-505050", 1.0));
    plugin.resultText = L"0,10,20|1,30,40";
    EXPECT_STREQ("0,10,20|1,30,40", FindPicEx(0, 0, 100, 100, "a.bmp|b.bmp", "000000", 1.0, 0));
}

TEST_F(PluginWrappers, FailedDispatchCallGivesNotFoundInsteadOfRaising)
{
    RecordingPlugin plugin;
    plugin.status = DISP_E_EXCEPTION;
    // Must never show up: on a failed status the recorder returns before it writes the
    // by-reference arguments, so the -1 in x and y has to come from the wrapper.
    plugin.outValue = 77;
    g_ImagePlugin = &plugin;
    VARIANT x = Stale(), y = Stale();
    EXPECT_EQ(-1, FindPic(0, 0, 10, 10, "a.bmp", "000000", 1.0, 0, &x, &y));
    EXPECT_EQ(-1, PluginCoord(x));
    EXPECT_EQ(-1, PluginCoord(y));
    EXPECT_EQ(-1, FindStrFast(0, 0, 10, 10, "a", "c5c5c5-505050", 1.0, &x, &y));
    EXPECT_STREQ("", Ocr(0, 0, 10, 10, "c5c5c5-505050", 1.0));
    EXPECT_EQ(0, KeyPress(13));
}

// Reports through its exit code: 1 as soon as a FindPic gives anything but -1, otherwise 0. The
// variants are local, so the threads share only what the wrappers themselves share. Ocr is called
// for its text path; its result is not checked.
DWORD WINAPI PollWithoutPlugin(void*)
{
    VARIANT x, y;
    for (int i = 0; i < 200; ++i) {
        if (FindPic(0, 0, 10, 10, "a.bmp", "000000", 1.0, 0, &x, &y) != -1) return 1;
        Ocr(0, 0, 10, 10, "c5c5c5-505050", 1.0);
    }
    return 0;
}

TEST_F(PluginWrappers, MissingPluginCallsFromManyThreadsDoNotCrash)
{
    HANDLE threads[4];
    // Four threads with 200 rounds each make 800 FindPic calls against the null plug-in, with the
    // first failures competing to be logged.
    for (HANDLE& t : threads) t = CreateThread(nullptr, 0, PollWithoutPlugin, nullptr, 0, nullptr);
    for (HANDLE t : threads) {
        ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(t, 10000));
        // Starts as a failure, so an exit code that can't be read does not pass as 0.
        DWORD code = 1;
        GetExitCodeThread(t, &code);
        EXPECT_EQ(0u, code);
        CloseHandle(t);
    }
}

}  // namespace
