// The names the Open and Save As steps take from the lesson script, and the
// document model after a material picture was opened: tables, no screen.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "globals.h"
#include "idioms/material_folder.h"
#include "models/opened_document.h"
#include "work_folder.h"

namespace {

const char kTrailByteName[] = "\x81\x5C.jpg";  // "乗.jpg": 0x5C is the second byte of its character

}  // namespace

TEST(MaterialFolder, NamesFromCourseDataStayInsideTheFolder)
{
    struct Case {
        const char* course;
        bool accepted;
    } courses[] = {
        {"课程A", true},    {"1013", true},        {"..", false},         {"..\\..\\Windows", false},
        {"C:\\temp", false}, {"a/b", false},       {"", false},           {"\x81\x5C", true},
    };
    for (const Case& c : courses) {
        CString folder, why;
        EXPECT_EQ(c.accepted, MaterialFolderOf("D:", c.course, folder, why)) << c.course;
        if (c.accepted) {
            EXPECT_EQ(CString("D:\\Vesk\\PS\\") + c.course + "\\素材", folder);
        } else {
            EXPECT_FALSE(why.IsEmpty()) << c.course;
        }
    }
    CString folder, why;
    EXPECT_FALSE(MaterialFolderOf("", "课程A", folder, why)) << "no data folder, no material folder";

    struct Name {
        std::string name;
        bool accepted;
    } names[] = {
        {"海滩.jpg", true},          {kTrailByteName, true},    {"..\\secret.txt", false},
        {"sub\\a.jpg", false},       {"C:\\x.jpg", false},      {"c:x.jpg", false},
        {"..", false},               {"*.jpg", false},          {"", false},
        {"\\\\server\\a.jpg", false}, {std::string(201, 'a'), false}, {std::string(200, 'a'), true},
    };
    for (const Name& n : names) {
        CString why2;
        EXPECT_EQ(n.accepted, MaterialFileName(n.name.c_str(), "field 4", why2)) << n.name.substr(0, 20);
        if (!n.accepted) {
            EXPECT_NE(-1, why2.Find("field 4")) << why2.GetString();
        }
    }
    EXPECT_STREQ("/select,\"D:\\Vesk\\PS\\课程A\\素材\\a b,c.jpg\"",
                 ExplorerSelectParameters("D:\\Vesk\\PS\\课程A\\素材", "a b,c.jpg"));
    // The trail byte is part of its character: the folder keeps one separator.
    EXPECT_STREQ("/select,\"D:\\素材\\\x81\x5C.jpg\"", ExplorerSelectParameters("D:\\素材", kTrailByteName));
}

TEST(MaterialFolder, TheWorkspaceChainIsMadeOnlyBelowTheDataFolder)
{
    WorkFolder work;
    EXPECT_TRUE(MakeWorkspaceMaterialFolders(work.Path().c_str(), "vesk"));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((work.Path() + "\\Vesk\\PS\\微课\\vesk\\素材").c_str()));
    EXPECT_FALSE(MakeWorkspaceMaterialFolders(work.Path().c_str(), "..\\..\\out"));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((work.Path() + "\\Vesk\\out").c_str()));
}

TEST(OpenedDocument, EachNewDocumentIsRecordedWithItsOwnLayers)
{
    OpenedDocumentModel model;
    ASSERT_TRUE(RecordOpenedDocument("抠图", "海滩.jpg", "背景", model));
    ASSERT_EQ(1, model.documents.GetSize());
    EXPECT_EQ(1, model.documents[0].file_num);
    EXPECT_STREQ("海滩.jpg", model.documents[0].current_name);
    EXPECT_STREQ("未标题-1", model.documents[0].last_name);
    EXPECT_STREQ("背景", model.documents[0].doing_layer);
    EXPECT_STREQ("海滩.jpg", model.currentName);
    EXPECT_STREQ("海滩.jpg", model.registeredName);
    ASSERT_EQ(1, model.selected.GetSize());
    EXPECT_STREQ("背景", model.selected[0].current_name);

    // A second picture keeps the current document's name and numbers on.
    model.currentName = "合成";
    ASSERT_TRUE(RecordOpenedDocument("抠图", "山.jpg", "图层 0", model));
    ASSERT_EQ(2, model.documents.GetSize());
    const File_info& second = model.documents[1];
    EXPECT_EQ(2, second.file_num);
    EXPECT_STREQ("合成", second.current_name);
    EXPECT_STREQ("未标题-3", second.last_name);
    ASSERT_EQ(1, second.layer_info.GetSize()) << "no layers of the first document";
    EXPECT_STREQ("图层 0", second.layer_info[0].current_name);
    EXPECT_EQ(1, model.selected.GetSize());
    EXPECT_EQ(1, model.documents[0].layer_info.GetSize()) << "the first document is left as it was";

    OpenedDocumentModel intro;
    intro.currentName = "x";
    EXPECT_FALSE(RecordOpenedDocument(kLayersIntroLesson, "美女.jpg", "ignored", intro));
    ASSERT_EQ(1, intro.documents.GetSize());
    const File_info& beach = intro.documents[0];
    EXPECT_STREQ("美女沙滩", beach.current_name);
    EXPECT_STREQ("背景", beach.doing_layer);
    ASSERT_EQ(5, beach.layer_info.GetSize());
    const char* layers[] = {"背景", "大海", "阴影", "太阳伞", "美女"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(layers[i], beach.layer_info[i].current_name);
        EXPECT_EQ(i, beach.layer_info[i].layer_order_num);
        EXPECT_EQ(1, beach.layer_info[i].b_visiable);
    }
    EXPECT_EQ(0, intro.selected.GetSize()) << "the selection is left alone";
    EXPECT_STREQ("美女沙滩", intro.currentName);
}

TEST(OpenedDocument, TheFileInfoIniCountsTheDocuments)
{
    WorkFolder work;
    const char* ini = ".\\file_info.ini";
    WriteOpenedDocumentIni(ini, "海滩.jpg");
    WriteOpenedDocumentIni(ini, "合成");
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } entries[] = {
        {"file", "file_num", "2"},          {"file", "file_name1", "海滩.jpg"}, {"file", "file_name2", "合成"},
        {"file", "file_operating", "合成"}, {"合成", "合成_num", "1"},         {"合成", "合成_operating", "背景"},
        {"合成", "合成1", "1,背景"},
    };
    for (const auto& e : entries) {
        char value[64] = "";
        GetPrivateProfileStringA(e.section, e.key, "", value, sizeof value, ini);
        EXPECT_STREQ(e.value, value) << e.section << " " << e.key;
    }
}
