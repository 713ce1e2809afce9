// The finders on painted scenes of the stand-in editor, through the plug-in
// server; and their loops against a scripted plug-in.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "imagematch_dispids.h"
#include "finders.h"
#include "plugin_wrappers.h"
#include "recording_plugin.h"
#include "scene_fixture.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

// Close buttons of the tabs: inactive, active, and the two "active" pictures.
void WriteTabPictures()
{
    WriteTemplateBmp("findpic\\x_0.bmp", 12, 12, 1);
    WriteTemplateBmp("findpic\\x_1.bmp", 12, 12, 2);
    WriteTemplateBmp("findpic\\关闭按钮活动.bmp", 12, 12, 3);
    WriteTemplateBmp("findpic\\关闭按钮活动_2.bmp", 12, 12, 4);
}

std::string Pictures(const std::vector<std::string>& rows)
{
    std::string s = "[pictures]\ncount=" + std::to_string(rows.size()) + "\n";
    for (size_t i = 0; i < rows.size(); ++i) s += std::to_string(i) + "=" + rows[i] + "\n";
    return s;
}

using TabFinders = PhotoshopScene;

TEST_F(TabFinders, CountTabsByTheirCloseButtons)
{
    SKIP_WITHOUT_PLUGIN();
    WriteTabPictures();
    // Every picture painted once, hidden; each case shows a set of them.
    ASSERT_TRUE(editor_.Start("tabs", MainSection() +
                                          Pictures({"findpic\\x_1.bmp,300,40,hidden",    // 0
                                                    "findpic\\x_0.bmp,300,40,hidden",    // 1
                                                    "findpic\\x_1.bmp,500,40,hidden",    // 2
                                                    "findpic\\x_1.bmp,700,40,hidden",    // 3
                                                    "findpic\\关闭按钮活动.bmp,520,40,hidden",     // 4
                                                    "findpic\\关闭按钮活动_2.bmp,740,40,hidden",   // 5
                                                    "findpic\\x_1.bmp,316,40,hidden",    // 6
                                                    "findpic\\x_1.bmp,300,200,hidden"})  // 7
                                          + "[reactions]\ncount=7\n"
                                            "0=key 48: scene\n"
                                            "1=key 49: scene 0\n"
                                            "2=key 50: scene 1,2,3\n"
                                            "3=key 51: scene 0,4,5\n"
                                            "4=key 52: scene 0,6\n"
                                            "5=key 53: scene 7\n"
                                            "6=key 54: scene 1,2\n"));
    struct Case {
        const char* name;
        int key;
        int tabs;       // HasTabCloseButtonShort: x_0 and x_1 only
        int documents;  // every close-button picture
    } cases[] = {
        {"none", '0', 0, 0},
        {"one inactive", '1', 1, 1},
        {"the active tab first, two inactive after it", '2', 3, 3},
        {"active-button pictures count only for documents", '3', 1, 3},
        {"two buttons 16 px apart count twice", '4', 2, 2},
        {"below the band does not count", '5', 0, 0},
        {"two documents", '6', 2, 2},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(editor_.Trigger(c.key)) << c.name;
        EXPECT_EQ(c.tabs, HasTabCloseButtonShort()) << c.name;
        for (int max = 0; max <= 4; ++max)
            EXPECT_EQ(c.documents <= max ? 1 : 0, AtMostOpenDocuments(max)) << c.name << ", at most " << max;
    }
}

TEST_F(TabFinders, FindPicXYWritesTheCornerOnlyWhenFound)
{
    SKIP_WITHOUT_PLUGIN();
    WriteTemplateBmp("findpic\\button.bmp", 20, 14, 9);
    ASSERT_TRUE(editor_.Start("xy", MainSection() + Pictures({"findpic\\button.bmp,613,377"})));
    CString x("keep"), y("keep");
    EXPECT_EQ(0, FindPicXY(0, 0, 1000, 800, "./findpic/button.bmp", x, y));
    EXPECT_STREQ("613", x);
    EXPECT_STREQ("377", y);

    x = "keep";
    y = "keep";
    EXPECT_EQ(-1, FindPicXY(0, 0, 600, 800, "./findpic/button.bmp", x, y));  // outside the rectangle
    EXPECT_EQ(-1, FindPicXY(0, 0, 1000, 800, "./findpic/missing.bmp", x, y));
    EXPECT_STREQ("keep", x);
    EXPECT_STREQ("keep", y);
}

TEST_F(TabFinders, LayerPanelToolbarSignOnADocumentView)
{
    SKIP_WITHOUT_PLUGIN();
    WriteTemplateBmp("findpic\\右下角工具栏标识.bmp", 16, 10, 21);
    WriteTemplateBmp("findpic\\图层\\53_1.bmp", 16, 10, 22);
    WriteTemplateBmp("findpic\\图层\\54.bmp", 16, 10, 23);
    int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    std::string view = "[windows]\ncount=1\n0=PSViewC,,0,0," + std::to_string(w) + "," + std::to_string(h) + ",282828\n";

    ASSERT_TRUE(editor_.Start("toolbar", MainSection() + view +
                                             Pictures({"findpic\\右下角工具栏标识.bmp,900,700",
                                                       "findpic\\图层\\53_1.bmp,400,300"})));
    EXPECT_EQ(1, FindLayerPanelToolbar("图层\\11"));
    EXPECT_EQ(1, FindLayerPanelToolbar("图层\\12"));   // the second picture of the list
    EXPECT_EQ(0, FindLayerPanelToolbar("图层\\13"));   // its sign is not shown
    EXPECT_EQ(1, FindLayerPanelToolbar("图层\\99"));   // a tab this check does not know
    editor_.Stop();

    // No document view under the probe point: nothing to check.
    ASSERT_TRUE(editor_.Start("toolbar2", MainSection()));
    EXPECT_EQ(1, FindLayerPanelToolbar("图层\\13"));
}

TEST_F(TabFinders, PhotoshopEdgeIsTheWorkingAreaCorner)
{
    SKIP_WITHOUT_PLUGIN();
    WriteSolidBmp("area.bmp", 700, 600, 0x282828);
    ASSERT_TRUE(editor_.Start("edge", MainSection("535353") + Pictures({"area.bmp,203,152"})));
    g_PhotoshopRect = CRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    g_standard_x = g_standard_y = 0;
    FindPhotoshopEdge();
    EXPECT_EQ(205, g_standard_x);  // the first 5-pixel step inside the area
    EXPECT_EQ(155, g_standard_y);

    // Without any working area the values stay as they were.
    editor_.Stop();
    ASSERT_TRUE(editor_.Start("edge2", MainSection("535353")));
    g_standard_x = 7;
    g_standard_y = 9;
    FindPhotoshopEdge();
    EXPECT_EQ(7, g_standard_x);
    EXPECT_EQ(9, g_standard_y);
    g_PhotoshopRect = CRect();
}

// ---- Loops and texts against a scripted plug-in ------------------------------

class ScriptedPlugin : public RecordingPlugin {
public:
    // Hit x of the one picture in a search from left, or -1.
    std::function<long(long left, const std::wstring& picture)> findPic;

    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* info, UINT* arg) override
    {
        HRESULT hr = RecordingPlugin::Invoke(id, iid, lcid, flags, params, result, info, arg);
        if (id == DISPID_IMAGEMATCH_FINDPIC && findPic) {
            long x = findPic(args[0].i4, args[4].text);
            args[8].ref->lVal = x;
            args[9].ref->lVal = x < 0 ? -1 : 40;
            result->lVal = x < 0 ? -1 : 0;
        }
        return hr;
    }
};

class FinderLoops : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = g_ImagePlugin;
        g_ImagePlugin = &plugin_;
        g_ScreenWidth = 1280;
    }
    void TearDown() override { g_ImagePlugin = saved_; }

    // Buttons per picture name; records where each search started.
    void Buttons(std::vector<std::pair<std::wstring, long>> buttons)
    {
        plugin_.findPic = [this, buttons](long left, const std::wstring& picture) {
            if (starts_.empty() || starts_.back() != left) starts_.push_back(left);
            pictures_.push_back(picture);
            long best = -1;
            for (const auto& b : buttons)
                if (picture.find(b.first) != std::wstring::npos && b.second >= left && (best < 0 || b.second < best))
                    best = b.second;
            return best;
        };
    }
    ScriptedPlugin plugin_;
    IImageMatch* saved_ = nullptr;
    std::vector<long> starts_;
    std::vector<std::wstring> pictures_;
};

TEST_F(FinderLoops, TabSearchTakesTheLeftmostButtonAndResumesSixteenPixelsRight)
{
    // The active tab's button (x_0) left of two inactive ones (x_1).
    Buttons({{L"x_1", 100}, {L"x_0", 300}, {L"x_1", 500}});
    EXPECT_EQ(3, HasTabCloseButtonShort());
    EXPECT_EQ((std::vector<long>{0, 116, 316, 516}), starts_);
    EXPECT_EQ(std::wstring(L"./findpic/x_1.bmp"), pictures_[0]);  // one picture per search, blanks trimmed
    EXPECT_EQ(std::wstring(L"./findpic/x_0.bmp"), pictures_[1]);
    EXPECT_EQ(std::wstring(L"303030"), plugin_.args[5].text);
    EXPECT_EQ(120, plugin_.args[3].i4);

    starts_.clear();
    EXPECT_EQ(0, AtMostOpenDocuments(1));  // stops searching at the second button
    EXPECT_EQ((std::vector<long>{0, 116}), starts_);
    EXPECT_EQ(1, AtMostOpenDocuments(3));
}

TEST_F(FinderLoops, AButtonWithinSixteenPixelsOfTheLastIsNotCounted)
{
    Buttons({{L"x_1", 100}, {L"x_0", 110}});
    EXPECT_EQ(1, HasTabCloseButtonShort());
}

TEST_F(FinderLoops, AHitLeftOfTheSearchEndsTheLoop)
{
    int calls = 0;
    plugin_.findPic = [&](long, const std::wstring&) { ++calls; return 10L; };  // ignores the rectangle
    EXPECT_EQ(2, HasTabCloseButtonShort());
    EXPECT_EQ(4, calls);  // two pictures, two rounds
}

TEST_F(FinderLoops, WithoutThePluginEveryFinderFindsNothing)
{
    g_ImagePlugin = nullptr;
    CString x("keep"), y("keep"), text("keep");
    EXPECT_EQ(-1, FindPicXY(0, 0, 100, 100, "./findpic/x_0.bmp", x, y));
    EXPECT_STREQ("keep", x);
    EXPECT_EQ(1, AtMostOpenDocuments(0));  // no close button seen
    EXPECT_EQ(0, HasTabCloseButtonShort());
    EXPECT_EQ(0, OcrRectDark(0, 0, 100, 100, text));
    EXPECT_STREQ("keep", text);
    g_PhotoshopRect = CRect(0, 0, 200, 200);
    g_standard_x = 3;
    g_standard_y = 4;
    FindPhotoshopEdge();
    EXPECT_EQ(3, g_standard_x);
    EXPECT_EQ(4, g_standard_y);
    g_PhotoshopRect = CRect();
}

TEST_F(FinderLoops, OcrRectDarkKeepsTheTextWhenNothingIsRead)
{
    plugin_.textResult = true;
    CString out("before");
    plugin_.resultText = L"";
    EXPECT_EQ(0, OcrRectDark(10, 20, 300, 40, out));
    EXPECT_STREQ("before", out);
    EXPECT_EQ(std::wstring(L"000000-505050"), plugin_.args[4].text);
    EXPECT_DOUBLE_EQ(1.0, plugin_.args[5].r8);

    plugin_.resultText = L"\u8272\u9636";  // 色阶
    EXPECT_EQ(1, OcrRectDark(10, 20, 300, 40, out));
    EXPECT_STREQ("色阶", out);

    g_ImagePlugin = nullptr;
    EXPECT_EQ(0, OcrRectDark(10, 20, 300, 40, out));
    EXPECT_STREQ("色阶", out);
}

}  // namespace

namespace {

// Text recognition through the plug-in: a dictionary made with the plug-in's
// generator from a font installed here, and the same font painted by the
// stand-in editor.
class TextFinders : public PhotoshopScene {
protected:
    static void SetUpTestSuite()
    {
        PhotoshopScene::SetUpTestSuite();
        s_Dictionary = FullPath("text_dict.txt");
        s_HaveDictionary = MakeTestDictionary(s_Dictionary, "图层背景色阶");
    }

    void SetUp() override
    {
        PhotoshopScene::SetUp();
        SKIP_WITHOUT_PLUGIN();
        REQUIRE_PREREQUISITE(s_HaveDictionary, "no dictionary: imagematch_dictgen or the font is missing");
        ASSERT_EQ(1, SetDict(0, s_Dictionary.c_str()));
        ASSERT_EQ(1, UseDict(0));
        if (!s_Texts.MainWindow()) {
            ASSERT_TRUE(s_Texts.Start("texts", MainSection("535353") +
                                                   "[texts]\ncount=2\n"
                                                   "0=300,300,c5c5c5,16,WenQuanYi Micro Hei,图层 2\n"
                                                   "1=300,400,000000,16,WenQuanYi Micro Hei,色阶\n"));
        }
    }
    static void TearDownTestSuite()
    {
        s_Texts.Stop();
        PhotoshopScene::TearDownTestSuite();
    }

    static std::string s_Dictionary;
    static bool s_HaveDictionary;
    static EditorStandin s_Texts;  // one scene for the suite
};

std::string TextFinders::s_Dictionary;
bool TextFinders::s_HaveDictionary = false;
EditorStandin TextFinders::s_Texts;

TEST_F(TextFinders, ReadsAndFindsPaintedLabels)
{
    CString read = Ocr(280, 290, 500, 330, "c5c5c5-505050", 1.0);
    EXPECT_NE(-1, read.Find("图层")) << read.GetString();
    EXPECT_NE(-1, read.Find("2")) << read.GetString();
    EXPECT_STREQ("", Ocr(600, 600, 800, 700, "c5c5c5-505050", 1.0));

    VARIANT x, y;
    EXPECT_EQ(0, FindStrFast(0, 0, 800, 800, "图层", "c5c5c5-505050", 1.0, &x, &y));
    EXPECT_NEAR(300, PluginCoord(x), 6);
    EXPECT_NEAR(300, PluginCoord(y), 8);
    EXPECT_EQ(0, FindStr(0, 0, 800, 800, "图层", "c5c5c5-505050", 1.0, &x, &y));
    EXPECT_NEAR(300, PluginCoord(x), 6);

    EXPECT_EQ(-1, FindStr(0, 0, 800, 800, "背景", "c5c5c5-505050", 1.0, &x, &y));
    EXPECT_EQ(-1, PluginCoord(x));
    EXPECT_EQ(-1, PluginCoord(y));
}

TEST_F(TextFinders, DarkTextOfADialogTitle)
{
    CString out("before");
    EXPECT_EQ(1, OcrRectDark(280, 390, 500, 430, out));
    EXPECT_STREQ("色阶", out);
    out = "before";
    EXPECT_EQ(0, OcrRectDark(280, 290, 500, 330, out));  // light text is not read as dark
    EXPECT_STREQ("before", out);
}

TEST_F(TextFinders, ColoursOfThePaintedScene)
{
    EXPECT_STREQ("535353", GetColor(700, 700));
    VARIANT x, y;
    EXPECT_EQ(1, FindColor(250, 250, 600, 450, "000000", 1.0, 0, &x, &y));
    EXPECT_GE(PluginCoord(x), 300);
    EXPECT_GE(PluginCoord(y), 400);
    EXPECT_EQ(0, FindColor(600, 600, 800, 700, "ff0000", 1.0, 0, &x, &y));
    EXPECT_EQ(-1, PluginCoord(x));
}

}  // namespace
