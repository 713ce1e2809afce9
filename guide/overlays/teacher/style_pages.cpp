#include "teacher/style_pages.h"

#include <stdlib.h>

#include "globals.h"
#include "ini_fields.h"

const StylePage kStylePages[kStylePageCount] = {
    {"混合选项", "hunhexuanxiang", 1613, 25}, {"斜面和浮雕", "xiemianyufudiao", 1625, 25},
    {"等高线", "denggaoxian", 1626, 52},       {"纹理", "wenli", 1627, 52},
    {"描边", "miaobian", 1628, 25},           {"内阴影", "neiyinying", 1629, 25},
    {"内发光", "neifaguang", 1630, 25},       {"光泽", "guangze", 1631, 25},
    {"颜色叠加", "yansediejia", 1632, 25},    {"渐变叠加", "jianbiandiejia", 1633, 25},
    {"图案叠加", "tuandiejia", 1634, 25},     {"外发光", "waifaguang", 1635, 25},
    {"投影", "touying", 1636, 25},
};

const StylePage* StylePageByName(const CString& name)
{
    for (const StylePage& page : kStylePages)
        if (name == page.name) return &page;
    return nullptr;
}

const StylePage* StylePageById(UINT id)
{
    for (const StylePage& page : kStylePages)
        if (page.id == id) return &page;
    return nullptr;
}

CString StyleListSection(int step)
{
    CString section;
    section.Format("%s_%d", (const char*)g_CourseIniSection.Get(), step);
    return section;
}

int ReadStyleCount(int step)
{
    CString key, count;
    key.Format("%sNUM", (const char*)g_CourseIniSection.Get());
    ReadIniField(g_YangshiIniPath.Get(), StyleListSection(step), key, count, 0);
    return atoi(count);
}

int ReadStyleField(int step, int i, int n, CString& out)
{
    CString key;
    key.Format("%s%d", (const char*)g_CourseIniSection.Get(), i);
    return ReadIniField(g_YangshiIniPath.Get(), StyleListSection(step), key, out, n);
}
