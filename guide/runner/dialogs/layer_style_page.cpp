/*
 * Walks the step records backwards to the nearest step that opened Layer Style, then builds the
 * picture path from that page name and reads the page count from the records file.
 */
#include "layer_style_page.h"

#include <windows.h>

#include "globals.h"
#include "idioms/step_idioms.h"

LayerStylePage FindLayerStylePage(int number, int labelNumber, const CString& screenshotFolder)
{
    LayerStylePage page;
    for (int k = number - 1; k >= 1; --k) {
        const CString action = StepField(k, 1);
        if (action == "M" && StepField(k, 2) == "36") {
            page.openingStep = k;
            page.pageName = StepField(k + 1, 2);
            break;
        }
        if (action == "LS" && StepField(k, 6) == "L|LBD|YS") {
            page.openingStep = k;
            page.fromLayerRow = true;
            page.pageName = StepField(k, 3);
            break;
        }
    }
    // When the loop finds no opener, the page name stays empty and the path ends in
    // "<label>._compare.jpg". The page count is still read, and is 0 when its key is absent.
    page.picture.Format("%s%d.%s_compare.jpg", screenshotFolder.GetString(), labelNumber, page.pageName.GetString());
    const CString section = g_CourseIniSection.Get();
    CString record, key;
    record.Format("%s_%d", section.GetString(), labelNumber);
    key.Format("%sNUM", section.GetString());
    page.pageCount = (int)GetPrivateProfileIntA(record, key, 0, g_YangshiIniPath.Get());
    return page;
}
