// A picture of the material folder that a step has opened in Photoshop,
// recorded in the document model and in .\file_info.ini.
#pragma once

#include "cstring.h"
#include "files/ini_text.h"
#include "records.h"

// The part of the document model the recording changes, as one value so
// that the rule can be followed on a copy.
struct OpenedDocumentModel {
    File_info fileInfo;          // g_FileInfo
    CFileInfoArray documents;    // g_DocumentList
    CLayerInfoArray selected;    // g_SelectedLayers
    CString currentName;         // g_file_name_wenjian
    CString registeredName;      // g_file_name_str
};

// The lesson whose picture is a document of five known layers.
extern const char kLayersIntroLesson[];  // "初识图层"

// Records the newly opened document. In the layers lesson it is "美女沙滩"
// with its five layers, and .\file_info.ini is left alone (false). In any
// other lesson it is the next document after the last one listed (the first
// takes its name from namePart, a later one keeps the current name) with
// one layer, topLayer, which becomes the only selected one (true: the
// file_info.ini entry is to be written for registeredName). A new document
// starts with no layers of the documents before it.
bool RecordOpenedDocument(const CString& lesson, const CString& namePart, const CString& topLayer,
                          OpenedDocumentModel& model);

// .\file_info.ini (iniPath) for a document registered as `name`: the file
// count one higher (1 when there was none), the file's name under that
// number and as the file worked on, and its one layer "背景".
// The file is written whole in one step (UpdateIniFile).
void WriteOpenedDocumentIni(const char* iniPath, const CString& name);
// The documents the [file] section lists: file_num, but no more than its
// names file_name1, file_name2, ... present one after another.
int ListedDocumentCount(const IniText& ini);

// The recording on the program's document model (under the layer-model
// lock), its file_info.ini entry, and the layers lesson's row metrics.
void RecordOpenedDocumentInProgram(const CString& namePart, const CString& topLayer);
