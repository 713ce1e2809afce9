// Template pictures named as Photoshop names their controls.
#include <gtest/gtest.h>

#include "element_labels.h"

TEST(ElementLabels, NamesByTableAndPanelTab)
{
    struct Case {
        const char* name;
        int tab;
        const char* label;  // the label after the call, starting from "旧"
        int result;
    } cases[] = {
        {"60", 0, "移动工具", 1},
        {"3", 0, "矩形工具", 1},
        {"88", 0, "完成按钮", 1},
        {"0", 0, "新建图层", 1},
        {"0", 1, "新建通道", 1},
        {"0", 2, "新建路径", 1},
        {"9", 1, "删除通道", 1},
        {"93", 0, "旧", 1},    // no label: left as it was
        {"94", 0, "旧", 1},
        {"95", 0, "旧", 0},    // past the last template
        {"findpic\\图层\\12", 0, "通道", 1},
        {"findpic\\图层\\57", 0, "更多选项", 1},
        {"findpic\\图层\\40", 0, "旧", 1},
        {"findpic\\文字工具属性按钮\\0", 0, "字符", 1},
        {"findpic\\文字工具属性按钮\\17", 0, "全部对齐", 1},
        {"findpic\\文字工具属性按钮\\18", 0, "旧", 1},
        {"", 0, "旧", 1},
        {"画笔", 0, "旧", 1},   // not a number: no template 0
    };
    for (const Case& c : cases) {
        g_PanelTab = c.tab;
        CString label = "旧";
        EXPECT_EQ(c.result, ElementLabelForTemplate(c.name, label)) << c.name;
        EXPECT_STREQ(c.label, label) << c.name;
    }
    g_PanelTab = 0;
}
