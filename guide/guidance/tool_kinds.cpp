#include "tool_kinds.h"

#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "globals.h"

const char kToolGroupMapPath[] = ".//findpic//bmp_reflect.ini";

namespace {

const int kFirstGroup = 3, kLastGroup = 22;
const int kGroupSize = 5;  // listed tools per group at most

int CurrentTool() { return atoi(g_CurrentToolId.Get()); }

// The listed tools of the group whose first tool is first.
std::vector<int> GroupList(int first)
{
    char section[16], list[128] = "";
    sprintf(section, "%d", first);
    GetPrivateProfileStringA(section, "1", "", list, sizeof list, kToolGroupMapPath);
    std::vector<int> tools;
    for (char* at = list; *at && (int)tools.size() < kGroupSize;) {
        int tool = atoi(at);
        if (tool > 0) tools.push_back(tool);
        char* comma = strchr(at, ',');
        if (!comma) break;
        at = comma + 1;
    }
    return tools;
}

// The five fields of key "1" of a section, as written.
std::vector<CString> GroupFields(int section)
{
    char name[16], list[128] = "";
    sprintf(name, "%d", section);
    GetPrivateProfileStringA(name, "1", "", list, sizeof list, kToolGroupMapPath);
    std::vector<CString> fields;
    const char* at = list;
    for (int i = 0; i < kGroupSize; ++i) {
        const char* comma = at ? strchr(at, ',') : nullptr;
        fields.push_back(!at ? CString() : comma ? CString(at, (int)(comma - at)) : CString(at));
        at = comma ? comma + 1 : nullptr;
    }
    return fields;
}

}  // namespace

std::vector<CString> ToolGroupPictureNames(int n)
{
    const int kFirstFound = 23;  // template numbers from here are found by the lists
    if (n < kFirstFound) return GroupFields(n);
    std::vector<CString> fields;
    for (int section = kFirstGroup; section <= kLastGroup; ++section) {
        fields = GroupFields(section);
        for (const CString& field : fields)
            if (!field.IsEmpty() && atoi(field) == n) return fields;
    }
    return fields;
}

bool IsShapeTool()
{
    int tool = CurrentTool();
    return tool == 3 || tool > 76;
}

bool IsMarqueeOrShapeTool()
{
    int tool = CurrentTool();
    return tool == 10 || tool == 37 || tool == 3 || (tool >= 77 && tool <= 81);
}

std::vector<CString> ToolGroupMates(int tool)
{
    for (int first = kFirstGroup; first <= kLastGroup; ++first) {
        std::vector<int> group = GroupList(first);
        bool holds = first == tool && !group.empty();
        for (int t : group) holds = holds || t == tool;
        if (!holds) continue;
        group.insert(group.begin(), first);
        std::vector<CString> mates;
        for (int t : group) {
            if (t == tool) continue;
            CString name;
            name.Format("%d", t);
            mates.push_back(name);
        }
        return mates;
    }
    return {};
}
