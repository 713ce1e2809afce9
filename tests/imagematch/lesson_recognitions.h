// The text recognitions the sample lessons make, as a table: which of the
// client's dictionaries, the rectangle's size, what the editor shows there
// (text in the dictionary's font and size, drawn by GDI as the editor draws
// it), the colour description, and for FindStr the wanted texts. The engine
// test holds each call's answer; the benchmark times the same calls.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "search_requests.h"
#include "text_drawing.h"

// The dictionaries the guide client loads into slots 0 to 2, with the pixel
// size the build renders them at (platform/imagematch/README.md).
struct ClientDictionary {
    const wchar_t* file;
    int pixelHeight;
};
constexpr ClientDictionary kClientDictionaries[] = {
    {L"宋体102.txt", 13}, {L"st.txt", 12}, {L"BiShuaDaXiao.txt", 12}};

// A plain area of the screen around the text (the canvas of a document).
struct ShownPane {
    int x, y, width, height;
    uint32_t colour;
};

struct LessonRecognition {
    const char* what;
    int dict;                    // slot of kClientDictionaries
    int width, height;           // the rectangle asked
    uint32_t ink, background;    // the editor's text and its background
    std::vector<TextLine> shown; // text in the rectangle
    const wchar_t* colours;
    const wchar_t* wanted;       // FindStr's texts; nullptr for Ocr
    const wchar_t* answer;       // Ocr: the text read; FindStr: "index,x,y" or "-1"
    std::vector<ShownPane> panes = {};
};

constexpr uint32_t kPanelGrey = 0x383838, kPanelInk = 0xc5c5c5, kDialogGrey = 0xf0f0f0;

inline const std::vector<LessonRecognition>& LessonRecognitions()
{
    static const std::vector<LessonRecognition> table = {
        // Ocr of a field, a row or a word beside what a step found.
        {"shortcut key box", 2, 27, 18, kPanelInk, kPanelGrey, {{2, 2, L"8px"}}, L"c5c5c5-505050", nullptr,
         L"8px"},
        {"brush value box", 1, 60, 22, kPanelInk, kPanelGrey, {{6, 4, L"30"}}, L"c5c5c5-505050", nullptr, L"30"},
        {"property field", 1, 80, 22, kPanelInk, kPanelGrey, {{4, 4, L"100%"}}, L"c5c5c5-505050", nullptr,
         L"100%"},
        {"layer row name", 1, 131, 26, kPanelInk, kPanelGrey, {{15, 6, L"图层 1"}}, L"c5c5c5-505050", nullptr,
         L"图层1"},
        {"layer row to the screen's edge", 1, 300, 30, kPanelInk, kPanelGrey, {{30, 8, L"背景"}},
         L"c5c5c5-505050", nullptr, L"背景"},
        {"word beside a drag marker", 1, 51, 31, kPanelInk, kPanelGrey, {{4, 9, L"大小"}}, L"c5c5c5-505050",
         nullptr, L"大小"},
        {"adjustment kind", 1, 111, 23, kPanelInk, kPanelGrey, {{6, 5, L"色阶"}}, L"c5c5c5-505050", nullptr,
         L"色阶"},
        {"menu entry read back", 1, 200, 26, kPanelInk, kPanelGrey, {{15, 6, L"存储为..."}}, L"c5c5c5-505050",
         nullptr, L"存储为..."},
        {"dialog unit", 0, 90, 40, 0x000000, kDialogGrey, {{10, 12, L"像素"}}, L"000000-505050", nullptr,
         L"像素"},
        {"save dialog file name", 0, 247, 21, 0x000000, 0xffffff, {{3, 3, L"未标题-1"}}, L"000000-505050",
         nullptr, L"未标题-1"},
        {"filter list item", 0, 150, 21, 0x000000, kDialogGrey, {{15, 4, L"高斯模糊"}}, L"000000-000000",
         nullptr, L"高斯模糊"},
        // Text against the rectangle's edges, cut by it, and letters close together.
        {"text against the box's edges", 1, 26, 14, kPanelInk, kPanelGrey, {{0, -2, L"图层"}}, L"c5c5c5-505050",
         nullptr, L"图"},
        {"text cut by the box's right edge", 1, 34, 20, kPanelInk, kPanelGrey, {{4, 3, L"背景层"}},
         L"c5c5c5-505050", nullptr, L"背景"},
        {"letters close together", 1, 120, 20, kPanelInk, kPanelGrey, {{2, 3, L"Illumination 11%"}},
         L"c5c5c5-505050", nullptr, L"Illumination11%"},
        // FindStr / FindStrFast over a menu, a list, a panel and the whole screen.
        {"menu item",
         1,
         220,
         300,
         kPanelInk,
         kPanelGrey,
         {{20, 10, L"新建"}, {20, 40, L"打开"}, {20, 70, L"存储"}, {20, 100, L"存储为..."}, {20, 130, L"关闭"},
          {20, 160, L"退出"}},
         L"c5c5c5-505050",
         L"存储为",
         L"0,21,101"},
        {"drop-down mode",
         0,
         160,
         200,
         0x000000,
         0xffffff,
         {{10, 10, L"正常"}, {10, 40, L"溶解"}, {10, 70, L"变暗"}, {10, 100, L"正片叠底"}, {10, 130, L"颜色加深"}},
         L"000000-505050",
         L"变暗",
         L"0,11,71"},
        {"history row",
         1,
         250,
         200,
         kPanelInk,
         kPanelGrey,
         {{30, 10, L"打开"}, {30, 40, L"新建图层"}, {30, 70, L"画笔工具"}, {30, 100, L"自由变换"}},
         L"c5c5c5-505050",
         L"画笔|画笔工具",
         L"0,31,71"},
        {"property in a tall panel",
         1,
         300,
         600,
         kPanelInk,
         kPanelGrey,
         {{20, 20, L"不透明度: 100%"}, {20, 60, L"填充: 100%"}, {20, 300, L"锁定"}, {20, 500, L"图层 1"}},
         L"c5c5c5-505050",
         L"填充",
         L"0,21,61"},
        {"confirm button on the whole screen",
         1,
         1280,
         1024,
         kPanelInk,
         kPanelGrey,
         {{40, 30, L"文件 编辑 图像 图层 选择 滤镜 视图 窗口 帮助"}, {1000, 200, L"图层 通道 路径"},
          {1000, 240, L"背景"}, {600, 500, L"确定"}, {680, 500, L"取消"}},
         L"c5c5c5-505050",
         L"确定",
         L"0,600,501"},
        // A layer's name searched over all but the menu bar, as the layer
        // steps search it, beside a white canvas: light pixels are ink there.
        {"layer name beside a white canvas",
         1,
         1280,
         924,
         kPanelInk,
         kPanelGrey,
         {{1000, 100, L"图层 通道 路径"}, {1040, 140, L"图层 2"}, {1040, 170, L"图层 1"}, {1040, 200, L"背景"}},
         L"c5c5c5-505050",
         L"图层 3|图层 1",
         L"1,1041,171",
         {{60, 40, 800, 700, 0xffffff}}},
    };
    return table;
}

inline PixelImage LessonRecognitionImage(const LessonRecognition& call)
{
    PixelImage image = DrawTextLinesImage(call.width, call.height, call.shown, call.ink, call.background,
                                          kClientDictionaries[call.dict].pixelHeight);
    for (const ShownPane& pane : call.panes) image.FillRect(pane.x, pane.y, pane.width, pane.height, pane.colour);
    return image;
}

// The call's answer in the table's form.
inline std::wstring RunLessonRecognition(const LessonRecognition& call, const PixelImage& image,
                                         const TextDictionary& dict)
{
    ImagePixelSource source(image);
    const SearchRect all{0, 0, call.width - 1, call.height - 1};
    if (!call.wanted) return OcrRequest(source, all, call.colours, 1.0, &dict);
    PicturePoint p{-1, -1};
    long index = FindStrRequest(source, all, call.wanted, call.colours, 1.0, &dict, &p);
    if (index < 0) return L"-1";
    wchar_t text[48];
    swprintf(text, 48, L"%ld,%d,%d", index, p.x, p.y);
    return text;
}
