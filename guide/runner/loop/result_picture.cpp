#include "result_picture.h"

#include <stdlib.h>

#include "globals.h"
#include "idioms/material_folder.h"
#include "idioms/record_text.h"
#include "single_auto_ref.h"
#include "step_panel/step_panel.h"
#include "focus.h"
#include "overlay_access.h"

namespace {

bool EndsWith(const CString& text, const char* tail)
{
    int n = (int)strlen(tail);
    return text.GetLength() >= n && text.Right(n) == tail;
}

bool OneOf(const CString& text, std::initializer_list<const char*> words)
{
    for (const char* w : words)
        if (text == w) return true;
    return false;
}

class Decision {
public:
    Decision(const ResultPictureStep& step, const ResultPictureFlags& start, const ResultPictureFolders& folders,
             const std::function<bool(const CString&)>& exists)
        : s_(step), d_(folders), exists_(exists)
    {
        out_.flags = start;
    }

    ResultPictureDecision Run()
    {
        const CString& a = s_.action;
        if ((a == "LB" || Contains(a, "DRAW_MOVE")) && atoi(s_.field2) > 0) {
            if (!ToolSteps()) {
                out_.skipStep = true;
                return out_;
            }
        } else {
            f().hasPicture = 0;
        }
        if (!AllSteps()) Skip("its result picture is missing");
        return out_;
    }

private:
    ResultPictureFlags& f() { return out_.flags; }

    CString SectionPicture(const char* format, int number) const
    {
        CString name;
        name.Format(format, number);
        CString path;
        if (!RecordNamesArePlain({d_.section, name}, "result picture")) return path;
        path.Format("%s\\截图\\%s\\%s", d_.dataDir.GetString(), d_.section.GetString(), name.GetString());
        return path;
    }
    CString FolderPicture(const char* format, int number) const
    {
        CString name;
        name.Format(format, number);
        return d_.screenshotDir + name;
    }
    // The label names the picture: one plain file name in the course's folders.
    bool LabelIsPlain() const { return RecordNamesArePlain({s_.label + "_result.jpg"}, "result picture"); }
    CString LabelResult() const
    {
        CString path;
        if (!LabelIsPlain() || !RecordNamesArePlain({d_.section}, "result picture")) return path;
        path.Format("%s\\截图\\%s\\%s_result.jpg", d_.dataDir.GetString(), d_.section.GetString(),
                    s_.label.GetString());
        return path;
    }
    CString LabelResultVesk() const
    {
        CString path;
        if (!LabelIsPlain()) return path;
        path.Format("%s\\截图\\vesk\\%s_result.jpg", d_.dataDir.GetString(), s_.label.GetString());
        return path;
    }
    CString LabelResultInFolder() const { return LabelIsPlain() ? d_.screenshotDir + s_.label + "_result.jpg" : CString(); }
    CString NextStepPicture() const { return SectionPicture("%d.51_result.jpg", s_.number + 1); }

    // Flags the picture (shown later) when it exists and the step is guided.
    void FlagIfGuided(const CString& path)
    {
        if (exists_(path) && s_.guided) Flag();
    }
    void Flag()
    {
        f().hasPicture = 1;
        f().panelUp = 1;
    }
    void Show()
    {
        f().panelUp = 1;
        f().hasPicture = 1;
        f().panelDone = 0;
        out_.calls.push_back(PanelCall::Show);
    }
    void Hide()
    {
        f().panelUp = 0;
        f().hasPicture = 0;
        f().panelDone = 1;
        out_.calls.push_back(PanelCall::Hide);
    }
    void PanelWithoutPicture()
    {
        f().panelUp = 1;
        f().hasPicture = 0;
        f().panelDone = 1;
    }

    // The step is passed over, and why (a false from the rules follows).
    bool Skip(const char* why)
    {
        out_.skipStep = true;
        out_.skipWhy = why;
        return false;
    }

    // Steps with a tool; false when the step is to be skipped.
    bool ToolSteps()
    {
        const CString& a = s_.action;
        const CString& f2 = s_.field2;
        const CString& l = s_.label;
        const int tool = atoi(f2);
        const int n = s_.number;

        if (a == "DRAW_MOVE_CTRL" && (tool == 6 || (tool >= 73 && tool <= 75)) && l.IsEmpty() &&
            !exists_(SectionPicture("%d.文字工具_step_result.jpg", n)) && s_.guided)
            return Skip("a guided type-tool drag without its result picture");
        if (tool == 40) {
            if (!l.IsEmpty()) {
                FlagIfGuided(LabelResult());
                f().stepVoiceOn = 1;
                f().panelDone = 0;
            } else {
                f().stepVoiceOn = 0;
                f().panelDone = 1;
            }
        }
        if ((s_.previousAction == "LB" || Contains(s_.previousAction, "DRAW_MOVE")) &&
            atoi(s_.previousField2) == tool)
            f().hasPicture = 0;
        if (tool == 1) {
            if (Contains(s_.nextRecord, "自由变换")) {
                Flag();
                f().panelDone = 0;
            } else {
                f().hasPicture = 0;
                f().panelUp = 1;
            }
            if ((exists_(FolderPicture("%d.自由变换_step_result.jpg", n)) ||
                 exists_(FolderPicture("%d.自由变换_step_xin_result.jpg", n))) &&
                s_.guided) {
                Flag();
                f().panelDone = 0;
            }
        }
        if (Contains(f2, "ALT")) Flag();
        if (a == "LB" && (tool == 14 || (tool == 63 && Contains(f2, "ALT"))))
            FlagIfGuided(FolderPicture("%d.吸管工具_result.jpg", n));

        if (tool == 6 || (tool >= 73 && tool <= 75)) {
            Flag();
        } else if ((tool == 76 || tool == 21) && a == "LB") {
            FlagIfGuided(NextStepPicture());
        } else if (tool == 13 || tool == 43) {
            FlagIfGuided(SectionPicture("%d.裁剪工具_step_result.jpg", n));
        } else if (tool == 91) {
            FlagIfGuided(LabelResult());
        } else if (tool == 60 || a == "DRAW_MOVE_CTRL") {
            FlagIfGuided(l.IsEmpty() ? SectionPicture("%d.选择图层_step_result.jpg", n) : LabelResult());
        } else if (tool == 22 || tool == 23) {
            CString picture = SectionPicture(tool == 22 ? "%d.抓手工具_step_result.jpg" : "%d.缩放工具_step_result.jpg", n);
            if (!(exists_(picture) && s_.guided))
                return Skip(tool == 22 ? "a hand-tool step without its result picture, or not guided"
                                       : "a zoom-tool step without its result picture, or not guided");
            Flag();
        }

        if (f2 == "20|CTRL" && a == "LB") FlagIfGuided(SectionPicture("%d.钢笔工具_step_result.jpg", n));
        if (Contains(f2, "ALT") && a == "LB") FlagIfGuided(SectionPicture("%d.源点_result.jpg", n));

        CString p = LabelResultVesk();
        if (!exists_(p) && a == "DRAW_MOVE_CTRL") {
            p = NextStepPicture();
            FlagIfGuided(p);
        }
        if (!s_.shapeTool && !exists_(p) && s_.guided && f().hasPicture == 0 && tool != 40 && tool != 76)
            return Skip("a guided tool step without any result picture");
        return true;
    }

    // Every step; false when the step is to be skipped (never, today).
    bool AllSteps()
    {
        const CString& a = s_.action;
        const CString& f2 = s_.field2;
        const CString& l = s_.label;
        const int tool = atoi(f2);
        const bool p3 = exists_(LabelResultInFolder());
        const bool placing = OneOf(a, {"S_DRAG", "S_INSERT", "S_DI"});

        if (p3 && s_.guided) {
            if (placing || a == "M_TOP") {
                Hide();
            } else if (Contains(l, "自由变换") || (a == "M" && f2 == "88")) {
                PanelWithoutPicture();
            } else if (Contains(l, "文字工具") && a != "M_TOP") {
                PanelWithoutPicture();
            } else {
                f().panelUp = 1;
                f().hasPicture = 1;
                f().panelDone = 0;
                if (Contains(l, "(Enter)")) {
                    f().hasPicture = 0;
                    f().panelDone = 1;
                } else {
                    out_.calls.push_back(PanelCall::Refresh);
                }
            }
        }
        if (placing) f().hasPicture = 0;
        if (!s_.guided) {
            Hide();
        } else {
            if (f().hasPicture == 1)
                Show();
            else
                Hide();
            if (!l.IsEmpty() && tool == 40 && p3) Show();
            if (a == "K" && (f2 == "219" || f2 == "221")) {
                f().hasPicture = 1;
                out_.calls.push_back(PanelCall::Refresh);
                f().panelUp = 1;
            }
        }
        if (((tool == -1 && (Contains(a, "LB") || Contains(a, "DRAW_MOVE"))) || EndsWith(a, "befor")) && s_.guided)
            Show();
        if (f2 == "76" && a == "LB" && exists_(FolderPicture("%d.51_result.jpg", s_.number + 1)) && s_.guided)
            Show();
        if ((tool == 3 || (tool >= 77 && tool <= 81)) && a == "LB" && s_.guided) Hide();
        if (placing) Hide();
        if (f2 == "S") Hide();
        return true;
    }

    const ResultPictureStep& s_;
    const ResultPictureFolders& d_;
    const std::function<bool(const CString&)>& exists_;
    ResultPictureDecision out_;
};

}  // namespace

ResultPictureDecision DecideResultPicture(const ResultPictureStep& step, const ResultPictureFlags& start,
                                          const ResultPictureFolders& folders,
                                          const std::function<bool(const CString& path)>& exists)
{
    return Decision(step, start, folders, exists).Run();
}

bool ApplyResultPictureDecision(const ResultPictureDecision& decision)
{
    const ResultPictureFlags& f = decision.flags;
    g_StepHasResultPic = f.hasPicture;
    g_StepPanelShown = f.panelUp;
    g_StepConfirmed = f.panelDone;
    if (f.stepVoiceOn >= 0) g_StepVoiceOn = f.stepVoiceOn;
    if (decision.skipStep) return false;
    for (PanelCall call : decision.calls) {
        if (call == PanelCall::Hide) {
            HideWnd(CSingleAutoRef<CXGWnd>::Existing());
        } else {
            CSingleAutoRef<CXGWnd>::Instance()->UpdateStepPanel(FindGuideMainWindow(), "imgs/bird.jpg", "老师参考图", "愤怒的小鸟");
        }
    }
    return true;
}
