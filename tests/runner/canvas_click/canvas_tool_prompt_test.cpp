// The canvas tool click's guided prompts over the stand-in editor, each run
// on a thread of its own as the runner thread runs it, with the plug-in's
// picture search and text recognition, the real step bubble, menu frame and
// key-cap hint, the learner's keys (xdotool) and a recorder of the phrases:
//  - the variants read from the screen: the options bar's words beside its
//    mark (fixed size, fill, sponge), the fixed content-aware field, the
//    quick-selection and eraser pictures; the bubble's text, title and point;
//  - the move tool's frame over its layer in the Layers panel, a name that
//    ends in 1 below one that ends in 11, a name not in view;
//  - key-cap hints waited for until the learner holds the right key, the
//    finish-buttons flag left alone; the novice zoom's silent prompt;
//  - steps passed over when the teacher's picture is missing;
//  - bad records: no out-of-range read, no hang, the layer lock free;
//  - the benchmark of the prompts' own cost beyond their pauses.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "canvas_click/canvas_click.h"
#include "client_log.h"
#include "idioms/step_idioms.h"
#include "layer_model.h"
#include "options_bar/option_bar_click.h"
#include "picture_click_scene.h"
#include "prompt_recorder.h"
#include "screen_capture.h"
#include "shortcut/shortcut_key.h"
#include "sleep_meter.h"
#include "voice/voice_playback.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

const POINT kMark = {300, 40};          // the options bar's left mark
const POINT kModeField = {225, 38};     // inside the content-aware move's (217, 33)-(275, 59)
const POINT kSubtract = {700, 120};     // 快速选择工具\从选区减去
const POINT kEraserOnce = {740, 120};   // 橡皮擦工具\连续取样 / 取样背景色板
const POINT kEraserSwatch = {780, 120};
const int kOriginX = 100, kOriginY = 80;
const int kPointX = 260, kPointY = 310;  // the step's recorded point
// The Layers panel.
const int kPanelTop = 300, kRowH = 36, kHeader = 30;
int PanelLeft() { return ScreenWidth() - 340; }

// The tip record as the bubble reads it back: its INI value loses the blanks around.
std::string Recorded(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool EndsWith(const std::string& line, const std::string& tail)
{
    return line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
}

std::string TextLine(int index, POINT at, const char* text)
{
    return std::to_string(index) + "=" + Text(at) + ",c5c5c5,16,WenQuanYi Micro Hei," + text + "\n";
}

}  // namespace

class CanvasToolPrompt : public PictureClickScene {
protected:
    static void SetUpTestSuite()
    {
        PictureClickScene::SetUpTestSuite();
        CreateDirectoryA("findpic\\快速选择工具", nullptr);
        CreateDirectoryA("findpic\\橡皮擦工具", nullptr);
        WriteTemplateBmp("findpic\\小工具栏左边标识0.bmp", 20, 16, 611);
        WriteTemplateBmp("findpic\\小工具栏左边标识1.bmp", 20, 16, 612);
        WriteTemplateBmp("findpic\\快速选择工具\\从选区减去.bmp", 20, 16, 613);
        WriteTemplateBmp("findpic\\橡皮擦工具\\连续取样.bmp", 20, 16, 614);
        WriteTemplateBmp("findpic\\橡皮擦工具\\取样一次.bmp", 20, 16, 615);
        WriteTemplateBmp("findpic\\橡皮擦工具\\取样背景色板.bmp", 20, 16, 616);
    }
    void SetUp() override
    {
        PictureClickScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(UseDictionary("固定大小图案降移动层背景"));
        g_standard_x = kOriginX;
        g_standard_y = kOriginY;
        g_VoiceOn = 1;
        g_VoicePack = 0;
        g_GuidedVoiceOn = 1;
        g_RedoStepRequest = 0;
        g_NewbieMode = 0;
        g_PatchToolMode = 1;
        g_DoneButtonsShown = 0;
        previousVoice_ = SetVoiceDevice(&voice_);
        CreateDirectoryA("截图", nullptr);
        CreateDirectoryA("截图\\vesk", nullptr);
    }
    void TearDown() override
    {
        LearnerInput("keyup ctrl keyup alt keyup shift");
        if (prompt_) {
            RequestGuideStop();  // a hint still waited for ends first
            PumpClassLibraryUntil([&] { return WaitForSingleObject(prompt_, 0) == WAIT_OBJECT_0; }, 20000);
            CloseHandle(prompt_);
            prompt_ = nullptr;
        }
        EXPECT_TRUE(LayerLockFree()) << "the Layers-panel lock is free after every prompt";
        SetVoiceDevice(previousVoice_);
        g_VoiceOn = 0;
        g_NewbieMode = 1;
        g_DoneButtonsShown = 0;
        g_standard_x = 0;
        g_standard_y = 0;
        PictureClickScene::TearDown();
    }

    // The options bar's mark with words beside it, the content-aware field,
    // the quick-selection and two eraser pictures; or a bare editor.
    bool StartOptionsScene(const char* name, bool filled)
    {
        std::string scenario = MainSection();
        if (filled) {
            scenario += Pictures({Picture(0, "小工具栏左边标识0", kMark), Picture(1, "快速选择工具\\从选区减去", kSubtract),
                                  Picture(2, "橡皮擦工具\\连续取样", kEraserOnce),
                                  Picture(3, "橡皮擦工具\\取样背景色板", kEraserSwatch)});
            scenario += "[texts]\ncount=4\n" + TextLine(0, {kMark.x + 64, kMark.y + 6}, "图案") +
                        TextLine(1, {kMark.x + 204, kMark.y + 6}, "降") +
                        TextLine(2, {kMark.x + 417, kMark.y + 6}, "固定大小") + TextLine(3, kModeField, "移动");
        }
        return StartEditor(name, scenario);
    }

    // The Layers panel with these rows, top first.
    bool StartLayersScene(const char* name, const std::string& rows)
    {
        const std::string scenario = MainSection("535353") + "[layers]\nleft=" + std::to_string(PanelLeft()) +
                                     "\ntop=" + std::to_string(kPanelTop) + "\nwidth=300\nheight=300\nrowheight=" +
                                     std::to_string(kRowH) + "\nrows=" + rows + "\nselected=-1\n";
        return StartEditor(name, scenario);
    }

    // A step as the click's preparation fills it; `next` is the next record.
    static CanvasClickStep StepOf(int number, const std::string& record, const std::string& previous = "",
                                  const std::string& next = "")
    {
        CanvasClickStep s;
        s.number = number;
        Split(record, s.fields);
        Split(previous, s.previous);
        Split(next, s.next);
        s.toolId = atoi(s.fields[2]);
        const int bar = s.fields[2].Find('|');
        if (bar >= 0) s.modifier = s.fields[2].Mid(bar + 1);
        s.x1 = atoi(s.fields[3]);
        s.y1 = atoi(s.fields[4]);
        s.x2 = atoi(s.fields[5]);
        s.y2 = atoi(s.fields[6]);
        s.label = s.fields[7];
        return s;
    }
    static void Split(const std::string& record, CString (&fields)[8])
    {
        size_t start = 0;
        for (int i = 0; i < 8 && start <= record.size(); ++i) {
            const size_t comma = record.find(',', start);
            fields[i] = record.substr(start, comma == std::string::npos ? std::string::npos : comma - start).c_str();
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    static std::string Record(int tool, const char* label = "", const char* tail = "")
    {
        return "M,LB," + std::to_string(tool) + tail + "," + std::to_string(kPointX) + "|1," + std::to_string(kPointY) +
               "," + std::to_string(kPointX) + "," + std::to_string(kPointY) + "," + label;
    }

    // Runs the prompt on a thread of its own, the bubble hidden, its record
    // deleted and the recorder cleared first.
    void StartPrompt(const CanvasClickStep& step, bool metered = false)
    {
        if (HWND bubble = FindStepBubble()) ShowWindow(bubble, SW_HIDE);
        DeleteFileA(kTipRectIniPath);
        voice_.Clear();
        if (prompt_) CloseHandle(prompt_);
        step_ = step;
        answered_ = false;
        ended_ = false;
        prompt_ = CreateThread(nullptr, 0, &CanvasToolPrompt::PromptThread, this, CREATE_SUSPENDED, nullptr);
        if (metered) sleep_meter::s_Thread = GetThreadId(prompt_);
        ResumeThread(prompt_);
    }
    bool PromptEnded(DWORD timeoutMs = 20000) { return PumpClassLibraryUntil([&] { return ended_.load(); }, timeoutMs); }
    // The prompt's answer (true: the step goes on).
    bool Prompt(const CanvasClickStep& step, bool metered = false)
    {
        StartPrompt(step, metered);
        EXPECT_TRUE(PromptEnded()) << "the prompt did not return";
        return answered_;
    }
    bool TipWritten() { return GetFileAttributesA(kTipRectIniPath) != INVALID_FILE_ATTRIBUTES; }
    // The bubble is up with the text and title, its record at the recorded point.
    void ExpectBubble(const std::string& text, const std::string& title)
    {
        EXPECT_TRUE(WaitTip(Recorded(text), title));
        const TipRecord tip = ReadTipRectIni();
        EXPECT_EQ(kPointX + kOriginX, tip.x);
        EXPECT_EQ(kPointY + kOriginY, tip.y);
        EXPECT_EQ(2, tip.type);
    }


    static void TouchPicture(const std::string& name)
    {
        HANDLE f = CreateFileA(("截图\\vesk\\" + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        CloseHandle(f);
    }

    SpokenPromptRecorder voice_;
    VoiceDevice* previousVoice_ = nullptr;
    HANDLE prompt_ = nullptr;
    CanvasClickStep step_;
    std::atomic<bool> answered_{false}, ended_{false};

private:
    static DWORD WINAPI PromptThread(LPVOID self)
    {
        auto* scene = static_cast<CanvasToolPrompt*>(self);
        CoInitialize(nullptr);
        scene->answered_ = RunCanvasToolPrompt(scene->runner_, scene->step_);
        CoUninitialize();
        scene->ended_ = true;
        return 0;
    }
};

// ---- Variants read from the screen ----------------------------------------------------

TEST_F(CanvasToolPrompt, VariantsFollowTheOptionsBarTheFieldAndThePicturesOnTheScreen)
{
    struct Case {
        int tool;
        std::string filledText, filledTitle, filledSpoken;  // with the words and pictures
        std::string bareText, bareSpoken;                   // on a bare editor
    } cases[] = {
        {10, "参照右侧的缩略图，在画布相应位置单击，绘制固定大小的选区 ", "矩形选区",
         "参照右侧的缩略图|在画布相应位置|单击|绘制|固定大小的选区",
         "参照右侧的缩略图，在选区外任意位置单击，取消之前绘制的选区 ",
         "参照右侧的缩略图|在选区外任意位置|单击|取消之前绘制的选区"},
        {63, "参照右侧的缩略图，在画布相应位置，填充所选图案 ", "", "参照右侧的缩略图|在画布相应位置|填充|所选图案",
         "参照右侧的缩略图，在画布相应位置，填充前景色 ", "参照右侧的缩略图|在画布相应位置|填充|前景色"},
        {68, "参照右侧的缩略图，在画布相应位置，按住鼠标拖动，涂抹目标位置，使当前图层内容饱和度降低，可灵活调整曝光度与大小 ", "",
         "参照右侧的缩略图|在画布相应位置|按住鼠标拖动|涂抹目标位置|使|当前图层内容|饱和度降低|可灵活调整曝光度与大小",
         "参照右侧的缩略图，在画布相应位置，按住鼠标拖动，涂抹目标位置，使当前图层内容饱和度增加，可灵活调整曝光度与大小 ",
         "参照右侧的缩略图|在画布相应位置|按住鼠标拖动|涂抹目标位置|使|当前图层内容|饱和度增加|可灵活调整曝光度与大小"},
        {12, "参照老师缩略图，继续拖动鼠标，从原有选区减去新选区", "", "参照右侧的缩略图|继续拖动鼠标|从原有选区减去新选区",
         "参照老师缩略图，在画布相应位置，按住鼠标拖动，选取相似颜色", "参照右侧的缩略图|在画布相应位置|按住鼠标拖动|选取相似颜色"},
        // The last eraser picture found decides; with none, no bubble.
        {61, "参照老师缩略图，点击鼠标或涂抹，擦除与背景色一样或者近似的颜色", "", "参照老师缩略图|点击鼠标或涂抹|擦除与背景色一样或者近似的颜色",
         "", "参照老师缩略图"},
        {53, "参照缩老师略图，将选区内容移动到目标区域", "", "参照右侧的缩略图|将选区内容移动到目标区域",
         "参照缩略图，将选区内容复制到目标区域", "参照右侧的缩略图|将选区内容复制到目标区域"},
    };
    WriteLesson({Record(7), Record(7)});
    for (bool filled : {true, false}) {
        ASSERT_TRUE(StartOptionsScene(filled ? "tool_prompt_bar" : "tool_prompt_bare", filled));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.tool) + (filled ? " filled" : " bare"));
            ASSERT_TRUE(Prompt(StepOf(2, Record(c.tool))));
            const std::string& text = filled ? c.filledText : c.bareText;
            if (text.empty()) {
                EXPECT_FALSE(TipWritten()) << "no bubble without a text of its own";
                EXPECT_FALSE(BubbleShown());
            } else {
                ExpectBubble(text, filled ? c.filledTitle : (c.tool == 10 ? "矩形选区" : ""));
            }
            EXPECT_EQ(filled ? c.filledSpoken : c.bareSpoken, voice_.Line());
            if (filled && c.tool == 10) SaveScreenshot("tool_prompt_fixed_size", WholeScreen());
        }
        editor_.Stop();
    }
}

// ---- The move tool's layer -------------------------------------------------------------

TEST_F(CanvasToolPrompt, TheMoveToolFramesItsLayerAndNotTheLongerNameAboveIt)
{
    ASSERT_TRUE(StartLayersScene("tool_prompt_move", "图层 11|图层 1|背景"));
    struct Case {
        const char* name;
        int row;  // -1: not framed
    } cases[] = {{"图层 1", 1}, {"背景", 2}, {"图层 11", 0}, {"图层 3", -1}, {"", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame_.ShowWindow(SW_HIDE);
        DeleteFileA(".//menu_rect.ini");
        g_doing_layer = "";
        WriteLesson({Record(60), std::string("M,S,") + c.name + ",LB"});
        const std::streamoff logFrom = ClientLogSize();
        ASSERT_TRUE(Prompt(StepOf(1, Record(60), "", std::string("M,S,") + c.name + ",LB")));
        ExpectBubble("点击与缩略图中红点标注相对应的位置，跳转至该内容所在图层，或者直接点击红框提示图层", "");
        EXPECT_EQ("点击与缩略图中红点标注相对应的位置|跳转至该内容所在图层|或者|直接点击红框提示图层", voice_.Line());
        EXPECT_EQ(0, g_DoneButtonsShown.load()) << "cleared at the prompt's end";
        if (c.row < 0) {
            EXPECT_FALSE(PumpClassLibraryUntil([&] { return FrameShown(); }, 500)) << "no frame for a name not in view";
            EXPECT_NE(std::string::npos, ClientLogSince(logFrom).find("is not in the Layers panel")) << ClientLogSince(logFrom);
            EXPECT_STREQ("", g_doing_layer.Get().GetString());
            continue;
        }
        ASSERT_TRUE(WaitForFrame());
        const RectIni frame = ReadMenuRectIni();
        const int rowTop = kPanelTop + kHeader + c.row * kRowH;
        // Rows lie 36 px apart: the frame's top within the row's band.
        EXPECT_GE(frame.y, rowTop - 8) << "the frame on row " << c.row;
        EXPECT_LE(frame.y, rowTop + 12) << "the frame on row " << c.row;
        EXPECT_NEAR(PanelLeft() + 81 - 33, frame.x, 4) << "left of the name by the thumbnail";
        EXPECT_EQ(g_LayerRowMetrics[kThumbnailWidth].load(), frame.width);
        EXPECT_EQ(g_LayerRowMetrics[kRowHeight] + 8, frame.height);
        EXPECT_EQ(2, frame.bmp);
        EXPECT_STREQ(c.name, g_doing_layer.Get().GetString());
        if (c.row == 1) SaveScreenshot("tool_prompt_move_layer", WholeScreen());
    }
}

// ---- Key-cap hints ----------------------------------------------------------------------

TEST_F(CanvasToolPrompt, TheHealingBrushWaitsForAltHeldAndKeepsTheFinishButtonsFlag)
{
    CShortcutKey& hint = MakeShortcutHint();
    ASSERT_TRUE(StartOptionsScene("tool_prompt_alt", false));
    WriteLesson({Record(51, "", "|ALT")});
    g_DoneButtonsShown = 1;
    StartPrompt(StepOf(1, Record(51, "", "|ALT")));
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return HintShown(); }, 10000));
    EXPECT_STREQ("一直按住(Alt)", hint.m_strKeyText.Get().GetString());
    EXPECT_EQ(0, (int)hint.m_bKey1Down);
    // The wrong key does not end the wait.
    ASSERT_TRUE(LearnerInput("keydown ctrl"));
    PumpClassLibraryFor(1500);
    EXPECT_FALSE(ended_) << "Ctrl is not the key asked for";
    EXPECT_FALSE(BubbleShown()) << "no bubble before the key is held";
    ASSERT_TRUE(LearnerInput("keyup ctrl keydown alt"));
    ASSERT_TRUE(PromptEnded());
    EXPECT_TRUE(answered_);
    EXPECT_EQ(1, g_DoneButtonsShown.load()) << "the prompt's hint leaves the finish-buttons flag";
    ExpectBubble("然后点击与缩略图中红点相对应的位置，定义仿修复画笔工具取样点", "修复画笔工具");
    EXPECT_TRUE(EndsWith(voice_.Line(), "然后|点击与缩略图中红点标注相对应的位置|定义|修复画笔工具|取样点")) << voice_.Line();
    PumpClassLibraryUntil([&] { return hint.m_bKey1Down != 0; }, 3000);
    EXPECT_EQ(1, (int)hint.m_bKey1Down) << "drawn held";
    SaveScreenshot("tool_prompt_healing_alt", WholeScreen());
    ASSERT_TRUE(LearnerInput("keyup alt"));
    // The next prompt starts once Alt is up, or its key checker sees it still held.
    PumpClassLibraryUntil([] { return !(GetAsyncKeyState(VK_MENU) & 0x8000); }, 3000);

    // A novice zoom-out: the hint is waited for, then no bubble and no prompt.
    g_NewbieMode = 1;
    StartPrompt(StepOf(1, Record(23, "", "|ALT")));
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return HintShown() && !hint.m_bKey1Down; }, 10000));
    ASSERT_TRUE(LearnerInput("keydown alt"));
    ASSERT_TRUE(PromptEnded());
    EXPECT_FALSE(TipWritten());
    EXPECT_EQ(std::string::npos, voice_.Line().find("缩小画布")) << voice_.Line();
    ASSERT_TRUE(LearnerInput("keyup alt"));
    PumpClassLibraryUntil([] { return !(GetAsyncKeyState(VK_MENU) & 0x8000); }, 3000);
    g_NewbieMode = 0;
    // Not a novice: "缩小画布" is one phrase. (The hint is left as the last
    // prompt left it, drawn held: the overlay requests decide its visibility.)
    StartPrompt(StepOf(1, Record(23, "", "|ALT")));
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return HintShown() && !hint.m_bKey1Down; }, 10000));
    ASSERT_TRUE(LearnerInput("keydown alt"));
    ASSERT_TRUE(PromptEnded());
    ExpectBubble("参照右侧的缩略图，在画布里面，点击目标位置，缩小画布", "");
    EXPECT_TRUE(EndsWith(voice_.Line(), "|在画布里面|点击目标位置|缩小画布")) << voice_.Line();
}

TEST_F(CanvasToolPrompt, ARedoRequestEndsTheHintsWaitWithoutTheBubble)
{
    MakeShortcutHint();
    ASSERT_TRUE(StartOptionsScene("tool_prompt_redo", false));
    WriteLesson({Record(76, "", "|SHIFT")});
    StartPrompt(StepOf(1, Record(76, "", "|SHIFT")));
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return HintShown(); }, 10000));
    g_RedoStepRequest = 1;
    ASSERT_TRUE(PromptEnded());
    EXPECT_TRUE(answered_) << "the handler's wait ends the step";
    EXPECT_FALSE(TipWritten());
    g_RedoStepRequest = 0;
}

// ---- Missing teacher pictures ------------------------------------------------------------

TEST_F(CanvasToolPrompt, StepsWithoutTheirTeachersPictureArePassedOver)
{
    ASSERT_TRUE(StartOptionsScene("tool_prompt_pictures", false));
    WriteLesson({Record(20, "钢笔1"), Record(20, "钢笔2"), Record(70, "锚点"), "M,LB,-1|CTRL,1,2,1,2,"});
    DeleteFileA("截图\\vesk\\钢笔2_result.jpg");
    DeleteFileA("截图\\vesk\\锚点_result.jpg");
    DeleteFileA("截图\\vesk\\5.51_result.jpg");
    for (int number : {2, 3, 4}) {
        const std::string record = StepRecordValue(number).GetString();
        SCOPED_TRACE(record);
        const std::streamoff logFrom = ClientLogSize();
        EXPECT_FALSE(Prompt(StepOf(number, record, StepRecordValue(number - 1).GetString())));
        EXPECT_FALSE(TipWritten());
        EXPECT_EQ("", voice_.Line());
        const std::string log = ClientLogSince(logFrom);
        EXPECT_NE(std::string::npos, log.find("step vesk" + std::to_string(number) + ": the teacher's picture")) << log;
    }
    // With the pictures the prompts run: the pen's plain drawing after a
    // step without its picture starts with a pause.
    TouchPicture("钢笔2_result.jpg");
    TouchPicture("锚点_result.jpg");
    TouchPicture("5.51_result.jpg");
    DeleteFileA("截图\\vesk\\钢笔1_result.jpg");
    ASSERT_TRUE(Prompt(StepOf(2, StepRecordValue(2).GetString(), StepRecordValue(1).GetString())));
    ExpectBubble("依次点击或者拖动鼠标，灵活运用Alt和Ctrl键，直至绘制完成整段路径，并保持锚点数量与位置-跟老师一致 ", "");
    EXPECT_EQ("依次点击或者拖动鼠标|灵活运用Alt和Ctrl键|直至绘制完成整段|路径|并保持锚点数量与位置跟老师一致", voice_.Line());
    ASSERT_TRUE(Prompt(StepOf(3, StepRecordValue(3).GetString())));
    ExpectBubble("参照老师缩略图，点击对应位置，添加锚点", "");
}

// ---- Bad records ----------------------------------------------------------------------------

TEST_F(CanvasToolPrompt, BadRecordsEndPromptlyAndReadNothingOutOfRange)
{
    ASSERT_TRUE(StartLayersScene("tool_prompt_bad", "图层 1|背景"));
    const std::string huge(6000, 'K');
    const std::string trail = "\x81\x5C";
    WriteLesson({"M,LB", "M,LB,7,x,y", "M,LB,60," + huge, "M,S," + trail + ",LB"});
    struct Case {
        int number;
        std::string record, previous, next;
        bool goesOn;
    } cases[] = {
        {1, "M,LB,7", "", "", true},                               // missing fields
        {2, "M,LB,7,x,y,z,w", "M,LB", "", true},                   // words for numbers
        {3, "M,LB,60,1,2,3,4", "", "M,S," + huge + ",LB", true},   // a name of kilobytes
        {3, "M,LB,60,1,2,3,4", "", "M,S," + trail + ",LB", true},  // the trail byte
        {900, "M,LB,56,1,2,3,4", "", "", true},                    // past the lesson's end
        {-3, "M,LB,20,1,2,3,4," + huge, "", "", false},            // no picture of that label
        {1, "M,LB,11,1,2,3,4", "M,M_TOP," + trail + huge, "", true},
        {1, "M,LB,52,1,2,3,4," + trail + huge + "修补工具", "", "", true},
    };
    g_StepVoiceOn = 0;  // the phrases' playing is not what these cases are about
    const std::streamoff logFrom = ClientLogSize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.substr(0, 30) + " / " + c.next.substr(0, 30));
        CanvasClickStep step = StepOf(c.number, c.record, c.previous, c.next);
        EXPECT_EQ(c.goesOn, Prompt(step));
    }
    EXPECT_FALSE(FrameShown()) << "nothing framed for names not in the panel";
    const std::string log = ClientLogSince(logFrom);
    size_t unframed = 0;
    for (size_t at = log.find("step vesk3: the move tool's layer"); at != std::string::npos;
         at = log.find("step vesk3: the move tool's layer", at + 1))
        ++unframed;
    EXPECT_EQ(2u, unframed) << "each name not framed is logged with its record";
    EXPECT_NE(std::string::npos, log.find("step vesk-3: the teacher's picture")) << log.substr(0, 2000);
    g_StepVoiceOn = 1;
}

// ---- Benchmark ------------------------------------------------------------------------------

TEST_F(CanvasToolPrompt, BenchmarkThePromptsOwnCost)
{
    ASSERT_TRUE(StartOptionsScene("tool_prompt_bench", true));
    WriteLesson({Record(7), Record(7), "M,S,图层 1,LB"});
    g_StepVoiceOn = 0;  // the phrases' own playing is a pause
    ASSERT_TRUE(sleep_meter::Meter(true));
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    struct Bench {
        const char* what;
        int tool;
    } benches[] = {{"brush (records only)", 7}, {"marquee (options bar)", 10}, {"eraser (three pictures)", 61},
                   {"move (layer search)", 60}};
    for (const Bench& b : benches) {
        std::vector<double> own;
        for (int run = 0; run < 3; ++run) {
            sleep_meter::s_Slept = 0;
            LARGE_INTEGER start, end;
            QueryPerformanceCounter(&start);
            ASSERT_TRUE(Prompt(StepOf(2, Record(b.tool), "", "M,S,图层 1,LB"), true));
            QueryPerformanceCounter(&end);
            const double ms = 1000.0 / frequency.QuadPart;
            own.push_back((end.QuadPart - start.QuadPart) * ms - sleep_meter::s_Slept * ms);
        }
        std::sort(own.begin(), own.end());
        printf("[ bench    ] %s prompt: %.0f ms beyond its pauses (median of 3)\n", b.what, own[1]);
    }
    sleep_meter::Meter(false);
    g_StepVoiceOn = 1;
}
