// The Alt drags' shared pieces: numbered teacher pictures, a record without
// its points, the layer refresh after a moving drag.
#include "alt_drag_steps.h"

#include "globals.h"
#include "guide_stop.h"
#include "idioms/step_idioms.h"
#include "layers_panel_workers.h"
#include "log_file.h"
#include "overlay_access.h"
#include "photoshop_process.h"

// Checks and small services that Alt drag handlers call around a drag. Before it, a record lacking
// a number or a demonstration starting off the document view is logged, and the handler leaves
// through CommonStepTail; after it, the layer model may be refreshed. The functions keep no state
// of their own and read the data folder and section from globals.
bool NumberedTeacherPictureExists(int number, const char* name)
{
    CString path;
    path.Format("%s\\截图\\%s\\%d.%s", g_DataDir.Get().GetString(), g_CourseIniSection.Get().GetString(), number,
                name);
    const DWORD a = GetFileAttributesA(path);
    // INVALID_FILE_ATTRIBUTES has every bit set, so it is compared before the directory bit is
    // tested.
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

RunnerState EndBadModifierRecord(const ModifierDragStep& s, int field)
{
    CString value = s.fields[field];
    // Shortens only the local copy for the log; the step's field stays whole.
    if (value.GetLength() > 40) value = value.Left(40) + "...";
    g_LogFile.Log("step %d: record %s: \"%s\" needs a number in field %d, which holds \"%s\"; the step ends "
                  "through the common tail",
                  s.number, StepRecordKey(s.number).GetString(), s.keyword.GetString(), field, value.GetString());
    return RunnerState::CommonStepTail;
}

namespace {

struct ViewSearch {
    POINT at;
    bool found;
};

BOOL CALLBACK FindViewAt(HWND wnd, LPARAM param)
{
    ViewSearch* search = (ViewSearch*)param;
    RECT r;
    // Both sides are screen coordinates; PtInRect leaves out the right and bottom edges.
    if (WindowIs(wnd, "PSViewC") && IsWindowVisible(wnd) && GetWindowRect(wnd, &r) && PtInRect(&r, search->at)) {
        search->found = true;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

bool OnDocumentView(POINT at)
{
    HWND main = FindPhotoshopWindow();
    // Without a main window, a demonstration is refused like one off the canvas.
    if (!main) return false;
    ViewSearch search = {at, false};
    // Enumeration covers nested descendants and finishes before returning, so the callback may
    // write to this local.
    EnumChildWindows(main, FindViewAt, (LPARAM)&search);
    return search.found;
}

bool DemoDragStartsOnCanvas(const ModifierDragStep& s)
{
    if (OnDocumentView(s.start)) return true;
    g_LogFile.Log("step %d: record %s: the drag would start at (%d,%d), off the editor's canvas (the menu bar or "
                  "another panel, or the canvas origin unknown); the step ends through the common tail, not "
                  "demonstrated",
                  s.number, StepRecordKey(s.number).GetString(), (int)s.start.x, (int)s.start.y);
    return false;
}

void RefreshLayerAfterMove()
{
    // Closing the handle does not end the thread; the pause gives it time, but its completion is
    // not checked.
    if (HANDLE t = CreateThread(nullptr, 0, RefreshSelectedLayerThread, nullptr, 0, nullptr)) CloseHandle(t);
    StepPause(500);
}
