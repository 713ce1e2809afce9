// The canvas drag's guidance of the painting tools over the stand-in editor,
// each case run on a thread of its own as the drag handler runs it, guided,
// with the real step bubble and the voice players' commands recorded:
//  - the brush family's once-per-run hints: the first stroke onto a mask
//    explains the mask and advises the '[' and ']' keys, later strokes do
//    neither, also when the first was silenced;
//  - the background eraser's sampling mode and the paint bucket's fill
//    source as the options bar shows them; no sampling mode, no bubble;
//  - the sponge's mode as its options bar reads;
//  - step records the cases refuse or take with odd fields;
//  - the benchmarks of the cases' own cost beyond the voice's pauses.
// No case changes the step index, and every bubble's record is the drag's
// start from the canvas origin.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdlib.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "bubble/line_tip_wnd.h"
#include "canvas_drag/canvas_drag_guidance.h"
#include "canvas_drag/drag_guidance_plans.h"
#include "client_log.h"
#include "picture_click_scene.h"
#include "prompt_recorder.h"
#include "screen_capture.h"
#include "sleep_meter.h"
#include "voice_playback.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;


namespace {

const char kFont[] = "WenQuanYi Micro Hei";
const int kBarY = 30;  // the options bar marker's top, 4 px from the screen's left
const char kDictionaryChars[] = "图案前景路径形状降低饱和";
const char* const kSamplingPictures[] = {"连续取样", "取样一次", "取样背景色板"};

std::string Number(long n) { return std::to_string(n); }

// A word of the options bar painted `offset` px right of the marker.
struct BarWord {
    int offset;
    const char* word;
};
const int kFillSourceOffset = 62;  // read 60 to 110 px right of the marker
const int kSpongeModeOffset = 202; // read 200 to 260 px right

// The drag step as the drag handler prepares it from the record.
CanvasDragStep StepOf(const std::string& record, int number)
{
    CanvasDragStep step;
    step.number = number;
    size_t from = 0;
    for (int i = 0; i < 8 && from <= record.size(); ++i) {
        const size_t comma = std::min(record.find(',', from), record.size());
        step.fields[i] = record.substr(from, comma - from).c_str();
        from = comma + 1;
    }
    step.toolId = atoi(step.fields[2]);
    step.x1 = atoi(step.fields[3]);
    step.y1 = atoi(step.fields[4]);
    step.x2 = atoi(step.fields[5]);
    step.y2 = atoi(step.fields[6]);
    step.label = step.fields[7];
    return step;
}

struct GuidanceRun {
    CanvasDragGuidance guide;
    LessonRunner* runner;
    CanvasDragStep* step;
    bool answer;
};

DWORD WINAPI GuidanceThread(LPVOID param)
{
    auto* run = static_cast<GuidanceRun*>(param);
    CoInitialize(nullptr);
    run->answer = run->guide(*run->runner, *run->step);
    CoUninitialize();
    return 0;
}

}  // namespace

class PaintingToolGuidance : public PictureClickScene {
protected:
    static void SetUpTestSuite()
    {
        PictureClickScene::SetUpTestSuite();
        CreateDirectoryA("findpic\\橡皮擦工具", nullptr);
        WriteTemplateBmp("findpic\\小工具栏左边标识0.bmp", 20, 16, 461);
        unsigned seed = 470;
        for (const char* name : kSamplingPictures)
            WriteTemplateBmp(std::string("findpic\\橡皮擦工具\\") + name + ".bmp", 24, 20, seed++);
    }
    void SetUp() override
    {
        PictureClickScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(UseDictionary(kDictionaryChars)) << "no dictionary: imagematch_dictgen or the font is missing";
        previousVoice_ = SetVoiceDevice(&voice_);
        g_VoiceOn = 1;
        g_VoiceMuted = 0;
        g_NewbieMode = 0;
        g_RedoStepRequest = 0;
        g_standard_x = 100;
        g_standard_y = 120;
        g_PaintOnMask = 0;
        runner_.step_index = 4;
        g_CurrentStep = 4;
    }
    void TearDown() override
    {
        PictureClickScene::TearDown();
        SetVoiceDevice(previousVoice_);
        g_VoiceOn = 0;
        g_standard_x = 0;
        g_standard_y = 0;
        g_PaintOnMask = 0;
        g_MaskHintGiven = 0;
        g_BracketHintPending = 1;
    }

    // The editor with the options bar's marker (or none), words beside it
    // and the background eraser's sampling pictures named.
    bool StartBar(bool marker, const std::vector<BarWord>& words = {},
                  const std::vector<std::string>& sampling = {})
    {
        std::vector<std::string> pictures;
        if (marker) pictures.push_back(Picture(0, "小工具栏左边标识0", {4, kBarY}));
        for (const std::string& name : sampling) {
            const int slot = int(std::find(std::begin(kSamplingPictures), std::end(kSamplingPictures), name) -
                                 std::begin(kSamplingPictures));
            pictures.push_back(Picture((int)pictures.size(), "橡皮擦工具\\" + name, {400 + 40 * slot, kBarY}));
        }
        std::string scenario = MainSection() + Pictures(pictures);
        if (!words.empty()) {
            scenario += "[texts]\ncount=" + Number((long)words.size()) + "\n";
            for (size_t i = 0; i < words.size(); ++i)
                scenario += Number((long)i) + "=" + Number(4 + words[i].offset) + "," + Number(kBarY + 6) +
                            ",c5c5c5,16," + kFont + "," + words[i].word + "\n";
        }
        return StartEditor("drag_guidance", scenario);
    }

    // Runs the case for the record as the drag handler would, on a thread of
    // its own, guided and with prompts on, the bubble hidden and its record
    // removed first; the case's answer.
    bool Guide(CanvasDragGuidance guide, CanvasDragStep& step)
    {
        if (HWND bubble = FindStepBubble()) ShowWindow(bubble, SW_HIDE);
        DeleteFileA(kTipRectIniPath);
        g_GuidedVoiceOn = 1;
        voice_.Take();
        GuidanceRun run = {guide, &runner_, &step, false};
        HANDLE t = CreateThread(nullptr, 0, GuidanceThread, &run, 0, nullptr);
        EXPECT_TRUE(PumpClassLibraryUntil([&] { return WaitForSingleObject(t, 0) == WAIT_OBJECT_0; }, 30000))
            << "the case did not return";
        CloseHandle(t);
        EXPECT_EQ(4, runner_.step_index) << "a guidance never moves the step";
        EXPECT_EQ(4, g_CurrentStep.load());
        EXPECT_TRUE(LayerLockFree());
        return run.answer;
    }

    // The bubble shows the text beside Photoshop's right edge, half the
    // screen down, its record holding the drag's start from the canvas origin.
    ::testing::AssertionResult BubbleSays(const CString& text, const CanvasDragStep& step)
    {
        const CRect ps = g_PhotoshopRect;
        const bool shown = PumpClassLibraryUntil(
            [&] {
                HWND w = FindStepBubble();
                CRect r;
                return w && IsWindowVisible(w) && GetWindowRect(w, &r) && r.left == ps.right - 622 &&
                       r.top == g_ScreenHeight / 2 && CLineTipWnd::Instance()->Text() == text;
            },
            10000);
        const TipRecord tip = ReadTipRectIni();
        CString recorded = text;  // the record file keeps no trailing blank
        recorded.TrimRight();
        if (shown && tip.str == recorded && tip.title.IsEmpty() && tip.type == 2 && tip.x == step.x1 + 100 &&
            tip.y == step.y1 + 120 && step.bubbleText == text && step.bubbleTitle.IsEmpty())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "shown " << shown << " with \""
                                             << CLineTipWnd::Instance()->Text().GetString() << "\", record \""
                                             << tip.str.GetString() << "\" at " << tip.x << "," << tip.y
                                             << " type " << tip.type;
    }
    // The bubble is up and painted: its screenshot with a margin.
    void SaveBubble(const std::string& name)
    {
        PumpClassLibraryFor(300);
        CRect r;
        GetWindowRect(FindStepBubble(), &r);
        r.InflateRect(20, 20);
        SaveScreenshot(name, r);
    }
    static bool BubbleUp() { return BubbleShown(); }

    // A benchmark, not a check: the case's time on its thread beyond its
    // pauses (the voice's waits and the gaps), three runs and their median.
    void BenchmarkCase(const char* what, CanvasDragGuidance guide, const std::string& record)
    {
        ASSERT_TRUE(sleep_meter::Meter(true));
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        std::vector<double> own;
        g_PromptPauseMs = 500;
        for (int run = 0; run < 3; ++run) {
            CanvasDragStep step = StepOf(record, 5);
            sleep_meter::s_Slept = 0;
            LARGE_INTEGER start, end;
            if (HWND bubble = FindStepBubble()) ShowWindow(bubble, SW_HIDE);
            g_GuidedVoiceOn = 1;
            GuidanceRun r = {guide, &runner_, &step, false};
            HANDLE t = CreateThread(nullptr, 0, GuidanceThread, &r, CREATE_SUSPENDED, nullptr);
            sleep_meter::s_Thread = GetThreadId(t);
            QueryPerformanceCounter(&start);
            ResumeThread(t);
            ASSERT_TRUE(PumpClassLibraryUntil([&] { return WaitForSingleObject(t, 0) == WAIT_OBJECT_0; }, 30000));
            QueryPerformanceCounter(&end);
            CloseHandle(t);
            EXPECT_TRUE(r.answer);
            const double ms = 1000.0 / frequency.QuadPart;
            const double wall = (end.QuadPart - start.QuadPart) * ms, slept = sleep_meter::s_Slept * ms;
            printf("[ bench    ] guided %s %d: %.0f ms, %.0f ms of it in pauses, %.0f ms beyond them\n", what, run + 1,
                   wall, slept, wall - slept);
            own.push_back(wall - slept);
        }
        g_PromptPauseMs = 0;
        sleep_meter::Meter(false);
        std::sort(own.begin(), own.end());
        printf("[ bench    ] median: %.0f ms per %s step beyond its pauses\n", own[1], what);
    }

    SpokenPromptRecorder voice_;
    VoiceDevice* previousVoice_ = nullptr;
};

// ---- The brush family's hints, once per run ----------------------------------------

TEST_F(PaintingToolGuidance, TheMaskExplanationAndTheBracketAdviceComeOncePerRun)
{
    ASSERT_TRUE(StartBar(false));
    g_MaskHintGiven = 0;
    g_BracketHintPending = 1;
    g_PaintOnMask = 1;
    // The first stroke onto a mask after a '[' step.
    CanvasDragStep first = StepOf("M,DRAW_MOVE,7,300|1,200,500,260,涂抹蒙版", 5);
    first.bracketKey = true;
    ASSERT_TRUE(Guide(GuideBrushAndStampDrag, first));
    EXPECT_TRUE(BubbleSays("参照右侧的缩略图，在图层蒙版上面涂抹，切换到英文输入法，按'['或者']'键，可灵活调整笔刷大小",
                           first));
    EXPECT_EQ("参照右侧的缩略图,在图层蒙版上面涂抹,切换到英文输入法,按中括号左右键,可灵活调整笔刷大小", voice_.Take());
    EXPECT_EQ(1, g_MaskHintGiven.load());
    EXPECT_EQ(0, g_BracketHintPending.load());
    SaveBubble("drag_guidance_brush_mask_first");
    // Later strokes onto a mask, in this lesson or the next, go on without either.
    CanvasDragStep later = StepOf("M,DRAW_MOVE,55,40,50,60,70", 5);
    later.bracketKey = true;
    ASSERT_TRUE(Guide(GuideBrushAndStampDrag, later));
    EXPECT_TRUE(BubbleSays("继续在图层蒙版上面涂抹", later));
    EXPECT_EQ("继续,在图层蒙版上面涂抹", voice_.Take());
    // Onto the layer after another '[' step: the advice is not given again.
    g_PaintOnMask = 0;
    CanvasDragStep onLayer = StepOf("M,DRAW_MOVE,57,10,20,30,40", 5);
    onLayer.bracketKey = true;
    ASSERT_TRUE(Guide(GuideBrushAndStampDrag, onLayer));
    EXPECT_TRUE(BubbleSays("参照右侧的缩略图，在画布相应位置，按住鼠标拖动，绘制所需图形", onLayer));
    EXPECT_EQ("参照右侧的缩略图,在画面相应位置涂抹", voice_.Take());
    EXPECT_EQ(0, g_BracketHintPending.load());
}

TEST_F(PaintingToolGuidance, ASilencedFollowUpDragUsesUpTheHintsAllTheSame)
{
    ASSERT_TRUE(StartBar(false));
    g_MaskHintGiven = 0;
    g_BracketHintPending = 1;
    // A drag after a drag with the same tool: the drag handler silenced its prompts.
    g_StepVoiceOn = 0;
    CanvasDragStep silenced = StepOf("M,DRAW_MOVE,7,10,20,30,40", 5);
    silenced.bracketKey = true;
    ASSERT_TRUE(Guide(GuideBrushAndStampDrag, silenced));
    PumpClassLibraryFor(300);
    EXPECT_FALSE(BubbleUp());
    EXPECT_EQ("", voice_.Take());
    EXPECT_EQ(0, g_BracketHintPending.load()) << "the advice counts as given";
    EXPECT_STREQ("参照右侧的缩略图，在画面相应位置涂抹，切换到英文输入法，按'['或者']'键，可灵活调整笔刷大小",
                 silenced.bubbleText.GetString());
    g_StepVoiceOn = 1;
    // The stamps and the healing brush touch neither hint.
    g_BracketHintPending = 1;
    for (const char* record : {"M,DRAW_MOVE,15,1,2,3,4", "M,DRAW_MOVE,16,1,2,3,4", "M,DRAW_MOVE,59,1,2,3,4"}) {
        SCOPED_TRACE(record);
        CanvasDragStep step = StepOf(record, 5);
        step.bracketKey = true;
        ASSERT_TRUE(Guide(GuideBrushAndStampDrag, step));
        EXPECT_TRUE(BubbleUp());
    }
    EXPECT_EQ(1, g_BracketHintPending.load());
    EXPECT_EQ(0, g_MaskHintGiven.load());
}

// ---- The options bar as the erasers, the fill and the sponge read it -------------------------

TEST_F(PaintingToolGuidance, TheBackgroundEraserNamesTheSamplingModeOnTheScreen)
{
    const std::string kSampled = "点击鼠标或涂抹,擦除与画笔中心取样点一样或者近似的颜色,";
    struct Case {
        std::vector<std::string> pictures;
        const char* bubble;
        std::string phrases;
        const char* shot;
    } cases[] = {
        {{"连续取样"},
         "参照老师缩略图，点击鼠标或涂抹，擦除与画笔中心取样点一样或者近似的颜色，取样颜色会跟着鼠标移动而不断改变",
         "参照老师缩略图," + kSampled + "取样颜色会跟着鼠标移动而不断改变", "drag_guidance_background_eraser"},
        {{"取样一次"},
         "参照老师缩略图，点击鼠标或涂抹，擦除与画笔中心取样点一样或者近似的颜色，取样颜色为鼠标按下时位置的颜色",
         "参照老师缩略图," + kSampled + "取样颜色为鼠标按下时位置的颜色", nullptr},
        // The later picture decides.
        {{"连续取样", "取样背景色板"}, "参照老师缩略图，点击鼠标或涂抹，擦除与背景色一样或者近似的颜色",
         "参照老师缩略图,点击鼠标或涂抹,擦除与背景色一样或者近似的颜色", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bubble);
        ASSERT_TRUE(StartBar(true, {}, c.pictures));
        CanvasDragStep step = StepOf("M,DRAW_MOVE,61,250,300,400,420,擦除", 5);
        ASSERT_TRUE(Guide(GuideEraserAndFillDrag, step));
        EXPECT_TRUE(BubbleSays(c.bubble, step));
        EXPECT_EQ(c.phrases, voice_.Take());
        if (c.shot) SaveBubble(c.shot);
    }
    // Continuing, whatever the mode, and guided with the reference first.
    CanvasDragStep continued = StepOf("M,DRAW_MOVE,61,250,300,400,420", 5);
    continued.continueDrawing = true;
    ASSERT_TRUE(Guide(GuideEraserAndFillDrag, continued));
    EXPECT_TRUE(BubbleSays("继续擦除跟背景色一样的颜色 ", continued));
    EXPECT_EQ("参照老师缩略图,继续,擦除,跟背景色一样的颜色", voice_.Take());
    // No sampling picture: the reference alone, and no empty bubble.
    ASSERT_TRUE(StartBar(true));
    CanvasDragStep none = StepOf("M,DRAW_MOVE,61,250,300,400,420", 5);
    const std::streamoff logFrom = ClientLogSize();
    ASSERT_TRUE(Guide(GuideEraserAndFillDrag, none));
    PumpClassLibraryFor(300);
    EXPECT_FALSE(BubbleUp());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(kTipRectIniPath)) << "no bubble record either";
    EXPECT_EQ("参照老师缩略图", voice_.Take());
    EXPECT_NE(std::string::npos, ClientLogSince(logFrom).find("record vesk5: the background eraser's sampling mode"));
}

TEST_F(PaintingToolGuidance, ThePaintBucketNamesItsFillSourceAndTheSpongeItsMode)
{
    struct Case {
        bool marker;
        std::vector<BarWord> words;
        std::string record;
        CanvasDragGuidance guide;
        const char* bubble;
        const char* lastPhrase;
        const char* shot;
    } cases[] = {
        {true, {{kFillSourceOffset, "图案"}}, "M,DRAW_MOVE,63,80,90,80,90", GuideEraserAndFillDrag,
         "参照右侧的缩略图，点击选区或整个画布，填充所选图案 ", "所选图案", nullptr},
        {true, {{kFillSourceOffset, "前景"}}, "M,DRAW_MOVE,63,80,90,80,90", GuideEraserAndFillDrag,
         "参照右侧的缩略图，点击选区或整个画布，填充前景色 ", "前景色", nullptr},
        {true, {{kFillSourceOffset, "路径"}}, "M,DRAW_MOVE,63,80,90,80,90", GuideEraserAndFillDrag,
         "参照右侧的缩略图，点击选区或整个画布，填充所选图案 ", "所选图案", nullptr},
        // The word without the options bar's marker is not read.
        {false, {{kFillSourceOffset, "图案"}}, "M,DRAW_MOVE,63,80,90,80,90", GuideEraserAndFillDrag,
         "参照右侧的缩略图，点击选区或整个画布，填充前景色 ", "前景色", nullptr},
        {true, {{kSpongeModeOffset, "降"}}, "M,DRAW_MOVE,68,150,160,300,310", GuideToningDrag,
         "参照右侧的缩略图，按住鼠标拖动，涂抹目标位置，使当前图层内容饱和度降低", "饱和度降低",
         "drag_guidance_sponge"},
        {true, {{kSpongeModeOffset, "降低"}}, "M,DRAW_MOVE,68,150,160,300,310", GuideToningDrag,
         "参照右侧的缩略图，按住鼠标拖动，涂抹目标位置，使当前图层内容饱和度增加", "饱和度增加", nullptr},
        // The fill source's place is not the sponge's.
        {true, {{kFillSourceOffset, "降"}}, "M,DRAW_MOVE,68,150,160,300,310", GuideToningDrag,
         "参照右侧的缩略图，按住鼠标拖动，涂抹目标位置，使当前图层内容饱和度增加", "饱和度增加", nullptr},
        {false, {{kSpongeModeOffset, "降"}}, "M,DRAW_MOVE,68,150,160,300,310", GuideToningDrag,
         "参照右侧的缩略图，按住鼠标拖动，涂抹目标位置，使当前图层内容饱和度增加", "饱和度增加", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record + " " + c.words[0].word + (c.marker ? "" : " without marker"));
        ASSERT_TRUE(StartBar(c.marker, c.words));
        CanvasDragStep step = StepOf(c.record, 5);
        ASSERT_TRUE(Guide(c.guide, step));
        EXPECT_TRUE(BubbleSays(c.bubble, step));
        const std::string spoken = voice_.Take();
        EXPECT_EQ(0u, spoken.find("参照右侧的缩略图,")) << spoken;
        EXPECT_EQ(c.lastPhrase, spoken.substr(spoken.rfind(',') + 1)) << spoken;
        if (c.shot) SaveBubble(c.shot);
    }
}

// ---- Records the cases refuse or take with odd fields ---------------------------------------

TEST_F(PaintingToolGuidance, OddRecordsAreRefusedOrTakenWithoutAReadPastTheirEnd)
{
    ASSERT_TRUE(StartBar(true, {{kSpongeModeOffset, "降"}}));
    const std::string kLong(4000, '8');
    struct Case {
        std::string record;
        int family;  // 0 brushes, 1 erasers and fill, 2 toning, -1 none
    } cases[] = {
        {"M,DRAW_MOVE", -1},                                // no tool id: 0
        {"M,DRAW_MOVE,abc,x,y,z,w,画", -1},                 // a word for the tool id
        {"M,DRAW_MOVE,誠,1,2,3,4,誠", -1},                  // 誠 ends in the byte 0x5C
        {"M,DRAW_MOVE,9999,1,2,3,4", -1},
        {"M,DRAW_MOVE,-7,1,2,3,4", -1},
        {"M,DRAW_MOVE,7", 0},                               // no start point: the canvas origin
        {"M,DRAW_MOVE,16," + kLong + "," + kLong + ",1,1," + kLong, 0},
        {"M,DRAW_MOVE,4,abc,誠,,,", 1},
        {"M,DRAW_MOVE,68|1,-40,-50", 2},
    };
    const CanvasDragGuidance families[] = {GuideBrushAndStampDrag, GuideEraserAndFillDrag, GuideToningDrag};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.substr(0, 40));
        for (int f = 0; f < 3; ++f) {
            CanvasDragStep step = StepOf(c.record, 5);
            const bool taken = Guide(families[f], step);
            EXPECT_EQ(f == c.family, taken) << "family " << f;
            if (!taken) {
                EXPECT_TRUE(step.bubbleText.IsEmpty());
                EXPECT_EQ("", voice_.Take());
                EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(kTipRectIniPath));
                continue;
            }
            EXPECT_FALSE(step.bubbleText.IsEmpty());
            EXPECT_TRUE(BubbleSays(step.bubbleText, step));
            EXPECT_NE("", voice_.Take());
        }
    }
}

// ---- The cost of a case beyond its pauses ----------------------------------------------------

TEST_F(PaintingToolGuidance, BenchmarkTheCasesOwnCost)
{
    ASSERT_TRUE(StartBar(true, {{kFillSourceOffset, "图案"}, {kSpongeModeOffset, "降"}}, {"连续取样"}));
    g_MaskHintGiven = 0;
    g_BracketHintPending = 1;
    g_PaintOnMask = 1;
    BenchmarkCase("brush", GuideBrushAndStampDrag, "M,DRAW_MOVE,7,300,200,500,260");
    BenchmarkCase("background eraser", GuideEraserAndFillDrag, "M,DRAW_MOVE,61,300,200,500,260");
    BenchmarkCase("paint bucket", GuideEraserAndFillDrag, "M,DRAW_MOVE,63,300,200,500,260");
    BenchmarkCase("sponge", GuideToningDrag, "M,DRAW_MOVE,68,300,200,500,260");
}
