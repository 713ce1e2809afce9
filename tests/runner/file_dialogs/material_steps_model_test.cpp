// The material steps' rules without a screen: the placed layer in the
// document model, the names that end in a number, the red frame on the
// Place dialog's entry at each display scale, and the frame over the tabs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_dialogs/material_steps.h"
#include "file_dialogs/placed_layer_model.h"
#include "layer_records.h"

namespace {

// 背景, 图层 1, 图层 2 at orders 0..2 in "海报", with "图层 1" worked on.
PlacedLayerModel PosterModel(const char* current = "海报")
{
    File_info poster;
    poster.current_name = "海报";
    poster.layer_info.Add(Layer("背景", 0));
    Layer_info styled = Layer("图层 1", 1);
    styled.b_yangshi = 1;
    styled.b_mengban_1 = 1;
    poster.layer_info.Add(styled);
    poster.layer_info.Add(Layer("图层 2", 2));
    File_info other;
    other.current_name = "草稿";
    other.layer_info.Add(Layer("背景", 0));
    PlacedLayerModel m;
    m.documents.Add(other);
    m.documents.Add(poster);
    m.currentName = current;
    m.doing = "图层 1";
    m.num = 1;
    m.selected.Add(Layer("图层 2", 2));
    return m;
}

std::string Stack(const File_info& document)
{
    std::string out;
    for (const Layer_info& l : document.layer_info) {
        if (!out.empty()) out += "|";
        out += std::string(l.current_name.GetString()) + "@" + std::to_string(l.layer_order_num);
    }
    return out;
}

TEST(PlacedLayerModel, InsertOrRenameTheWorkedOnLayer)
{
    struct Row {
        const char* name;
        bool insert;
        const char* current;  // the current document's name
        bool changed;
        int document;         // the entry that changes
        const char* stack;
        int num;
        const char* selected;  // "" for none
    } rows[] = {
        // Shown below the selected row: a record above it, the ones above move up.
        {"海滩", true, "海报", true, 1, "背景@0|图层 1@1|海滩@2|图层 2@3", 2, "海滩@2"},
        // No longer below it: the worked-on layer takes the name.
        {"海滩", false, "海报", true, 1, "背景@0|海滩@1|图层 2@2", 1, ""},
        // Already so named (recognition reads no blanks): nothing changes.
        {"图层1", true, "海报", false, 1, "背景@0|图层 1@1|图层 2@2", 1, "图层 2@2"},
        // A current document the model does not hold: the first entry.
        {"海滩", false, "别的", true, 0, "背景@0", 1, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.name) + (r.insert ? " insert" : " rename") + " in " + r.current);
        PlacedLayerModel m = PosterModel(r.current);
        EXPECT_EQ(RecordPlacedLayerName(m, r.name, r.insert), r.changed);
        EXPECT_EQ(Stack(m.documents[r.document]), r.stack);
        EXPECT_EQ(m.num, r.num);
        std::string selected;
        for (const Layer_info& l : m.selected)
            selected += std::string(l.current_name.GetString()) + "@" + std::to_string(l.layer_order_num);
        EXPECT_EQ(selected, r.selected);
        EXPECT_STREQ(m.doing.GetString(), r.changed ? r.name : "图层 1");
    }
}

TEST(PlacedLayerModel, NewRecordKeepsTheWorkedOnLayersFlagsAndOtherDocumentsStay)
{
    PlacedLayerModel m = PosterModel();
    ASSERT_TRUE(RecordPlacedLayerName(m, "海滩", true));
    const Layer_info& added = m.documents[1].layer_info[2];
    EXPECT_STREQ(added.current_name.GetString(), "海滩");
    EXPECT_STREQ(added.last_name.GetString(), "海滩");
    EXPECT_EQ(added.b_yangshi, 1);
    EXPECT_EQ(added.b_mengban_1, 1);
    EXPECT_EQ(Stack(m.documents[0]), "背景@0");
    // The worked-on layer keeps its own record.
    EXPECT_STREQ(m.documents[1].layer_info[1].current_name.GetString(), "图层 1");
}

TEST(PlacedLayerModel, WorkedOnLayerMissingOrNoDocument)
{
    PlacedLayerModel m = PosterModel();
    m.doing = "不在";
    ASSERT_TRUE(RecordPlacedLayerName(m, "海滩", true));
    EXPECT_EQ(Stack(m.documents[1]), "背景@0|图层 1@1|海滩@2|图层 2@3");  // a default record with the name
    EXPECT_STREQ(m.doing.GetString(), "海滩");

    m = PosterModel();
    m.doing = "不在";
    ASSERT_TRUE(RecordPlacedLayerName(m, "海滩", false));
    EXPECT_EQ(Stack(m.documents[1]), "背景@0|图层 1@1|图层 2@2");

    PlacedLayerModel empty;
    empty.doing = "背景";
    EXPECT_TRUE(RecordPlacedLayerName(empty, "海滩", true));
    EXPECT_EQ(empty.documents.GetSize(), 0);
    EXPECT_STREQ(empty.doing.GetString(), "海滩");
}

TEST(PlacedLayerModel, NamesEndingInANumber)
{
    struct Row {
        const char* name;
        bool ends;
    } rows[] = {{"图层 1", true}, {"图层 10", true}, {"图层 0", false}, {"背景", false},
                {"", false},      {"海滩2", true},   {"a", false}};
    for (const Row& r : rows) EXPECT_EQ(LayerNameEndsInNumber(r.name), r.ends) << r.name;
}

TEST(MaterialStepsGeometry, PlaceEntryFrameByViewAndScale)
{
    const RECT dialog = {200, 120, 900, 640};
    struct Row {
        RECT entry;
        double scale;
        RECT frame;
    } rows[] = {
        // List view: 440 x 20 from the dialog's corner and the list's offset.
        {{5, 28, 300, 48}, 100.0, {316, 222, 756, 242}},
        // At 125 % (AppliedDPI 120 x 1.041666) both move by 25 x 1.44 = 36.
        {{5, 28, 300, 48}, 120 * 1.041666, {352, 258, 792, 278}},
        // Icon view: the entry's own size, 12 px wider, moved by 1.58 and 0.84 per percent.
        {{10, 0, 90, 80}, 100.0, {321, 194, 413, 274}},
        {{10, 0, 90, 80}, 120 * 1.041666, {360, 215, 452, 295}},
    };
    for (const Row& r : rows) {
        const RECT f = PlaceEntryFrame(dialog, r.entry, r.scale);
        EXPECT_EQ(f.left, r.frame.left);
        EXPECT_EQ(f.top, r.frame.top);
        EXPECT_EQ(f.right, r.frame.right);
        EXPECT_EQ(f.bottom, r.frame.bottom);
    }
}

TEST(MaterialStepsGeometry, TabsFrameSpansBothCloseButtons)
{
    const RECT f = DocumentTabsFrame(170, 370);
    EXPECT_EQ(f.left, 170);
    EXPECT_EQ(f.top, 58);
    EXPECT_EQ(f.right - f.left, 370 - 170 + 20);
    EXPECT_EQ(f.bottom - f.top, 30);
}

}  // namespace
