// The Alt drags' shared pieces: numbered teacher pictures, a record without
// its points, the layer refresh after a moving drag.
#include "alt_drag_steps.h"

#include "globals.h"
#include "guide_stop.h"
#include "idioms/step_idioms.h"
#include "layers_panel_workers.h"
#include "log_file.h"

bool NumberedTeacherPictureExists(int number, const char* name)
{
    CString path;
    path.Format("%s\\截图\\%s\\%d.%s", g_DataDir.Get().GetString(), g_CourseIniSection.Get().GetString(), number,
                name);
    const DWORD a = GetFileAttributesA(path);
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

RunnerState EndBadModifierRecord(const ModifierDragStep& s, int field)
{
    CString value = s.fields[field];
    if (value.GetLength() > 40) value = value.Left(40) + "...";
    g_LogFile.Log("step %d: record %s: \"%s\" needs a number in field %d, which holds \"%s\"; the step ends "
                  "through the common tail",
                  s.number, StepRecordKey(s.number).GetString(), s.keyword.GetString(), field, value.GetString());
    return RunnerState::CommonStepTail;
}

void RefreshLayerAfterMove()
{
    if (HANDLE t = CreateThread(nullptr, 0, RefreshSelectedLayerThread, nullptr, 0, nullptr)) CloseHandle(t);
    StepPause(500);
}
