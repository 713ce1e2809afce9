// The canvas drag's guidance of the pen, path, type, shape, view and guide
// tools over the stand-in editor, in guided mode, each run on a thread of
// its own as the runner thread runs it, with the plug-in's picture search
// and text recognition, the real overlays and the learner's keys (xdotool):
//  - the pen's wording by the options bar's mode word and the look-back over
//    the lesson's earlier records; the type tools by the commit picture;
//  - the convert-point tool's held key: the hint released until the learner
//    holds the key, then drawn held; its two threads end with the press, and
//    with a redo request, and no key checker is left behind;
//  - the shapes by the options bar, the polygon's sides read from the
//    options bar's field; the guide steps' red and green frames;
//  - tools of other families answer false and show nothing; broken records
//    read nothing out of range; silenced prompts speak nothing;
//  - the benchmark of each family's own cost beyond its pauses.
#include <gtest/gtest.h>

#include <windows.h>

#include <tlhelp32.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "canvas_drag/canvas_drag_guidance.h"
#include "marks/other_rect_ini.h"
#include "menu_frame/menu_rect_ini.h"
#include "picture_click_scene.h"
#include "prompt_recorder.h"
#include "screen_capture.h"
#include "shortcut/shortcut_key.h"
#include "sleep_meter.h"
#include "voice/voice_playback.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;


namespace {

const POINT kMark = {200, 40};       // the options bar's left mark
const POINT kCommit = {500, 300};    // the type tool's commit picture (88)
const int kOriginX = 100, kOriginY = 80;  // the canvas origin
// A name whose second byte is the path separator's.
const char kTrailByte[] = "\x81\x5C";

// The tip record as the bubble reads it back: its INI value loses trailing blanks.
std::string Recorded(const std::string& text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

std::string EndsWith(const std::string& line, size_t n) { return line.size() > n ? line.substr(line.size() - n) : line; }

int ThreadsOfThisProcess()
{
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snap == INVALID_HANDLE_VALUE) return -1;
    THREADENTRY32 t = {sizeof t};
    int n = 0;
    for (BOOL more = Thread32First(snap, &t); more; more = Thread32Next(snap, &t))
        if (t.th32OwnerProcessID == GetCurrentProcessId()) ++n;
    CloseHandle(snap);
    return n;
}

}  // namespace

class DragGuidancePenSteps : public PictureClickScene {
protected:
    static void SetUpTestSuite()
    {
        PictureClickScene::SetUpTestSuite();
        WriteTemplateBmp("findpic\\小工具栏左边标识0.bmp", 20, 16, 91);
        WriteTemplateBmp("findpic\\小工具栏左边标识1.bmp", 20, 16, 92);
        WriteTemplateBmp("findpic\\88.bmp", 20, 16, 93);
    }
    void SetUp() override
    {
        PictureClickScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(UseDictionary("路径形状像素"));
        g_standard_x = kOriginX;
        g_standard_y = kOriginY;
        g_VoiceOn = 1;
        g_VoicePack = 0;
        g_GuidedVoiceOn = 1;
        g_RedoStepRequest = 0;
        previousVoice_ = SetVoiceDevice(&voice_);
    }
    void TearDown() override
    {
        LearnerInput("keyup ctrl keyup alt");
        if (guidance_) {
            RequestGuideStop();  // a hint still waited for ends first
            PumpClassLibraryUntil([&] { return WaitForSingleObject(guidance_, 0) == WAIT_OBJECT_0; }, 20000);
            CloseHandle(guidance_);
            guidance_ = nullptr;
        }
        SetVoiceDevice(previousVoice_);
        g_VoiceOn = 0;
        g_RedoStepRequest = 0;
        g_standard_x = 0;
        g_standard_y = 0;
        PictureClickScene::TearDown();
    }

    // The editor with the options bar's mark and mode word (none: no bar),
    // the commit picture when asked, and a sides field at `sidesAt`.
    bool StartBarScene(const std::string& name, const char* mode, bool commit = false, const char* sides = nullptr,
                       POINT sidesAt = {0, 0})
    {
        std::vector<std::string> pictures;
        if (mode) pictures.push_back(Picture((int)pictures.size(), "小工具栏左边标识0", kMark));
        if (commit) pictures.push_back(Picture((int)pictures.size(), "88", kCommit));
        std::string scenario = MainSection() + Pictures(pictures);
        if (mode && *mode)
            scenario += "[texts]\ncount=1\n0=" + std::to_string(kMark.x + 64) + "," + std::to_string(kMark.y + 6) +
                        ",c5c5c5,16,WenQuanYi Micro Hei," + mode + "\n";
        if (sides)
            scenario += std::string("[windows]\ncount=1\n0=Edit,") + sides + "," + std::to_string(sidesAt.x - 20) +
                        "," + std::to_string(sidesAt.y - 8) + ",50,20,child\n";
        return StartEditor(name, scenario);
    }

    // A step of the lesson: the record's fields as the drag handler prepares them.
    static CanvasDragStep StepOf(int number, const std::string& record)
    {
        CanvasDragStep step;
        step.number = number;
        int start = 0;
        CString text = record.c_str();
        for (int i = 0; i < 8; ++i) {
            int comma = text.Find(',', start);
            step.fields[i] = comma < 0 ? text.Mid(start) : text.Mid(start, comma - start);
            if (comma < 0) break;
            start = comma + 1;
        }
        step.toolId = atoi(step.fields[2]);
        step.x1 = atoi(step.fields[3]);
        step.y1 = atoi(step.fields[4]);
        step.x2 = atoi(step.fields[5]);
        step.y2 = atoi(step.fields[6]);
        return step;
    }

    // Runs the guidance on a thread of its own, the bubble hidden and the
    // phrases cleared first.
    void StartGuidance(CanvasDragGuidance guidance, const CanvasDragStep& step)
    {
        if (HWND bubble = FindStepBubble()) ShowWindow(bubble, SW_HIDE);
        DeleteFileA(kTipRectIniPath);
        voice_.Clear();
        if (guidance_) CloseHandle(guidance_);
        guidanceFn_ = guidance;
        step_ = step;
        answered_ = false;
        guided_ = false;
        guidance_ = CreateThread(nullptr, 0, &DragGuidancePenSteps::GuidanceThread, this, 0, nullptr);
    }
    bool GuidanceEnded(DWORD timeoutMs = 20000)
    {
        return PumpClassLibraryUntil([&] { return guided_.load(); }, timeoutMs);
    }
    bool Guide(CanvasDragGuidance guidance, const CanvasDragStep& step)
    {
        StartGuidance(guidance, step);
        EXPECT_TRUE(GuidanceEnded()) << "the guidance did not return";
        PumpClassLibraryFor(200);
        return answered_;
    }


    // The threads of this process fall back to `count` within a few seconds.
    bool ThreadsBackTo(int count)
    {
        return PumpClassLibraryUntil([&] { return ThreadsOfThisProcess() <= count; }, 8000);
    }

    SpokenPromptRecorder voice_;
    VoiceDevice* previousVoice_ = nullptr;
    HANDLE guidance_ = nullptr;
    CanvasDragGuidance guidanceFn_ = nullptr;
    CanvasDragStep step_;
    std::atomic<bool> answered_{false}, guided_{false};

private:
    static DWORD WINAPI GuidanceThread(LPVOID self)
    {
        auto* scene = static_cast<DragGuidancePenSteps*>(self);
        CoInitialize(nullptr);
        scene->answered_ = scene->guidanceFn_(scene->runner_, scene->step_);
        CoUninitialize();
        scene->guided_ = true;
        return 0;
    }
};

// ---- Pen, type ----------------------------------------------------------------------

TEST_F(DragGuidancePenSteps, ThePenIsWordedByTheOptionsBarAndTheEarlierPenDrags)
{
    const std::string whole = "依次点击或者拖动鼠标，灵活运用Alt和Ctrl键，直至绘制完成整段";
    struct Case {
        const char* mode;            // painted beside the mark; null: no options bar
        std::vector<std::string> before;  // the records before the step
        const char* record;
        std::string text, phraseEnd, modeAfter;
        const char* shot;
    } cases[] = {
        {"路径", {"M,DRAW_MOVE,20,10,10,20,20", "M,LB,3,0,0"}, "M,DRAW_MOVE,69,300,400,350,5",
         "参照老师缩略图，" + whole + "路径，并保持锚点数量与位置-跟老师一致 ", "直至绘制完成整段|路径|并保持锚点数量与位置跟老师一致", "路径",
         "drag_guidance_pen"},
        {"形状", {"M,DRAW_MOVE,20,10,10,20,20"}, "M,DRAW_MOVE,20,300,400,350,5",
         "参照老师缩略图，" + whole + "形状，并保持锚点数量与位置-跟老师一致 ", "直至绘制完成整段|形状|并保持锚点数量与位置跟老师一致", "形状",
         nullptr},
        // Pen drags of tool 69 only: a new path, whatever field 6 says.
        {"路径", {"M,DRAW_MOVE,69,10,10,20,20"}, "M,DRAW_MOVE,20,300,400,350,5L",
         "参照老师缩略图，按住鼠标不放并拖出锚点调节杆，保持调节杆走向、长度与老师一致 ", "并拖出锚点调节杆|保持调节杆走向、长度与老师一致",
         "路径", nullptr},
        {nullptr, {"M,LB,20,10,10"}, "M,DRAW_MOVE,20,300,400,350,5L",
         "参照老师缩略图，点击路径开始或结束端锚点位置，连接之前路径继续绘制 ", "点击路径开始或结束端锚点位置|连接之前路径继续绘制", "已有",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        ASSERT_TRUE(StartBarScene("drag_guidance_pen", c.mode));
        std::vector<std::string> records = c.before;
        records.push_back(c.record);
        WriteLesson(records);
        runner_.step_index = (int)c.before.size();
        CanvasDragStep step = StepOf((int)records.size(), c.record);
        step.optionBarMode = "已有";  // what an earlier read left
        ASSERT_TRUE(Guide(GuidePenAndTypeDrag, step));
        EXPECT_EQ(c.modeAfter, step_.optionBarMode.GetString());
        EXPECT_EQ(c.text, step_.bubbleText.GetString());
        ASSERT_TRUE(PumpClassLibraryUntil([&] { return BubbleShown(); }, 10000));
        const TipRecord tip = ReadTipRectIni();
        EXPECT_EQ(Recorded(c.text), tip.str.GetString());
        EXPECT_EQ(300 + kOriginX, tip.x) << "beside the drag's start from the canvas origin";
        EXPECT_EQ(400 + kOriginY, tip.y);
        EXPECT_EQ(2, tip.type);
        // The pauses are not recorded: the phrases in a row.
        const std::string spoken = voice_.Line();
        EXPECT_EQ(0u, spoken.find("参照老师缩略图|")) << spoken;
        EXPECT_EQ(c.phraseEnd, EndsWith(spoken, c.phraseEnd.size())) << spoken;
        EXPECT_EQ((int)c.before.size(), runner_.step_index) << "the guidance never moves the step";
        if (c.shot) SaveScreenshot(c.shot, WholeScreen());
        editor_.Stop();
    }
}

TEST_F(DragGuidancePenSteps, TheTypeToolSelectsTextWhileTheCommitPictureIsUp)
{
    for (bool commit : {true, false}) {
        ASSERT_TRUE(StartBarScene("drag_guidance_type", nullptr, commit));
        WriteLesson({"M,DRAW_MOVE,73,200,260,400,300"});
        runner_.step_index = 0;
        ASSERT_TRUE(Guide(GuidePenAndTypeDrag, StepOf(1, "M,DRAW_MOVE,73,200,260,400,300")));
        ASSERT_TRUE(PumpClassLibraryUntil([&] { return BubbleShown(); }, 10000));
        const TipRecord tip = ReadTipRectIni();
        EXPECT_STREQ("文本工具", tip.title.GetString());
        EXPECT_EQ(commit ? "参照老师缩略图，按住鼠标拖动，选中文字"
                         : "参照老师缩略图，在画布相应位置，按住鼠标拖动，绘制段落文本框，然后输入文字信息 ",
                  std::string(step_.bubbleText.GetString()));
        EXPECT_EQ(Recorded(step_.bubbleText.GetString()), tip.str.GetString());
        EXPECT_EQ(commit ? "参照老师缩略图|按住鼠标拖动|选中文字"
                         : "参照老师缩略图|在画布相应位置|按住鼠标拖动|绘制段落文本框|然后|输入文字信息",
                  voice_.Line());
        editor_.Stop();
    }
}

// ---- The held key ---------------------------------------------------------------------

TEST_F(DragGuidancePenSteps, TheConvertPointToolWaitsForCtrlHeldThenDrawsItHeld)
{
    CShortcutKey& hint = MakeShortcutHint();
    ASSERT_TRUE(StartBarScene("drag_guidance_hold_key", nullptr));
    WriteLesson({"M,DRAW_MOVE,72CTRL,300,400,330,420"});
    PumpClassLibraryFor(300);
    const int threadsBefore = ThreadsOfThisProcess();
    StartGuidance(GuidePenAndTypeDrag, StepOf(1, "M,DRAW_MOVE,72CTRL,300,400,330,420"));
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return HintShown(); }, 10000));
    EXPECT_STREQ("一直按住(Ctrl)", hint.m_strKeyText.Get().GetString());
    EXPECT_EQ(0, (int)hint.m_bKey1Down) << "the key cap drawn up";
    // The voice asks again every 3 seconds while the key is not held.
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return voice_.Line().find("一直按住|Ctrl|键|一直按住") == 0; }, 12000))
        << voice_.Line();
    EXPECT_FALSE(guided_) << "the guidance waits for the key";
    EXPECT_FALSE(BubbleShown()) << "no bubble before the key is held";

    ASSERT_TRUE(LearnerInput("keydown ctrl"));
    ASSERT_TRUE(GuidanceEnded());
    PumpClassLibraryUntil([&] { return HintShown() && hint.m_bKey1Down; }, 5000);
    EXPECT_TRUE(HintShown()) << "the hint stays while the learner drags";
    EXPECT_EQ(1, (int)hint.m_bKey1Down) << "the key cap drawn held";
    EXPECT_STREQ("一直按住(Ctrl)", hint.m_strKeyText.Get().GetString());
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return BubbleShown(); }, 10000));
    EXPECT_STREQ("参照右侧的缩略图，点击锚点处拖出调节杆，然后调节路径弧度", ReadTipRectIni().str.GetString());
    const std::string phrases = "参照右侧的缩略图|点击锚点处拖出调节杆|然后调节路径弧度";
    EXPECT_EQ(phrases, EndsWith(voice_.Line(), phrases.size())) << voice_.Line();
    SaveScreenshot("drag_guidance_hold_key", WholeScreen());
    ASSERT_TRUE(LearnerInput("keyup ctrl"));
    EXPECT_TRUE(ThreadsBackTo(threadsBefore)) << "the key checker and the voice thread have ended: "
                                              << ThreadsOfThisProcess() << " threads, " << threadsBefore << " before";
}

TEST_F(DragGuidancePenSteps, ARedoRequestEndsTheHeldKeyWaitAndLeavesNoCheckerBehind)
{
    CShortcutKey& hint = MakeShortcutHint();
    ASSERT_TRUE(StartBarScene("drag_guidance_hold_redo", nullptr));
    WriteLesson({"M,DRAW_MOVE,72 ALT,300,400,330,420"});
    PumpClassLibraryFor(300);
    const int threadsBefore = ThreadsOfThisProcess();
    StartGuidance(GuidePenAndTypeDrag, StepOf(1, "M,DRAW_MOVE,72 ALT,300,400,330,420"));
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return HintShown(); }, 10000));
    EXPECT_STREQ("一直按住(Alt)", hint.m_strKeyText.Get().GetString());
    PumpClassLibraryFor(500);
    g_RedoStepRequest = 1;
    ASSERT_TRUE(GuidanceEnded()) << "a redo request ends the wait";
    EXPECT_TRUE(ThreadsBackTo(threadsBefore)) << ThreadsOfThisProcess() << " threads, " << threadsBefore << " before";
    // A checker left behind would take this press and hide the hint.
    ASSERT_TRUE(LearnerInput("keydown alt"));
    PumpClassLibraryFor(1500);
    EXPECT_TRUE(HintShown()) << "no key checker outlived the step";
    ASSERT_TRUE(LearnerInput("keyup alt"));
    EXPECT_EQ(0, runner_.step_index);
}

// ---- Shapes, guides -------------------------------------------------------------------

TEST_F(DragGuidancePenSteps, ShapesAreWordedByTheOptionsBarAndThePolygonBySidesField)
{
    const POINT pathProbe = {kMark.x + 540, kMark.y + 10}, shapeProbe = {kMark.x + 780, kMark.y + 10};
    struct Case {
        const char* mode;
        const char* sides;
        POINT sidesAt;
        const char* record;
        int shapeMode;
        std::string text, phrases;
        const char* shot;
    } cases[] = {
        {"路径", "6", pathProbe, "M,DRAW_MOVE,79,300,400,500,600", 1,
         "参照右侧缩略图，在画布相应位置，按住鼠标拖动，绘制6边形路径 ",
         "参照右侧的缩略图|在画布相应位置|按住鼠标拖动|绘制|6|边形|路径", "drag_guidance_shape"},
        // The field in shape mode lies further right; the one at the path
        // mode's place is not read.
        {"形状", "4", shapeProbe, "M,DRAW_MOVE,79,300,400,500,600", 2,
         "参照右侧缩略图，在画布相应位置，按住鼠标拖动，绘制正方形形状 ",
         "参照右侧的缩略图|在画布相应位置|按住鼠标拖动|绘制|正方形|形状", nullptr},
        {"形状", "abc", shapeProbe, "M,DRAW_MOVE,79,300,400,500,600", 2,
         "参照右侧缩略图，在画布相应位置，按住鼠标拖动，绘制0边形形状 ",
         "参照右侧的缩略图|在画布相应位置|按住鼠标拖动|绘制|0|边形|形状", nullptr},
        {"形状", nullptr, {0, 0}, "M,DRAW_MOVE,3,300,400,500,600", 2,
         "参照右侧的缩略图，在画布相应位置，按住鼠标拖动，绘制四边形形状 ",
         "参照右侧的缩略图|在画布相应位置|按住鼠标拖动|绘制|四边形|形状", nullptr},
        // No options bar: pixels, and the polygon unprobed.
        {nullptr, "6", pathProbe, "M,DRAW_MOVE,79,300,400,500,600", 3,
         "参照右侧缩略图，在画布相应位置，按住鼠标拖动，绘制多边形像素 ",
         "参照右侧的缩略图|在画布相应位置|按住鼠标拖动|绘制|多边形|像素", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode ? c.mode : "no bar") + " " + c.record);
        ASSERT_TRUE(StartBarScene("drag_guidance_shape", c.mode, false, c.sides, c.sidesAt));
        WriteLesson({c.record});
        runner_.step_index = 0;
        ASSERT_TRUE(Guide(GuideShapeAndViewDrag, StepOf(1, c.record)));
        EXPECT_EQ(c.shapeMode, step_.shapeMode);
        EXPECT_EQ(c.mode ? c.mode : "", std::string(step_.optionBarMode.GetString()));
        ASSERT_TRUE(PumpClassLibraryUntil([&] { return BubbleShown(); }, 10000));
        EXPECT_EQ(c.text, step_.bubbleText.GetString());
        EXPECT_EQ(Recorded(c.text), ReadTipRectIni().str.GetString());
        EXPECT_EQ(c.phrases, voice_.Line());
        EXPECT_EQ(0, runner_.step_index);
        if (c.shot) SaveScreenshot(c.shot, WholeScreen());
        editor_.Stop();
    }
}

TEST_F(DragGuidancePenSteps, GuideStepsFrameTheRulerOrTheStripAGuideIsDroppedOn)
{
    ASSERT_TRUE(StartBarScene("drag_guidance_guides", nullptr));
    const CRect ps = g_PhotoshopRect;
    WriteLesson({"M,DRAW_MOVE,91,-5,300,400,300"});
    ASSERT_TRUE(Guide(GuideShapeAndViewDrag, StepOf(1, "M,DRAW_MOVE,91,-5,300,400,300")));
    ASSERT_TRUE(WaitForFrame());
    const RectIni ruler = ReadMenuRectIni();
    EXPECT_EQ(ps.left + 50, ruler.x);
    EXPECT_EQ(ps.top + 100, ruler.y);
    EXPECT_EQ(26, ruler.width);
    EXPECT_EQ(g_ScreenHeight - 100, ruler.height);
    EXPECT_EQ(8, ruler.bmp);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return BubbleShown(); }, 10000));
    EXPECT_STREQ("在红框提示位置，按住鼠标拖动参考线到画布相应位置，新建参考线", ReadTipRectIni().str.GetString());
    EXPECT_EQ("在红框提示位置|按住鼠标拖动|参考线|到画布相应位置|新建参考线", voice_.Line());
    SaveScreenshot("drag_guidance_guide_ruler", WholeScreen());
    frame_.ShowWindow(SW_HIDE);

    // A guide taken off to the top: the green strip along the top.
    ASSERT_TRUE(Guide(GuideShapeAndViewDrag, StepOf(1, "M,DRAW_MOVE,91,300,200,300,-8")));
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return OtherFrameShown(); }, 10000));
    const RectIni strip = ReadOtherRectIni();
    EXPECT_EQ(ps.left + 62, strip.x);
    EXPECT_EQ(ps.top + 80, strip.y);
    EXPECT_EQ(g_ScreenWidth - 470, strip.width);
    EXPECT_EQ(30, strip.height);
    EXPECT_FALSE(FrameShown()) << "no ruler frame for a removal";
    EXPECT_EQ("拖动缩略图中红点对应的参考线|到画布顶部|绿框提示位置|删除参考线", voice_.Line());
    otherFrame_.ShowWindow(SW_HIDE);

    // Moved within the canvas: no empty bubble, nothing said.
    ASSERT_TRUE(Guide(GuideShapeAndViewDrag, StepOf(1, "M,DRAW_MOVE,91,300,200,350,220")));
    EXPECT_FALSE(BubbleShown());
    EXPECT_FALSE(OtherFrameShown());
    EXPECT_EQ("", voice_.Line());
    EXPECT_EQ(0, runner_.step_index);
}

// ---- Bad input, silence -----------------------------------------------------------------

TEST_F(DragGuidancePenSteps, ForeignToolsAndBrokenRecordsReadNothingOutOfRange)
{
    MakeShortcutHint();
    ASSERT_TRUE(StartBarScene("drag_guidance_bad", "路径"));
    const std::string huge(6000, 'K');
    WriteLesson({"M,DRAW_MOVE", "M,LB," + huge, std::string("M,DRAW_MOVE,") + kTrailByte + ",,", "M,DRAW_MOVE,20"});
    // Another family's tools: false, nothing shown or said.
    for (int tool : {0, 1, 3, 22, 60, 70, 92, -1, 1000}) {
        CanvasDragStep step = StepOf(4, "M,DRAW_MOVE,0,1,2,3,4");
        step.toolId = tool;
        StartGuidance(GuidePenAndTypeDrag, step);
        ASSERT_TRUE(GuidanceEnded());
        EXPECT_FALSE(answered_) << tool;
    }
    for (int tool : {0, 1, 6, 20, 21, 60, 84, 92, -1}) {
        CanvasDragStep step = StepOf(4, "M,DRAW_MOVE,0,1,2,3,4");
        step.toolId = tool;
        StartGuidance(GuideShapeAndViewDrag, step);
        ASSERT_TRUE(GuidanceEnded());
        EXPECT_FALSE(answered_) << tool;
    }
    PumpClassLibraryFor(300);
    EXPECT_FALSE(BubbleShown());
    EXPECT_EQ("", voice_.Line());
    // Missing fields, a word for a number, huge and trail-byte texts: the
    // guidance plans with what it has and returns.
    struct Case {
        CanvasDragGuidance guidance;
        std::string record;
    } cases[] = {
        {GuidePenAndTypeDrag, "M,DRAW_MOVE,20"},
        {GuidePenAndTypeDrag, "M,DRAW_MOVE,20,x,y,z," + huge + "L," + kTrailByte},
        {GuidePenAndTypeDrag, "M,DRAW_MOVE,72" + huge},
        {GuidePenAndTypeDrag, std::string("M,DRAW_MOVE,72") + kTrailByte + ",1,2"},
        {GuidePenAndTypeDrag, "M,DRAW_MOVE,6,,"},
        {GuideShapeAndViewDrag, "M,DRAW_MOVE,79,a,b"},
        {GuideShapeAndViewDrag, "M,DRAW_MOVE,91"},
        {GuideShapeAndViewDrag, "M,DRAW_MOVE,23," + huge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.substr(0, 40));
        CanvasDragStep step = StepOf(4, c.record);
        step.bubbleText = huge.c_str();
        StartGuidance(c.guidance, step);
        ASSERT_TRUE(GuidanceEnded()) << "no wait without an end";
        EXPECT_TRUE(answered_);
    }
    EXPECT_FALSE(HintShown()) << "no held key named after the number";
}

TEST_F(DragGuidancePenSteps, SilencedPromptsSpeakNothingAndADemonstrationHoldsNoWait)
{
    CShortcutKey& hint = MakeShortcutHint();
    ASSERT_TRUE(StartBarScene("drag_guidance_silent", "路径"));
    WriteLesson({"M,DRAW_MOVE,20,300,400,350,5"});
    g_StepVoiceOn = 0;  // a follow-up drag
    ASSERT_TRUE(Guide(GuidePenAndTypeDrag, StepOf(1, "M,DRAW_MOVE,20,300,400,350,5")));
    EXPECT_EQ("", voice_.Line());
    g_StepVoiceOn = 1;
    // Switched to a demonstration meanwhile: its text, the hint up and released, no wait.
    g_bRadio = 1;
    ASSERT_TRUE(Guide(GuidePenAndTypeDrag, StepOf(1, "M,DRAW_MOVE,72CTRL,300,400,350,5")));
    EXPECT_TRUE(HintShown());
    EXPECT_EQ(0, (int)hint.m_bKey1Down);
    EXPECT_EQ("点击锚点处拖出调节杆，然后调节路径弧度", std::string(step_.bubbleText.GetString()));
    EXPECT_EQ("点击锚点处拖出调节杆|然后调节路径弧度", voice_.Line());
    g_bRadio = 0;
}

// ---- Benchmark --------------------------------------------------------------------------

TEST_F(DragGuidancePenSteps, BenchmarkOwnCostOfEachFamily)
{
    ASSERT_TRUE(StartBarScene("drag_guidance_bench", "路径", true, "6", {kMark.x + 540, kMark.y + 10}));
    WriteLesson({"M,DRAW_MOVE,20,10,10,20,20", "M,LB,3", "M,DRAW_MOVE,20,300,400,350,5"});
    g_StepVoiceOn = 0;  // the prompts' own playing is a pause
    ASSERT_TRUE(sleep_meter::Meter(true));
    struct Case {
        const char* what;
        CanvasDragGuidance guidance;
        const char* record;
    } cases[] = {
        {"pen", GuidePenAndTypeDrag, "M,DRAW_MOVE,20,300,400,350,5"},
        {"type", GuidePenAndTypeDrag, "M,DRAW_MOVE,73,300,400,350,5"},
        {"polygon", GuideShapeAndViewDrag, "M,DRAW_MOVE,79,300,400,350,5"},
        {"guide", GuideShapeAndViewDrag, "M,DRAW_MOVE,91,300,400,-3,5"},
    };
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    for (const Case& c : cases) {
        std::vector<double> own;
        for (int run = 0; run < 3; ++run) {
            sleep_meter::s_Slept = 0;
            LARGE_INTEGER start, end;
            QueryPerformanceCounter(&start);
            StartGuidance(c.guidance, StepOf(3, c.record));
            sleep_meter::s_Thread = GetThreadId(guidance_);
            ASSERT_TRUE(GuidanceEnded());
            QueryPerformanceCounter(&end);
            const double ms = 1000.0 / frequency.QuadPart;
            own.push_back((end.QuadPart - start.QuadPart) * ms - sleep_meter::s_Slept * ms);
        }
        std::sort(own.begin(), own.end());
        printf("[ bench    ] %s guidance: %.0f ms beyond its pauses (median of 3)\n", c.what, own[1]);
    }
    sleep_meter::Meter(false);
    g_StepVoiceOn = 1;
}
