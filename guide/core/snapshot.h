// The lesson-state snapshot: what the switch to a novice lesson saves into
// g_SnapshotDir and what the return from it reads back.
//
// Files (each written whole under a temporary name and moved into place):
//   file_info.txt         every document of g_DocumentList with its layers
//   File_info_struct.txt  g_FileInfo, the document registered last
//   select_layer_info.txt g_SelectedLayers
//   param.ini [Before]    Step, Course and the saved globals (one key each)
//   file_info.ini         copy of the working folder's .\file_info.ini
//   PicList.txt           g_PicList, "%d,%s\n\r" per entry
//   biaoqianpos.txt       g_DocumentTabPositions, "%d\n\r" per tab
//   generation.txt        written last: which save each file above belongs to
//
// The document files hold one line per document, "[FileInfo]" followed by
// its comma-separated fields and its layer count, then one "[Layer]" line
// per layer. Text fields are stored with '%', ',', CR and LF written as
// "%25", "%2C", "%0D" and "%0A" (none of these bytes occurs inside a GBK
// character), so any name survives the round trip.
#pragma once

#include "cstring.h"
#include "records.h"

// Sets g_SnapshotDir to "<Documents>\vesk\noob\" ("C:\Program Files (x86)"
// in place of Documents when the shell cannot give it) and creates it.
void InitSnapshotDir();
// g_SnapshotDir + name (".\" + name while g_SnapshotDir is empty).
CString SnapshotPath(const char* name);

// Savers. Each gives TRUE when its file was written completely.
BOOL SaveAllFileInfo();        // file_info.txt
BOOL SaveCurrentFileInfo();    // File_info_struct.txt
BOOL SaveSelectedLayers();     // select_layer_info.txt
BOOL SaveStep();               // [Before] Step = g_CurrentStep - 1
BOOL SaveCourse();             // [Before] Course = g_CoursePath
BOOL BackupFileInfoIni();      // .\file_info.ini -> snapshot folder
BOOL SavePicList();            // PicList.txt
BOOL SaveTabPositions();       // biaoqianpos.txt
// Writes the saved globals of section Before, each under its own name.
BOOL SaveBeforeKeys();
// Step, Course and the saved globals: param.ini written whole (SaveStep,
// SaveCourse and SaveBeforeKeys each write all of it).
BOOL SaveParamIni();

// The whole hand-over: every file above, then the generation marker
// (generation.txt: "generation=<n>" and, per file, "<name>=<length>,<digest>"
// or "-" when it is missing). TRUE when the marker was written.
BOOL SaveLessonSnapshot();
BOOL WriteSnapshotGeneration();
// Whether every snapshot file is the one the last marker names: false (logged)
// when the marker is missing or a file is of another save (a save cut short
// by a kill), and such a set is no resume.
bool SnapshotIsOneGeneration();

// Readers. Each gives TRUE when its file was read completely; on a missing or
// malformed file it gives FALSE and leaves its global as it was.
BOOL LoadAllFileInfo();
BOOL LoadCurrentFileInfo();
BOOL LoadSelectedLayers();
int ReadSavedStep();           // 0 when the key is missing or empty
CString ReadSavedCourse();
BOOL RestoreFileInfoIni();     // snapshot copy -> .\file_info.ini
BOOL LoadPicList();
BOOL LoadTabPositions();
// Reads the saved globals back; a missing key leaves its global alone.
// Gives the number of keys found.
int RestoreBeforeKeys();
// Every reader above in the savers' order; the number that failed. Each
// failure is logged and the others are still restored.
int RestoreSnapshotFiles();

// The names of the saved globals, in the order they are written.
extern const char* const kBeforeKeys[];
extern const int kBeforeKeyCount;

// Document and layer lines, for the files above and their tests.
CString EncodeSnapshotText(const CString& text);
bool DecodeSnapshotText(const CString& text, CString& out);
BOOL WriteDocumentFile(const char* path, const CFileInfoArray& documents);
BOOL ReadDocumentFile(const char* path, CFileInfoArray& documents);
BOOL WriteLayerFile(const char* path, const CLayerInfoArray& layers);
BOOL ReadLayerFile(const char* path, CLayerInfoArray& layers);
