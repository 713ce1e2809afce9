#include "voice/prompt_authoring.h"

#include <windows.h>

#include "files/file_name.h"
#include "folders.h"
#include "globals.h"
#include "ini_fields.h"
#include "log_file.h"
#include "page_records/page_records.h"
#include "voice/speech_synthesis.h"

namespace {

const char* const kSection = "vesk";

// The editor's first combo lists "画布中间", "画布右侧", "图层位置"; the
// others start with "红框位置" and follow the position numbers.
int BeforePosition(int index) {
    switch (index) {
    case 0: return 4;
    case 1: return 2;
    case 2: return 3;
    default: return index;
    }
}

bool LayerStylePageOpen() { return FindWindowA("PSFloatC", "图层样式") && g_PageStepActive; }

// The position code "位置<k>" of a record as the items of the editor's combos:
// the first lacks the red-frame item, so its first item stands for both 1 and 4.
int BeforePositionItem(const CString& code) {
    for (int k = 1; k <= 4; ++k)
        if (code == FormatString("位置%d", k)) return k == 4 ? 0 : k - 1;
    return -1;
}
int PositionItem(const CString& code) {
    for (int k = 1; k <= 4; ++k)
        if (code == FormatString("位置%d", k)) return k - 1;
    return -1;
}

bool AdjustmentPageOpen() {
    if (!g_PageStepActive || !FindWindowA("OWL.FrameDrawer", nullptr)) return false;
    CString name = g_strYangShiName;
    for (const char* adjustment : {"色阶", "曲线", "通道混和器", "可选颜色", "色彩平衡"})
        if (name.Find(adjustment) >= 0) return true;
    return false;
}

class Run {
public:
    explicit Run(PromptsOutcome& outcome) : outcome_(outcome) {}

    // A regular prompt: saved and spoken when it has text, its file deleted
    // when it was emptied.
    void Regular(const CString& key, const CString& text) {
        if (text.IsEmpty()) {
            DeleteFileA(PromptVoicePath(key));
            return;
        }
        WritePromptRecord(key, position_, text);
        Speak(text, key);
    }

    // The page prompt replaces the page's voice file; its record was written
    // with the page record by the editor.
    void Page(const CString& name, const CString& text) {
        if (!name.IsEmpty() && !text.IsEmpty()) Speak(text, name);
    }

    void SetPosition(int position) { position_ = position; }

private:
    void Speak(const CString& text, const CString& name) {
        switch (SynthesizePromptVoice(text, name)) {
        case kSpeechFileNotMade: outcome_.notMade.push_back(name); break;
        case kSpeechFileMadeEndFailed: outcome_.madeWithEngineError.push_back(name); break;
        }
    }

    PromptsOutcome& outcome_;
    int position_ = 1;  // carried over while a position combo is missing
};

CString StepKey(const char* format) { return FormatString(format, g_CurrentStep + 1); }

CString Trimmed(CString text) {
    text.Trim(' ');
    return text;
}

// Rewrites the prompt of the page's record and names its voice; false when the
// page has no record.
bool WritePageRecord(PageRecordFile file, const CString& prefix, const std::function<CString(int index)>& voiceName,
                     const CString& text) {
    CString path = PageRecordFilePath(file);
    PageRecordMatch match = FindPageRecord(path, g_PageStepNumber, prefix);
    if (!match.index) return false;
    WritePageRecordPrompt(path, g_PageStepNumber, match.index, prefix, text);
    g_PagePromptVoiceName = voiceName(match.index);
    g_PagePromptText = text;
    return true;
}

}  // namespace

StepPrompts LoadStepPrompts(const CString& bubbleText) {
    StepPrompts prompts;
    if (bubbleText.IsEmpty()) return prompts;
    CString ini = g_CourseIniPath;
    ReadIniStarField(ini, kSection, StepKey("_vesk%d前"), prompts.before, 7);
    ReadIniStarField(ini, kSection, StepKey("_vesk%d后"), prompts.after, 7);
    ReadIniStarField(ini, kSection, StepKey("_vesk%d中"), prompts.during, 7);
    if (prompts.during.IsEmpty() && bubbleText != prompts.after && bubbleText != prompts.before)
        prompts.during = bubbleText;
    prompts.before = Trimmed(prompts.before);
    prompts.after = Trimmed(prompts.after);
    prompts.during = Trimmed(prompts.during);

    // One position string for both reads: a missing after-record keeps the before's.
    CString position;
    ReadIniStarField(ini, kSection, StepKey("_vesk%d前"), position, 1);
    prompts.beforePositionItem = BeforePositionItem(position);
    ReadIniStarField(ini, kSection, StepKey("_vesk%d后"), position, 1);
    prompts.afterPositionItem = PositionItem(position);

    if (prompts.before == bubbleText) prompts.page = 0;
    else if (prompts.during == bubbleText) prompts.page = 1;
    else if (prompts.after == bubbleText) prompts.page = 2;
    return prompts;
}

void WritePagePrompt(bool hasAfterEdit, const CString& afterText) {
    g_PagePromptVoiceName = CString();
    g_PagePromptText = CString();
    int step = g_PageStepNumber;
    CString page = g_strYangShiName;
    if (LayerStylePageOpen() && hasAfterEdit) {
        WritePageRecord(PageRecordFile::kLayerStyle, StylePagePrefix(step, page),
                        [&](int index) { return StylePageVoiceName(step, index, page); }, afterText);
    }
    if (!AdjustmentPageOpen()) return;
    // The adjustment panel wins over a layer-style page found above.
    g_PagePromptVoiceName = CString();
    g_PagePromptText = CString();
    if (!hasAfterEdit) return;
    int hash = page.Find('#');
    CString adjustment = hash >= 0 ? page.Left(hash) : CString();
    CString subPage = hash >= 0 ? page.Mid(hash + 1) : page;
    WritePageRecord(PageRecordFile::kAdjustLayer, AdjustPagePrefix(step, adjustment, subPage),
                    [&](int index) { return AdjustPageVoiceName(step, index, adjustment, subPage); }, afterText);
}

CString FoldLineBreaks(const CString& text) {
    CString folded;
    for (int i = 0; i < text.GetLength();) {
        if (text[i] == '\r' || text[i] == '\n') {
            folded += ' ';
            while (i < text.GetLength() && (text[i] == '\r' || text[i] == '\n')) ++i;
        } else {
            folded += text[i++];
        }
    }
    return folded;
}

void WritePromptRecord(const CString& key, int position, const CString& text) {
    CString value = FormatString("引导1*位置%d*完成0*继承0*0*0* * %s", position, FoldLineBreaks(text).GetString());
    WritePrivateProfileStringA(kSection, key, value, g_CourseIniPath.Get());
}

CString PromptVoicePath(const CString& name) {
    return FormatString("%s\\voice\\小白模式\\vesk\\%s.wav", g_DataDir.Get().GetString(), name.GetString());
}

int SynthesizePromptVoice(CString text, CString name) {
    // Page names come from course data and OCR text: a name that is not a
    // plain file name could reach outside the voice folder.
    if (!IsPlainFileName(name)) {
        g_LogFile.Log("voice prompt skipped: %s is not a plain file name", name.GetString());
        return kSpeechFileNotMade;
    }
    CreateDirectoryPath(FormatString("%s\\voice\\小白模式\\vesk", g_DataDir.Get().GetString()));
    return SynthesizeWithLogin(text, PromptVoicePath(name));
}

PromptsOutcome SynthesizePrompts(const PromptEdits& edits, const std::function<void(int)>& progress) {
    PromptsOutcome outcome;
    Run run(outcome);
    auto report = [&progress](int percent) {
        if (progress) progress(percent);
    };

    if (edits.before.present) {
        if (edits.before.hasPosition) run.SetPosition(BeforePosition(edits.before.positionIndex));
        CString text = Trimmed(edits.before.text);
        if (!LayerStylePageOpen()) run.Regular(StepKey("_vesk%d前"), text);
    }
    report(33);

    if (edits.during.present) {
        if (edits.during.hasPosition) run.SetPosition(edits.during.positionIndex + 1);
        CString text = Trimmed(edits.during.text);
        // An unchanged during-prompt keeps its record and its file.
        if (!LayerStylePageOpen() && (text.IsEmpty() || text != edits.loadedDuring))
            run.Regular(StepKey("_vesk%d中"), text);
    }
    report(66);

    if (edits.after.present) {
        if (edits.after.hasPosition) run.SetPosition(edits.after.positionIndex + 1);
        CString text = Trimmed(edits.after.text);
        if (LayerStylePageOpen()) {
            run.Page(g_PagePromptVoiceName, g_PagePromptText);
        } else if (AdjustmentPageOpen()) {
            run.Page(g_PagePromptVoiceName, g_PagePromptText);
            g_PagePromptVoiceName = CString();
            g_PagePromptText = CString();
        } else {
            run.Regular(StepKey("_vesk%d后"), text);
        }
    }

    WritePrivateProfileStringA(kSection, "vesk0_0", "vesk", g_CourseIniPath.Get());
    report(100);
    Sleep(500);
    g_PageStepActive = 0;
    return outcome;
}

namespace {

CString NameList(const std::vector<CString>& names) {
    CString list;
    for (const CString& name : names) list += (list.IsEmpty() ? "" : "、") + name;
    return list;
}

}  // namespace

CString FailedPromptsText(const PromptsOutcome& outcome) {
    CString text;
    if (!outcome.notMade.empty())
        text = FormatString("以下语音未能生成，原有语音保持不变：%s", NameList(outcome.notMade).GetString());
    if (!outcome.madeWithEngineError.empty()) {
        if (!text.IsEmpty()) text += "\n";
        text += FormatString("以下语音已生成并替换了原有语音，但语音引擎结束合成时报告了错误：%s",
                             NameList(outcome.madeWithEngineError).GetString());
    }
    return text;
}
