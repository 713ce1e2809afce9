#include "canvas_click_model.h"

#include <stdlib.h>

#include "editor_view/canvas_drag_model.h"

namespace {

bool ClickFieldHolds(const CString& text, const char* part) { return text.Find(part) >= 0; }

CString ClickPartAfterBar(const CString& field)
{
    const int bar = field.Find('|');
    return bar < 0 ? CString() : field.Mid(bar + 1);
}

}  // namespace

void ParseCanvasClickFields(CanvasClickStep& step)
{
    const CString* f = step.fields;
    step.toolId = atoi(f[2]);
    step.modifier = ClickPartAfterBar(f[2]);
    step.x1 = atoi(f[3]);
    step.y1 = atoi(f[4]);
    step.x2 = atoi(f[5]);
    step.y2 = atoi(f[6]);
    step.recordedRatio = RecordedViewScale(f[3]);
    step.typedText = ClickPartAfterBar(f[6]);
    step.label = f[7];
}

CString CanvasClickResultPicture(const CString& dataDir, const CString& section, const CanvasClickStep& step)
{
    CString folder;
    folder.Format("%s\\截图\\%s\\", dataDir.GetString(), section.GetString());
    const int t = step.toolId, n = step.number;
    const bool alt = ClickFieldHolds(step.fields[2], "ALT");
    CString name;
    if (step.fields[2] == "20|CTRL")
        name.Format("%d.钢笔工具_step_result.jpg", n);
    else if (t == 14 || (t == 63 && alt))
        name.Format("%d.吸管工具_result.jpg", n);
    else if (alt && (t == 16 || t == 51))
        name.Format("%d.源点_result.jpg", n - 1);
    else if (t == 76 || t == 21)
        name.Format("%d.51_result.jpg", n + 1);
    else if (t == 13 || t == 43)
        name.Format("%d.裁剪工具_step_result.jpg", n);
    else if (t == 60 && step.label.IsEmpty())
        name.Format("%d.选择图层_step_result.jpg", n);
    else if (t == 22)
        name.Format("%d.抓手工具_step_result.jpg", n);
    else if (t == 23)
        name.Format("%d.缩放工具_step_result.jpg", n);
    else
        name.Format("%s_result.jpg", step.label.GetString());
    return folder + name;
}

CanvasClickPlan PlanCanvasClick(const CanvasClickStep& step, const CanvasClickScene& scene)
{
    CanvasClickPlan plan;
    plan.voiceOn = scene.voiceOn;
    plan.confirmed = scene.confirmed;
    const int t = step.toolId;
    const CString& field2 = step.fields[2];
    const CString& previousAction = step.previous[1];
    const int previousTool = atoi(step.previous[2]);
    const auto speaks = [&plan](bool on) {
        plan.voiceOn = on ? 1 : 0;
        plan.confirmed = on ? 0 : 1;
    };

    if ((previousAction == "LB" || previousAction == "DRAW_MOVE") && previousTool == t) {
        speaks(ClickFieldHolds(field2, "ALT"));  // a run continues silently, as done
        plan.resultPicture = CanvasClickResultPicture(scene.dataDir, scene.section, step);
        const bool picture = scene.exists(plan.resultPicture);
        if (t == 22 || t == 23) {
            if (!picture || !scene.guided) {
                plan.route = CanvasClickRoute::Skip;
                return plan;
            }
            plan.panelPicture = true;
        }
        if (picture) speaks(true);
    }
    const bool picture = !plan.resultPicture.IsEmpty() && scene.exists(plan.resultPicture);
    if (!scene.marqueeOrShapeTool && !picture && t == 40 && scene.guided) {
        plan.route = CanvasClickRoute::Skip;
        return plan;
    }
    if (previousAction == "K" && (step.previous[2] == "221" || step.previous[2] == "219")) speaks(false);
    if (t == -1) speaks(atoi(step.next[2]) != -1);  // only the last of a run of path selections speaks
    if (t == 76) {
        CString next;
        next.Format("%s\\截图\\%s\\%d.51_result.jpg", scene.dataDir.GetString(), scene.section.GetString(),
                    step.number + 1);
        const CString& nextAction = step.next[1];
        if (scene.exists(next) &&
            !(nextAction == "DRAW_MOVE" || nextAction == "M" || (nextAction == "LB" && atoi(step.next[2]) == 76)))
            speaks(true);
    }
    if (!scene.marqueeOrShapeTool && plan.confirmed == 1 && plan.voiceOn == 0 && scene.guided) {
        plan.route = CanvasClickRoute::Skip;
        return plan;
    }
    if (atoi(field2) == previousTool && (previousAction == "DRAW" || previousAction == "LB") && t != 40 && t != -1 &&
        !ClickFieldHolds(field2, "ALT") && plan.voiceOn == 0) {
        plan.route = CanvasClickRoute::Body;
        return plan;
    }
    if (t == 40 && step.label.IsEmpty() && scene.guided) {
        for (int k = step.number; k < step.number + kLassoLabelLookAhead; ++k) {
            if (!scene.labelOf(k).IsEmpty()) {
                plan.stepIndex = k - 2;
                break;
            }
        }
    }
    return plan;
}

bool ShapeToolId(int toolId) { return toolId == 3 || (toolId >= 77 && toolId <= 81); }

int HeldKeyOf(const CString& modifier)
{
    if (modifier == "ALT") return VK_MENU;
    if (modifier == "CTRL") return VK_CONTROL;
    if (modifier == "SHIFT") return VK_SHIFT;
    return 0;
}

bool CanvasModifierHint(const CanvasClickStep& step, bool previousPictureExists, ModifierHint& hint)
{
    const CString& field2 = step.fields[2];
    if (ClickFieldHolds(field2, "CTRL")) {
        hint = {"一直按住(Ctrl)", "17,0,0"};
    } else if (ClickFieldHolds(field2, "SHIFT")) {
        hint = {"一直按住(Shift)", "16,0,0"};
    } else if (ClickFieldHolds(field2, "ALT")) {
        const CString& f6 = step.fields[6];
        const bool anchorWords = ClickFieldHolds(f6, "B") || ClickFieldHolds(f6, "L") || ClickFieldHolds(f6, "K");
        if (step.toolId == 20 && !anchorWords && !previousPictureExists) return false;
        hint = {"一直按住(Alt)", "18,0,0"};
    } else {
        return false;
    }
    return true;
}

bool NearLassoStart(POINT stored, int x, int y) { return abs(x - stored.x) <= 3 && abs(y - stored.y) <= 3; }
