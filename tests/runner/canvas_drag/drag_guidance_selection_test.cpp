// The canvas drag's guidance of the selection tools (anchors, free
// transform, move, marquees, lassos, quick selection, magic wand) and of the
// crop, eyedropper, healing, patch and red-eye tools, over the stand-in
// editor with the options bar's buttons painted from template pictures, the
// content-aware move's mode word painted as text, the real step bubble and a
// recorder of the spoken prompts. Each case runs on a thread of its own, as
// on the runner's thread, in guided mode:
//  - what it reads from the screen (the subtract and straighten buttons,
//    the mode field) and from the step before (the selection mode) and the
//    patch option: the bubble shown beside Photoshop's edge with its text,
//    title and recorded point, and the phrases spoken;
//  - a switch to demonstration while it runs, hints off, the step's prompts
//    off;
//  - tool ids outside a family, empty, long and trail-byte texts;
//  - the benchmark of the cases' own cost beyond their pauses.
// No case changes the step index.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>

#include <algorithm>
#include <string>
#include <vector>

#include "canvas_drag/canvas_drag_guidance.h"
#include "idioms/step_idioms.h"
#include "options_bar/option_bar_click.h"
#include "picture_click_scene.h"
#include "prompt_recorder.h"
#include "screen_capture.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

const int kPicW = 20, kPicH = 16;
POINT SubtractButtonAt() { return {400, 40}; }    // 快速选择工具\从选区减去
POINT StraightenButtonAt() { return {440, 40}; }  // 裁剪工具\0_0
// Inside the fixed rectangle (217, 33)-(275, 59) the content-aware move reads.
POINT ModeWordAt() { return {225, 38}; }

// The drag's start as recorded, and the canvas origin.
const int kStartX = 200, kStartY = 150, kOriginX = 100, kOriginY = 120;
const int kStepIndex = 2;

using Spoken = std::vector<std::string>;

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Join(const Spoken& s)
{
    std::string text;
    for (const std::string& p : s) text += (text.empty() ? "" : " / ") + p;
    return text;
}

CanvasDragStep DragStep(int tool, const char* label = "", bool continuing = false)
{
    CanvasDragStep s;
    s.number = kStepIndex + 1;
    s.toolId = tool;
    s.fields[1] = "DRAW_MOVE";
    s.fields[2].Format("%d", tool);
    s.fields[3].Format("%d|1", kStartX);
    s.fields[4].Format("%d", kStartY);
    s.fields[7] = label;
    s.x1 = kStartX;
    s.y1 = kStartY;
    s.x2 = kStartX + 200;
    s.y2 = kStartY + 150;
    s.recordedScale = 1;
    s.label = label;
    s.previousAction = "DRAW_MOVE";
    s.previousTool = "15";
    s.continueDrawing = continuing;
    return s;
}

}  // namespace

class DragGuidance : public PictureClickScene {
protected:
    static void SetUpTestSuite()
    {
        PictureClickScene::SetUpTestSuite();
        CreateDirectoryA("findpic\\快速选择工具", nullptr);
        CreateDirectoryA("findpic\\裁剪工具", nullptr);
        WriteTemplateBmp("findpic\\快速选择工具\\从选区减去.bmp", kPicW, kPicH, 520);
        WriteTemplateBmp("findpic\\裁剪工具\\0_0.bmp", kPicW, kPicH, 521);
    }
    void SetUp() override
    {
        PictureClickScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(UseDictionary("移动扩展")) << "no dictionary: imagematch_dictgen or the font is missing";
        g_UserDataDir = folder_.c_str();
        g_VoiceOn = 1;
        g_GuidedVoiceOn = 1;
        g_VoicePack = 0;
        previousVoice_ = SetVoiceDevice(&voice_);
        g_standard_x = kOriginX;
        g_standard_y = kOriginY;
        g_PatchToolMode = 1;
        runner_.step_index = kStepIndex;
        g_CurrentStep = kStepIndex;
    }
    void TearDown() override
    {
        PictureClickScene::TearDown();
        if (previousVoice_) SetVoiceDevice(previousVoice_);
        g_VoiceOn = 0;
        g_standard_x = 0;
        g_standard_y = 0;
        g_PatchToolMode = 1;
        g_HintsEnabled = 1;
        g_StepVoiceOn = 1;
    }

    // The options bar with the subtract and straighten buttons selected and
    // the mode field's word, or none of them.
    bool StartOptionsBar(const char* name, bool buttons, const char* modeWord)
    {
        std::string scenario = MainSection();
        if (buttons)
            scenario += Pictures({Picture(0, "快速选择工具\\从选区减去", SubtractButtonAt()),
                                  Picture(1, "裁剪工具\\0_0", StraightenButtonAt())});
        if (modeWord)
            scenario += "[texts]\ncount=1\n0=" + Text(ModeWordAt()) + ",c5c5c5,16,WenQuanYi Micro Hei," + modeWord + "\n";
        return StartEditor(name, scenario);
    }

    // Runs a family's guidance on a thread of its own (its pauses metered
    // when `metered`), the bubble hidden, the bubble's record deleted and the
    // recorder cleared first; its answer. The step index stays.
    bool Guide(CanvasDragGuidance guide, CanvasDragStep& step, bool metered = false)
    {
        if (HWND bubble = FindStepBubble()) ShowWindow(bubble, SW_HIDE);
        DeleteFileA(kTipRectIniPath);
        voice_.Clear();
        call_.guide = guide;
        call_.step = &step;
        call_.result = false;
        call_.done = false;
        HANDLE t = CreateThread(nullptr, 0, &DragGuidance::GuideThread, this, CREATE_SUSPENDED, nullptr);
        if (metered) sleep_meter::s_Thread = GetThreadId(t);
        ResumeThread(t);
        EXPECT_TRUE(PumpClassLibraryUntil([&] { return call_.done.load(); }, 30000)) << "the guidance did not return";
        WaitForSingleObject(t, 5000);
        CloseHandle(t);
        EXPECT_EQ(kStepIndex, runner_.step_index) << "a guidance never moves the step";
        EXPECT_EQ(kStepIndex, g_CurrentStep.load());
        return call_.result;
    }

    bool TipWritten() { return GetFileAttributesA(kTipRectIniPath) != INVALID_FILE_ATTRIBUTES; }
    std::string Tip() { return ReadTipRectIni().str.GetString(); }
    // The bubble up at its place beside Photoshop's right edge, its record
    // holding the text, the title and the drag's start on the screen.
    void ExpectBubble(const std::string& text, const std::string& title)
    {
        const CRect photoshop = g_PhotoshopRect;
        const CPoint place(photoshop.right - 622, g_ScreenHeight / 2);
        auto placed = [&] {
            CRect r;
            return BubbleShown() && GetWindowRect(FindStepBubble(), &r) && r.TopLeft() == place;
        };
        EXPECT_TRUE(PumpClassLibraryUntil(placed, 10000)) << "no bubble at " << place.x << "," << place.y;
        const TipRecord tip = ReadTipRectIni();
        EXPECT_EQ(Trimmed(text), tip.str.GetString());  // the record's reader drops the blanks around
        EXPECT_EQ(title, tip.title.GetString());
        EXPECT_EQ(kStartX + kOriginX, tip.x);
        EXPECT_EQ(kStartY + kOriginY, tip.y);
    }
    void ExpectSpoken(const Spoken& phrases) { EXPECT_EQ(Join(phrases), Join(voice_.Spoken())); }

    // Guides the step and expects its bubble and phrases.
    void ExpectGuidance(CanvasDragGuidance guide, CanvasDragStep step, const std::string& text,
                        const std::string& title, const Spoken& phrases)
    {
        ASSERT_TRUE(Guide(guide, step));
        EXPECT_EQ(text, step.bubbleText.GetString());
        EXPECT_EQ(title, step.bubbleTitle.GetString());
        ExpectBubble(text, title);
        ExpectSpoken(phrases);
    }

    struct Call {
        CanvasDragGuidance guide = nullptr;
        CanvasDragStep* step = nullptr;
        bool result = false;
        std::atomic<bool> done{false};
    };
    Call call_;
    SpokenPromptRecorder voice_;
    VoiceDevice* previousVoice_ = nullptr;

private:
    static DWORD WINAPI GuideThread(LPVOID self)
    {
        auto* scene = static_cast<DragGuidance*>(self);
        CoInitialize(nullptr);
        scene->call_.result = scene->call_.guide(scene->runner_, *scene->call_.step);
        CoUninitialize();
        scene->call_.done = true;
        return 0;
    }
};

// ---- What the cases read -------------------------------------------------------------

TEST_F(DragGuidance, QuickSelectionFollowsTheSubtractButtonOnTheScreen)
{
    ASSERT_TRUE(StartOptionsBar("drag_guidance_quick", true, nullptr));
    ExpectGuidance(GuideTransformAndSelectionDrag, DragStep(12), "参照老师缩略图，继续拖动鼠标，从原有选区减去新选区", "",
                   {"参照右侧的缩略图", "继续拖动鼠标", "从原有选区减去新选区"});
    PumpClassLibraryFor(300);
    SaveScreenshot("drag_guidance_quick_selection", WholeScreen());
    editor_.Stop();
    ASSERT_TRUE(StartOptionsBar("drag_guidance_quick_none", false, nullptr));
    ExpectGuidance(GuideTransformAndSelectionDrag, DragStep(12),
                   "参照老师缩略图，在画布相应位置，按住鼠标拖动，选取相似颜色", "",
                   {"参照右侧的缩略图", "在画布相应位置", "按住鼠标拖动", "选取相似颜色"});
}

// The marquees and lassos name the selection mode the options-bar click of
// the step before chose, as the drag handler reads that record.
TEST_F(DragGuidance, MarqueesAndLassosNameTheModeTheStepBeforeChose)
{
    ASSERT_TRUE(StartOptionsBar("drag_guidance_modes", false, nullptr));
    WriteLesson({"M,M_TOP,.\\findpic2\\矩形选框工具\\2,LB,10,,1", "M,M_TOP,.\\findpic2\\矩形选框工具\\4,LB,10,,1",
                 "M,DRAW_MOVE,10,200|1,150,400,300,", "M,M_TOP,.\\findpic2\\套索工具\\16,LB,11,,1"});
    struct Case {
        int tool;
        int before;  // the record number of the step before
        bool continuing;
        const char* text;
        const char* title;
        Spoken phrases;
    } cases[] = {
        {10, 2, false, "继续绘制选区，与原有选区相减 ", "矩形选区", {"继续绘制选区", "与原有选区相减"}},
        {39, 1, true, "重新绘制新的选区 ", "单列选区", {"重新绘制新的选区"}},
        {41, 2, false, "继续绘制选区，与原有选区相减 ", "磁性套索", {"参照右侧的缩略图", "继续绘制选区", "与原有选区相减"}},
        // A drag before, or a button without a mode of its own (16, not 6).
        {37, 3, false, "参照右侧的缩略图，在画布相应位置，按住鼠标拖动，绘制椭圆选区 ", "椭圆选区",
         {"在画布相应位置", "按住鼠标拖动", "绘制", "椭圆选区"}},
        {11, 4, true, " 继续绘制选区", "套索工具", {"继续", "绘制选区"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tool) + " after record " + std::to_string(c.before));
        CanvasDragStep step = DragStep(c.tool, "", c.continuing);
        step.previousAction = StepField(c.before, 1);
        step.previousTool = StepField(c.before, 2);
        ExpectGuidance(GuideTransformAndSelectionDrag, step, c.text, c.title, c.phrases);
    }
}

TEST_F(DragGuidance, CropStraightenAndContentAwareModeComeFromTheScreen)
{
    ASSERT_TRUE(StartOptionsBar("drag_guidance_repair", true, "移动"));
    ExpectGuidance(GuideCropAndRepairDrag, DragStep(43), "在画布相应位置，按住鼠标拖动，拉直", "",
                   {"参照老师缩略图", "在画布相应位置", "按住鼠标拖动", "拉直"});
    ExpectGuidance(GuideCropAndRepairDrag, DragStep(53, "内容感知移动工具1", true),
                   "参照缩老师略图，按住鼠标拖动绘制选区，定义取样区域", "",
                   {"参照右侧的缩略图", "按住鼠标拖动绘制选区", "定义取样区域"});
    PumpClassLibraryFor(300);
    SaveScreenshot("drag_guidance_content_aware", WholeScreen());
    ExpectGuidance(GuideCropAndRepairDrag, DragStep(53, "移动选区"), "参照缩老师略图，将选区内容移动到目标区域", "",
                   {"参照右侧的缩略图", "将选区内容移动到目标区域"});
    editor_.Stop();
    // Another word in the field (extend) and no straighten button.
    ASSERT_TRUE(StartOptionsBar("drag_guidance_repair_none", false, "扩展"));
    ExpectGuidance(GuideCropAndRepairDrag, DragStep(13),
                   "参照老师缩略图，在画布相应位置，按住鼠标拖动，调节裁剪范围，也可以按ESC键退出", "",
                   {"参照老师缩略图", "在画布相应位置", "按住鼠标拖动", "调节裁剪范围", "也可以", "按", "ESC", "键", "退出"});
    ExpectGuidance(GuideCropAndRepairDrag, DragStep(53), "参照缩略图，将选区内容复制到目标区域", "",
                   {"参照右侧的缩略图", "将选区内容复制到目标区域"});
}

// The patch tool follows the option an options-bar step chose last, for
// every later patch step.
TEST_F(DragGuidance, ThePatchToolFollowsTheOptionChosenLast)
{
    ASSERT_TRUE(StartOptionsBar("drag_guidance_patch", false, nullptr));
    ExpectGuidance(GuideCropAndRepairDrag, DragStep(52, "修补工具"), "参照缩老师略图，按住鼠标拖动绘制选区，定义修补区域", "",
                   {"参照老师缩略图", "按住鼠标拖动绘制选区", "定义修补区域"});
    ExpectGuidance(GuideCropAndRepairDrag, DragStep(52), "拖动选区到与缩略图中红点相对应的区域，让红点区域内容与修补区域内容相融合",
                   "", {"拖动选区到与缩略图中红点相对应的区域", "让红点区域内容与修补区域内容相融合"});
    g_PatchToolMode = PatchToolModeAfter(".\\findpic\\污点修复画笔工具\\21.bmp", g_PatchToolMode);
    for (int run = 0; run < 2; ++run)
        ExpectGuidance(GuideCropAndRepairDrag, DragStep(52), "参照缩略图，拖动选区到目标位置，使取样区域内容与目标位置内容相融合",
                       "", {"参照老师缩略图", "拖动选区到目标位置", "使取样区域内容与目标位置内容相融合"});
}

// ---- The switches ----------------------------------------------------------------------

TEST_F(DragGuidance, ADemonstrationHintsOffAndPromptsOff)
{
    ASSERT_TRUE(StartOptionsBar("drag_guidance_switches", false, nullptr));
    // The learner switched to demonstration while the drag was prepared: the
    // demonstration wording; the polygonal lasso shows no bubble then.
    g_bRadio = 1;
    ExpectGuidance(GuideTransformAndSelectionDrag, DragStep(11), "   在画布相应位置，按住鼠标拖动，绘制选区", "套索工具",
                   {"在画布相应位置", "按住鼠标拖动", "绘制选区"});
    CanvasDragStep polygon = DragStep(40);
    ASSERT_TRUE(Guide(GuideTransformAndSelectionDrag, polygon));
    EXPECT_FALSE(TipWritten()) << "no bubble asked for";
    EXPECT_FALSE(PumpClassLibraryUntil([] { return BubbleShown(); }, 500));
    ExpectSpoken({"在画布相应位置", "依次点击鼠标", "绘制", "多边形", "选区"});
    ExpectGuidance(GuideCropAndRepairDrag, DragStep(54), "点击红眼位置，去除红眼", "", {"点击红眼位置", "去除红眼"});
    g_bRadio = 0;

    // Hints off: no bubble, its record left alone; the phrases are spoken.
    g_HintsEnabled = 0;
    CanvasDragStep eyedropper = DragStep(47);
    ASSERT_TRUE(Guide(GuideCropAndRepairDrag, eyedropper));
    EXPECT_FALSE(TipWritten());
    EXPECT_FALSE(PumpClassLibraryUntil([] { return BubbleShown(); }, 500));
    ExpectSpoken({"参照右侧的缩略图", "在画布相应位置", "点击", "吸取与缩略图中相近的颜色"});
    g_HintsEnabled = 1;

    // The step's prompts silenced (a follow-up drag with the same tool): the
    // record is written, nothing shown or spoken.
    g_StepVoiceOn = 0;
    CanvasDragStep healing = DragStep(51, "", true);
    ASSERT_TRUE(Guide(GuideCropAndRepairDrag, healing));
    EXPECT_EQ("继续涂抹目标位置，使取样点内容与目标位置内容相融合", Tip());
    EXPECT_FALSE(PumpClassLibraryUntil([] { return BubbleShown(); }, 500));
    ExpectSpoken({});
}

// ---- Bad steps -----------------------------------------------------------------------------

TEST_F(DragGuidance, ToolsOfOtherFamiliesAndOddTextsAreHarmless)
{
    ASSERT_TRUE(StartOptionsBar("drag_guidance_bad", false, nullptr));
    for (int tool : {-2, 0, 2, 15, 20, 55, 64, 91, 92, 1000}) {
        SCOPED_TRACE(tool);
        CanvasDragStep step = DragStep(tool);
        EXPECT_FALSE(Guide(GuideTransformAndSelectionDrag, step));
        EXPECT_FALSE(Guide(GuideCropAndRepairDrag, step));
        EXPECT_TRUE(step.bubbleText.IsEmpty());
        EXPECT_FALSE(TipWritten());
        ExpectSpoken({});
    }
    // A step with nothing in it but the tool: the bubble at the canvas origin.
    CanvasDragStep bare;
    bare.toolId = 60;
    ASSERT_TRUE(Guide(GuideTransformAndSelectionDrag, bare));
    EXPECT_EQ("参照老师缩略图，在画布相应位置，拖动鼠标框选对应的内容", Tip());
    EXPECT_EQ(kOriginX, ReadTipRectIni().x);
    EXPECT_EQ(kOriginY, ReadTipRectIni().y);
    // Kilobytes of trail bytes '\' in the label and the step before's button.
    const std::string trail = std::string(4000, '\x5C') + "\x81\x5C";
    CanvasDragStep patch = DragStep(52, (trail + "修补工具").c_str());
    ASSERT_TRUE(Guide(GuideCropAndRepairDrag, patch));
    EXPECT_EQ("参照缩老师略图，按住鼠标拖动绘制选区，定义修补区域", Tip());
    CanvasDragStep marquee = DragStep(38, trail.c_str());
    marquee.previousAction = "M_TOP";
    marquee.previousTool = (".\\findpic2\\" + trail + "\\3").c_str();
    ASSERT_TRUE(Guide(GuideTransformAndSelectionDrag, marquee));
    EXPECT_EQ("参照右侧的缩略图，在画布相应位置，按住鼠标拖动，绘制单行选区", Tip()) << "a button path too long to click chose no mode";
}

// ---- The cost of a case beyond its pauses ----------------------------------------------------

TEST_F(DragGuidance, BenchmarkTheCasesOwnCost)
{
    ASSERT_TRUE(StartOptionsBar("drag_guidance_bench", true, "移动"));
    ASSERT_TRUE(sleep_meter::Meter(true));
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    struct Bench {
        const char* what;
        CanvasDragGuidance guide;
        int tool;
    } benches[] = {
        {"marquee (records only)", GuideTransformAndSelectionDrag, 10},
        {"quick selection (a screen search)", GuideTransformAndSelectionDrag, 12},
        {"crop (a screen search)", GuideCropAndRepairDrag, 13},
        {"content-aware move (text recognition)", GuideCropAndRepairDrag, 53},
    };
    for (const Bench& b : benches) {
        std::vector<double> own;
        for (int run = 0; run < 3; ++run) {
            CanvasDragStep step = DragStep(b.tool);
            sleep_meter::s_Slept = 0;
            LARGE_INTEGER start, end;
            QueryPerformanceCounter(&start);
            ASSERT_TRUE(Guide(b.guide, step, true));
            QueryPerformanceCounter(&end);
            const double ms = 1000.0 / frequency.QuadPart;
            const double wall = (end.QuadPart - start.QuadPart) * ms, slept = sleep_meter::s_Slept * ms;
            printf("[ bench    ] guided %s %d: %.0f ms, %.0f ms of it in pauses and prompts, %.0f ms beyond them\n", b.what,
                   run + 1, wall, slept, wall - slept);
            own.push_back(wall - slept);
        }
        std::sort(own.begin(), own.end());
        printf("[ bench    ] %s median: %.0f ms per case beyond its pauses\n", b.what, own[1]);
    }
    sleep_meter::Meter(false);
}
