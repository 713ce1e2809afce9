/*
 * Turns the facts of a pen, type, shape or view drag into a guidance plan: bubble text, title,
 * spoken phrases, held key and guide frames. The two planning functions reset the plan, pick the
 * first wording row that fits the tool and the facts, and fill the plan from it; shapes build
 * their wording from a noun and a mode word instead. Nothing here touches the screen or keeps
 * state between calls, so the caller must gather the facts first and show the result itself.
 */
#include "canvas_drag_pen_shape_plans.h"

#include <stdlib.h>
#include <string.h>

#include "canvas_drag_guidance.h"

namespace {

// When a guidance opens with its reference phrase (and a pause).
enum class Reference {
    // The tool 21 row uses this because its phrases already begin with the reference.
    None,         // never (or the phrases carry their own)
    Guided,       // in guided mode
    GuidedFresh,  // in guided mode, unless the drag continues an earlier one
};

// One row of a family's wording: the tools it serves ("20,69"), the
// condition that picks it among the rows of those tools (null: always),
// the bubble texts, the title, and the phrases ('|' between two, "~" a
// pause). Guided phrases differ from the demonstration's only where a row
// gives demoPhrases.
template <class Facts>
struct WordingRow {
    const char* tools;
    // Tested only after the tool id matched, so a condition may assume one of the row's tools.
    bool (*applies)(const Facts&);
    const char* demoText;
    const char* guidedText;
    const char* title;
    Reference reference;
    const char* referencePhrase;
    const char* phrases;
    // Null means the demonstration speaks the same phrases as guided mode.
    const char* demoPhrases;
};

// Compares whole numbers, not substrings: tool 7 is not found in "6,73,74,75", because strtol
// reads 73 as one id.
bool ListsTool(const char* tools, int toolId)
{
    for (const char* p = tools; *p;) {
        char* end = nullptr;
        long id = strtol(p, &end, 10);
        // No digits could be read, so p would not move on; leaving here prevents an endless loop.
        if (end == p) break;
        if (id == toolId) return true;
        p = *end == ',' ? end + 1 : end;
    }
    return false;
}

// Splits a row's line into phrases: "a|~|b" adds "a", the pause and "b". A null or empty line adds
// nothing, which is how a row stays silent.
void AppendPhrases(const char* line, std::vector<CString>& phrases)
{
    if (!line) return;
    for (const char* p = line; *p;) {
        const char* bar = strchr(p, '|');
        CString piece = bar ? CString(p, (int)(bar - p)) : CString(p);
        phrases.push_back(piece == "~" ? CString(kPhraseGap) : piece);
        if (!bar) break;
        p = bar + 1;
    }
}

// Both reference kinds are silent in a demonstration; they differ only when the drag continues an
// earlier one.
bool OpensWithReference(Reference reference, const bool demonstration, const bool continueDrawing)
{
    switch (reference) {
    case Reference::Guided: return !demonstration;
    case Reference::GuidedFresh: return !demonstration && !continueDrawing;
    case Reference::None: break;
    }
    return false;
}

// Must run before the row's own phrases are appended, since the reference is spoken first and the
// pause separates the two.
void PlanReference(Reference reference, const char* phrase, bool demonstration, bool continueDrawing,
                   DragGuidancePlan& plan)
{
    if (!OpensWithReference(reference, demonstration, continueDrawing)) return;
    plan.phrases.push_back(phrase);
    plan.phrases.push_back(kPhraseGap);
}

// The first fitting row wins, so among the rows of one tool the conditional ones must stand above
// the one with a null condition. Null is returned when no row serves the tool.
template <class Facts, size_t N>
const WordingRow<Facts>* PickRow(const WordingRow<Facts> (&rows)[N], const Facts& facts)
{
    for (const WordingRow<Facts>& row : rows)
        if (ListsTool(row.tools, facts.toolId) && (!row.applies || row.applies(facts))) return &row;
    return nullptr;
}

template <class Facts>
void PlanFromRow(const WordingRow<Facts>& row, const Facts& facts, DragGuidancePlan& plan)
{
    plan.text = facts.demonstration ? row.demoText : row.guidedText;
    plan.title = row.title;
    PlanReference(row.reference, row.referencePhrase, facts.demonstration, facts.continueDrawing, plan);
    // The demonstration's own phrases are taken only when the row has them; otherwise both modes
    // share one line.
    AppendPhrases(facts.demonstration && row.demoPhrases ? row.demoPhrases : row.phrases, plan.phrases);
}

// ---- Pen, path and type ---------------------------------------------------------

// Whether the text holds the letter as a character of its own: the second
// byte of a GBK character (0x40 to 0xFE) may have the letter's code.
bool HoldsLetter(const CString& text, char letter)
{
    const unsigned char* p = (const unsigned char*)text.GetString();
    for (int i = 0, n = text.GetLength(); i < n; ++i) {
        // A lead byte takes the next byte with it. In the pair 0x81 0x4B the second byte has the
        // code of 'K', and without the skip it would count as the letter. The length test keeps a
        // lead byte at the very end from reaching past the text.
        if (p[i] >= 0x81 && p[i] <= 0xFE && i + 1 < n) {
            ++i;
            continue;
        }
        if (p[i] == (unsigned char)letter) return true;
    }
    return false;
}

// A new path asks for handles whatever endY holds; 'K' asks for them on a path already begun.
bool PenDragsHandles(const PenTypeFacts& f) { return f.newPath || HoldsLetter(f.endY, 'K'); }
bool PenContinuesPath(const PenTypeFacts& f) { return HoldsLetter(f.endY, 'L'); }
bool PenDrawsPath(const PenTypeFacts& f) { return f.pathMode; }
bool TypeSelectsText(const PenTypeFacts& f) { return f.textSelected; }

// Order decides for 20 and 69: handles first, then joining an earlier path, then path mode, and
// shape wording for what is left. An endY holding both 'K' and 'L' therefore gets the handle
// wording.
const WordingRow<PenTypeFacts> kPenTypeRows[] = {
    {"20,69", PenDragsHandles, "按住鼠标不放并拖出锚点调节杆，保持调节杆走向、长度与老师一致",
     "参照老师缩略图，按住鼠标不放并拖出锚点调节杆，保持调节杆走向、长度与老师一致 ", "", Reference::GuidedFresh,
     "参照老师缩略图", "按住鼠标不放|并拖出锚点调节杆|~|保持调节杆走向、长度与老师一致", nullptr},
    {"20,69", PenContinuesPath, "点击路径开始或结束端锚点位置，连接之前路径继续绘制",
     "参照老师缩略图，点击路径开始或结束端锚点位置，连接之前路径继续绘制 ", "", Reference::GuidedFresh,
     "参照老师缩略图", "点击路径开始或结束端锚点位置|~|连接之前路径继续绘制", nullptr},
    {"20,69", PenDrawsPath,
     "依次点击或者拖动鼠标，灵活运用Alt和Ctrl键，直至绘制完成整段路径，并保持锚点数量与位置-跟老师一致",
     "参照老师缩略图，依次点击或者拖动鼠标，灵活运用Alt和Ctrl键，直至绘制完成整段路径，并保持锚点数量与位置-跟老师一致 ",
     "", Reference::GuidedFresh, "参照老师缩略图",
     "依次点击或者拖动鼠标|~|灵活运用Alt和Ctrl键|~|直至绘制完成整段|路径|~|并保持锚点数量与位置跟老师一致", nullptr},
    {"20,69", nullptr,
     "依次点击或者拖动鼠标，灵活运用Alt和Ctrl键，直至绘制完成整段形状，并保持锚点数量与位置-跟老师一致",
     "参照老师缩略图，依次点击或者拖动鼠标，灵活运用Alt和Ctrl键，直至绘制完成整段形状，并保持锚点数量与位置-跟老师一致 ",
     "", Reference::GuidedFresh, "参照老师缩略图",
     "依次点击或者拖动鼠标|~|灵活运用Alt和Ctrl键|~|直至绘制完成整段|形状|~|并保持锚点数量与位置跟老师一致", nullptr},
    {"72", nullptr, "点击锚点处拖出调节杆，然后调节路径弧度", "参照右侧的缩略图，点击锚点处拖出调节杆，然后调节路径弧度",
     "", Reference::Guided, "参照右侧的缩略图", "点击锚点处拖出调节杆|~|然后调节路径弧度", nullptr},
    {"6,73,74,75", TypeSelectsText, "按住鼠标拖动，选中文字", "参照老师缩略图，按住鼠标拖动，选中文字", "文本工具",
     Reference::Guided, "参照老师缩略图", "按住鼠标拖动|~|选中文字", nullptr},
    {"6,73,74,75", nullptr, "按住鼠标拖动，绘制段落文本框",
     "参照老师缩略图，在画布相应位置，按住鼠标拖动，绘制段落文本框，然后输入文字信息 ", "文本工具", Reference::Guided,
     "参照老师缩略图", "在画布相应位置|~|按住鼠标拖动|~|绘制段落文本框|~|然后|输入文字信息", nullptr},
    {"21", nullptr, "按住鼠标拖动，拖动形状到对应位置", "参照缩略图中形状位置的改变，按住鼠标拖动，拖动形状到对应位置", "",
     Reference::None, "", "参照缩略图中|形状位置的改变|~|按住鼠标拖动|拖动形状|到对应位置", nullptr},
    {"76", nullptr, "拖动锚点或路径段到目标位置", "参照右侧的缩略图，拖动锚点或路径段到目标位置", "",
     Reference::GuidedFresh, "参照右侧的缩略图", "拖动|锚点或路径段|到目标位置", nullptr},
};

// ---- Hand, zoom, guides and layer content ---------------------------------------------

bool ZoomsIn(const ShapeViewFacts& f) { return f.x1 < f.x2; }
// A guide that starts at a negative coordinate comes from a ruler. This is tested before the
// removals, so a drag from outside the canvas counts as adding even if it also ends outside.
bool AddsGuide(const ShapeViewFacts& f) { return f.x1 < 0 || f.y1 < 0; }
bool RemovesGuideLeft(const ShapeViewFacts& f) { return f.x2 < 0; }
bool RemovesGuideTop(const ShapeViewFacts& f) { return f.y2 < 0; }

// The conditional rows of 23 and 91 precede their fallback. For 23 a drag with x1 equal to x2
// falls to the zoom-out wording, as ZoomsIn needs x1 to be smaller.
const WordingRow<ShapeViewFacts> kViewRows[] = {
    {"22", nullptr, "在画布任意位置，按住鼠标拖动，将编辑区域挪动到合适位置 ",
     "参照右侧的缩略图，在画布任意位置，按住鼠标拖动，将编辑区域挪动到合适位置 ", "", Reference::GuidedFresh,
     "参照右侧的缩略图", "在画布任意位置|~|按住鼠标拖动|~|将|编辑区域|挪动到合适位置", nullptr},
    {"23", ZoomsIn, "在画布里面，按住鼠标往右拖动放大画布", "参照右侧的缩略图，在画布里面，按住鼠标往右拖动放大画布", "",
     Reference::Guided, "参照右侧的缩略图", "在画布相应位置|~|在画布里面|~|按住鼠标往右拖动放大画布", nullptr},
    {"23", nullptr, "在画布里面，按住鼠标往左拖动缩小画布", "参照右侧的缩略图，在画布里面，按住鼠标往左拖动缩小画布", "",
     Reference::Guided, "参照右侧的缩略图", "在画布相应位置|~|在画布里面|~|按住鼠标往左拖动缩小画布", nullptr},
    {"91", AddsGuide, "在红框提示位置，按住鼠标拖动参考线到画布相应位置，新建参考线",
     "在红框提示位置，按住鼠标拖动参考线到画布相应位置，新建参考线", "", Reference::None, "",
     "在红框提示位置|~|按住鼠标拖动|参考线|到画布相应位置|~|新建参考线", nullptr},
    {"91", RemovesGuideLeft, "按住鼠标拖动参考线到画布最左侧，删除参考线",
     "拖动缩略图中红点对应的参考线到画布最左侧绿框提示位置，删除参考线", "", Reference::None, "",
     "拖动缩略图中红点对应的参考线|到画布最左侧|绿框提示位置|~|删除参考线",
     "按住鼠标拖动|参考线|到画布最左侧|~|删除参考线"},
    {"91", RemovesGuideTop, "按住鼠标拖动参考线到画布顶部，删除参考线",
     "拖动缩略图中红点对应的参考线到画布顶部绿框提示位置，删除参考线", "", Reference::None, "",
     "拖动缩略图中红点对应的参考线|到画布顶部|绿框提示位置|~|删除参考线", "按住鼠标拖动|参考线|到画布顶部|~|删除参考线"},
    // A guide moved within the canvas: neither added nor removed, so it gets
    // no bubble and no instruction rather than an empty box and "删除参考线".
    {"91", nullptr, "", "", "", Reference::None, "", "", nullptr},
    {"85", nullptr, "在画布相应位置，按住鼠标拖动图层内容到相应位置",
     "参照右侧的缩略图，在画布相应位置，按住鼠标拖动图层内容到相应位置", "", Reference::GuidedFresh, "参照右侧的缩略图",
     "在画布相应位置|~|按住鼠标拖动|图层内容|到相应位置", nullptr},
};

// ---- Shapes -------------------------------------------------------------------------


const struct {
    // The polygon has a null noun because its name depends on the number of sides; PolygonNoun
    // supplies it.
    int tool;
    const char* noun;
} kShapeNouns[] = {
    {3, "四边形"}, {77, "圆角四边形"}, {78, "椭圆"}, {kPolygonTool, nullptr}, {80, "直线"}, {81, "自定"},
};

const char* const kModeWords[] = {"路径", "形状", "像素"};  // shape modes 1, 2, 3

// In these four forms the first insert is the noun and the second the mode word. PlanShapeDrag
// passes them in that order, so a new form must keep both places.
const char kContinueShape[] = "继续绘制%s%s ";
const char kDemoShape[] = "在画布相应位置，按住鼠标拖动，绘制%s%s ";
const char kGuidedShape[] = "参照右侧的缩略图，在画布相应位置，按住鼠标拖动，绘制%s%s ";
const char kGuidedPolygon[] = "参照右侧缩略图，在画布相应位置，按住鼠标拖动，绘制%s%s ";

// The polygon's noun in its bubble and its phrases. Four sides read
// "四边形" in a demonstration's bubble, "正方形" elsewhere; an options bar
// that was not found leaves the count unknown: "多边形".
void PolygonNoun(const ShapeViewFacts& f, CString& noun, std::vector<CString>& spoken)
{
    // Tested first, because sides means nothing when it was not read.
    if (!f.sidesRead) {
        noun = "多边形";
        spoken.push_back(noun);
    } else if (f.sides == 3) {
        noun = "三角形";
        spoken.push_back(noun);
    } else if (f.sides == 4) {
        noun = f.demonstration ? "四边形" : "正方形";
        // The spoken word stays the same in both modes, even where the demonstration's bubble
        // reads differently.
        spoken.push_back("正方形");
    } else {
        // Six sides give "6边形" in the bubble but two phrases, "6" and "边形", so the number is
        // spoken as a phrase of its own.
        noun.Format("%d边形", f.sides);
        spoken.push_back(FormatString("%d", f.sides));
        spoken.push_back("边形");
    }
}

bool PlanShapeDrag(const ShapeViewFacts& f, DragGuidancePlan& plan)
{
    const char* noun = nullptr;
    bool listed = false;
    for (const auto& row : kShapeNouns)
        if (row.tool == f.toolId) {
            noun = row.noun;
            listed = true;
        }
    // The plan is still untouched here, so the caller can go on to the view rows with a fresh one.
    if (!listed) return false;
    // A mode outside 1 to 3 falls back to 3. Mode 2 gives index 1, "形状"; mode 0 becomes 3 and
    // gives index 2, "像素".
    const char* mode = kModeWords[(f.shapeMode >= 1 && f.shapeMode <= 3 ? f.shapeMode : 3) - 1];
    CString nounText;
    std::vector<CString> spokenNoun;
    if (f.toolId == kPolygonTool) {
        PolygonNoun(f, nounText, spokenNoun);
    } else {
        nounText = noun;
        spokenNoun.push_back(nounText);
    }
    // Continuing outranks the mode, so a continued drag has one wording for guided steps and
    // demonstrations alike.
    const char* form = f.continueDrawing ? kContinueShape
                       : f.demonstration ? kDemoShape
                       : f.toolId == kPolygonTool ? kGuidedPolygon
                                              : kGuidedShape;
    plan.text.Format(form, nounText.GetString(), mode);
    plan.title = "";
    PlanReference(Reference::GuidedFresh, "参照右侧的缩略图", f.demonstration, f.continueDrawing, plan);
    // The spoken order follows the bubble: opening, verb, noun, mode. A continued drag in path
    // mode with tool 3 speaks "继续", "绘制", "四边形", "路径".
    AppendPhrases(f.continueDrawing ? "继续" : "在画布相应位置|~|按住鼠标拖动|~", plan.phrases);
    plan.phrases.push_back("绘制");
    plan.phrases.insert(plan.phrases.end(), spokenNoun.begin(), spokenNoun.end());
    plan.phrases.push_back(mode);
    return true;
}

// The guide step's frames: the red one over the ruler a new guide comes
// from, the green one (guided only) over the strip a guide is dropped on.
void PlanGuideFrames(const ShapeViewFacts& f, DragGuidancePlan& plan)
{
    const int left = f.photoshop.left, top = f.photoshop.top, w = f.screenWidth, h = f.screenHeight;
    // The branches follow the order of the conditions for tool 91, so frame and wording agree.
    // With the window at (0,0) and a screen height of 1080, the left ruler's frame starts at
    // (50,100) and is 26 wide and 980 high. The red frames come before the demonstration test and
    // so are planned in both modes.
    if (f.x1 < 0)
        plan.redFrame = CRect(CPoint(left + 50, top + 100), CSize(26, h - 100));
    else if (f.y1 < 0)
        plan.redFrame = CRect(CPoint(left + 57, top + 90), CSize(w - 342, 22));
    else if (f.demonstration)
        return;
    else if (f.x2 < 0)
        plan.greenFrame = CRect(CPoint(left + 36, top + 100), CSize(30, h - 100));
    else if (f.y2 < 0)
        plan.greenFrame = CRect(CPoint(left + 62, top + 80), CSize(w - 470, 30));
}

}  // namespace

bool PlanPenAndTypeDrag(const PenTypeFacts& facts, DragGuidancePlan& plan)
{
    // Clears what an earlier step left in the plan, also when no row is found and false is
    // returned.
    plan = DragGuidancePlan();
    const WordingRow<PenTypeFacts>* row = PickRow(kPenTypeRows, facts);
    if (!row) return false;
    PlanFromRow(*row, facts, plan);
    // Only tool 72 can ask for a held key. If its text names none, the key fields keep their reset
    // values.
    if (facts.toolId == 72) ConvertPointHeldKey(facts.toolText, plan.holdKeyText, plan.holdKeyList);
    return true;
}

// Looks back through at most six records for a drag or click with tool 20; finding one means the
// path is already begun. For step 9 it reads records 8 down to 3. Step 1 has nothing before it and
// always starts a new path.
bool PenStartsNewPath(int number, const std::function<CString(int record, int field)>& field)
{
    int looked = 0;
    for (int record = number - 1; record >= 1 && looked < 6; --record, ++looked) {
        const CString action = field(record, 1);
        // Both must hold in the same record: the action contains "LB" or "DRAW_MOVE", and field 2
        // is the number 20.
        if ((action.Find("LB") >= 0 || action.Find("DRAW_MOVE") >= 0) && atoi(field(record, 2)) == 20) return false;
    }
    return true;
}

// Finds the key named in the tool text and gives its hint and key list. On false both outputs are
// left as they were.
bool ConvertPointHeldKey(const CString& toolText, CString& hintText, CString& keyList)
{
    static const struct {
        const char* word;
        const char* hint;
        const char* keys;
    } kHeldKeys[] = {{"CTRL", "一直按住(Ctrl)", "17,0,0"}, {"ALT", "一直按住(Alt)", "18,0,0"}};
    for (const auto& key : kHeldKeys)
        if (toolText.GetLength() > 1 && strstr(toolText.GetString() + 1, key.word)) {
            hintText = key.hint;
            keyList = key.keys;
            return true;
        }
    return false;
}

// Any word but the two named ones, an empty one included, counts as mode 3.
int ShapeModeOf(const CString& modeText)
{
    if (modeText == "路径") return 1;
    if (modeText == "形状") return 2;
    return 3;
}

// The side count's place depends on the mode, as the distance from the mark differs. A mark at
// (100,50) gives (640,60) in mode 1, (880,60) in mode 2 and (470,60) otherwise.
POINT PolygonSidesProbe(int markX, int markY, int shapeMode)
{
    const int offset = shapeMode == 1 ? 540 : shapeMode == 2 ? 780 : 370;
    return {markX + offset, markY + 10};
}

bool PlanShapeAndViewDrag(const ShapeViewFacts& facts, DragGuidancePlan& plan)
{
    plan = DragGuidancePlan();
    // Shapes come first; a tool not among them falls through to the view rows, and one in neither
    // gives false with an empty plan.
    if (PlanShapeDrag(facts, plan)) return true;
    const WordingRow<ShapeViewFacts>* row = PickRow(kViewRows, facts);
    if (!row) return false;
    PlanFromRow(*row, facts, plan);
    if (facts.toolId == 91) PlanGuideFrames(facts, plan);
    return true;
}

// The reverse of AppendPhrases: phrases are joined with '|' and a pause is written as "~".
CString PhraseLine(const std::vector<CString>& phrases)
{
    CString line;
    for (size_t i = 0; i < phrases.size(); ++i) {
        if (i) line += "|";
        line += phrases[i] == kPhraseGap ? CString("~") : phrases[i];
    }
    return line;
}
