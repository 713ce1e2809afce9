// Dialog controls: the enumeration callbacks on the stand-in's dialogs, text
// sent into the edit they find, the step-back keys, the Explorer scroll
// position, and the hook's rule for the lighting-effects picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialog_children.h"
#include "mouse_hook.h"
#include "plugin_wrappers.h"
#include "scene_fixture.h"
#include "step_backward.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

class DialogChildren : public PhotoshopScene {
protected:
    static void SetUpTestSuite()
    {
        PhotoshopScene::SetUpTestSuite();
        s_Editor = new EditorStandin;
        s_Started = s_Editor->Start("dialogs", MainSection() +
                                                   "[windows]\ncount=3\n"
                                                   "0=#32770,置入,100,100,400,320\n"
                                                   "1=#32770,光照效果,600,100,300,200\n"
                                                   "2=PSFloatC,图层,900,500,300,300,535353,hidden\n"
                                                   "[window0]\nbuttons=确定|取消\nedits=1\nlistview=1\n"
                                                   "scrollbars=2\nscrollmax=100\n");
    }
    static void TearDownTestSuite()
    {
        delete s_Editor;
        s_Editor = nullptr;
        PhotoshopScene::TearDownTestSuite();
    }
    void SetUp() override
    {
        PhotoshopScene::SetUp();
        ASSERT_TRUE(s_Started);
        place_ = FindWindowA("#32770", "置入");
        lighting_ = FindWindowA("#32770", "光照效果");
        ASSERT_TRUE(place_ && lighting_);
        g_DialogEditBox = g_DialogListView = g_ExplorerScrollBar = g_ExplorerScrollBarParent = nullptr;
        g_ScrollBarCount = 0;
        s_Editor->ClearLog();
    }

    static std::string ClassOf(HWND wnd)
    {
        char cls[64] = "";
        GetClassNameA(wnd, cls, sizeof(cls));
        return cls;
    }

    HWND place_ = nullptr, lighting_ = nullptr;
    static EditorStandin* s_Editor;
    static bool s_Started;
};

EditorStandin* DialogChildren::s_Editor = nullptr;
bool DialogChildren::s_Started = false;

TEST_F(DialogChildren, EnumerationFindsTheDialogsControls)
{
    EnumChildWindows(place_, FindEditProc, 0);
    EXPECT_EQ("Edit", ClassOf(g_DialogEditBox));
    EXPECT_EQ(200, GetDlgCtrlID(g_DialogEditBox));

    EnumChildWindows(place_, FindListViewProc, 0);
    EXPECT_EQ("SysListView32", ClassOf(g_DialogListView));

    // The first bar sits in the dialog, the second inside a plain child.
    EnumChildWindows(place_, FindSecondScrollBarProc, 0);
    EXPECT_EQ(2, g_ScrollBarCount);
    EXPECT_EQ("ScrollBar", ClassOf(g_ExplorerScrollBar));
    EXPECT_EQ(501, GetDlgCtrlID(g_ExplorerScrollBar));
    EXPECT_EQ(400, GetDlgCtrlID(g_ExplorerScrollBarParent));
}

TEST_F(DialogChildren, EnumerationOfADialogWithoutControlsFindsNothing)
{
    EnumChildWindows(lighting_, FindEditProc, 0);
    EnumChildWindows(lighting_, FindListViewProc, 0);
    EnumChildWindows(lighting_, FindSecondScrollBarProc, 0);
    EXPECT_EQ(nullptr, g_DialogEditBox);
    EXPECT_EQ(nullptr, g_DialogListView);
    EXPECT_EQ(nullptr, g_ExplorerScrollBar);
    EXPECT_EQ(0, g_ScrollBarCount);
}

TEST_F(DialogChildren, TextTypedIntoTheFoundEdit)
{
    SKIP_WITHOUT_PLUGIN();
    EnumChildWindows(place_, FindEditProc, 0);
    ASSERT_NE(nullptr, g_DialogEditBox);
    // The edit receives the text's characters; an ANSI window gets a GBK
    // character as its two bytes, in order.
    const std::string text = "素材\\图1.jpg";
    EXPECT_NE(0, SendString2(g_DialogEditBox, text.c_str()));
    std::vector<std::string> expected, received;
    for (unsigned char c : text) expected.push_back("char " + std::to_string(c) + " Edit");
    PumpUntil([&] {
        received.clear();
        for (const std::string& line : s_Editor->LogLines())
            if (line.compare(0, 5, "char ") == 0) received.push_back(line);
        return received.size() >= expected.size();
    }, 3000);
    EXPECT_EQ(expected, received);

    SetWindowTextA(g_DialogEditBox, "");
    EXPECT_NE(0, SendString(g_DialogEditBox, "ab 12"));
    EXPECT_TRUE(s_Editor->WaitForLog("edit 200 ab 12"));

    EXPECT_EQ(1, GetWindowState(place_, 2));
    EXPECT_EQ(0, GetWindowState(FindWindowA("PSFloatC", nullptr), 2));
    VARIANT w, h;
    EXPECT_NE(0, GetClientSize(g_DialogEditBox, &w, &h));
    RECT r;
    GetClientRect(g_DialogEditBox, &r);
    EXPECT_EQ(r.right, PluginCoord(w));
    EXPECT_EQ(r.bottom, PluginCoord(h));
}

TEST_F(DialogChildren, StepBackwardPressesCtrlAltZOnPhotoshop)
{
    SKIP_WITHOUT_PLUGIN();
    PressStepBackward();
    EXPECT_TRUE(s_Editor->WaitForLog("keyup 18 Photoshop"));
    std::vector<std::string> keys;
    for (const std::string& line : s_Editor->LogLines())
        if (line.compare(0, 3, "key") == 0) keys.push_back(line);
    EXPECT_EQ((std::vector<std::string>{"keydown 17 Photoshop", "keydown 18 Photoshop", "keydown 90 Photoshop",
                                        "keyup 90 Photoshop", "keyup 17 Photoshop", "keyup 18 Photoshop"}),
              keys);
}

TEST_F(DialogChildren, ConfirmButtonClosesTheLightingEffectsPicture)
{
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool is not installed");
    HWND ok = FindWindowExA(place_, nullptr, "Button", "确定");
    ASSERT_NE(nullptr, ok);
    RECT r;
    GetWindowRect(ok, &r);
    std::string at = std::to_string((r.left + r.right) / 2) + " " + std::to_string((r.top + r.bottom) / 2);
    ASSERT_TRUE(InstallMouseHook());

    // With a floating panel in front the picture stays.
    HWND panel = FindWindowA("PSFloatC", nullptr);
    ShowWindow(panel, SW_SHOW);
    SetForegroundWindow(panel);
    PumpFor(200);
    LearnerInput("mousemove " + at + " click 1");
    EXPECT_TRUE(s_Editor->WaitForLog("button 确定 置入"));
    PumpFor(200);
    EXPECT_TRUE(IsWindowVisible(lighting_));
    ShowWindow(panel, SW_HIDE);

    // Otherwise the click on "确定" closes it and brings Photoshop forward.
    s_Editor->ClearLog();
    SetForegroundWindow(place_);
    PumpFor(200);
    LearnerInput("mousemove " + at + " click 1");
    EXPECT_TRUE(s_Editor->WaitForLog("button 确定 置入"));
    EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(lighting_); }, 3000));
    RemoveMouseHook();
    ShowWindow(lighting_, SW_SHOWNOACTIVATE);
}

// ---- Explorer's scroll position for a file ------------------------------------

TEST(OpenDialogScroll, RowsToScrollForAnEntry)
{
    struct Row { int index; bool win7; int rows; } rows[] = {
        {0, true, 0}, {2, true, 0}, {3, true, 1}, {5, true, 2}, {8, true, 3},
        {0, false, 0}, {5, false, 0}, {6, false, 1}, {7, false, 1}, {8, false, 1}, {9, false, 2}, {11, false, 2},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.rows, OpenDialogScrollRows(r.index, r.win7)) << r.index << (r.win7 ? " win7" : "");
}

TEST(OpenDialogScroll, FilesAreOrderedAsExplorerOrdersThem)
{
    CreateDirectoryA("scroll_素材", nullptr);
    for (int i = 1; i <= 12; ++i) {
        std::string name = "scroll_素材\\" + std::to_string(i) + ".jpg";
        CloseHandle(CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    }
    char full[MAX_PATH];
    GetFullPathNameA("scroll_素材\\10.jpg", MAX_PATH, full, nullptr);

    // "10.jpg" is the tenth entry (1, 2, ... 9, 10), not the second as in byte order.
    int position = -5;
    ComputeOpenDialogScroll(full, 0, 120, position);
    int rows = OpenDialogScrollRows(9, IsWindows7());
    EXPECT_EQ(rows * (120 / 4), position);
    EXPECT_GT(position, 0);

    struct Case { const char* file; int min, max; } zero[] = {
        {"scroll_素材\\missing.jpg", 0, 120},  // not in the folder
        {"scroll_素材\\10.jpg", 120, 120},     // nothing to scroll
        {"scroll_素材\\10.jpg", 50, 10},
        {"scroll_素材\\2.jpg", 0, 120},        // in the first rows
        {"no_such_folder\\1.jpg", 0, 120},
    };
    for (const Case& c : zero) {
        GetFullPathNameA(c.file, MAX_PATH, full, nullptr);
        position = -5;
        ComputeOpenDialogScroll(full, c.min, c.max, position);
        EXPECT_EQ(0, position) << c.file;
    }
}

}  // namespace
