// The Layers-panel drags without a screen: the frames of the dragged row and
// of the drop place by the rows found, the wording of the drags onto the
// bottom buttons, and the layer model after such a drag.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor_view/layer_row_finder.h"
#include "layer_records.h"
#include "layers/layer_button_drag_model.h"
#include "layers/layer_drag_plans.h"

namespace {

// Checks the pure calculations behind the Layers-panel drags: plain row positions go in, and a
// plan holding a frame position and the writer to use comes out, so no editor or screen is needed.
// The frame tests build their input with one helper, whose coordinates are spaced so that an
// expected number shows which input it came from. The wording test goes from a record's keyword to
// a drag kind and then to the bubble's texts. The model test applies a button drag to a small
// layer stack and compares the whole stack, written out as one string, with the expected one.
DragRows Rows(int sy, int ty, bool ctrl = false, bool watchers = false)
{
    DragRows r;
    r.sourceX = 100;
    r.sourceY = sy;
    r.targetX = 200;
    r.targetY = ty;
    r.afterCtrlClick = ctrl;
    r.watchers = watchers;
    // The watcher's y lies 1000 from the text's y, far more than any frame offset. An expected
    // 1311 can therefore only come from the watcher's row (1300 + 11), and 289 only from the text
    // (300 - 11).
    r.sourceRowY = sy + 1000;
    r.targetRowY = ty + 1000;
    return r;
}

}  // namespace

// Both frames are offsets from a row's position. The source frame starts 35 px left of the text
// (100 - 35 = 65), and its y depends on the Ctrl-click and watcher flags; the drop place is
// measured from the target row.
TEST(LayerDragFrames, TheMaskFrameAndItsDropPlace)
{
    struct Case {
        DragRows rows;
        // The writer depends on the direction of the drag and on the Ctrl-click flag, not on the
        // watchers: 9 and 10 for a drag up and down, 12 and 13 for the same two after a
        // Ctrl-click.
        RowFrameWriter writer;
        int x, y;
    } cases[] = {
        {Rows(300, 200), RowFrameWriter::Bmp9, 65, 289},         // below the target
        {Rows(200, 300), RowFrameWriter::Bmp10, 65, 189},        // above it
        {Rows(300, 200, true), RowFrameWriter::Bmp12, 65, 300},  // after a Ctrl-click step: the text's y
        {Rows(200, 300, true), RowFrameWriter::Bmp13, 65, 200},
        {Rows(300, 200, false, true), RowFrameWriter::Bmp9, 65, 1311},  // the watcher's row, + 11
        {Rows(300, 200, true, true), RowFrameWriter::Bmp12, 65, 1300},
    };
    for (const Case& c : cases) {
        const RowFramePlan p = MaskSourceFrame(c.rows);
        EXPECT_EQ(c.writer, p.writer);
        EXPECT_EQ(c.x, p.x);
        EXPECT_EQ(c.y, p.y);
    }
    // The refresh takes x from the eye column passed in, not from sourceX: 38 + 2 levels of 20 px
    // + 35 + 9 = 122. The y is the text's own 300, without the 11 px lift of the first frame.
    const RowFramePlan refreshed = MaskSourceFrameRefresh(Rows(300, 200), 38, 2);
    EXPECT_EQ(38 + 40 + 35 + 9, refreshed.x) << "beside the eye column by the group depth";
    EXPECT_EQ(300, refreshed.y);

    // The target text is at 200, so 195 is the plain 5 px lift. The extra 2 px for 背景 apply only
    // without the watchers, where 1200 - 5 = 1195 holds for that name too.
    EXPECT_EQ(195, MaskDropFrame(Rows(300, 200), 0, "图层1").y) << "flag 0: 5 px above";
    EXPECT_EQ(193, MaskDropFrame(Rows(300, 200), 0, "背景").y) << "7 px above 背景";
    EXPECT_EQ(1195, MaskDropFrame(Rows(300, 200, false, true), 0, "背景").y) << "5 px with the watchers";
    // With flag 1 the name makes no such difference: 背景 gets 200 - 3 = 197, and x is 200 - 37 =
    // 163.
    EXPECT_EQ(197, MaskDropFrame(Rows(300, 200), 1, "背景").y);
    EXPECT_EQ(163, MaskDropFrame(Rows(300, 200), 1, "背景").x);
}

// Unlike the mask frame, the row's frame keeps the text's x of 100, and the watcher's row adds 13
// px instead of 11 (1300 + 13 = 1313).
TEST(LayerDragFrames, TheReorderFramesAndTheDropPlaceIntoPlaceOrIntoAGroup)
{
    struct RowCase {
        DragRows rows;
        RowFrameWriter writer;
        int y;
    } rows[] = {
        {Rows(300, 200), RowFrameWriter::ToEdge9, 289},
        {Rows(200, 300), RowFrameWriter::ToEdge10, 189},
        {Rows(300, 200, true), RowFrameWriter::FromEye12, 300},
        {Rows(200, 300, true), RowFrameWriter::FromEye13, 200},
        {Rows(300, 200, false, true), RowFrameWriter::ToEdge9, 1313},
    };
    for (const RowCase& c : rows) {
        const RowFramePlan p = ReorderSourceFrame(c.rows);
        EXPECT_EQ(c.writer, p.writer);
        EXPECT_EQ(100, p.x);
        EXPECT_EQ(c.y, p.y);
    }
    // Every case uses a target text at (200, 200), so x and y read as offsets from it. Between
    // rows the place lies just above the target at x 170 or 163; into a group it starts at 197, 15
    // px above for flag 0 and 13 or 15 px below for flag 1, depending on the target's name.
    struct DropCase {
        bool intoGroup;
        int flag;
        const char* target;
        bool watchers;
        DropFrameWriter writer;
        int x, y;
    } drops[] = {
        {false, 0, "图层2", false, DropFrameWriter::Other, 170, 195},
        {false, 0, "图层1", false, DropFrameWriter::Other, 170, 193},
        {false, 0, "图层1", true, DropFrameWriter::Other, 170, 1195},
        {false, 1, "图层1", false, DropFrameWriter::Other, 163, 197},
        {true, 0, "组1", false, DropFrameWriter::ToEdge2, 197, 185},
        {true, 1, "组1", false, DropFrameWriter::ToEdge2, 197, 215},
        {true, 1, "图层1", false, DropFrameWriter::ToEdge2, 197, 213},
    };
    for (const DropCase& c : drops) {
        SCOPED_TRACE(std::string(c.target) + (c.intoGroup ? " into" : "") + " flag " + std::to_string(c.flag));
        const DropFramePlan p = ReorderDropFrame(Rows(300, 200, false, c.watchers), c.intoGroup, c.flag, c.target);
        EXPECT_EQ(c.writer, p.writer);
        EXPECT_EQ(c.x, p.x);
        EXPECT_EQ(c.y, p.y);
    }
    // The last argument is the vertical distance, to which 4 px are added above or 2 px below.
    // With 11 this gives 185 and 213, the same heights as in the into-group cases above.
    EXPECT_EQ(200 - 11 - 4, LongDragDropFrame(false, 240, 200, "图层2", 11).y);
    EXPECT_EQ(200 + 11 + 2, LongDragDropFrame(true, 240, 200, "图层1", 11).y);
    EXPECT_EQ(237, LongDragDropFrame(true, 240, 200, "图层2", 11).x);
}

TEST(LayerDragWording, EachButtonRowAndPanelHasItsBubbleAndPieces)
{
    // The title does not follow the row: deleting a smart filter or a style still has the title
    // 删除图层, while the last piece names what is really deleted. The row and button pieces are
    // likewise worded apart from the full text, so each is listed separately.
    struct Case {
        const char* keyword;
        DraggedRow row;
        int panel;
        const char* text;
        const char* title;
        const char* rowPiece;
        const char* buttonPiece;
        const char* lastPiece;
    } cases[] = {
        {"MOVE_LA_D", DraggedRow::Layer, 0, "拖动红框提示图层到底部删除图层按钮位置，然后释放鼠标，以删除图层", "删除图层",
         "红框提示图层", "到底部删除图层", "删除图层"},
        {"MOVE_LA_D", DraggedRow::SmartFilter, 0,
         "拖动红框提示图层智能滤镜到底部删除图层按钮位置，然后释放鼠标，以删除智能滤镜", "删除图层", "红框提示智能滤镜",
         "到底部删除按钮", "删除智能滤镜"},
        {"MOVE_LA_D", DraggedRow::Style, 0, "拖动红框提示图层样式到底部删除图层按钮位置，然后释放鼠标，以删除图层样式",
         "删除图层", "红框提示图层样式", "到底部删除按钮", "删除图层样式"},
        {"MOVE_LA_D", DraggedRow::Selected, 0, "拖动已选中图层到底部删除图层按钮位置，然后释放鼠标，以删除图层",
         "删除图层", "已选中图层", "到底部删除图层", "删除图层"},
        {"MOVE_LA_D", DraggedRow::Path, 2, "拖动红框提示路径到底部删除路径按钮位置，然后释放鼠标，以删除路径", "删除路径",
         "红框提示路径", "到底部删除路径", "删除路径"},
        {"MOVE_LA_C", DraggedRow::Channel, 1, "拖动红框提示通道到底部新建通道按钮位置，然后释放鼠标，以复制通道", "复制通道",
         "红框提示通道", "到底部新建通道", "复制通道"},
        {"MOVE_LA_C", DraggedRow::Layer, 0, "拖动红框提示图层到底部新建图层按钮位置，然后释放鼠标，以复制图层", "复制图层",
         "红框提示图层", "到底部新建图层", "复制图层"},
        {"MOVE_LA_C_GROUP", DraggedRow::Selected, 0, "拖动已选中图层到底部新建组按钮位置，然后释放鼠标，以创建组",
         "创建组", "已选中图层", "到底部新建组", "创建组"},
        {"MOVE_LA_C_MASK", DraggedRow::Layer, 0, "拖动红框提示图层到底部新建蒙版按钮位置，然后释放鼠标，以创建蒙版",
         "创建蒙版", "红框提示图层", "到底部新建蒙版", "创建蒙版"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PanelButtonDrag kind;
        // A fatal check, because kind is uninitialised until the keyword is recognised and the
        // next call reads it.
        ASSERT_TRUE(PanelButtonDragOf(c.keyword, kind));
        const ButtonDragWording w = ButtonDragWords(kind, c.row, c.panel);
        EXPECT_STREQ(c.text, w.text);
        EXPECT_STREQ(c.title, w.title);
        // The pieces have ten fixed places, and the two empty ones count: dropping one would shift
        // all that follow. Only the row, the button and the last piece vary.
        const std::vector<CString> pieces = {"拖动", c.rowPiece, c.buttonPiece, "按钮位置", "", "然后", "释放鼠标", "",
                                             "以", c.lastPiece};
        EXPECT_EQ(pieces, w.pieces);
    }
    PanelButtonDrag kind;
    // The keyword of the plain reorder drag is the beginning of every button keyword, and must not
    // be taken for one.
    EXPECT_FALSE(PanelButtonDragOf("MOVE_LA", kind));
    EXPECT_STREQ("25.bmp", PanelButtonPicture(PanelButtonDrag::Mask));
    EXPECT_EQ(DraggedRow::Channel, DraggedRowOf(1, "-1", false, false)) << "a \"-1\" row counts on the Layers panel only";
    EXPECT_EQ(DraggedRow::SmartFilter, DraggedRowOf(0, "-1", true, false));
    EXPECT_EQ(DraggedRow::Selected, DraggedRowOf(0, "3", false, true));
}

namespace {

// Adds the layers in the order given; their place in the stack comes from layer_order_num, not
// from their place in the array.
LayerModelState State(std::vector<Layer_info> layers)
{
    LayerModelState s;
    for (const Layer_info& l : layers) s.document.layer_info.Add(l);
    return s;
}

// "name@order" bottom up, with ">group" after a member.
std::string Stack(const LayerModelState& s)
{
    // Sorts a copy, so that the model under test keeps its own array order. Writing the numbers
    // out also exposes a gap or a duplicate left by renumbering, which names alone would hide.
    std::vector<Layer_info> layers(s.document.layer_info.GetData(),
                                   s.document.layer_info.GetData() + s.document.layer_info.GetSize());
    std::sort(layers.begin(), layers.end(),
              [](const Layer_info& a, const Layer_info& b) { return a.layer_order_num < b.layer_order_num; });
    std::string text;
    for (const Layer_info& l : layers) {
        text += (text.empty() ? "" : " ") + std::string(l.current_name.GetString()) + "@" +
                std::to_string(l.layer_order_num);
        if (!l.group_name.IsEmpty()) text += ">" + std::string(l.group_name.GetString());
    }
    return text;
}

// A group is a layer record of its own that stands above its members; zuyuan_t holds how many
// there are, and the members name the group in group_name.
Layer_info Group(const char* name, int order, int members)
{
    Layer_info l = Layer(name, order, "", 1);
    l.zuyuan_t = members;
    return l;
}

}  // namespace

TEST(LayerButtonDragModel, DeleteDuplicateAndGroupFollowTheEditor)
{
    const std::vector<Layer_info> four = {Layer("背景", 0), Layer("图层1", 1), Layer("图层2", 2), Layer("图层3", 3)};
    const std::vector<Layer_info> grouped = {Layer("背景", 0), Layer("图层1", 1, "组1"), Layer("图层2", 2, "组1"),
                                             Group("组1", 3, 2), Layer("图层3", 4)};
    struct Case {
        const char* what;
        std::vector<Layer_info> layers;
        PanelButtonDrag kind;
        // The layer's layer_order_num, counted from 0 at the bottom. Values that match no layer,
        // such as 9 or -1, must leave the model as it was.
        int order;
        const char* lesson;
        const char* name;  // the layer by name in the first layers lesson
        // The group flag tells that the dragged row was itself a group, so creating a new group
        // leaves it false.
        bool changed, group;
        const char* stack;
        // The name in workedOnName afterwards: for a delete the layer below, or the new bottom one
        // if there is none below; for a duplicated group its lowest copied member. It stays empty
        // when nothing changed.
        const char* doing;
    } cases[] = {
        {"delete the middle", four, PanelButtonDrag::Delete, 2, "", "", true, false, "背景@0 图层1@1 图层3@2", "图层1"},
        {"delete the bottom", four, PanelButtonDrag::Delete, 0, "", "", true, false, "图层1@0 图层2@1 图层3@2", "图层1"},
        {"delete a group and its members", grouped, PanelButtonDrag::Delete, 3, "", "", true, true, "背景@0 图层3@1",
         "背景"},
        {"the only layer stays", {Layer("背景", 0)}, PanelButtonDrag::Delete, 0, "", "", false, false, "背景@0", ""},
        {"duplicate", four, PanelButtonDrag::Duplicate, 1, "", "", true, false,
         "背景@0 图层1@1 图层1副本@2 图层2@3 图层3@4", "图层1副本"},
        {"a copy of a copy", {Layer("背景", 0), Layer("背景副本", 1)}, PanelButtonDrag::Duplicate, 1, "", "", true, false,
         "背景@0 背景副本@1 背景副本@2", "背景副本"},
        {"duplicate a group", grouped, PanelButtonDrag::Duplicate, 3, "", "", true, true,
         "背景@0 图层1@1>组1 图层2@2>组1 组1@3 图层1副本@4>组1副本 图层2副本@5>组1副本 组1副本@6 图层3@7", "图层1副本"},
        {"a new group", four, PanelButtonDrag::Group, 2, "", "", true, false, "背景@0 图层1@1 图层2@2>组1 组1@3 图层3@4",
         "组1"},
        {"the mask changes nothing", four, PanelButtonDrag::Mask, 2, "", "", false, false,
         "背景@0 图层1@1 图层2@2 图层3@3", ""},
        {"an order past the end", four, PanelButtonDrag::Delete, 9, "", "", false, false,
         "背景@0 图层1@1 图层2@2 图层3@3", ""},
        {"a style line (-1)", four, PanelButtonDrag::Delete, -1, "", "", false, false, "背景@0 图层1@1 图层2@2 图层3@3",
         ""},
        {"the first layers lesson by name", four, PanelButtonDrag::Delete, 0, "初识图层", "图层3", true, false,
         "背景@0 图层1@1 图层2@2", "美女副本"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, since ApplyButtonDrag changes the state in place. Deleting
        // order 3 of the grouped stack, for example, removes 组1 with orders 1 and 2, and 图层3 moves
        // from 4 to 1.
        LayerModelState s = State(c.layers);
        const ButtonDragResult r = ApplyButtonDrag(c.kind, s, c.order, c.name, c.lesson);
        EXPECT_EQ(c.changed, r.changed);
        EXPECT_EQ(c.group, r.groupInvolved);
        EXPECT_EQ(c.stack, Stack(s));
        EXPECT_STREQ(c.doing, s.workedOnName);
    }
}

TEST(LayerRowFinder, NamesEndingInANumberAreReadBack)
{
    EXPECT_TRUE(NameEndsInNumber("图层1"));
    EXPECT_TRUE(NameEndsInNumber("图层10"));
    EXPECT_FALSE(NameEndsInNumber("组"));
    EXPECT_TRUE(RowReadsAsName("图层 1", "图层1")) << "blanks count on neither side";
    // The whole name has to match: a longer number that merely begins with the wanted one is
    // another layer.
    EXPECT_FALSE(RowReadsAsName("图层10", "图层1"));
    // Two empty texts are no match, so a row where nothing was read is not taken for a layer
    // without a name.
    EXPECT_FALSE(RowReadsAsName("", ""));
}
