// The Layers-panel model: the per-step layer records, row heights, and the
// panel measured on the stand-in editor's painted Layers panel.
#include <gtest/gtest.h>

#include <windows.h>
#include <tlhelp32.h>

#include <fstream>
#include <string>
#include <vector>

#include "guide_stop.h"
#include "layer_info_all.h"
#include "layer_model.h"
#include "layers_panel_calibration.h"
#include "plugin_wrappers.h"
#include "scene_fixture.h"
#include "fixture_files.h"

// mouse_hook_test.cpp defines this static member too, so the two files cannot be linked into one
// executable.
IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

Layer_info MakeLayer(int order, const char* name)
{
    Layer_info l;
    l.layer_order_num = order;
    l.current_name = name;
    return l;
}

// One document, current, with these layers (bottom first, numbered from 0).
void SetCurrentDocument(const std::vector<const char*>& names, const char* document = "美女沙滩")
{
    // The list is built in locals and put in place by one assignment. The global name must equal
    // the document's current_name, since the current document is looked up by name.
    File_info doc;
    doc.current_name = document;
    for (size_t i = 0; i < names.size(); ++i) doc.layer_info.Add(MakeLayer((int)i, names[i]));
    CFileInfoArray docs;
    docs.Add(doc);
    g_DocumentList = docs;
    g_file_name_wenjian = document;
}

// Returns a copy made inside the Read callback, so the caller can examine the layers after Read
// has returned. A current name that matches no document gives an empty array.
CLayerInfoArray CurrentLayers()
{
    CString current = g_file_name_wenjian;
    return g_DocumentList.Read([&](const CFileInfoArray& docs) {
        int i = FindDocumentByName(docs, current);
        return i < 0 ? CLayerInfoArray() : docs[i].layer_info;
    });
}

// ---- layer lines and the per-step file --------------------------------------

TEST(LayerInfoLines, FormatAndParseKeepEveryRecordedField)
{
    Layer_info l = MakeLayer(0, "图层 1");
    l.b_visiable = 0;
    l.yangshi_t = 2;
    l.zuyuan_t = 3;
    l.b_zu = 1;
    l.b_zhedie_zu = 1;
    l.b_zhedie_yangshi = 1;
    l.b_content_other_layer = 1;
    l.b_yangshi = 1;
    l.b_mengban_1 = 1;
    l.b_mengban_2 = 1;
    // Twelve fields: visibility, name, yangshi_t (2), zuyuan_t (3), the seven flags set to 1, and
    // visibility once more at the end. The order number is not among them.
    CString line = FormatLayerInfoLine(l);
    EXPECT_STREQ("0,图层 1,2,3,1,1,1,1,1,1,1,0", line);

    Layer_info back;
    // The parser takes the order number from its second argument, so the original, made with 0,
    // has to be given 7 before the two can be equal.
    ASSERT_TRUE(ParseLayerInfoLine(line, 7, back));
    l.layer_order_num = 7;  // the line's key
    EXPECT_EQ(l, back);
}

TEST(LayerInfoLines, NamesWithCommasAndBadLines)
{
    // A name may hold commas because the fields around it are fixed: one before it and ten after
    // it. The second line has 14 fields, so 14 - 11 = 3 of them, a, b and c, make up the name. Its
    // first field says 1 and its last 0, which shows the last one deciding.
    struct Case { const char* line; bool ok; const char* name; int visible; } cases[] = {
        {"1,背景,0,0,0,0,0,0,0,0,0,1", true, "背景", 1},
        {"1,a,b,c,0,0,0,0,0,0,0,0,0,0", true, "a,b,c", 0},   // visibility from the last field
        {"1,,0,0,0,0,0,0,0,0,0,1", true, "", 1},
        {"1,背景,0,0,0,0,0,0,0,0,1", false, nullptr, 0},      // eleven fields
        {"1,背景,0,0,x,0,0,0,0,0,0,1", false, nullptr, 0},    // not a number
        {"", false, nullptr, 0},
    };
    for (const Case& c : cases) {
        // The marker values show whether a refused line leaves the output alone: "keep" must
        // survive a failed parse.
        Layer_info out = MakeLayer(99, "keep");
        EXPECT_EQ(c.ok, ParseLayerInfoLine(c.line, 3, out)) << c.line;
        if (c.ok) {
            EXPECT_STREQ(c.name, out.current_name) << c.line;
            EXPECT_EQ(c.visible, out.b_visiable) << c.line;
            EXPECT_EQ(3, out.layer_order_num) << c.line;
        } else {
            EXPECT_STREQ("keep", out.current_name) << c.line;
        }
    }
}

class LayerRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteFileBytes(kLayerInfoAllIni,
                  "[4]\r\nNUM=2\r\n"
                  "0=1,背景,0,0,0,0,0,0,0,0,0,1\r\n"
                  "1=0,图层 1,0,0,0,0,0,0,0,1,0,0\r\n"
                  "2=1,文字,层,0,0,0,0,0,0,0,0,0,1\r\n"
                  "[5]\r\nNUM=1\r\n0=1,背景,0,0,0,0,0,0,0,0,0,1\r\n"     // line 1 missing
                  "[6]\r\nNUM=0\r\n0=1,背景,0,0,0,0,x,0,0,0,0,1\r\n"     // malformed
                  "[7]\r\nNUM=-1\r\n");
        // Two layers with names found nowhere in the file, so a restored list (three layers) and
        // an untouched one cannot be confused.
        SetCurrentDocument({"old 0", "old 1"});
    }
    void TearDown() override
    {
        DeleteFileA(kLayerInfoAllIni);
        g_DocumentList = CFileInfoArray();
        g_file_name_wenjian = "";
    }
};

TEST_F(LayerRecords, RestoreReplacesTheCurrentDocumentsLayers)
{
    ASSERT_EQ(1, RestoreLayerInfo(4));
    CLayerInfoArray layers = CurrentLayers();
    ASSERT_EQ(3, layers.GetSize());
    EXPECT_STREQ("背景", layers[0].current_name);
    EXPECT_STREQ("图层 1", layers[1].current_name);
    EXPECT_EQ(0, layers[1].b_visiable);
    EXPECT_EQ(1, layers[1].b_mengban_1);
    EXPECT_STREQ("文字,层", layers[2].current_name);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(i, layers[i].layer_order_num);
}

TEST_F(LayerRecords, RestoreChangesNothingOnABadOrMissingRecord)
{
    for (int step : {5, 6, 7, 8}) {
        EXPECT_EQ(0, RestoreLayerInfo(step)) << step;
        CLayerInfoArray layers = CurrentLayers();
        ASSERT_EQ(2, layers.GetSize()) << step;
        EXPECT_STREQ("old 0", layers[0].current_name) << step;
    }
    // Step 4 is a good record and the document list is unchanged, so the 0 comes from the name
    // that matches no document.
    g_file_name_wenjian = "另一个文档";  // no current document
    EXPECT_EQ(0, RestoreLayerInfo(4));
}

// The answers come from the file, not from the model, which holds just "old 0" and "old 1" here.
// The value 2 keeps "not recorded" apart from 0, recorded as hidden.
TEST_F(LayerRecords, LookupGivesTheRecordedVisibilityOrTwo)
{
    EXPECT_EQ(1, LookupLayerInfoAll(4, "背景"));
    EXPECT_EQ(0, LookupLayerInfoAll(4, "图层 1"));
    EXPECT_EQ(1, LookupLayerInfoAll(4, "文字,层"));
    EXPECT_EQ(2, LookupLayerInfoAll(4, "图层 9"));
    EXPECT_EQ(2, LookupLayerInfoAll(8, "背景"));   // no such step
    EXPECT_EQ(2, LookupLayerInfoAll(6, "背景"));   // malformed step
    EXPECT_EQ(2, LookupLayerInfoAll(4, nullptr));
}

// ---- heights and pitches ------------------------------------------------------

TEST(LayerRows, HeightOfEachKindOfLayer)
{
    // Unfolded styles add 19 pixels for each line, 3 * 19 = 57 and 2 * 19 = 38, on top of the
    // row's own height, which is 24 instead of 36 for a clipped layer. Folded styles add nothing,
    // whatever their line count.
    struct Case { const char* kind; int clipped, mask2, styles, folded, lines, height; } cases[] = {
        {"plain", 0, 0, 0, 0, 0, 36},
        {"clipped to the layer below", 1, 0, 0, 0, 0, 24},
        {"second mask", 0, 1, 0, 0, 0, 44},
        {"unfolded styles", 0, 0, 1, 0, 3, 36 + 57},
        {"folded styles", 0, 0, 1, 1, 3, 36},
        {"clipped with unfolded styles", 1, 0, 1, 0, 2, 24 + 38},
    };
    for (const Case& c : cases) {
        Layer_info l;
        l.b_content_other_layer = c.clipped;
        l.b_mengban_2 = c.mask2;
        l.b_yangshi = c.styles;
        l.b_zhedie_yangshi = c.folded;
        l.yangshi_t = c.lines;
        EXPECT_EQ(c.height, LayerRowHeight(l, 36)) << c.kind;
    }
}

TEST(LayerRows, PitchIsTheSmallestGapBetweenEyes)
{
    EXPECT_EQ(36, RowPitch({186, 222, 258}));
    // Sorted, the eyes lie at 219, 246 and 300. The gaps are 27 and 54, the second spanning two
    // rows, so the smallest one is the pitch.
    EXPECT_EQ(27, RowPitch({300, 246, 219}));      // unsorted, a hidden layer between
    // One eye or none leaves no gap to measure, and 0 says so.
    EXPECT_EQ(0, RowPitch({200}));
    EXPECT_EQ(0, RowPitch({}));
    // The gaps are 1 and 30; the gap of 1 is passed over although it is the smallest.
    EXPECT_EQ(30, RowPitch({100, 101, 131}));      // a duplicate hit is no row
}

TEST(LayerRows, DefaultsOfTheLessons)
{
    // The four values are, in order, row height, row top offset, label offset and thumbnail width.
    int m[4];
    DefaultLayerRowMetrics("初识图层", m);
    EXPECT_EQ((std::vector<int>{27, 9, -4, 35}), std::vector<int>(m, m + 4));
    DefaultLayerRowMetrics("图层蒙版", m);
    EXPECT_EQ((std::vector<int>{36, 11, -4, 35}), std::vector<int>(m, m + 4));
}

// ---- the painted Layers panel ---------------------------------------------------

const int kPanelLeft = 900, kPanelTop = 150;
// The model numbers layers from the bottom, so row r here is layer 3 - r. The names must agree
// with the document that SetUp puts in the model.
const char* const kRows = "图层 3|图层 2|图层 1|背景";  // top to bottom

// The stand-in's geometry (scenario_format.md): rows start 30 px below the
// panel's top; the lock icon lies at (left + 40, top + 8).
int RowTop(int row, int rowHeight) { return kPanelTop + 30 + row * rowHeight; }

// Keeps the painted panel and the layer model in step: the pictures and the dictionary are made
// once for the suite, the model and the measured globals are set afresh for each test, and each
// test starts the editor with the panel it needs.
class LayersPanelScene : public PhotoshopScene {
protected:
    static void SetUpTestSuite()
    {
        // This static function hides the base class's one of the same name, which gtest would then
        // not run by itself.
        PhotoshopScene::SetUpTestSuite();
        // Dark pictures: nothing in them reads as the names' colour.
        WriteTemplateBmp("findpic\\锁定透明像素.bmp", 14, 14, 31, 0x3f3f3f);
        WriteTemplateBmp("findpic\\图层眼睛图标.bmp", 16, 12, 32, 0x3f3f3f);
        WriteTemplateBmp("findpic\\被选中图层状态.bmp", 14, 12, 33, 0x3f3f3f);
        // StartPanel lays this picture at (203, 152), and calibration has to find that corner.
        WriteSolidBmp("work_area.bmp", 600, 500, 0x282828);
        s_Dictionary = FullPath("layers_dict.txt");
        // 副 and 本 are there for the name 图层副本 of the rename test. The result is kept rather than
        // asserted, because the calibration tests do not ask for a dictionary.
        s_HaveDictionary = MakeTestDictionary(s_Dictionary, "图层背景副本");
    }

    void SetUp() override
    {
        PhotoshopScene::SetUp();
        SKIP_WITHOUT_PLUGIN();
        // Calibration writes its results to globals that outlive a test. Zeros let a test tell
        // "nothing measured" from values left by the one before.
        for (int i = 0; i < 4; ++i) g_LayerRowMetrics[i] = 0;
        G_tuceng_begin_x = G_tuceng_begin_y = 0;
        g_standard_x = g_standard_y = 0;
        g_PhotoshopRect.Set(CRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
        g_CurrentLessonName = "";
        SetCurrentDocument({"背景", "图层 1", "图层 2", "图层 3"});
    }
    void TearDown() override
    {
        g_DocumentList = CFileInfoArray();
        g_file_name_wenjian = "";
        g_doing_layer = "";
        g_PhotoshopRect.Set(CRect());
        PhotoshopScene::TearDown();
    }

    // The rows are counted from 0 at the top, so the default selection is 图层 2. The extra text
    // comes last in the scenario and can therefore open sections of its own, as the rename test
    // does with [reactions].
    bool StartPanel(int rowHeight, int selected = 1, const std::string& extra = "")
    {
        std::string scenario = MainSection("535353") +
                               "[pictures]\ncount=1\n0=work_area.bmp,203,152\n"
                               "[layers]\nleft=" + std::to_string(kPanelLeft) + "\ntop=" + std::to_string(kPanelTop) +
                               "\nwidth=300\nheight=500\nrowheight=" + std::to_string(rowHeight) +
                               "\nrows=" + kRows + "\nselected=" + std::to_string(selected) +
                               "\nhidden=2\nlock=findpic\\锁定透明像素.bmp\neye=findpic\\图层眼睛图标.bmp"
                               "\nmark=findpic\\被选中图层状态.bmp\n" + extra;
        return editor_.Start("layers" + std::to_string(rowHeight), scenario);
    }

    // Runs the calibration thread to its end.
    bool Calibrate()
    {
        HANDLE thread = CreateThread(nullptr, 0, LayersPanelCalibrationThread, nullptr, 0, nullptr);
        bool ended = WaitForSingleObject(thread, 20000) == WAIT_OBJECT_0;
        DWORD code = 0;
        GetExitCodeThread(thread, &code);
        CloseHandle(thread);
        // The thread reports success by exit code 1. After a wait that timed out the code is
        // STILL_ACTIVE (259), so that gives false too.
        return ended && code == 1;
    }

    bool UseDictionary()
    {
        // The dictionary is loaded into slot 0 before that slot is selected; the chain stops at
        // the first step that fails.
        return s_HaveDictionary && SetDict(0, s_Dictionary.c_str()) == 1 && UseDict(0) == 1;
    }

    static std::string s_Dictionary;
    static bool s_HaveDictionary;
};

std::string LayersPanelScene::s_Dictionary;
bool LayersPanelScene::s_HaveDictionary = false;

TEST_F(LayersPanelScene, CalibrationMeasuresTheRowsAtTwoRowHeights)
{
    for (int rowHeight : {36, 27}) {
        ASSERT_TRUE(StartPanel(rowHeight)) << rowHeight;
        ASSERT_TRUE(Calibrate()) << rowHeight;
        SaveScreenshot("layers_panel_" + std::to_string(rowHeight) + ".bmp");
        EXPECT_EQ(rowHeight, g_LayerRowMetrics[kRowHeight]) << rowHeight;
        // The names are centred in their rows; glyphs start a little below
        // their cell's top.
        int cellTop = (rowHeight - 16) / 2;
        // With names 16 pixels high, a row of 36 has its cell top at 10 and accepts 10 to 14; a
        // row of 27 has it at 5, rounded down, and accepts 5 to 9.
        EXPECT_GE(g_LayerRowMetrics[kRowTopOffset], cellTop) << rowHeight;
        EXPECT_LE(g_LayerRowMetrics[kRowTopOffset], cellTop + 4) << rowHeight;
        EXPECT_EQ(-4, g_LayerRowMetrics[kLabelOffset]);
        EXPECT_EQ(35, g_LayerRowMetrics[kThumbnailWidth]);
        // The lock icon lies at (940, 158). The list's origin is taken 15 left of it and 22 below
        // it, (925, 180), which is the top of row 0.
        EXPECT_EQ(kPanelLeft + 40 - 15, G_tuceng_begin_x);
        EXPECT_EQ(kPanelTop + 8 + 22, G_tuceng_begin_y);
        // The picture's corner is (203, 152); the first multiples of 5 inside it are 205 and 155.
        EXPECT_EQ(205, g_standard_x);  // the working area's corner, in 5-pixel steps
        EXPECT_EQ(155, g_standard_y);
        // The editor object is used again for the next row height, so this run has to end first.
        editor_.Stop();
    }
}

TEST_F(LayersPanelScene, CalibrationFallsBackToTheLessonsDefaults)
{
    // A single row with an eye: nothing to measure a pitch from.
    ASSERT_TRUE(editor_.Start("one_row", MainSection("535353") +
                                             "[pictures]\ncount=1\n0=work_area.bmp,203,152\n"
                                             "[layers]\nleft=900\ntop=150\nwidth=300\nheight=500\nrowheight=30\n"
                                             "rows=背景\neye=findpic\\图层眼睛图标.bmp\n"));
    // The panel is painted with rows of 30 pixels, so a result of 27 can have come from this
    // lesson's defaults alone, not from measuring.
    g_CurrentLessonName = "初识图层";
    ASSERT_TRUE(Calibrate());
    EXPECT_EQ(27, g_LayerRowMetrics[kRowHeight]);
    EXPECT_EQ(9, g_LayerRowMetrics[kRowTopOffset]);
}

TEST_F(LayersPanelScene, CalibrationWaitsForThePanelAndEndsOnRequest)
{
    ASSERT_TRUE(editor_.Start("no_panel", MainSection("535353")));
    HANDLE thread = CreateThread(nullptr, 0, LayersPanelCalibrationThread, nullptr, 0, nullptr);
    EXPECT_EQ((DWORD)WAIT_TIMEOUT, WaitForSingleObject(thread, 500));  // no eye icon yet
    RequestGuideStop();
    EXPECT_EQ((DWORD)WAIT_OBJECT_0, WaitForSingleObject(thread, 3000));
    CloseHandle(thread);
    // The stop request stays in force until it is reset. Resetting before the thread has ended
    // could let it miss the request; not resetting would carry the request into later tests.
    ResetGuideStop();
    EXPECT_EQ(0, g_LayerRowMetrics[kRowHeight]);  // nothing measured
}

int ThreadsOfThisProcess()
{
    // A thread snapshot covers the whole system whatever process id is passed, hence the owner
    // check in the loop.
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return -1;
    int count = 0;
    // Thread32First fails unless the structure's size has been filled in.
    THREADENTRY32 entry = {sizeof entry};
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
        if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++count;
    CloseHandle(snapshot);
    return count;
}

// Each wait for the canvas corner asks for the measuring: while one waits for
// the panel, asking again starts no other; once it has ended, asking starts one.
TEST_F(LayersPanelScene, OneMeasuringWaitsForThePanelHoweverOftenItIsAsked)
{
    ASSERT_TRUE(editor_.Start("no_panel_asked_again", MainSection("535353")));
    // Counted after the editor has started, so threads that came with it belong to the baseline.
    const int before = ThreadsOfThisProcess();
    ASSERT_GT(before, 0);
    // The first round shows five requests adding one thread; the second shows that a thread which
    // has ended does not block a new one.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 5; ++i) StartLayersPanelCalibration();
        EXPECT_EQ(before + 1, ThreadsOfThisProcess()) << "round " << round;
        RequestGuideStop();
        // The count has to be back at the baseline before the stop is reset, or the next round
        // would begin with the old thread still waiting.
        EXPECT_TRUE(PumpUntil([&] { return ThreadsOfThisProcess() == before; }, 3000)) << "round " << round;
        ResetGuideStop();
    }
}

TEST_F(LayersPanelScene, AnchorOfEachRowFromTheBackgroundUp)
{
    REQUIRE_PREREQUISITE(UseDictionary(), "no dictionary: imagematch_dictgen or the font is missing");
    for (int rowHeight : {36, 27}) {
        ASSERT_TRUE(StartPanel(rowHeight)) << rowHeight;
        // For layer 0 the expected anchor is 150 + 30 + 3 * 36 = 288 with rows of 36, and 150 + 30
        // + 3 * 27 = 261 with rows of 27.
        ASSERT_TRUE(Calibrate()) << rowHeight;
        // Layer n (0 = 背景, the bottom row 3) lies in row 3 - n.
        for (int n = 0; n < 4; ++n)
            EXPECT_NEAR(RowTop(3 - n, rowHeight), FindLayersPanelAnchor(n), 2) << "layer " << n << ", " << rowHeight;
        // Positions the document does not have.
        EXPECT_EQ(-1, FindLayersPanelAnchor(4));
        EXPECT_EQ(-1, FindLayersPanelAnchor(-1));
        // The panel on the screen is unchanged; the -1 comes from the model having no document of
        // this name.
        g_file_name_wenjian = "另一个文档";
        EXPECT_EQ(-1, FindLayersPanelAnchor(0));
        // SetUp does not run between the passes of this loop, so the name is put back by hand for
        // the next row height.
        g_file_name_wenjian = "美女沙滩";
        editor_.Stop();
    }
}

TEST_F(LayersPanelScene, AnchorIsMissingWithoutTheBackgroundRow)
{
    REQUIRE_PREREQUISITE(UseDictionary(), "no dictionary: imagematch_dictgen or the font is missing");
    ASSERT_TRUE(editor_.Start("no_background", MainSection("535353") +
                                                   "[layers]\nleft=900\ntop=150\nwidth=300\nheight=500\n"
                                                   "rows=图层 2|图层 1\nlock=findpic\\锁定透明像素.bmp\n"));
    EXPECT_EQ(-1, FindLayersPanelAnchor(0));
    // SetUp left 0 here and no calibration ran, so the search itself stored 180 before it failed
    // to find the background row.
    EXPECT_EQ(kPanelTop + 30, G_tuceng_begin_y);  // found on the way
}

TEST_F(LayersPanelScene, SelectedRowRenamesTheLayerWorkedOn)
{
    REQUIRE_PREREQUISITE(UseDictionary(), "no dictionary: imagematch_dictgen or the font is missing");
    // The R key (82) renames row 1, which is layer 3 - 1 = 2 of the model; the S key (83) takes
    // the selection away.
    ASSERT_TRUE(StartPanel(36, 1, "[reactions]\ncount=2\n0=key 82: rowname 1 图层副本\n1=key 83: select -1\n"));
    // These are the values calibration would have measured, set by hand so that the test does not
    // depend on it.
    G_tuceng_begin_x = kPanelLeft + 25;
    G_tuceng_begin_y = kPanelTop + 30;
    g_LayerRowMetrics[kRowHeight] = 36;
    g_doing_layer = "图层 2";

    EXPECT_EQ(0, UpdateSelectedLayer());  // the row still reads as the model has it
    ASSERT_TRUE(editor_.Trigger('R'));
    // 1 reports a changed name. The old name moves to last_name, and g_doing_layer follows because
    // it named the renamed layer.
    EXPECT_EQ(1, UpdateSelectedLayer());
    CLayerInfoArray layers = CurrentLayers();
    EXPECT_STREQ("图层副本", layers[2].current_name);
    EXPECT_STREQ("图层 2", layers[2].last_name);
    EXPECT_STREQ("图层副本", CString(g_doing_layer));
    EXPECT_STREQ("图层 3", layers[3].current_name);

    // Without a selected row nothing changes.
    ASSERT_TRUE(editor_.Trigger('S'));
    EXPECT_EQ(0, UpdateSelectedLayer());
    EXPECT_STREQ("图层副本", CurrentLayers()[2].current_name);
}

}  // namespace
