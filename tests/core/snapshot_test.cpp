// The lesson-state snapshot: savers, readers and their round trip.
#include <gtest/gtest.h>

#include <string.h>

#include "globals.h"
#include "scoped.h"
#include "snapshot.h"
#include "temp_tree.h"

namespace {

// GBK text with every byte the file formats must carry.
const char kAwkward[] = "图层 2,拷贝\r\n第二行 100% 完成,";

Layer_info AwkwardLayer(int n)
{
    Layer_info l;
    l.y = -12 + n;
    l.layer_num = n;
    l.layer_order_num = 2 * n;
    l.current_name.Format("图层 %d,%s", n, kAwkward);
    l.last_name = "上一个\n名字";
    l.group_name = n % 2 ? "组 1" : "";
    l.yangshi_t = 3;
    l.zuyuan_t = 4;
    l.b_zu = 1;
    l.b_zhedie_zu = 1;
    l.b_zhedie_yangshi = 0;
    l.b_content_other_layer = 1;
    l.b_yangshi = 1;
    l.b_mengban_1 = 1;
    l.b_mengban_2 = 0;
    l.b_visiable = 0;
    return l;
}

File_info AwkwardDocument(int n, int layers)
{
    File_info d;
    d.file_num = n;
    d.client_wnd = (HWND)(ULONG_PTR)(0x10000 + n);
    d.doing_layer = kAwkward;
    d.current_name.Format("美女沙滩%d", n);
    d.last_name = "未标题-1";
    for (int i = 0; i < layers; ++i) d.layer_info.Add(AwkwardLayer(i));
    return d;
}

class SnapshotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = g_SnapshotDir;
        g_SnapshotDir = tree_.Root() + "\\";
        ClearModel();
    }
    void TearDown() override
    {
        ClearModel();
        g_SnapshotDir = saved_;
        DeleteFileA(".\\file_info.ini");
    }
    static void ClearModel()
    {
        g_DocumentList = CFileInfoArray();
        g_SelectedLayers = CLayerInfoArray();
        g_FileInfo = File_info();
        g_PicList = CList<Pic_str_int, const Pic_str_int&>();
        g_DocumentTabPositions = CArray<int, int>();
    }

    TempTree tree_{"snapshot"};
    CString saved_;
};

}  // namespace

TEST(SnapshotTextTest, EncodingRoundTripsEveryByte)
{
    const char* texts[] = {"", kAwkward, "%", "%%2C", "a,b,c", "\n", "淺色\\籠子", "纯文本"};
    for (const char* t : texts) {
        CString encoded = EncodeSnapshotText(t);
        EXPECT_EQ(encoded.Find(','), -1);
        EXPECT_EQ(encoded.Find('\n'), -1);
        EXPECT_EQ(encoded.Find('\r'), -1);
        CString back;
        ASSERT_TRUE(DecodeSnapshotText(encoded, back));
        EXPECT_EQ(back, t);
    }
    CString out = "kept";
    EXPECT_FALSE(DecodeSnapshotText("bad %zz escape", out));
    EXPECT_FALSE(DecodeSnapshotText("cut %2", out));
    EXPECT_EQ(out, "kept");
}

TEST_F(SnapshotTest, DocumentsLayersAndListsRoundTrip)
{
    CFileInfoArray documents;
    documents.Add(AwkwardDocument(1, 3));
    documents.Add(AwkwardDocument(2, 0));
    documents.Add(AwkwardDocument(3, 1));
    g_DocumentList = documents;
    File_info current = AwkwardDocument(7, 2);
    g_FileInfo = current;
    CLayerInfoArray selected;
    selected.Add(AwkwardLayer(5));
    selected.Add(AwkwardLayer(6));
    g_SelectedLayers = selected;
    CList<Pic_str_int, const Pic_str_int&> pics;
    for (int i = 0; i < 3; ++i) {
        Pic_str_int p;
        p.num = 10 * i - 1;
        p.str.Format("工具%d,带逗号.bmp", i);
        pics.AddTail(p);
    }
    g_PicList = pics;
    CArray<int, int> tabs;
    tabs.Add(120);
    tabs.Add(-5);
    g_DocumentTabPositions = tabs;

    ASSERT_TRUE(SaveAllFileInfo());
    ASSERT_TRUE(SaveCurrentFileInfo());
    ASSERT_TRUE(SaveSelectedLayers());
    ASSERT_TRUE(SavePicList());
    ASSERT_TRUE(SaveTabPositions());

    ClearModel();

    ASSERT_TRUE(LoadAllFileInfo());
    ASSERT_TRUE(LoadCurrentFileInfo());
    ASSERT_TRUE(LoadSelectedLayers());
    ASSERT_TRUE(LoadPicList());
    ASSERT_TRUE(LoadTabPositions());

    CFileInfoArray documentsRead = g_DocumentList;
    ASSERT_EQ(documentsRead.GetSize(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(documentsRead[i], documents[i]) << i;
    EXPECT_EQ(g_FileInfo.Get(), current);
    CLayerInfoArray selectedRead = g_SelectedLayers;
    ASSERT_EQ(selectedRead.GetSize(), 2);
    EXPECT_EQ(selectedRead[0], selected[0]);
    EXPECT_EQ(selectedRead[1], selected[1]);
    CList<Pic_str_int, const Pic_str_int&> picsRead = g_PicList;
    ASSERT_EQ(picsRead.GetCount(), 3);
    POSITION a = picsRead.GetHeadPosition(), b = pics.GetHeadPosition();
    while (a && b) EXPECT_EQ(picsRead.GetNext(a), pics.GetNext(b));
    CArray<int, int> tabsRead = g_DocumentTabPositions;
    ASSERT_EQ(tabsRead.GetSize(), 2);
    EXPECT_EQ(tabsRead[0], 120);
    EXPECT_EQ(tabsRead[1], -5);
}

TEST_F(SnapshotTest, ListFilesUseTheirLineFormats)
{
    Pic_str_int p;
    p.num = 3;
    p.str = "画笔工具.bmp";
    g_PicList.Update([&](CList<Pic_str_int, const Pic_str_int&>& list) { list.AddTail(p); });
    g_DocumentTabPositions.Update([](CArray<int, int>& tabs) { tabs.Add(88); tabs.Add(240); });
    ASSERT_TRUE(SavePicList());
    ASSERT_TRUE(SaveTabPositions());
    EXPECT_EQ(ReadAll(SnapshotPath("PicList.txt")), "3,画笔工具.bmp\n\r");
    EXPECT_EQ(ReadAll(SnapshotPath("biaoqianpos.txt")), "88\n\r240\n\r");

    ClearModel();  // empty lists give empty files, and read back as empty
    ASSERT_TRUE(SavePicList());
    ASSERT_TRUE(LoadPicList());
    EXPECT_TRUE(g_PicList.Get().IsEmpty());
}

TEST_F(SnapshotTest, StepAndCourseInParamIni)
{
    EXPECT_EQ(ReadSavedStep(), 0);  // no file yet
    struct Case {
        int current;
        const char* stored;
    } cases[] = {{0, "-1"}, {1, "0"}, {5, "4"}};
    int savedStep = g_CurrentStep;
    for (const Case& c : cases) {
        g_CurrentStep = c.current;
        ASSERT_TRUE(SaveStep());
        char value[32] = {};
        GetPrivateProfileStringA("Before", "Step", "", value, sizeof value, SnapshotPath("param.ini"));
        EXPECT_STREQ(value, c.stored);
        EXPECT_EQ(ReadSavedStep(), c.current - 1);
    }
    g_CurrentStep = savedStep;

    g_CoursePath = "D:\\Vesk\\PS\\课程一";
    ASSERT_TRUE(SaveCourse());
    g_CoursePath = "";
    EXPECT_EQ(ReadSavedCourse(), "D:\\Vesk\\PS\\课程一");

    WritePrivateProfileStringA("Before", "Step", "", SnapshotPath("param.ini"));
    EXPECT_EQ(ReadSavedStep(), 0);  // an empty value counts as missing
}

TEST_F(SnapshotTest, SavedGlobalsRoundTripUnderTheirOwnNames)
{
    g_standard_x = -3;
    g_standard_y = 7;
    g_doing_layer = "图层 2";
    g_file_name_str = "美女沙滩";
    g_file_name_wenjian = "未标题-1";
    G_NUM = 4;
    G_tuceng_begin_x = 1100;
    G_tuceng_begin_y = 640;
    g_str_last_map_name = "12,34";
    G_select_few_layer = 1;
    g_bRadio = 1;
    g_ps_huabu_width = 800;
    g_ps_huabu_height = 600;
    g_strYangShiName = "投影";
    g_show_dia = 1;
    g_press_key_time_t = 2;
    G_str_num_last_operate = "15";
    g_go_next_step = 1;
    g_b_make_i_to_add = 1;
    g_shisheqi_exist = 1;
    g_step_name = "1.新建";
    g_b_check_yalidaxiao = 1;
    g_key_press_name = "17,74,0";
    str_fast_key_name = "Ctrl+J";
    g_str_down_load_addr = "http://example.invalid/VX.vesk";
    g_font2_download_url = "http://example.invalid/font2.zip";
    g_font2_name = "2.zip";
    g_font2_data_siaze = "1024";
    g_font3_download_url = "http://example.invalid/font3.zip";
    g_font3_name = "3.zip";
    ASSERT_TRUE(SaveBeforeKeys());

    char value[64] = {};
    GetPrivateProfileStringA("Before", "g_font2_data_siaze", "", value, sizeof value, SnapshotPath("param.ini"));
    EXPECT_STREQ(value, "1024");
    GetPrivateProfileStringA("Before", "G_tuceng_begin_y", "", value, sizeof value, SnapshotPath("param.ini"));
    EXPECT_STREQ(value, "640");

    g_standard_x = g_standard_y = G_NUM = G_tuceng_begin_x = G_tuceng_begin_y = 0;
    G_select_few_layer = g_bRadio = g_ps_huabu_width = g_ps_huabu_height = g_show_dia = 0;
    g_press_key_time_t = g_go_next_step = g_b_make_i_to_add = g_shisheqi_exist = g_b_check_yalidaxiao = 0;
    for (SharedValue<CString>* s : {&g_doing_layer, &g_file_name_str, &g_file_name_wenjian, &g_str_last_map_name,
                       &g_strYangShiName, &G_str_num_last_operate, &g_step_name, &str_fast_key_name,
                       &g_str_down_load_addr, &g_font2_download_url, &g_font2_name, &g_font2_data_siaze,
                       &g_font3_download_url, &g_font3_name, &g_key_press_name})
        *s = "";

    EXPECT_EQ(RestoreBeforeKeys(), kBeforeKeyCount);
    EXPECT_EQ(kBeforeKeyCount, 30);
    EXPECT_EQ(g_standard_x, -3);
    EXPECT_EQ(g_standard_y, 7);
    EXPECT_EQ(g_doing_layer, "图层 2");
    EXPECT_EQ(G_tuceng_begin_x, 1100);
    EXPECT_EQ(G_tuceng_begin_y, 640);
    EXPECT_EQ(g_str_last_map_name, "12,34");
    EXPECT_EQ(g_bRadio, 1);
    EXPECT_EQ(g_step_name, "1.新建");
    EXPECT_EQ(g_key_press_name, "17,74,0");
    EXPECT_EQ(g_font3_name, "3.zip");
    EXPECT_EQ(g_b_make_i_to_add, 1);

    // A key that is missing leaves its global alone.
    WritePrivateProfileStringA("Before", "g_step_name", nullptr, SnapshotPath("param.ini"));
    g_step_name = "kept";
    EXPECT_EQ(RestoreBeforeKeys(), kBeforeKeyCount - 1);
    EXPECT_EQ(g_step_name, "kept");

    // Reset what other tests of this program read.
    g_bRadio = g_go_next_step = g_b_make_i_to_add = 0;
    g_key_press_name = "";
    g_step_name = "";
}

TEST_F(SnapshotTest, MalformedFilesAreRefusedAndLoseNothing)
{
    File_info before = AwkwardDocument(1, 2);
    g_DocumentList.Update([&](CFileInfoArray& documents) { documents.Add(before); });
    g_SelectedLayers.Update([](CLayerInfoArray& layers) { layers.Add(AwkwardLayer(1)); });
    Pic_str_int p;
    p.num = 1;
    p.str = "保留.bmp";
    g_PicList.Update([&](CList<Pic_str_int, const Pic_str_int&>& list) { list.AddTail(p); });
    g_DocumentTabPositions.Update([](CArray<int, int>& tabs) { tabs.Add(9); });

    struct Case {
        const char* file;
        const char* content;
        BOOL (*load)();
    } cases[] = {
        {"file_info.txt", "[FileInfo]1,0,a,b,c,2\r\n[Layer]0,0,0,a,b,,0,0,0,0,0,0,0,0,0,1\r\n", LoadAllFileInfo},  // a layer short
        {"file_info.txt", "[FileInfo]x,0,a,b,c,0\r\n", LoadAllFileInfo},
        {"file_info.txt", "garbage\r\n", LoadAllFileInfo},
        {"file_info.txt", "[FileInfo]1,0,a%zz,b,c,0\r\n", LoadAllFileInfo},
        {"File_info_struct.txt", "", LoadCurrentFileInfo},  // no document at all
        {"select_layer_info.txt", "[Layer]0,0,0,a,b,c\r\n", LoadSelectedLayers},
        {"select_layer_info.txt", "[Layer]0,0,0,a,b,c,0,0,0,0,0,0,0,0,0,1,extra\r\n", LoadSelectedLayers},
        {"PicList.txt", "1,a.bmp\n\rnot a number,b.bmp\n\r", LoadPicList},
        {"PicList.txt", "no comma\n\r", LoadPicList},
        {"biaoqianpos.txt", "12\n\r1 2\n\r", LoadTabPositions},
    };
    for (const Case& c : cases) {
        WriteAll(SnapshotPath(c.file), c.content);
        EXPECT_FALSE(c.load()) << c.file << ": " << c.content;
    }
    for (const char* file : {"file_info.txt", "File_info_struct.txt", "select_layer_info.txt", "PicList.txt"}) {
        DeleteFileA(SnapshotPath(file));
    }
    EXPECT_FALSE(LoadAllFileInfo());  // missing
    EXPECT_FALSE(LoadPicList());

    CFileInfoArray documents = g_DocumentList;
    ASSERT_EQ(documents.GetSize(), 1);
    EXPECT_EQ(documents[0], before);
    EXPECT_EQ(g_SelectedLayers.Get().GetSize(), 1);
    EXPECT_EQ(g_PicList.Get().GetHead().str, "保留.bmp");
    EXPECT_EQ(g_DocumentTabPositions.Get().GetSize(), 1);
}

TEST_F(SnapshotTest, UnwritableSnapshotFileIsReportedAndKept)
{
    CString path = tree_.MakeFile("file_info.txt", "old");
    g_DocumentList.Update([](CFileInfoArray& documents) { documents.Add(AwkwardDocument(1, 1)); });
    {
        // Another program holds the file with no sharing.
        AutoCloseHandle holder(CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(holder.Valid());
        EXPECT_FALSE(SaveAllFileInfo());
    }
    EXPECT_EQ(ReadAll(path), "old");

    // A snapshot folder that does not exist: nothing written, nothing thrown.
    g_SnapshotDir = tree_.Root() + "\\missing\\";
    EXPECT_FALSE(SaveAllFileInfo());
    EXPECT_FALSE(SavePicList());
    EXPECT_FALSE(LoadAllFileInfo());
}

TEST_F(SnapshotTest, FileInfoIniIsCopiedBothWays)
{
    WriteAll(".\\file_info.ini", "[file]\r\nfile_num=1\r\nfile_name1=美女沙滩\r\n");
    ASSERT_TRUE(BackupFileInfoIni());
    EXPECT_EQ(ReadAll(SnapshotPath("file_info.ini")), ReadAll(".\\file_info.ini"));

    WriteAll(".\\file_info.ini", "changed by the novice lesson");
    ASSERT_TRUE(RestoreFileInfoIni());
    EXPECT_EQ(ReadAll(".\\file_info.ini"), "[file]\r\nfile_num=1\r\nfile_name1=美女沙滩\r\n");

    // No working file: no stale copy is left to be restored later.
    DeleteFileA(".\\file_info.ini");
    EXPECT_FALSE(BackupFileInfoIni());
    EXPECT_FALSE(Exists(SnapshotPath("file_info.ini")));
    EXPECT_FALSE(RestoreFileInfoIni());
    EXPECT_FALSE(Exists(".\\file_info.ini"));
}

TEST_F(SnapshotTest, RestoreGoesOnPastMissingFiles)
{
    g_SelectedLayers.Update([](CLayerInfoArray& layers) { layers.Add(AwkwardLayer(3)); });
    ASSERT_TRUE(SaveSelectedLayers());
    ASSERT_TRUE(SaveBeforeKeys());
    g_SelectedLayers = CLayerInfoArray();
    // Only two of the seven pieces exist.
    EXPECT_EQ(RestoreSnapshotFiles(), 5);
    EXPECT_EQ(g_SelectedLayers.Get().GetSize(), 1);
}

TEST_F(SnapshotTest, LongGbkFolderAndNamesRoundTrip)
{
    CString longName;
    while (longName.GetLength() < 300) longName += "图层,名字";
    CString folder = tree_.Root() + "\\";
    for (int i = 0; i < 30; ++i) folder += "快照";
    folder += "\\";
    ASSERT_GT(folder.GetLength(), 100);
    CreateDirectoryA(folder, nullptr);
    g_SnapshotDir = folder;

    File_info d = AwkwardDocument(4, 1);
    d.doing_layer = longName;
    d.layer_info[0].group_name = longName;
    g_DocumentList.Update([&](CFileInfoArray& documents) { documents.Add(d); });
    g_step_name = "12.长步骤名";
    ASSERT_TRUE(SaveAllFileInfo());
    ASSERT_TRUE(SaveBeforeKeys());
    g_DocumentList = CFileInfoArray();
    g_step_name = "";

    ASSERT_TRUE(LoadAllFileInfo());
    CFileInfoArray documents = g_DocumentList;
    ASSERT_EQ(documents.GetSize(), 1);
    EXPECT_EQ(documents[0], d);
    EXPECT_EQ(RestoreBeforeKeys(), kBeforeKeyCount);
    EXPECT_EQ(g_step_name, "12.长步骤名");
    g_step_name = "";
}

TEST(SnapshotDirTest, UnderDocumentsEndingInABackslash)
{
    CString saved = g_SnapshotDir;
    InitSnapshotDir();
    CString folder = g_SnapshotDir;
    EXPECT_EQ(folder.Right(11), "\\vesk\\noob\\");
    EXPECT_TRUE(IsDir(folder));
    EXPECT_EQ(SnapshotPath("param.ini"), folder + "param.ini");
    g_SnapshotDir = "";
    EXPECT_EQ(SnapshotPath("param.ini"), ".\\param.ini");
    g_SnapshotDir = saved;
}
