#include "road_scene.h"

#include <windows.h>

#include <sstream>

#include "maintenance_test_support.h"
#include "standin_client.h"

std::string RoadCourseFolder() { return std::string(DocumentsFolder().GetString()) + "\\vesk\\temp"; }
std::string RoadMaterialFolder() { return RoadCourseFolder() + "\\素材"; }
const char kRoadSavedFile[] = "海滩明信片.psd";
const POINT kRoadDialogOk = {800, 620};
const POINT kRoadDialogFace = {540, 760};

namespace {

// The editor's interface text as the client's recognition dictionary reads
// it: 12 px in the interface font.
const char kFont[] = "WenQuanYi Micro Hei";
const int kTextSize = 12;

// The Layers panel down to the button band at the screen's bottom, where the
// new-layer button is the third (30 px apart).
const int kButtonBand = 26;
const int kPanelLeft = 960, kPanelTop = 330, kPanelWidth = 300, kRowHeight = 36;
// The document's canvas, right of the tool column, and the beach picture on it.
const RECT kCanvas = {100, 130, 880, 730};
const POINT kBeachAt = {240, 230};
// The tool labels in the tool column, and the elliptical marquee's picture
// below them; its icon in the options bar's corner once it is chosen.
const POINT kMarqueeLabel = {16, 270}, kMoveLabel = {16, 300};
const POINT kEllipseTool = {12, 340}, kEllipseChosen = {10, 30};
const int kToolW = 24, kToolH = 22;
// The dialogs the lesson brings, each closed by its OK button's press.
// Below the beach picture (the scene's pictures paint over the windows they
// overlap, a dialog too).
const RECT kDialog = {480, 580, 880, 860};
const RECT kFileDialog = {200, 120, 900, 640};

struct Picture {
    const char* name;
    int w, h;
    unsigned seed;
};
const Picture kPanelPictures[] = {{"锁定透明像素", 16, 16, 7}, {"图层眼睛图标", 16, 14, 31}, {"组按钮", 12, 12, 43}};
const Picture kNewLayerButton = {"0", 16, 14, 100};
const Picture kEllipse = {"37", kToolW, kToolH, 37};
// The Properties panel's button, which the lesson's start waits for; the
// dialogs' OK button; the Layers panel's layer-style button (fx), in the
// button band right of the new-layer button.
const Picture kPropertiesButton = {"90", 24, 18, 90};
const Picture kOkButton = {"确定按钮3", 40, 20, 81};
const Picture kStyleButton = {"36", 16, 14, 136};
const POINT kOkAt = {kRoadDialogOk.x - kOkButton.w / 2, kRoadDialogOk.y - kOkButton.h / 2};

// The scene's pictures and windows, by their index.
enum { kPropertiesPicture, kBeachPicture, kEllipsePicture, kEllipseChosenPicture, kOkPicture, kStylePicture,
       kScenePictures };
enum { kCanvasWindow, kStyleWindow, kLevelsWindow, kBlurWindow, kSaveAsWindow, kSceneWindows };

std::string N(long n) { return std::to_string(n); }
std::string Area(long left, long top, long right, long bottom)
{
    return N(left) + " " + N(top) + " " + N(right) + " " + N(bottom);
}
std::string Text(POINT at, const char* text)
{
    return N(at.x) + "," + N(at.y) + ",c5c5c5," + N(kTextSize) + "," + kFont + "," + text;
}
std::string Window(const char* cls, const char* title, const RECT& r, const char* flags)
{
    return std::string(cls) + "," + title + "," + N(r.left) + "," + N(r.top) + "," + N(r.right - r.left) + "," +
           N(r.bottom - r.top) + "," + flags;
}
// A dialog brought to the front with its OK button.
std::string Opens(int window) { return "front " + N(window) + "; show " + N(kOkPicture); }
std::string Area(POINT at, const Picture& p) { return Area(at.x, at.y, at.x + p.w, at.y + p.h); }

std::string Reactions(int screenBottom)
{
    const int panelBottom = screenBottom - kButtonBand;
    const int newButtonX = kPanelLeft + 10 + 2 * 30, newButtonY = panelBottom + 3;
    const POINT styleButton = {kPanelLeft + 10 + 4 * 30, newButtonY};
    const std::string reactions[] = {
        // Ctrl+J: the selection copied to a layer of its own.
        "key 74: addrow 0 图层1",
        "click " + Area(newButtonX, newButtonY, newButtonX + kNewLayerButton.w, newButtonY + kNewLayerButton.h) +
            ": addrow 0 图层2",
        "rclick " + Area(kPanelLeft, kPanelTop, kPanelLeft + kPanelWidth, panelBottom) + ": menu 复制图层|删除图层",
        "command 删除图层: removerow 0",
        // The layer-style button's menu; its 投影 opens Layer Style on that page.
        "click " + Area(styleButton, kStyleButton) + ": menu 混合选项|投影|描边",
        "command 投影: " + Opens(kStyleWindow),
        "command 色阶: " + Opens(kLevelsWindow),
        "command 高斯模糊: " + Opens(kBlurWindow),
        "command 存储为: front " + N(kSaveAsWindow),
        "click " + Area(kOkAt, kOkButton) + ": hidewin " + N(kStyleWindow) + "; hidewin " + N(kLevelsWindow) +
            "; hidewin " + N(kBlurWindow) + "; hide " + N(kOkPicture),
        "click " + Area(kEllipseTool.x, kEllipseTool.y, kEllipseTool.x + kToolW, kEllipseTool.y + kToolH) +
            ": show " + N(kEllipseChosenPicture),
    };
    std::string s = "[reactions]\r\ncount=" + N(sizeof reactions / sizeof reactions[0]) + "\r\n";
    int i = 0;
    for (const std::string& r : reactions) s += N(i++) + "=" + r + "\r\n";
    return s;
}

}  // namespace

bool WriteRoadScene(const std::string& install, std::string& scenario)
{
    const std::string findpic = install + "\\findpic\\";
    CreateDirectoryA(findpic.c_str(), nullptr);
    for (const Picture& p : kPanelPictures)
        if (!WriteTemplateBmp(findpic + p.name + ".bmp", p.w, p.h, p.seed)) return false;
    for (const Picture& p : {kNewLayerButton, kEllipse, kPropertiesButton, kOkButton, kStyleButton})
        if (!WriteTemplateBmp(findpic + p.name + ".bmp", p.w, p.h, p.seed)) return false;
    // The selected row's mark, dark: text recognition over the panel reads no part of it.
    if (!WriteTemplateBmp(findpic + "被选中图层状态.bmp", 30, 16, 290, 0x3f3f3f)) return false;
    const std::string beach = findpic + "road_beach.bmp";
    if (!WriteSolidBmp(beach, 480, 320, 0x60A8E8)) return false;  // the beach picture's sky

    // The editor fills the work area, as the maximised editor does: in a
    // desktop with a task bar the Layers panel's buttons stay above it.
    RECT area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    const int width = area.right, height = area.bottom;
    const int panelHeight = height - kButtonBand - kPanelTop;
    std::ostringstream s;
    s << "[main]\r\nleft=0\r\ntop=0\r\nwidth=" << width << "\r\nheight=" << height
      << "\r\ncolour=282828\r\ntitle=Adobe Photoshop CS6 Extended\r\nmenufont=" << kFont << "\r\nmenufontsize="
      << kTextSize << "\r\nlogtimes=1\r\n"
      << "[menubar]\r\ntitles=文件|编辑|图像|图层|文字|选择|滤镜|3D|视图|窗口|帮助\r\ntop=0\r\nheight=24\r\n"
         "left=10\r\ngap=20\r\nfont=" << kFont << "\r\nfontsize=" << kTextSize << "\r\ncolour=c5c5c5\r\n"
      << "menu0=新建|打开|存储为\r\nmenu1=还原|拷贝|粘贴\r\nmenu2=色阶|曲线|图像大小\r\nmenu5=全部|取消选择|反向\r\n"
         "menu6=高斯模糊|动感模糊\r\n"
      << "[pictures]\r\ncount=" << kScenePictures << "\r\n"
      << kPropertiesPicture << "=" << findpic << kPropertiesButton.name << ".bmp," << (width - 300) << ",120\r\n"
      << kBeachPicture << "=" << beach << "," << kBeachAt.x << "," << kBeachAt.y << "\r\n"
      << kEllipsePicture << "=" << findpic << kEllipse.name << ".bmp," << kEllipseTool.x << "," << kEllipseTool.y << "\r\n"
      << kEllipseChosenPicture << "=" << findpic << kEllipse.name << ".bmp," << kEllipseChosen.x << ","
      << kEllipseChosen.y << ",hidden\r\n"
      << kOkPicture << "=" << findpic << kOkButton.name << ".bmp," << kOkAt.x << "," << kOkAt.y << ",hidden\r\n"
      << kStylePicture << "=" << findpic << kStyleButton.name << ".bmp," << (kPanelLeft + 10 + 4 * 30) << ","
      << (height - kButtonBand + 3) << "\r\n"
      << "[texts]\r\ncount=2\r\n0=" << Text(kMarqueeLabel, "矩形选框工具") << "\r\n1=" << Text(kMoveLabel, "移动工具")
      << "\r\n"
      << "[windows]\r\ncount=" << kSceneWindows << "\r\n"
      << kCanvasWindow << "=" << Window("PSViewC", "", kCanvas, "ffffff,child") << "\r\n"
      << kStyleWindow << "=" << Window("PSFloatC", "图层样式", kDialog, "535353,hidden") << "\r\n"
      << kLevelsWindow << "=" << Window("PSFloatC", "色阶", kDialog, "535353,hidden") << "\r\n"
      << kBlurWindow << "=" << Window("PSFloatC", "高斯模糊", kDialog, "535353,hidden") << "\r\n"
      << kSaveAsWindow << "=" << Window("#32770", "存储为", kFileDialog, "hidden") << "\r\n"
      << "[window" << kSaveAsWindow << "]\r\nfiledialog=save\r\nfolder=" << RoadMaterialFolder()
      << "\r\nformats=PSD|JPEG\r\nname=海滩明信片\r\n"
      << "[canvas]\r\nwindow=" << kCanvasWindow << "\r\n"
      << "[layers]\r\nleft=" << kPanelLeft << "\r\ntop=" << kPanelTop << "\r\nwidth=" << kPanelWidth
      << "\r\nheight=" << panelHeight << "\r\nrowheight=" << kRowHeight << "\r\nfont=" << kFont
      << "\r\nfontsize=" << kTextSize << "\r\nrows=背景\r\nselected=0\r\nlock=" << findpic
      << "锁定透明像素.bmp\r\neye=" << findpic << "图层眼睛图标.bmp\r\ngroupbutton=" << findpic
      << "组按钮.bmp\r\nmark=" << findpic << "被选中图层状态.bmp\r\nnewbutton=" << findpic << kNewLayerButton.name << ".bmp\r\n"
      << Reactions(height);
    scenario = s.str();
    return true;
}
