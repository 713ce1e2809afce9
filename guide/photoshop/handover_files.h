// The small INI files through which the guide's threads and windows hand
// state to each other, in the working folder, and the sets of them that are
// cleared together.
#pragma once

// The previous lesson's hand-over files, deleted when a lesson starts.
extern const char* const kLessonHandOverFiles[];
// What a rollback to an earlier step leaves stale.
extern const char* const kRollbackHandOverFiles[];

// Deletes the files of a null-terminated list (missing ones are skipped).
void DeleteHandOverFiles(const char* const* files);

// Saved x, y of an overlay parked off-screen: [section] x, y.
bool ReadSavedPoint(const char* file, const char* section, int& x, int& y);
void WriteSavedPoint(const char* file, const char* section, int x, int y);
bool HandOverFileExists(const char* file);

// The range of steps (1-based) that a rollback asks to redo: ".//history.ini"
// [lishi] step_first, step_last.
extern const char kHistoryIni[];
void WriteRedoRange(int stepFirst, int stepLast);
