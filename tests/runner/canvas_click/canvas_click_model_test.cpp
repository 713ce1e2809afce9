// The canvas tool click's rules that need no screen: the record's parts,
// the teacher's result picture of a step, the preparation's decisions over
// runs of like steps, the ruler conversion at the click's zoom, the held
// key, the key-cap hint and the magnetic lasso's anchor.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "canvas_click/canvas_click_model.h"
#include "editor_view/canvas_drag_model.h"

namespace {

// Builds a step from raw records as the tests below need it. Each record is cut at its commas into
// eight fields: one with fewer parts leaves the rest empty, and a ninth part would be dropped.
// "M,LB,7" gives "M", "LB", "7" and five empty fields, so a neighbour given as "" reads as a step
// with no content.
CanvasClickStep Step(int number, const char* record, const char* previous = "", const char* next = "")
{
    CanvasClickStep step;
    step.number = number;
    auto split = [](const char* text, CString* fields) {
        CString value = text;
        for (int i = 0; i < 8; ++i) {
            const int comma = value.Find(',');
            fields[i] = comma < 0 ? value : value.Left(comma);
            value = comma < 0 ? CString() : value.Mid(comma + 1);
        }
    };
    split(record, step.fields);
    split(previous, step.previous);
    split(next, step.next);
    // Runs after the splits because it derives the tool, modifier, points and texts from the
    // fields they fill. Without it the step would carry raw fields only.
    ParseCanvasClickFields(step);
    return step;
}

}  // namespace

TEST(CanvasClickModel, TheRecordsParts)
{
    // Three fields carry a second value after a bar: the tool its modifier ("20|CTRL"), the first
    // x its zoom ratio ("120|1.5") and the last y the typed text ("90|你好"). The label is the
    // eighth field.
    const CanvasClickStep s = Step(4, "M,LB,20|CTRL,120|1.5,80,130,90|你好,钢笔");
    EXPECT_EQ(20, s.toolId);
    EXPECT_STREQ("CTRL", s.modifier.GetString());
    EXPECT_EQ(120, s.x1);
    EXPECT_EQ(80, s.y1);
    EXPECT_EQ(130, s.x2);
    EXPECT_EQ(90, s.y2);
    EXPECT_DOUBLE_EQ(1.5, s.recordedRatio);
    EXPECT_STREQ("你好", s.typedText.GetString());
    EXPECT_STREQ("钢笔", s.label.GetString());
    // Words where numbers are expected and missing bars must not fail: "左" reads as 0, and with no
    // bar the modifier and typed text stay empty and the ratio 0.
    const CanvasClickStep bare = Step(1, "M,LB,-1,左,上");
    EXPECT_EQ(-1, bare.toolId);
    EXPECT_TRUE(bare.modifier.IsEmpty());
    EXPECT_EQ(0, bare.x1);
    EXPECT_DOUBLE_EQ(0.0, bare.recordedRatio);
    EXPECT_TRUE(bare.typedText.IsEmpty());
}

// The tool and its modifier are looked at before the label. Tool 20 with CTRL has a fixed name
// though its label is 钢笔, and without CTRL it falls back to the label. Tool 60 works the other way
// round: a label wins, and the fixed name serves only when the label is empty.
TEST(CanvasClickModel, ResultPictureByToolModifierOrLabel)
{
    const CString f = "D\\截图\\vesk\\";
    struct Case {
        const char* record;
        CString picture;
    } cases[] = {
        {"M,LB,20|CTRL,1,1,1,1,钢笔", f + "5.钢笔工具_step_result.jpg"},
        {"M,LB,20,1,1,1,1,钢笔", f + "钢笔_result.jpg"},
        {"M,LB,14,1,1,1,1,吸管", f + "5.吸管工具_result.jpg"},
        {"M,LB,63|ALT,1,1,1,1,油漆桶", f + "5.吸管工具_result.jpg"},
        {"M,LB,63,1,1,1,1,油漆桶", f + "油漆桶_result.jpg"},
        {"M,LB,16|ALT,1,1,1,1,仿制", f + "4.源点_result.jpg"},
        {"M,LB,51|ALT,1,1,1,1,修复", f + "4.源点_result.jpg"},
        {"M,LB,76,1,1,1,1,", f + "6.51_result.jpg"},
        {"M,LB,21,1,1,1,1,", f + "6.51_result.jpg"},
        {"M,LB,43,1,1,1,1,裁剪", f + "5.裁剪工具_step_result.jpg"},
        {"M,LB,60,1,1,1,1,", f + "5.选择图层_step_result.jpg"},
        {"M,LB,60,1,1,1,1,移动", f + "移动_result.jpg"},
        {"M,LB,22,1,1,1,1,抓手", f + "5.抓手工具_step_result.jpg"},
        {"M,LB,23,1,1,1,1,缩放", f + "5.缩放工具_step_result.jpg"},
        {"M,LB,10,1,1,1,1,框选", f + "框选_result.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        // The step number is held at 5 because it shows up in the fixed names. The "6.51" picture
        // therefore carries the number of the step after this one.
        EXPECT_STREQ(c.picture.GetString(), CanvasClickResultPicture("D", "vesk", Step(5, c.record)).GetString());
    }
}

TEST(CanvasClickModel, ThePreparationOverRunsOfLikeSteps)
{
    // Stands in for the screenshot folder. The scene's exists callback captures it by reference,
    // so changing the set between cases changes what the plan finds, and a path must match in full
    // to count as present.
    std::set<std::string> present;
    CanvasClickScene scene;
    scene.dataDir = "D";
    scene.section = "vesk";
    scene.exists = [&](const CString& p) { return present.count(p.GetString()) > 0; };
    // Only step 9 has a label, so the case that jumps forward from step 5 has one place to land.
    // Its expected stepIndex is 7, two below that step's number.
    scene.labelOf = [](int number) { return number == 9 ? CString("多边形") : CString(); };
    const std::string f = "D\\截图\\vesk\\";
    using R = CanvasClickRoute;
    // Each case gives a step and its neighbours, then the plan expected. A previous record with
    // the same tool makes the step part of a run. The route is independent of the voice: the lasso
    // point outside a run is skipped yet leaves voiceOn at 1 and confirmed at 0. A stepIndex of -1
    // means no jump.
    struct Case {
        const char* what;
        const char *record, *previous, *next;
        bool guided, marquee;
        std::string picture;  // present in the screenshot folder
        R route;
        int voiceOn, confirmed;
        bool panel;
        int stepIndex;
    } cases[] = {
        {"a first click speaks", "M,LB,7,1,1,1,1,画笔", "M,S,画笔工具", "", true, false, "", R::Prepare, 1, 0, false, -1},
        {"a guided run without its picture is skipped", "M,LB,7,1,1,1,1,", "M,LB,7", "", true, false, "", R::Skip, 0, 1,
         false, -1},
        {"demonstrated, the run goes straight to its body", "M,LB,7,1,1,1,1,", "M,LB,7", "", false, false, "",
         R::Body, 0, 1, false, -1},
        {"a run with its picture speaks", "M,LB,7,1,1,1,1,画笔2", "M,DRAW_MOVE,7", "", true, false,
         "画笔2_result.jpg", R::Prepare, 1, 0, false, -1},
        {"Alt keeps a run speaking", "M,LB,16|ALT,1,1,1,1,", "M,LB,16", "", true, false, "", R::Prepare, 1, 0, false,
         -1},
        {"a marquee run is never skipped", "M,LB,10,1,1,1,1,", "M,LB,10", "", true, true, "", R::Body, 0, 1, false,
         -1},
        {"a hand-tool run in a demonstration is skipped", "M,LB,22,1,1,1,1,", "M,LB,22", "", false, false,
         "5.抓手工具_step_result.jpg", R::Skip, 0, 1, false, -1},
        {"a hand-tool run without its picture is skipped", "M,LB,22,1,1,1,1,", "M,LB,22", "", true, false, "",
         R::Skip, 0, 1, false, -1},
        {"a guided hand-tool run with its picture shows it", "M,LB,22,1,1,1,1,", "M,LB,22", "", true, false,
         "5.抓手工具_step_result.jpg", R::Prepare, 1, 0, true, -1},
        {"a guided polygonal lasso point outside a run is skipped", "M,LB,40,1,1,1,1,多边形", "M,S,套索", "", true,
         false, "", R::Skip, 1, 0, false, -1},
        {"after a bracket key the brush is silent", "M,LB,7,1,1,1,1,画笔", "M,K,221", "", false, false, "", R::Prepare,
         0, 1, false, -1},
        {"a path selection before another is silent", "M,LB,-1,1,1,1,1,", "M,S,路径", "M,LB,-1", false, false, "",
         R::Prepare, 0, 1, false, -1},
        {"the last path selection speaks", "M,LB,-1,1,1,1,1,", "M,LB,-1", "M,S,x", true, false, "", R::Prepare, 1, 0,
         false, -1},
        {"direct selection with the next step's picture speaks", "M,LB,76,1,1,1,1,", "M,K,221", "M,S,x", true, false,
         "6.51_result.jpg", R::Prepare, 1, 0, false, -1},
        {"direct selection before another speaks not", "M,LB,76,1,1,1,1,", "M,K,221", "M,LB,76", true, false,
         "6.51_result.jpg", R::Skip, 0, 1, false, -1},
        {"a polygonal lasso run without a label jumps to the labelled step", "M,LB,40,1,1,1,1,", "M,LB,40", "", true,
         true, "", R::Prepare, 0, 1, false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, or a picture would leak into later ones: the hand-tool run
        // without its picture comes right after one that has it.
        present.clear();
        if (!c.picture.empty()) present.insert(f + c.picture);
        scene.guided = c.guided;
        scene.marqueeOrShapeTool = c.marquee;
        // Both start from the speaking state, so a 0 in voiceOn or a 1 in confirmed can only come
        // from the plan itself.
        scene.voiceOn = 1;
        scene.confirmed = 0;
        const CanvasClickPlan plan = PlanCanvasClick(Step(5, c.record, c.previous, c.next), scene);
        EXPECT_EQ(c.route, plan.route);
        EXPECT_EQ(c.voiceOn, plan.voiceOn);
        EXPECT_EQ(c.confirmed, plan.confirmed);
        EXPECT_EQ(c.panel, plan.panelPicture);
        EXPECT_EQ(c.stepIndex, plan.stepIndex);
    }
}

// A document point lands at the origin plus its distance from the ruler's printed value times the
// zoom, for instance 302 + (100 - 0) * 1.0 = 402.
TEST(CanvasClickModel, DocumentPointsThroughTheRulersAtTheClicksZoom)
{
    RulerOrigin zero;
    zero.ox = 302;  // the horizontal mark found at 300
    zero.oy = 152;  // the vertical one at 150
    const POINT press = MapRulerPoint(zero, 1.0f, 100, 40);
    EXPECT_EQ(402, press.x);
    EXPECT_EQ(192, press.y);
    RulerOrigin scrolled;
    // The printed value is taken off before scaling: (250 - 200) * 0.5 = 25 to the right of 90,
    // and (100 - 200) * 0.5 = -50 to the left. One unit past the mark gives 0.5, which is cut to
    // 0.
    scrolled.ox = 90;  // the start mark with the ruler's 200 printed by it
    scrolled.vx = 200;
    EXPECT_EQ(90 + 25, MapRulerPoint(scrolled, 0.5f, 250, 0).x);
    EXPECT_EQ(90 - 50, MapRulerPoint(scrolled, 0.5f, 100, 0).x) << "left of the mark";
    EXPECT_EQ(90 + 0, MapRulerPoint(scrolled, 0.5f, 201, 0).x) << "cut toward zero";
    RulerOrigin none;  // no marks found: from the screen's top left
    // -3 * 0.5 is -1.5. Rounding down would give -2, so this case tells the two ways of cutting
    // apart, which the positive half above cannot.
    EXPECT_EQ(-1, MapRulerPoint(none, 0.5f, -3, 0).x) << "cut toward zero, not down";
    // 1562 * 0.5 / 1440 is about 0.542361, and the zoom text shows it as a percentage with four
    // decimals. A ratio of 1.05 would give about 1.139 by the same sum, yet the expected scale is
    // exactly 1.0.
    const float z = (float)TargetViewScale(1920, 1080, 0.5, 800, 600);
    EXPECT_FLOAT_EQ(1562 * 0.5f / 1440, z);
    EXPECT_STREQ("54.2361", ZoomText(z).GetString());
    EXPECT_DOUBLE_EQ(1.0, TargetViewScale(1920, 1080, 1.05, 800, 600));
}

TEST(CanvasClickModel, HeldKeysHintsAndTheLassosAnchor)
{
    EXPECT_EQ(VK_MENU, HeldKeyOf("ALT"));
    EXPECT_EQ(VK_CONTROL, HeldKeyOf("CTRL"));
    EXPECT_EQ(VK_SHIFT, HeldKeyOf("SHIFT"));
    // A combination yields no single held key, although the hint for the same modifier below still
    // names Ctrl. LDB yields none either, since it asks for a double click.
    EXPECT_EQ(0, HeldKeyOf("CTRL+SHIFT"));
    EXPECT_EQ(0, HeldKeyOf("LDB"));
    EXPECT_EQ(0, HeldKeyOf(""));
    EXPECT_TRUE(AsksDoubleClick("LDB"));
    EXPECT_FALSE(AsksDoubleClick("ALT"));

    // Tool 20 with ALT gets a hint only if the previous step's picture exists or the last
    // coordinate field is "B"; the three ALT rows differ in just those two points. The key list
    // starts with the virtual-key code: 16 Shift, 17 Ctrl, 18 Alt.
    struct Case {
        const char* record;
        bool previousPicture;
        const char* keyText;  // null: no hint
        const char* keyList;
    } cases[] = {
        {"M,LB,-1|CTRL+SHIFT,1,1,1,1,", false, "一直按住(Ctrl)", "17,0,0"},
        {"M,LB,10|SHIFT,1,1,1,1,", false, "一直按住(Shift)", "16,0,0"},
        {"M,LB,11|ALT,1,1,1,1,", false, "一直按住(Alt)", "18,0,0"},
        {"M,LB,20|ALT,1,1,1,1,", false, nullptr, nullptr},
        {"M,LB,20|ALT,1,1,1,B,", false, "一直按住(Alt)", "18,0,0"},
        {"M,LB,20|ALT,1,1,1,1,", true, "一直按住(Alt)", "18,0,0"},
        {"M,LB,13|LDB,1,1,1,1,", false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        ModifierHint hint;
        // An assertion rather than an expectation, because the texts checked next mean something
        // only when a hint was made.
        ASSERT_EQ(c.keyText != nullptr, CanvasModifierHint(Step(3, c.record), c.previousPicture, hint));
        if (!c.keyText) continue;
        EXPECT_STREQ(c.keyText, hint.keyText.GetString());
        EXPECT_STREQ(c.keyList, hint.keyList.GetString());
    }

    // The anchor reaches three pixels on each axis, bounds included: (103, 47) is 3 away both ways
    // and counts, while 4 on either axis alone is too far.
    const POINT stored = {100, 50};
    EXPECT_TRUE(NearLassoStart(stored, 103, 47)) << "the bounds count";
    EXPECT_FALSE(NearLassoStart(stored, 104, 50));
    EXPECT_FALSE(NearLassoStart(stored, 100, 54));
    EXPECT_TRUE(ShapeToolId(3));
    EXPECT_TRUE(ShapeToolId(81));
    EXPECT_FALSE(ShapeToolId(76));
}
