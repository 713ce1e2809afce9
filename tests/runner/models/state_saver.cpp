// Saves one lesson state and ends; the kill loops of state_kill_test end it
// at a random moment of its save.
//
//     state_saver snapshot <folder> <tag> <event>   the novice hand-over's snapshot into <folder>\snap
//     state_saver fileinfo <folder> <tag> <event>   the document <tag> recorded in <folder>\file_info.ini
//
// The named event is set just before the save starts. Exit code 0 when the
// save was made, 1 when it failed, 2 for a wrong call.
#include <windows.h>

#include <string.h>

#include "files/whole_file.h"
#include "globals.h"
#include "lesson_state_fill.h"
#include "models/opened_document.h"
#include "snapshot.h"

int main(int argc, char** argv)
{
    if (argc != 5) return 2;
    if (!SetCurrentDirectoryA(argv[2])) return 4;
    const CString tag = argv[3];
    HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[4]);
    if (strcmp(argv[1], "snapshot") == 0) {
        g_SnapshotDir = CString(argv[2]) + "\\snap\\";
        FillTaggedLessonState(tag);
        // The working file_info.ini the snapshot copies, of this save.
        ReplaceWholeFile(".\\file_info.ini", std::string("[file]\r\nfile_num=1\r\nfile_name1=") + argv[3] + "\r\n");
        if (ready) SetEvent(ready);
        return SaveLessonSnapshot() ? 0 : 1;
    }
    if (strcmp(argv[1], "fileinfo") == 0) {
        if (ready) SetEvent(ready);
        WriteOpenedDocumentIni(".\\file_info.ini", tag);
        return 0;
    }
    return 2;
}
