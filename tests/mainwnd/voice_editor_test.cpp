// The voice-prompt editor from the product's skin, opened as the step bubble
// opens it and driven by the learner's real mouse and keys: the step's
// prompts loaded into their edits and combos, one of them retyped, confirmed,
// saved byte for byte into the lesson script and spoken into a WAV file; the
// page prompt of an open layer-style page written under the page name the
// opener derived; closing before confirm writes nothing; the worker's messages
// sent by another program are not taken. A screenshot of the editor is kept.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdint.h>
#include <string.h>

#include <string>

#include "combo/combo.h"
#include "folders.h"
#include "foreign_sender.h"
#include "globals.h"
#include "modal_dialog_run.h"
#include "option/option.h"
#include "prerequisite.h"
#include "screen_capture.h"
#include "top_level_window.h"
#include "voice/add_voice_wnd.h"
#include "voice/prompt_synthesis_thread.h"
#include "web_test_support.h"

using namespace KiteLib;

namespace {

class VoiceEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
        ASSERT_TRUE(ModalDialogRun::UseProductSkin()) << "Skin\\Player\\res.xml cannot be read";
        data_ = NewScratchFolder("voice_editor");
        g_DataDir = data_;
        g_CourseIniPath = data_ + "\\lesson.ini";
        g_CurrentStep = 2;  // the records of step 3
        g_PageStepActive = 0;
        g_PageStepNumber = 0;
        g_strYangShiName = CString();
    }
    void TearDown() override { g_PageStepActive = 0; }

    void Record(const char* key, const char* value) {
        WritePrivateProfileStringA("vesk", key, value, g_CourseIniPath.Get());
    }
    std::string Read(const char* file, const char* section, const char* key) {
        char value[1024] = {};
        GetPrivateProfileStringA(section, key, "", value, sizeof(value), file);
        return value;
    }
    std::string Voice(const char* name) {
        return ReadFileBytes(data_ + "\\voice\\小白模式\\vesk\\" + name + ".wav");
    }
    bool Open(const char* bubbleText) {
        const CString text = bubbleText;
        return run_.Start("AddVoiceWnd", [text] { return OpenVoicePromptEditor("编辑语音提示", text); });
    }
    int ComboSelection(const char* name) {
        return static_cast<CComboUI*>(run_.Control(name))->GetCurSel();
    }
    bool Selected(const char* name) { return static_cast<COptionUI*>(run_.Control(name))->IsSelected(); }
    // The learner replaces the text of an edit by typing. One xdotool run for
    // all keys: two runs started one after the other may interleave. The
    // text in double quotes: Wine splits the command line as Windows does.
    bool Retype(const char* name, const char* text) {
        return run_.Click(name) && PumpUntil([&] { return run_.Control(name)->IsFocused(); }, 5000) &&
               LearnerInput(std::string("key ctrl+a BackSpace type --delay 40 \"") + text + "\"");
    }
    // Confirmed: the editor shows its progress and closes with 1 when the
    // prompts are spoken.
    UINT Confirm() {
        EXPECT_TRUE(run_.Click("confirm_btn"));
        UINT result = 0;
        EXPECT_TRUE(run_.Ended(&result, 180000));  // speaking takes long on a loaded machine
        return result;
    }

    CString data_;
    ModalDialogRun run_;
};

}  // namespace

TEST_F(VoiceEditorTest, ClosingBeforeConfirmWritesNothingAndKeepsTheDerivedPageName) {
    Record("_vesk3中", "引导1*位置1*完成0*继承0*0*0* * 原来的提示");
    // The bubble's opener derived the page name before the editor was made.
    g_strYangShiName = CString("投影");
    ASSERT_TRUE(Open("原来的提示"));
    EXPECT_TRUE(Selected("OptionDemo2"));
    EXPECT_EQ(std::string(g_strYangShiName.Get()), "投影");

    // Another program sends the worker's messages with numbers of its own: no
    // outcome is taken from a pointer (the editor stays open) and no progress,
    // a true percentage or not, is shown.
    ForeignMessage outcome(false, run_.Window(), WM_PROMPT_SYNTHESIS_DONE, 0, 0x41414141);
    ForeignMessage progress(false, run_.Window(), WM_PROMPT_SYNTHESIS_PROGRESS, 5000, 0);
    ForeignMessage percent(false, run_.Window(), WM_PROMPT_SYNTHESIS_PROGRESS, 66, 0);
    ForeignMessage guessed(false, run_.Window(), WM_PROMPT_SYNTHESIS_PROGRESS, 33, 0x41414141);
    ASSERT_TRUE(PumpUntil([&] { return outcome.Ended() && progress.Ended() && percent.Ended() && guessed.Ended(); },
                          60000));
    EXPECT_TRUE(outcome.Delivered());
    EXPECT_TRUE(progress.Delivered());
    EXPECT_TRUE(percent.Delivered());
    EXPECT_TRUE(guessed.Delivered());
    EXPECT_TRUE(IsWindowVisible(run_.Window()));
    EXPECT_EQ(run_.Text("Wizard_ResultVoiceProgressText"), "0%");

    ASSERT_TRUE(run_.Key("Escape"));
    UINT result = 0;
    ASSERT_TRUE(run_.Ended(&result));
    EXPECT_EQ(result, 2u);
    EXPECT_EQ(Read(g_CourseIniPath.Get(), "vesk", "_vesk3中"), "引导1*位置1*完成0*继承0*0*0* * 原来的提示");
    EXPECT_TRUE(Voice("_vesk3中").empty());
    EXPECT_EQ(std::string(g_strYangShiName.Get()), "投影");
}

TEST_F(VoiceEditorTest, TheStepsPromptsLoadAndARetypedPromptIsSavedAndSpoken) {
    Record("_vesk3前", "引导1*位置2*完成0*继承0*0*0* * 打开图层面板");
    // No during-prompt recorded: the bubble's text becomes it, and no after-record
    // makes the after bubble follow the before-prompt's place.
    ASSERT_TRUE(Open("在画布上拖出一个矩形"));

    EXPECT_TRUE(Selected("OptionDemo2"));
    EXPECT_FALSE(Selected("OptionDemo1"));
    EXPECT_EQ(run_.Text("Option1"), "打开图层面板");
    EXPECT_EQ(run_.Text("Option2"), "在画布上拖出一个矩形");
    EXPECT_EQ(run_.Text("Option3"), "");
    EXPECT_EQ(ComboSelection("combo_pos1"), 1);
    EXPECT_EQ(ComboSelection("combo_pos2"), 0);
    EXPECT_FALSE(run_.Control("combo_pos2")->IsEnabled());
    EXPECT_TRUE(run_.Visible("combo_pos2"));
    EXPECT_FALSE(run_.Visible("combo_pos1"));
    EXPECT_EQ(ComboSelection("combo_pos3"), 1);
    EXPECT_EQ(std::string(run_.Control("Option3")->GetToolTip()),
              "在一些重点、难以理解的位置插入总结性的提示，对刚刚的操作进行总结，\n告诉学员为什么要这样操作(非必须添加该语音提示)");
    EXPECT_FALSE(run_.Visible("combo_pos3"));
    RECT rc;
    GetWindowRect(run_.Window(), &rc);
    EXPECT_EQ(rc.right - rc.left, 406);
    EXPECT_EQ(rc.bottom - rc.top, 350);
    // The place of the bubble is shown beside its caption, under the edit:
    // the combo's frame is on the screen inside the window.
    RECT combo = run_.Control("combo_pos2")->GetPos();
    RECT caption = run_.Control("MessagePos")->GetPos();
    const RECT edit = run_.Control("tabTest")->GetPos();
    const RECT layer = run_.Control("pos_layer")->GetPos();  // a float control shows only inside it
    for (const RECT& r : {combo, caption}) {
        EXPECT_GE(r.left, layer.left);
        EXPECT_LE(r.right, layer.right);
        EXPECT_GE(r.top, edit.bottom) << "under the edit";
    }
    EXPECT_GE(combo.left, caption.left + 60) << "beside the caption";
    OffsetRect(&combo, rc.left, rc.top);
    EXPECT_TRUE(PumpUntil([&] { return ScreenArea(combo).Count(0xC5D2E5, combo) > 150; }, 10000))
        << ScreenArea(combo).Count(0xC5D2E5, combo) << " frame pixels";
    PumpFor(300);
    SaveScreenshot("voice_editor", rc);

    // Choosing the after-prompt brings its place up alone; back to the during-prompt.
    ASSERT_TRUE(run_.Click("OptionDemo3"));
    EXPECT_TRUE(PumpUntil([&] { return run_.Visible("combo_pos3") && !run_.Visible("combo_pos2"); }, 10000));
    PumpFor(300);
    SaveScreenshot("voice_editor_after_prompt", rc);
    ASSERT_TRUE(run_.Click("OptionDemo2"));
    EXPECT_TRUE(PumpUntil([&] { return run_.Visible("combo_pos2") && !run_.Visible("combo_pos3"); }, 10000));

    ASSERT_TRUE(Retype("Option2", "Drag a rectangle 2"));
    ASSERT_TRUE(PumpUntil([&] { return run_.Text("Option2") == "Drag a rectangle 2"; }, 10000)) << run_.Text("Option2");
    EXPECT_EQ(Confirm(), 1u);

    // Byte for byte in the lesson script (GBK), the unchanged before-prompt
    // written again with its place, the during-prompt at the red frame.
    EXPECT_EQ(Read(g_CourseIniPath.Get(), "vesk", "_vesk3中"), "引导1*位置1*完成0*继承0*0*0* * Drag a rectangle 2");
    EXPECT_EQ(Read(g_CourseIniPath.Get(), "vesk", "_vesk3前"), "引导1*位置2*完成0*继承0*0*0* * 打开图层面板");
    EXPECT_EQ(Read(g_CourseIniPath.Get(), "vesk", "vesk0_0"), "vesk");
    const std::string wave = Voice("_vesk3中");
    ASSERT_GT(wave.size(), 44u + 16000u);  // a header and more than half a second of speech
    EXPECT_EQ(wave.substr(0, 4), "RIFF");
    EXPECT_EQ(wave.substr(8, 4), "WAVE");
    uint32_t sampleRate = 0;
    memcpy(&sampleRate, wave.data() + 24, sizeof(sampleRate));
    EXPECT_EQ(sampleRate, 16000u);
    // The spoken prompt, for a person to listen to.
    CreateDirectoryA("..\\artefacts", nullptr);
    WriteFileBytes("..\\artefacts\\voice_editor_prompt.wav", wave);
    EXPECT_FALSE(Voice("_vesk3前").empty());
}

TEST_F(VoiceEditorTest, OnALayerStylePageTheAfterPromptBecomesThePagesPromptUnderTheDerivedName) {
    TopLevelWindow styleDialog("PSFloatC", "图层样式");
    g_PageStepActive = 1;
    g_PageStepNumber = 3;
    // The bubble's opener derived the page name before the editor was made.
    g_strYangShiName = CString("投影");
    const CString records = data_ + "\\findpic\\yangshi.ini";
    CreateDirectoryPath(data_ + "\\findpic");
    WritePrivateProfileStringA("vesk_3", "veskNUM", "2", records);
    WritePrivateProfileStringA("vesk_3", "vesk1", "图层样式,3,描边", records);
    WritePrivateProfileStringA("vesk_3", "vesk2", "图层样式,3,投影,旧的提示", records);
    Record("_vesk3后", "引导1*位置3*完成0*继承0*0*0* * 投影让文字浮起来");
    ASSERT_TRUE(Open("投影让文字浮起来"));

    // The record's text begins with a blank, so the bubble's text is taken for
    // the during-prompt; the author picks the after-prompt.
    EXPECT_TRUE(Selected("OptionDemo2"));
    EXPECT_EQ(run_.Text("Option3"), "投影让文字浮起来");
    EXPECT_EQ(ComboSelection("combo_pos3"), 2);
    ASSERT_TRUE(run_.Click("OptionDemo3"));
    ASSERT_TRUE(PumpUntil([&] { return run_.Visible("combo_pos3"); }, 10000));
    ASSERT_TRUE(Retype("Option3", "Shadow lifts the text"));
    ASSERT_TRUE(PumpUntil([&] { return run_.Text("Option3") == "Shadow lifts the text"; }, 10000)) << run_.Text("Option3");
    EXPECT_EQ(Confirm(), 1u);

    EXPECT_EQ(std::string(g_strYangShiName.Get()), "投影");
    EXPECT_EQ(Read(records, "vesk_3", "vesk2"), "图层样式,3,投影,Shadow lifts the text");
    EXPECT_EQ(Read(records, "vesk_3", "vesk1"), "图层样式,3,描边");
    EXPECT_EQ(Voice("vesk_3_2_投影").substr(0, 4), "RIFF");
    EXPECT_EQ(g_PageStepActive, 0);
}
