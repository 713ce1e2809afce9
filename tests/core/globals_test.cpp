// The values every shared global starts with.
#include <gtest/gtest.h>

#include <string.h>

#include "globals.h"

TEST(GlobalsTest, StartValues)
{
    EXPECT_EQ(g_AppDir, ".");
    EXPECT_EQ(g_DataDir, ".");
    EXPECT_EQ(g_CourseIniSection, "vesk");
    EXPECT_TRUE(g_CourseIniPath.Get().IsEmpty());
    EXPECT_EQ(g_YangshiIniPath, ".//findpic//yangshi.ini");
    EXPECT_EQ(g_AdjustLayerIniPath, ".//findpic//tiaozhengtuceng.ini");
    EXPECT_EQ(g_MainWnd, nullptr);
    EXPECT_EQ(g_DisplayScalePercent, 100.0);

    struct IntCase {
        const char* name;
        int value, expected;
    } ints[] = {
        {"g_CurrentStep", g_CurrentStep, 1},
        {"g_StepCount", g_StepCount, -1},
        {"g_NewbieMode", g_NewbieMode, 1},
        {"g_NoobMode", g_NoobMode, 0},
        {"g_HistoryChoicePending", g_HistoryChoicePending, 1},
        {"g_HintsEnabled", g_HintsEnabled, 1},
        {"g_bRadio", g_bRadio, 0},
        {"g_StopVoice", g_StopVoice, 0},
        {"g_PauseRequest", g_PauseRequest, 0},
        {"g_RedoStepRequest", g_RedoStepRequest, 0},
        {"g_IgnoreLearnerClicks", g_IgnoreLearnerClicks, 0},
        {"g_StepPanelShown", g_StepPanelShown, 0},
        {"g_FinishRequest", g_FinishRequest, 0},
        {"g_CourseUnpacked", g_CourseUnpacked, 0},
        {"G_tuceng_begin_y", G_tuceng_begin_y, 0},
    };
    for (const IntCase& c : ints) EXPECT_EQ(c.value, c.expected) << c.name;

    EXPECT_EQ(g_key_press_name, "");
    EXPECT_TRUE(g_DocumentList.Get().IsEmpty());
    EXPECT_TRUE(g_SelectedLayers.Get().IsEmpty());
    EXPECT_TRUE(g_PicList.Get().IsEmpty());
    EXPECT_TRUE(g_MenuList.Get().IsEmpty());
    EXPECT_NE(g_LayerInfoMutex, nullptr);  // made with the process, so no holder waits on null
}

