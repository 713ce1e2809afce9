// The step guidance's spoken parts and checks that need no editor: numbers as
// clip sequences, the voice threads' prompts and flags on a recording voice
// device, the tool kinds, and the brush panel's value boxes read from real
// "Edit" windows.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <mutex>
#include <string>
#include <vector>

#include "brush_boxes.h"
#include "globals.h"
#include "guide_stop.h"
#include "message_pump.h"
#include "number_speech.h"
#include "overlay_resource_ids.h"
#include "shortcut/shortcut_key.h"
#include "thread_text.h"
#include "tool_kinds.h"
#include "voice/voice_playback.h"
#include "voice_threads.h"

namespace {

// Every file exists and lasts 30 ms; the commands are recorded (from any thread).
class RecordingDevice : public VoiceDevice {
public:
    void Command(const char* command) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        commands_.push_back(command);
    }
    int LengthMs(const char*) override { return 30; }
    bool FileExists(const char*) override { return true; }
    std::vector<std::string> Commands()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return commands_;
    }
    // The prompt texts opened, in order ("<root>//voice//女声//<text>.wav alias aa").
    std::vector<std::string> Spoken()
    {
        std::vector<std::string> texts;
        for (const std::string& c : Commands()) {
            if (c.rfind("open ", 0) != 0) continue;
            size_t end = c.rfind(".wav\"");
            size_t start = c.rfind("//", end);
            texts.push_back(c.substr(start + 2, end - start - 2));
        }
        return texts;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> commands_;
};

class SpokenGuidance : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = SetVoiceDevice(&device_);
        g_UserDataDir = CString("C:\\vesk");
        g_VoicePack = 0;
        g_VoiceOn = 1;
        g_StepVoiceOn = 1;
        g_GuidedVoiceOn = 1;
        g_bRadio = 0;
        g_DemoMayRun = 1;
        g_NewbieMode = 0;
        g_PromptPauseMs = 0;
        ResetGuideStop();
    }
    void TearDown() override { SetVoiceDevice(previous_); }

    RecordingDevice device_;
    VoiceDevice* previous_ = nullptr;
};

std::vector<std::string> Texts(const std::vector<CString>& clips)
{
    std::vector<std::string> texts;
    for (const CString& c : clips) texts.push_back(c.GetString());
    return texts;
}

using Clips = std::vector<std::string>;

}  // namespace

TEST(NumberSpeech, ValuesAsChineseNumeralClips)
{
    struct Case {
        const char* value;
        Clips clips;
    } cases[] = {
        {"0", {"零"}},
        {"7", {"七"}},
        {"10", {"十"}},
        {"12", {"十", "二"}},
        {"20", {"二", "十"}},
        {"35", {"三", "十", "五"}},
        {"100", {"一", "百"}},
        {"105", {"一", "百", "零", "五"}},
        {"110", {"一", "百", "一", "十"}},
        {"250", {"二", "百", "五", "十"}},
        {"999", {"九", "百", "九", "十", "九"}},
        {"1024", {"一", "零", "二", "四"}},  // longer numbers digit by digit
        {"007", {"零", "零", "七"}},
        {"2.5", {"二", "点", "五"}},
        {"0.25", {"零", "点", "二", "五"}},
        {".5", {"零", "点", "五"}},
        {"-30", {"负", "三", "十"}},
        {"50%", {"百分之", "五", "十"}},
        {"-12.5°", {"负", "十", "二", "点", "五", "度"}},
        {"90°", {"九", "十", "度"}},
        {"", {}},
        {"abc", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.clips, Texts(NumberClips(c.value))) << c.value;
}

TEST_F(SpokenGuidance, GuideNumberTypingSpeaksEachClipInTurn)
{
    GuideNumberTyping("-45°");
    EXPECT_EQ((Clips{"负", "四", "十", "五", "度"}), device_.Spoken());
    // Each clip is opened, played, stopped and closed before the next.
    std::vector<std::string> commands = device_.Commands();
    ASSERT_EQ(20u, commands.size());
    EXPECT_EQ("play aa", commands[1]);
    EXPECT_EQ("close aa", commands[3]);
}

TEST_F(SpokenGuidance, VoiceThreadPlaysTheFileAndReportsThroughItsFlags)
{
    g_StepVoiceOn = 0;  // the thread switches the step's prompts on
    g_GuidedVoiceOn = 0;
    g_VoiceDone = 1;
    g_StopVoice = 1;
    // A path longer than any fixed buffer, handed over as the thread's own copy.
    std::string path = "C:\\Users\\学员\\Documents\\vesk\\voice\\小白模式\\" + std::string(150, 'x') + "\\_vesk12中";
    HANDLE thread = StartThreadWithText(VoiceThread, path.c_str());
    ASSERT_TRUE(thread);
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, 10000));
    DWORD code = 0;
    GetExitCodeThread(thread, &code);
    CloseHandle(thread);
    EXPECT_EQ(1u, code);
    EXPECT_EQ(1, g_VoiceDone.load());
    EXPECT_EQ(0, g_VoiceThreadBusy.load());
    EXPECT_EQ(1, g_StepVoiceOn.load());
    EXPECT_EQ(1, g_GuidedVoiceOn.load());
    std::vector<std::string> commands = device_.Commands();
    ASSERT_GE(commands.size(), 6u);
    EXPECT_EQ("open \"" + path + ".wav\" alias aa", commands[4]) << "the whole path, not a cut copy";
}

TEST_F(SpokenGuidance, LightingVoiceThreadSpeaksTheDialogsPrompts)
{
    EXPECT_EQ(1u, LightingVoiceThread(nullptr));
    EXPECT_EQ((Clips{"参照左侧老师截屏", "调好光源角度与位置", "然后", "设置红框标注参数", "设置完成后点击顶部确定按钮"}),
              device_.Spoken());
}

TEST_F(SpokenGuidance, HoldKeyVoiceRepeatsWhileTheHintShowsAndEndsOnItsStop)
{
    CShortcutKey hint;
    ASSERT_TRUE(hint.Create(IDD_SHORTCUT_KEY));
    hint.ShowWindow(SW_SHOWNOACTIVATE);
    g_ShortcutKeyWnd = &hint;
    g_HoldKeyVoiceStop = 0;
    g_VoiceOn = 0;  // a held-key prompt speaks in a novice lesson with the voice off
    g_NewbieMode = 1;

    HANDLE thread = StartThreadWithText(HoldKeyVoiceThread, "17,32,0");
    ASSERT_TRUE(thread);
    Clips once = {"一直按住", "Ctrl", "加", "空格", "键"};
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return device_.Spoken().size() >= once.size(); }, 10000));
    Clips spoken = device_.Spoken();
    EXPECT_EQ(once, Clips(spoken.begin(), spoken.begin() + once.size()));
    std::vector<std::string> commands = device_.Commands();
    EXPECT_EQ("stop aa", commands[0]) << "the common player is silenced first";
    EXPECT_EQ("close aa", commands[1]);
    for (const std::string& c : commands)
        if (c.rfind("open ", 0) == 0) {
            EXPECT_NE(std::string::npos, c.find("alias bb")) << c;
        }

    g_HoldKeyVoiceStop = 1;
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return WaitForSingleObject(thread, 0) == WAIT_OBJECT_0; }, 5000));
    CloseHandle(thread);
    commands = device_.Commands();
    EXPECT_EQ("close bb", commands.back());

    // A hidden hint ends it too, before it says anything.
    g_HoldKeyVoiceStop = 0;
    hint.ShowWindow(SW_HIDE);
    size_t before = device_.Commands().size();
    thread = StartThreadWithText(HoldKeyVoiceThread, "32,0,0");
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return WaitForSingleObject(thread, 0) == WAIT_OBJECT_0; }, 5000));
    CloseHandle(thread);
    EXPECT_EQ(before + 4, device_.Commands().size()) << "only aa silenced and bb closed";
    g_ShortcutKeyWnd = nullptr;
    hint.DestroyWindow();
}

TEST(ToolKinds, ShapeAndMarqueeTools)
{
    struct Case {
        const char* tool;
        bool shape, marqueeOrShape;
    } cases[] = {
        {"3", true, true},   {"10", false, true}, {"37", false, true}, {"38", false, false},
        {"76", false, false}, {"77", true, true},  {"81", true, true},  {"82", true, false},
        {"60", false, false}, {"", false, false},
    };
    for (const Case& c : cases) {
        g_CurrentToolId = CString(c.tool);
        EXPECT_EQ(c.shape, IsShapeTool()) << c.tool;
        EXPECT_EQ(c.marqueeOrShape, IsMarqueeOrShapeTool()) << c.tool;
    }
}

// The toolbox group map as shipped in part: a tool listed in two groups
// belongs to the first; a section's own tool is the group's first tool.
TEST(ToolKinds, TheGroupMapGivesTheOtherToolsOfTheGroup)
{
    char temp[MAX_PATH], previous[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    GetCurrentDirectoryA(MAX_PATH, previous);
    std::string folder = std::string(temp) + "tool_groups_test";
    CreateDirectoryA(folder.c_str(), nullptr);
    CreateDirectoryA((folder + "\\findpic").c_str(), nullptr);
    SetCurrentDirectoryA(folder.c_str());
    FILE* map = fopen(kToolGroupMapPath, "wb");
    ASSERT_TRUE(map != nullptr);
    fputs("shipped with the toolbox pictures\r\n[3]\r\n1=77,78,79,80,81\r\n[7]\r\n1=55,56,57\r\n"
          "[10]\r\n1=37,38,39\r\n[12]\r\n1=42\r\n[15]\r\n1=55,56,57\r\n[16]\r\n1=\r\n",
          map);
    fclose(map);
    struct Case { int tool; std::vector<std::string> mates; } cases[] = {
        {37, {"10", "38", "39"}},         // hidden under the group's first tool
        {10, {"37", "38", "39"}},         // the first tool hidden under another
        {81, {"3", "77", "78", "79", "80"}},
        {42, {"12"}},
        {56, {"7", "55", "57"}},          // the first group that lists it
        {15, {"55", "56", "57"}},
        {16, {}},                         // a section listing nothing
        {60, {}},                         // in no group
    };
    for (const Case& c : cases) {
        std::vector<std::string> mates;
        for (const CString& m : ToolGroupMates(c.tool)) mates.push_back(m.GetString());
        EXPECT_EQ(c.mates, mates) << c.tool;
    }
    SetCurrentDirectoryA(previous);
}

// The map as the program ships it, beside the test program: the five names
// of a picture click's group search, by the number's section below 23 and
// by the first section listing the number from 23 on.
TEST(ToolKinds, APictureClicksGroupIsReadFromTheShippedMap)
{
    char module[MAX_PATH], previous[MAX_PATH];
    GetModuleFileNameA(nullptr, module, MAX_PATH);
    *strrchr(module, '\\') = 0;
    GetCurrentDirectoryA(MAX_PATH, previous);
    ASSERT_TRUE(SetCurrentDirectoryA(module));
    ASSERT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(kToolGroupMapPath)) << "the map is shipped beside the programs";
    struct Case { int n; std::vector<std::string> names; } cases[] = {
        {14, {"46", "47", "48", "49", "50"}},
        {10, {"37", "38", "39", "", ""}},
        {9, {"", "", "", "", ""}},     // a number without a section
        {37, {"37", "38", "39", "", ""}},
        {55, {"55", "56", "57", "", ""}},  // listed by [7] and [15]: the first
        {60, {"82", "", "", "", ""}},  // listed nowhere: the last section read
        {82, {"82", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        for (const CString& name : ToolGroupPictureNames(c.n)) names.push_back(name.GetString());
        EXPECT_EQ(c.names, names) << c.n;
    }
    SetCurrentDirectoryA(previous);
}

TEST(BrushBoxes, SettingBands)
{
    struct Case {
        const char* setting;
        int top;
        int inBand;
    } cases[] = {
        {"大小", 1, 1},   {"大小", 0, 0},   {"大小", 29, 1},  {"大小", 30, 0},  {"硬度", 60, 1},
        {"硬度", 50, 0},  {"间距", 115, 1}, {"角度", 160, 1}, {"角度", 170, 0}, {"圆度", 200, 1},
        {"圆度", 220, 0}, {"不透明度", 10, 0},
    };
    for (const Case& c : cases) {
        RECT box = {0, c.top, 40, c.top + 20};
        EXPECT_EQ(c.inBand, IsBrushSettingBox(c.setting, box)) << c.setting << " " << c.top;
    }
}

// A brush panel of real "Edit" boxes at the settings' heights.
class BrushPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel_ = CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "brush", WS_POPUP, 200, 150, 300, 260, nullptr, nullptr,
                                 nullptr, nullptr);
        ASSERT_TRUE(panel_);
        size_ = Box(10, "30");     // 大小
        hardness_ = Box(60, "48");  // 硬度
        RECT rect;
        GetWindowRect(panel_, &rect);
        g_BrushPanelRect = CRect(rect);
        ResetBrushBoxCheck();
        g_CurrentToolId = CString("7");
        g_KeepTipOnClick = 1;
    }
    void TearDown() override { DestroyWindow(panel_); }
    HWND Box(int top, const char* text)
    {
        return CreateWindowExA(0, "Edit", text, WS_CHILD | WS_VISIBLE, 80, top, 60, 20, panel_, nullptr, nullptr,
                               nullptr);
    }
    void Check(const char* record) { EnumChildWindows(panel_, CheckBrushValueBoxes, (LPARAM)record); }

    HWND panel_ = nullptr, size_ = nullptr, hardness_ = nullptr;
};

TEST_F(BrushPanel, OnePairCompletesAtItsFirstMatch)
{
    Check("BOX_NAME_VALUE,大小|50");
    EXPECT_EQ(0, g_BoxAllMatched.load()) << "30 is not near 50";
    Check("BOX_NAME_VALUE,大小|33");
    EXPECT_EQ(1, g_BoxAllMatched.load()) << "within 5";
    EXPECT_EQ(0, g_KeepTipOnClick.load());
}

TEST_F(BrushPanel, SeveralPairsCountEachOnceUntilAllMatched)
{
    Check("BOX_NAME_VALUE,大小|30,硬度|80");
    EXPECT_EQ(1, g_BoxMatchCount.load());
    EXPECT_EQ(1, g_BoxPairMatched[0].load());
    Check("BOX_NAME_VALUE,大小|30,硬度|80");
    EXPECT_EQ(1, g_BoxMatchCount.load()) << "a pair counts once";
    EXPECT_EQ(0, g_BoxAllMatched.load());
    SetWindowTextA(hardness_, "78");
    Check("BOX_NAME_VALUE,大小|30,硬度|80");
    EXPECT_EQ(1, g_BoxAllMatched.load());
    EXPECT_EQ(0, g_BoxMatchCount.load()) << "the count starts again";
}

TEST_F(BrushPanel, TheHardRoundBrushWantsExactValues)
{
    g_CurrentToolId = CString("55");
    Check("BOX_NAME_VALUE,大小|32");
    EXPECT_EQ(0, g_BoxAllMatched.load());
    Check("BOX_NAME_VALUE,大小|30");
    EXPECT_EQ(1, g_BoxAllMatched.load());
}
