// The voice-prompt editor's confirm work: records in the lesson script,
// voice files in the newbie-mode folder, the page prompt of a dialog-page
// step, and names from course data that could leave that folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "files/file_name.h"
#include "globals.h"
#include "voice/prompt_authoring.h"
#include "voice/prompt_synthesis_thread.h"
#include "voice/speech_synthesis.h"
#include "top_level_window.h"
#include "web_test_support.h"

namespace {

// Marks the edit as present and leaves its loaded text as constructed. A positionIndex of -1 means
// nothing is selected in the position combo, while hasPosition false means there is no combo at
// all. The two give different position numbers in the record.
PromptEdit Edit(const char* text, int positionIndex = -1, bool hasPosition = true) {
    PromptEdit edit;
    edit.present = true;
    edit.text = text;
    edit.hasPosition = hasPosition;
    edit.positionIndex = positionIndex;
    return edit;
}

// Each test works on its own data folder through the program's globals, with the speech engine
// left as it is unless a test swaps it. The globals outlive a test, so SetUp resets the page and
// prompt ones that an earlier test may have left set.
class PromptAuthoringTest : public ::testing::Test {
protected:
    void SetUp() override {
        char temp[MAX_PATH] = {};
        GetTempPathA(sizeof(temp), temp);
        // GetTempPathA ends its result with a backslash, so the format needs no separator after
        // the %s.
        data_ = FormatString("%slumora_prompts_%lu", temp, GetTickCount());
        CreateDirectoryA(data_, nullptr);
        // Only the path is built here. A test that needs files in the voice folder before the
        // confirm work creates it itself, one level at a time.
        voice_ = data_ + "\\voice\\小白模式\\vesk";
        g_DataDir = data_;
        g_CourseIniPath = data_ + "\\lesson.ini";
        g_CurrentStep = 2;  // keys of step 3
        g_PageStepActive = 0;
        g_PagePromptVoiceName = CString();
        g_PagePromptText = CString();
        g_strYangShiName = CString();
    }
    // SetSpeechApi may have been given the address of engine_, a member of this fixture, so the
    // setting has to be dropped before the fixture is destroyed.
    void TearDown() override { SetSpeechApi(nullptr); }

    // A missing key reads as an empty string, so an expected "" stands for no record as well as
    // for an empty one.
    CString Record(const char* key) {
        char value[1024] = {};
        GetPrivateProfileStringA("vesk", key, "", value, sizeof(value), g_CourseIniPath.Get());
        return value;
    }
    CString Voice(const char* name) { return voice_ + "\\" + name + ".wav"; }
    // Counts plain files only; the entries "." and ".." are directories and drop out through the
    // attribute test. A folder that does not exist counts as 0, just like an empty one.
    int VoiceFiles() {
        int count = 0;
        WIN32_FIND_DATAA found;
        HANDLE find = FindFirstFileA(voice_ + "\\*", &found);
        if (find == INVALID_HANDLE_VALUE) return 0;
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ++count;
        } while (FindNextFileA(find, &found));
        FindClose(find);
        return count;
    }

    // The before-prompt retyped over a voice recorded earlier ("RIFF recorded
    // earlier"), spoken by the given engine (which the fixture puts back).
    PromptsOutcome RespeakTheBeforePrompt(const SpeechApi& api) {
        // CreateDirectoryA makes only the last level of a path, so the parents have to come first.
        CreateDirectoryA(data_ + "\\voice", nullptr);
        CreateDirectoryA(data_ + "\\voice\\小白模式", nullptr);
        CreateDirectoryA(voice_, nullptr);
        WriteFileBytes(Voice("_vesk3前"), "RIFF recorded earlier");
        // The caller's SpeechApi is a local of the test body and is gone by the time TearDown
        // runs. The copy in the fixture keeps the address handed to SetSpeechApi valid until then.
        engine_ = api;
        SetSpeechApi(&engine_);
        PromptEdits edits;
        edits.before = Edit("新的提示");
        return SynthesizePrompts(edits, nullptr);
    }

    CString data_, voice_;
    SpeechApi engine_ = {};
};

}  // namespace

// Takes all three prompts through one confirm: one with blanks around it, one with a line break
// and one emptied. The records show the blanks trimmed, and the after-prompt starts with a voice
// and a record so that it can be seen which of the two goes.
TEST_F(PromptAuthoringTest, SavesAndSpeaksThePromptsOfTheStep) {
    CreateDirectoryA(data_ + "\\voice", nullptr);
    CreateDirectoryA(data_ + "\\voice\\小白模式", nullptr);
    CreateDirectoryA(voice_, nullptr);
    WriteFileBytes(Voice("_vesk3后"), "the after-prompt of before");
    WritePrivateProfileStringA("vesk", "_vesk3后", "引导1*位置1*完成0*继承0*0*0* * 旧的", g_CourseIniPath.Get());

    PromptEdits edits;
    // Item 0 of the first combo is written as 位置4. The other combos write the index plus one, so
    // the during-prompt's item 1 becomes 位置2.
    edits.before = Edit("  选择矩形选框工具  ", 0);
    edits.during = Edit("在画布上\r\n拖出一个矩形", 1);
    edits.after = Edit("   ", 2);  // emptied
    std::vector<int> progress;
    PromptsOutcome outcome = SynthesizePrompts(edits, [&](int percent) { progress.push_back(percent); });

    EXPECT_TRUE(outcome.notMade.empty());
    EXPECT_EQ(FailedPromptsText(outcome), "");
    EXPECT_EQ(Record("_vesk3前"), "引导1*位置4*完成0*继承0*0*0* * 选择矩形选框工具");
    // One line in the script, whatever line breaks the text had.
    EXPECT_EQ(Record("_vesk3中"), "引导1*位置2*完成0*继承0*0*0* * 在画布上 拖出一个矩形");
    // A plain PCM WAV header takes 44 bytes, so the bound asks for more than 8000 bytes of sound
    // behind it and a file with a bare header would not pass.
    EXPECT_GT(ReadFileBytes(Voice("_vesk3前")).size(), 44u + 8000u);
    EXPECT_GT(ReadFileBytes(Voice("_vesk3中")).size(), 44u + 8000u);
    // The emptied prompt loses its file; its record stays.
    EXPECT_FALSE(FileExists(Voice("_vesk3后")));
    EXPECT_EQ(Record("_vesk3后"), "引导1*位置1*完成0*继承0*0*0* * 旧的");
    EXPECT_EQ(Record("vesk0_0"), "vesk");
    // Progress counts the three prompts in whole percent: 100/3 gives 33, 200/3 gives 66, 300/3
    // gives 100. The emptied prompt takes its share like the spoken ones.
    EXPECT_EQ(progress, (std::vector<int>{33, 66, 100}));
    EXPECT_EQ(g_PageStepActive, 0);
}

TEST_F(PromptAuthoringTest, PositionsFollowTheCombosAndCarryOverWithoutThem) {
    struct Case {
        PromptEdits edits;
        const char* before = nullptr;  // null: no record under the key
        const char* during = nullptr;
        const char* after = nullptr;
    } cases[3];
    // Nothing selected: "位置-1" for the first combo, "位置0" for the others.
    cases[0].edits.before = Edit("好", -1);
    // The index plus one gives -1 + 1 = 0 here, while the first combo passes its -1 on unchanged.
    cases[0].edits.after = Edit("好", -1);
    cases[0].before = "引导1*位置-1*完成0*继承0*0*0* * 好";
    cases[0].after = "引导1*位置0*完成0*继承0*0*0* * 好";
    // The first combo's items map to 4, 2, 3; a missing combo keeps the number before it.
    cases[1].edits.before = Edit("好", 2);
    // The before-prompt's item 2 became 位置3, and the during-prompt, having no combo, repeats that
    // 3.
    cases[1].edits.during = Edit("好", -1, false);
    cases[1].before = "引导1*位置3*完成0*继承0*0*0* * 好";
    cases[1].during = "引导1*位置3*完成0*继承0*0*0* * 好";
    // Without any combo the number starts at 1; an unchanged during-prompt writes nothing.
    cases[2].edits.before = Edit("好", 0, false);
    cases[2].edits.during = Edit("没变", 3);
    // The text equals the loaded one, so the prompt is passed over, and the item 3 selected with
    // it is not written either.
    cases[2].edits.loadedDuring = "没变";
    cases[2].before = "引导1*位置1*完成0*继承0*0*0* * 好";
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The script is removed before each case; a record left by the case before would otherwise
        // hide that nothing was written.
        DeleteFileA(g_CourseIniPath.Get());
        SynthesizePrompts(cases[i].edits, nullptr);
        EXPECT_EQ(Record("_vesk3前"), cases[i].before ? cases[i].before : "");
        EXPECT_EQ(Record("_vesk3中"), cases[i].during ? cases[i].during : "");
        EXPECT_EQ(Record("_vesk3后"), cases[i].after ? cases[i].after : "");
    }
}

// The names cover parent folders, drive and stream colons, wildcards, quotes and other reserved
// signs, device names and a control character. Each has to be reported by name, with no voice file
// made and no record written for the step.
TEST_F(PromptAuthoringTest, APageVoiceNameThatIsNotAPlainFileNameIsSkipped) {
    TopLevelWindow layerStyle("PSFloatC", "图层样式");
    // Files a traversing name would reach.
    CreateDirectoryA(data_ + "\\voice", nullptr);
    // From voice\小白模式\vesk the name "..\..\小白模式" climbs two levels to voice, and with ".wav" added
    // it lands on exactly this file. Its content shows whether anything was written there.
    WriteFileBytes(data_ + "\\voice\\小白模式.wav", "outside");
    for (const char* name : {"..\\..\\小白模式", "../x", "c:x", "a:b", "x*y", "a?b", "a\"b", "a<b", "a|b", "..", "CON",
                             "nul.txt", "a\tb"}) {
        SCOPED_TRACE(name);
        // The confirm work sets this flag back to 0, so it is raised again for each name;
        // otherwise the later names would run as an ordinary step.
        g_PageStepActive = 1;
        g_PagePromptVoiceName = CString(name);
        g_PagePromptText = CString("设置投影");
        PromptEdits edits;
        edits.before = Edit("前");
        edits.after = Edit("后");
        PromptsOutcome outcome = SynthesizePrompts(edits, nullptr);
        // An assertion that ends the test, because the next line reads element 0.
        ASSERT_EQ(outcome.notMade.size(), 1u);
        EXPECT_EQ(outcome.notMade[0], name);
        EXPECT_NE(FailedPromptsText(outcome).Find(name), -1);
        EXPECT_EQ(VoiceFiles(), 0);
        EXPECT_EQ(ReadFileBytes(data_ + "\\voice\\小白模式.wav"), "outside");
        // With the layer-style page open the step's own prompts are left alone.
        EXPECT_EQ(Record("_vesk3前"), "");
        EXPECT_EQ(Record("_vesk3后"), "");
    }
}

// Runs the two kinds of dialog page one after the other. In both the voice is spoken from the page
// globals into a file with the page voice name; they differ in whether those globals survive the
// confirm.
TEST_F(PromptAuthoringTest, ThePagePromptIsSpokenUnderThePageVoiceName) {
    {
        // The window lives only to the end of this block, so the layer-style window is gone before
        // the adjustment panel's window below is opened.
        TopLevelWindow layerStyle("PSFloatC", "图层样式");
        g_PageStepActive = 1;
        g_PagePromptVoiceName = CString("vesk_3_2_投影");
        g_PagePromptText = CString("设置投影的角度");
        PromptEdits edits;
        edits.after = Edit("设置投影的角度");
        EXPECT_TRUE(SynthesizePrompts(edits, nullptr).notMade.empty());
        EXPECT_GT(ReadFileBytes(Voice("vesk_3_2_投影")).size(), 44u);
        EXPECT_EQ(Record("_vesk3后"), "");
        EXPECT_EQ(g_PagePromptVoiceName, "vesk_3_2_投影");  // kept in the layer-style case
        EXPECT_EQ(g_PageStepActive, 0);
    }
    TopLevelWindow adjustment("OWL.FrameDrawer", "");
    // Raised again because the first confirm has cleared it.
    g_PageStepActive = 1;
    g_strYangShiName = CString("调整图层曲线");
    g_PagePromptVoiceName = CString("vesk_3_曲线");
    g_PagePromptText = CString("向上拖动曲线");
    PromptEdits edits;
    edits.after = Edit("向上拖动曲线");
    EXPECT_TRUE(SynthesizePrompts(edits, nullptr).notMade.empty());
    EXPECT_GT(ReadFileBytes(Voice("vesk_3_曲线")).size(), 44u);
    EXPECT_EQ(g_PagePromptVoiceName, "");  // used up in the adjustment-layer case
    EXPECT_EQ(g_PagePromptText, "");
}

namespace {
// Stands in for the engine's login entry, so synthesis fails before any sound is made.
int MSPAPI RefusedLogin(const char*, const char*, const char*) { return MSC_ERROR_LOGIN_REJECTED; }
// The session ends, but the engine reports an error for it.
int MSPAPI FailingSessionEnd(MscSession session, const char* hints) {
    // The real session is ended first, so the engine is left in order and only the returned code
    // is false.
    RealSpeechApi().sessionEnd(session, hints);
    return MSC_ERROR_ENGINE;
}
}  // namespace

// A refused login must leave the earlier voice untouched byte for byte. The outcome names the
// prompt by its record key, without folder or extension, and the vesk0_0 record is written all the
// same.
TEST_F(PromptAuthoringTest, AFailedSynthesisKeepsTheOldVoiceAndIsReported) {
    SpeechApi refusing = RealSpeechApi();
    refusing.login = RefusedLogin;
    PromptsOutcome outcome = RespeakTheBeforePrompt(refusing);
    ASSERT_EQ(outcome.notMade, std::vector<CString>{"_vesk3前"});
    EXPECT_NE(FailedPromptsText(outcome), "");
    EXPECT_EQ(ReadFileBytes(Voice("_vesk3前")), "RIFF recorded earlier");
    EXPECT_EQ(Record("vesk0_0"), "vesk");
}

// An error at the session's end comes after the sound is complete, so the prompt belongs in
// madeWithEngineError and not in notMade.
TEST_F(PromptAuthoringTest, AVoiceMadeBeforeTheEnginesSessionEndFailedIsReportedAsMade) {
    SpeechApi ending = RealSpeechApi();
    ending.sessionEnd = FailingSessionEnd;
    PromptsOutcome outcome = RespeakTheBeforePrompt(ending);
    EXPECT_TRUE(outcome.notMade.empty());
    ASSERT_EQ(outcome.madeWithEngineError, std::vector<CString>{"_vesk3前"});
    // The new voice is in place, and the author is told so, not that the old one stayed.
    const std::string wave = ReadFileBytes(Voice("_vesk3前"));
    // The old content also starts with RIFF, so this check alone proves nothing. The old file has
    // 21 bytes, which is why the size and the comparison below are needed as well.
    EXPECT_EQ(wave.substr(0, 4), "RIFF");
    EXPECT_GT(wave.size(), 44u);
    EXPECT_NE(wave, "RIFF recorded earlier");
    const CString text = FailedPromptsText(outcome);
    EXPECT_NE(text.Find("已生成并替换了原有语音"), -1) << text.GetString();
    EXPECT_NE(text.Find("_vesk3前"), -1);
    EXPECT_EQ(text.Find("原有语音保持不变"), -1) << text.GetString();
}

TEST(VoiceNameTest, PlainFileNamesOnly) {
    // In GBK the second byte of a character can equal an ASCII sign: 乗 is 0x81 0x5C, and 0x5C is
    // the backslash. A check that goes byte by byte would refuse such a name, so the check has to
    // step over whole characters.
    for (const char* name : {"_vesk1前", "vesk_3_2_投影", "图层样式 投影", "a.b", "乗", "昞亅"})
        EXPECT_TRUE(IsPlainFileName(name)) << name;
    // Windows takes a device name in either case and with an extension or a trailing blank, hence
    // con.wav and "NUL ". Two dots in a row are refused even inside a name, as in a..b.
    for (const char* name : {"", "a\\b", "a/b", "..", "a..b", "c:", "x*", "x?", "x\"", "x<", "x>", "x|", "a\nb", ". .",
                             "CON", "con.wav", "COM1", "LPT9.txt", "NUL "})
        EXPECT_FALSE(IsPlainFileName(name)) << name;
}

// The four characters \n\n\r\n count as one run and give one blank, and a lone \r is a break too.
// A break at the end leaves a trailing blank, since nothing is trimmed here.
TEST(FoldLineBreaksTest, EachRunOfLineBreaksBecomesOneBlank) {
    EXPECT_EQ(FoldLineBreaks("a\r\nb"), "a b");
    EXPECT_EQ(FoldLineBreaks("a\n\n\r\nb\rc"), "a b c");
    EXPECT_EQ(FoldLineBreaks("无换行"), "无换行");
    EXPECT_EQ(FoldLineBreaks("end\r\n"), "end ");
}

TEST_F(PromptAuthoringTest, TheEditorOpensOnTheStepsPromptsAndPositions) {
    const char* bubble = "拖出一个矩形";
    struct Case {
        const char* name;
        const char* before;  // records, null: missing
        const char* during;
        const char* after;
        const char* bubble;
        // The page is 0, 1 or 2 for the before-, during- or after-prompt whose text is the bubble,
        // and -1 if none is. A recorded 位置2 selects item 1 in both combos, while 位置4 selects item
        // 0 in the first and item 4 - 1 = 3 in the after-prompt's.
        StepPrompts expected;
    } cases[] = {
        {"no bubble text", "引导1*位置2*完成0*继承0*0*0* * 甲", nullptr, nullptr, "", {"", "", "", -1, -1, -1}},
        {"no records: the bubble is the during-prompt", nullptr, nullptr, nullptr, bubble,
         {"", bubble, "", -1, -1, 1}},
        // The before-text is compared with the bubble before its leading blank
        // is trimmed, so the bubble becomes the during-prompt too.
        {"the before-prompt is the bubble; 位置4 is the middle of the canvas",
         "引导1*位置4*完成0*继承0*0*0* * 拖出一个矩形", nullptr, nullptr, bubble, {bubble, bubble, "", 0, 3, 0}},
        {"without an after-record its position follows the before's", "引导1*位置2*完成0*继承0*0*0* *  甲 ", nullptr,
         nullptr, bubble, {"甲", bubble, "", 1, 1, 1}},
        {"位置1 has no item of its own in the first combo", "引导1*位置1*完成0*继承0*0*0* * 甲",
         "引导1*位置1*完成0*继承0*0*0* * 乙", "引导1*位置3*完成0*继承0*0*0* * 拖出一个矩形", bubble,
         {"甲", "乙", bubble, 0, 2, 2}},
        {"the bubble matches nothing recorded", nullptr, "引导1*位置1*完成0*继承0*0*0* * 乙", nullptr, bubble,
         {"", "乙", "", -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Null records are not written, so the script has to be gone for them to be missing.
        DeleteFileA(g_CourseIniPath.Get());
        if (c.before) WritePrivateProfileStringA("vesk", "_vesk3前", c.before, g_CourseIniPath.Get());
        if (c.during) WritePrivateProfileStringA("vesk", "_vesk3中", c.during, g_CourseIniPath.Get());
        if (c.after) WritePrivateProfileStringA("vesk", "_vesk3后", c.after, g_CourseIniPath.Get());
        StepPrompts prompts = LoadStepPrompts(c.bubble);
        EXPECT_EQ(prompts.before, c.expected.before);
        EXPECT_EQ(prompts.during, c.expected.during);
        EXPECT_EQ(prompts.after, c.expected.after);
        EXPECT_EQ(prompts.beforePositionItem, c.expected.beforePositionItem);
        EXPECT_EQ(prompts.afterPositionItem, c.expected.afterPositionItem);
        EXPECT_EQ(prompts.page, c.expected.page);
    }
}

// WritePagePrompt looks up the open page's record in the file of its dialog kind, replaces the
// text at its end and names the page voice after the record found. The steps below build on each
// other: each call starts with the globals and files the one before left.
TEST_F(PromptAuthoringTest, ConfirmOnADialogPageRewritesThePagesPromptAndNamesItsVoice) {
    CString findpic = data_ + "\\findpic";
    CreateDirectoryA(findpic, nullptr);
    CString styles = findpic + "\\yangshi.ini", adjustments = findpic + "\\tiaozhengtuceng.ini";
    auto records = [](const CString& file, std::vector<const char*> values) {
        // Starting from no file keeps records of an earlier, longer list from remaining behind the
        // new count.
        DeleteFileA(file);
        WritePrivateProfileStringA("vesk_3", "veskNUM", std::to_string(values.size()).c_str(), file);
        // The record keys count from 1 up to veskNUM.
        for (size_t i = 0; i < values.size(); ++i)
            WritePrivateProfileStringA("vesk_3", ("vesk" + std::to_string(i + 1)).c_str(), values[i], file);
    };
    auto record = [](const CString& file, int index) {
        char value[256] = {};
        GetPrivateProfileStringA("vesk_3", ("vesk" + std::to_string(index)).c_str(), "", value, sizeof(value), file);
        return std::string(value);
    };
    // Selects the section vesk_3 in both files and the step number in the voice name.
    g_PageStepNumber = 3;
    g_PageStepActive = 1;
    {
        TopLevelWindow layerStyle("PSFloatC", "图层样式");
        g_strYangShiName = CString("投影");
        // The page 投影2 comes first but is another page.
        records(styles, {"图层样式,3,描边", "图层样式,3,投影2,旧的", "图层样式,3,投影,旧的"});
        WritePagePrompt(true, "设置\r\n投影");
        EXPECT_EQ(record(styles, 2), "图层样式,3,投影2,旧的");
        EXPECT_EQ(record(styles, 3), "图层样式,3,投影,设置 投影");
        // The name is made of the step 3, the record's index 3 and the page name.
        EXPECT_EQ(g_PagePromptVoiceName.Get(), "vesk_3_3_投影");
        // Only the record needs to be one line, so the text to be spoken keeps its line break.
        EXPECT_EQ(g_PagePromptText.Get(), "设置\r\n投影");

        // An empty text leaves a lone comma; the page voice is then not made.
        WritePagePrompt(true, "");
        EXPECT_EQ(record(styles, 3), "图层样式,3,投影,");
        EXPECT_EQ(g_PagePromptText.Get(), "");

        // No record of the page: nothing written, nothing named.
        g_strYangShiName = CString("内阴影");
        WritePagePrompt(true, "别写");
        // The name set by the first call must be cleared, or the confirm work would speak under
        // the voice name of another page.
        EXPECT_EQ(g_PagePromptVoiceName.Get(), "");
        EXPECT_EQ(record(styles, 4), "");

        // The adjustment panel beside it wins, even without a record of its own.
        g_strYangShiName = CString("色阶");
        records(styles, {"图层样式,3,色阶,旧的"});
        TopLevelWindow panel("OWL.FrameDrawer", "");
        records(adjustments, {"调整图层,3,曲线"});
        WritePagePrompt(true, "别写");
        EXPECT_EQ(g_PagePromptVoiceName.Get(), "");
        EXPECT_EQ(record(styles, 1), "图层样式,3,色阶,别写");  // the style writer ran first
    }
    {
        TopLevelWindow panel("OWL.FrameDrawer", "");
        // The part after # picks among records of the same page: 曲线#绿 matches the fields 曲线,绿 of
        // record 2. In the voice name the # becomes an underscore.
        g_strYangShiName = CString("曲线#绿");
        records(adjustments, {"调整图层,3,曲线,红", "调整图层,3,曲线,绿"});
        WritePagePrompt(true, "调绿色通道");
        EXPECT_EQ(record(adjustments, 2), "调整图层,3,曲线,绿,调绿色通道");
        EXPECT_EQ(g_PagePromptVoiceName.Get(), "vesk_3_2_曲线_绿");
        EXPECT_EQ(g_PagePromptText.Get(), "调绿色通道");

        // Without "Option3" nothing is written and nothing named.
        WritePagePrompt(false, "别写");
        EXPECT_EQ(record(adjustments, 2), "调整图层,3,曲线,绿,调绿色通道");
        EXPECT_EQ(g_PagePromptVoiceName.Get(), "");

        // Outside a page step neither writer runs.
        g_PageStepActive = 0;
        g_PagePromptVoiceName = CString("stale");
        WritePagePrompt(true, "别写");
        EXPECT_EQ(g_PagePromptVoiceName.Get(), "");
        EXPECT_EQ(record(adjustments, 2), "调整图层,3,曲线,绿,调绿色通道");
    }
}

// PeekMessageA returns posted messages only, so the worker's reports have to be posted to the
// window. The test takes them off the queue itself instead of dispatching them to the window's
// procedure.
TEST_F(PromptAuthoringTest, TheWorkerTellsTheEditorsWindowItsProgressAndOutcome) {
    // The editor's window as the worker sees it: a handle whose thread pumps.
    TopLevelWindow editor("AddVoiceWndTest", "编辑语音提示");
    HWND window = editor.Handle();
    ASSERT_NE(window, nullptr);
    PromptEdits edits;
    edits.before = Edit("选择画笔工具", 1);
    edits.after = Edit("  ");

    HANDLE thread = StartPromptSynthesis(window, edits);
    ASSERT_NE(thread, nullptr);
    std::vector<int> progress;
    std::unique_ptr<PromptsOutcome> outcome;
    DWORD deadline = GetTickCount() + 120000;
    while (!outcome && GetTickCount() < deadline) {
        MSG msg;
        if (!PeekMessageA(&msg, window, 0, 0, PM_REMOVE)) {
            // Sleeps at most 100 ms at a time, so the deadline is still checked when no message
            // arrives.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
            continue;
        }
        if (msg.message == WM_PROMPT_SYNTHESIS_PROGRESS) progress.push_back(TakeSynthesisPercent(msg.lParam));
        // The result comes back as a unique_ptr, so the test now owns the outcome and frees it.
        if (msg.message == WM_PROMPT_SYNTHESIS_DONE) outcome = TakePromptsOutcome(msg.lParam);
    }
    // The done message can arrive while the worker is still on its way out, so its end is awaited
    // before the results are checked and the next test changes the globals.
    WaitForSingleObject(thread, 60000);
    CloseHandle(thread);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->notMade.empty());
    // The during-prompt was never set, yet its share of the progress is reported.
    EXPECT_EQ(progress, (std::vector<int>{33, 66, 100}));
    EXPECT_GT(ReadFileBytes(Voice("_vesk3前")).size(), 44u + 8000u);
    EXPECT_EQ(Record("_vesk3前"), "引导1*位置2*完成0*继承0*0*0* * 选择画笔工具");
}

TEST_F(PromptAuthoringTest, AWorkerWhoseEditorIsGoneStillFinishesItsWork) {
    HWND gone;
    {
        TopLevelWindow editor("AddVoiceWndTest", "编辑语音提示");
        // The handle is kept past the block, where the window is already destroyed, so the worker
        // starts with a window that no longer exists.
        gone = editor.Handle();
    }
    PromptEdits edits;
    edits.during = Edit("好", 0);
    HANDLE thread = StartPromptSynthesis(gone, edits);
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(WaitForSingleObject(thread, 120000), WAIT_OBJECT_0);
    CloseHandle(thread);
    // No outcome can reach the test here, so the record and the voice file have to show that the
    // work was carried through.
    EXPECT_EQ(Record("vesk0_0"), "vesk");
    EXPECT_TRUE(FileExists(Voice("_vesk3中")));
}
