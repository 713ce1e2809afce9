/*
 * Turns a template name into display text in two steps: wording inside the name picks a table,
 * then a number read from the name picks the entry. Templates 0 and 9 have no fixed text and
 * depend on g_PanelTab at the moment of the call. The reverse lookup does not use these tables but
 * walks g_PicList.
 */
#include "element_labels.h"

#include <stdlib.h>

#include "globals.h"

std::atomic<int> g_PanelTab{0};

namespace {

struct Label {
    int number;
    const char* text;
};

const int kHighestTemplate = 94;

// Layers-panel pictures (findpic\图层\<n>).
const Label kLayersPanel[] = {
    {11, "图层"},
    {12, "通道"},
    {13, "路径"},
    {57, "更多选项"},
};

// The type tool's option buttons (findpic\文字工具属性按钮\<n>).
const Label kTypeOptions[] = {
    {0, "字符"},          {1, "段落"},           {2, "仿粗体"},         {3, "仿斜体"},
    {4, "全部大写字母"},  {5, "小型大写字母"},   {6, "上标"},           {7, "下标"},
    {8, "下划线"},        {9, "删除线"},         {10, "隐藏属性表"},    {11, "左对齐"},
    {12, "居中对齐"},     {13, "右对齐"},        {14, "最后一行左对齐"}, {15, "最后一行居中对齐"},
    {16, "最后一行右对齐"}, {17, "全部对齐"},
};

// Tools and buttons by template number; 0 and 9 are named by the panel tab.
const Label kTemplates[] = {
    {1, "新建组"},          {2, "切换至红框提示文档"}, {3, "矩形工具"},          {4, "渐变工具"},
    {5, "橡皮擦工具"},      {6, "横排文字工具"},       {7, "画笔工具"},          {10, "矩形选框工具"},
    {15, "污点修复画笔工具"}, {24, "调整图层"},         {25, "添加图层蒙版"},      {34, "以快速蒙版模式编辑"},
    {36, "图层样式"},       {37, "椭圆选框工具"},      {38, "单行选框工具"},      {39, "单列选框工具"},
    {60, "移动工具"},
    {82, "旋转视图工具"},   {86, "切换前景色和背景色"}, {87, "默认前景色和背景色"}, {88, "完成按钮"},
    {89, "关闭文件"},
};

const char* const kNewByTab[] = {"新建图层", "新建通道", "新建路径"};
const char* const kDeleteByTab[] = {"删除图层", "删除通道", "删除路径"};

template <size_t N>
const char* Find(const Label (&table)[N], int number)
{
    for (const Label& entry : table) {
        if (entry.number == number) return entry.text;
    }
    return nullptr;
}

// Without a backslash ReverseFind gives -1, so Mid(0) keeps the whole name. atoi yields 0 when no
// digits follow, which in kTypeOptions is a real entry, "字符".
int NumberAfterLastBackslash(const CString& name)
{
    int slash = name.ReverseFind('\\');
    return atoi(name.Mid(slash + 1));
}

const char* ByPanelTab(const char* const (&names)[3])
{
    // Loaded once, so the range check and the index use the same value even if another thread
    // switches the tab in between.
    int tab = g_PanelTab.load();
    return tab >= 0 && tab < 3 ? names[tab] : nullptr;
}

const char* TemplateLabel(int number)
{
    if (number == 0) return ByPanelTab(kNewByTab);
    if (number == 9) return ByPanelTab(kDeleteByTab);
    return Find(kTemplates, number);
}

}  // namespace

int ElementLabelForTemplate(CString name, CString& label)
{
    const char* text = nullptr;
    if (name.Find("文字工具属性按钮") >= 0) {
        text = Find(kTypeOptions, NumberAfterLastBackslash(name));
    } else if (name.Find("图层") >= 0) {
        text = Find(kLayersPanel, NumberAfterLastBackslash(name));
    } else if (!name.IsEmpty() && name[0] >= '0' && name[0] <= '9') {
        // atoi stops at the first non-digit, so "88_1" is looked up as 88, "完成按钮".
        int number = atoi(name);
        if (number > kHighestTemplate) return 0;
        text = TemplateLabel(number);
    }
    // Numbers up to 94 without an entry, such as 50, arrive here with null: label stays untouched,
    // yet 1 is returned.
    if (text) label = text;
    return 1;
}

bool TemplateNumberForLabel(const CString& label, int& number)
{
    // The walk runs over a local copy, so its positions do not depend on later changes to
    // g_PicList. number is written only on a match.
    const CList<Pic_str_int, const Pic_str_int&> labels = g_PicList;
    for (POSITION pos = labels.GetHeadPosition(); pos;) {
        const Pic_str_int& entry = labels.GetNext(pos);
        if (entry.str != label) continue;
        number = entry.num;
        return true;
    }
    return false;
}
