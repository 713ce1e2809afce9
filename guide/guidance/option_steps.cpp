#include "option_steps.h"

#include <windows.h>

#include <vector>

#include "globals.h"
#include "ini_fields.h"
#include "log_file.h"

const char kSetPropertyListIni[] = ".//SetPropertyList.ini";

namespace {

const char kSetList[] = "SetList";

OptionStepRecord ReadOptionStep(int number)
{
    CString section = g_CourseIniSection, key, value;
    key.Format("%s%d", (const char*)section, number);
    char buffer[10240] = "";
    GetPrivateProfileStringA(section, key, "", buffer, sizeof buffer, g_CourseIniPath.Get());
    value = buffer;
    OptionStepRecord step;
    step.type = SplitField(value, ',', 0);
    step.action = SplitField(value, ',', 1);
    step.field2 = SplitField(value, ',', 2);
    step.field3 = SplitField(value, ',', 3);
    step.field4 = SplitField(value, ',', 4);
    return step;
}

bool StartsWith(const CString& text, const char* prefix) { return text.Find(prefix) == 0; }

void WriteEntry(int key, const CString& value)
{
    CString name;
    name.Format("%d", key);
    WritePrivateProfileStringA(kSetList, name, value, kSetPropertyListIni);
}

// Option steps, and the dialog-picture steps the list re-applies too.
bool RecordsOption(const OptionStepRecord& step, const CString& element)
{
    return IsOptionStepOn(step, element) || (step.action == "RECT_DIA_PIC" && !element.IsEmpty() && step.field3 == element);
}

}  // namespace

bool IsOptionStepOn(const OptionStepRecord& step, const CString& element)
{
    if (element.IsEmpty()) return false;
    if (step.action == "M_TOP") return step.field4 == element;
    if (step.action == "RECT_E" || step.action == "RECT_S") return step.field3 == element;
    return false;
}

int FindOptionStepInRange(int first, int last, CString element)
{
    for (int n = first; n <= last; ++n)
        if (n >= 1 && IsOptionStepOn(ReadOptionStep(n), element)) return 1;
    return 0;
}

int FindOptionStepFrom(int first, CString element)
{
    for (int n = first; n >= 1; --n)
        if (IsOptionStepOn(ReadOptionStep(n), element)) return 1;
    return 0;
}

CString OptionPanelOf(const OptionStepRecord& step)
{
    if (StartsWith(step.type, "TEXT_EDIT_PROPER")) return "TEXT_EDIT_PROPER";
    if (StartsWith(step.type, "HUABI_EDIT_PROPER")) return "HUABI_EDIT_PROPER";
    const char* pickers[] = {"画笔预设选取器", "渐变拾色器", "渐变编辑器"};
    for (const char* picker : pickers)
        if (step.field2.Find(picker) >= 0 || step.field3.Find(picker) >= 0 || step.field4.Find(picker) >= 0)
            return picker;
    return CString();
}

int RecordPropertySteps(int stepIndex, CString element)
{
    DeleteFileA(kSetPropertyListIni);
    std::vector<CString> entries;
    bool afterOption = false;  // a panel run counts when it opens from the element's options
    for (int n = 1; n <= stepIndex; ++n) {
        OptionStepRecord step = ReadOptionStep(n);
        CString panel = OptionPanelOf(step);
        if (!panel.IsEmpty() && (afterOption || RecordsOption(step, element))) {
            int last = n;
            while (last + 1 <= stepIndex && OptionPanelOf(ReadOptionStep(last + 1)) == panel) ++last;
            CString entry;
            entry.Format("%s,%d,%d,%d,%s", (const char*)panel, n, last, last - n + 1, (const char*)element);
            entries.push_back(entry);
            n = last;
            afterOption = false;
            continue;
        }
        afterOption = RecordsOption(step, element);
        if (!afterOption) continue;
        CString entry;
        if (step.action == "M_TOP")
            entry.Format("%d,M_TOP,%s,%s", n, (const char*)step.field2, (const char*)element);
        else
            entry.Format("%d,%s,%s,%s", n, (const char*)step.action, (const char*)step.field2, (const char*)element);
        entries.push_back(entry);
    }
    for (int k = 0; k < (int)entries.size(); ++k) WriteEntry(k, entries[k]);
    CString num;
    num.Format("%d", (int)entries.size() - 1);
    WritePrivateProfileStringA(kSetList, "NUM", num, kSetPropertyListIni);
    g_LogFile.Log("RecordPropertySteps: %d entries for %s before step %d", (int)entries.size(), (const char*)element,
                  stepIndex + 1);
    return (int)entries.size();
}
