// The document model's records: layers, documents, picture-list entries and
// brush-preset map cells.
#pragma once

#include <windows.h>

#include "carray.h"
#include "cstring.h"

// One layer of a Photoshop document as the lessons track it. Fields keep the
// order in which the lesson-state files store them.
struct Layer_info {
    int y = 0;
    int layer_num = 0;
    int layer_order_num = 0;        // the layer's number in the Layers panel
    CString current_name;
    CString last_name;
    CString group_name;             // enclosing group's name; empty: in no group
    int yangshi_t = 0;
    int zuyuan_t = 0;               // members of a group layer
    int b_zu = 0;
    int b_zhedie_zu = 0;
    int b_zhedie_yangshi = 0;
    int b_content_other_layer = 0;
    int b_yangshi = 0;
    int b_mengban_1 = 0;
    int b_mengban_2 = 0;
    int b_visiable = 1;

    bool operator==(const Layer_info& o) const;
    bool operator!=(const Layer_info& o) const { return !(*this == o); }
};

typedef CArray<Layer_info, const Layer_info&> CLayerInfoArray;

// One open Photoshop document; it owns its layer records, so copying a
// document copies the layers and a work copy never touches the original.
struct File_info {
    int file_num = 0;
    HWND client_wnd = nullptr;
    CString doing_layer;            // the layer being worked on
    CString current_name;
    CString last_name;
    CLayerInfoArray layer_info;

    bool operator==(const File_info& o) const;
    bool operator!=(const File_info& o) const { return !(*this == o); }
};

typedef CArray<File_info, const File_info&> CFileInfoArray;

// A picture-list entry: a tool number and its picture name ("%d,%s" per line).
struct Pic_str_int {
    CString str;
    int num = 0;

    bool operator==(const Pic_str_int& o) const { return num == o.num && str == o.str; }
};

// A cell of the brush-preset picker: preset number and its top-left corner.
struct Huabiyushe_map_info {
    int num = 0;
    int x = 0;
    int y = 0;

    bool operator==(const Huabiyushe_map_info& o) const { return num == o.num && x == o.x && y == o.y; }
};

// Layer names and group depth in a document's layer array.

// Sets out to base + N, N one more than the largest number that follows base at
// the start of a layer's current name, or base + "1" when no name starts with
// base. Returns the largest layer_num + 1 (1 for an empty array). baseLen is
// kept for the callers' sake; the base's own length is used.
int NextFreeLayerName(const CLayerInfoArray& layers, const char* base, int baseLen, CString& out);

// The same, but base + "2" when a non-empty array has no name starting with base.
int NextFreeLayerName2(const CLayerInfoArray& layers, const char* base, int baseLen, CString& out);

// Number of groups that enclose the layer with this layer_order_num, following
// group_name from layer to group; 0 outside every group or for an unknown layer.
int GetLayerGroupDepth(const CLayerInfoArray& layers, int layerOrderNum);

// The index of the document whose current_name is name (the current document
// when name is g_file_name_wenjian), or -1.
int FindDocumentByName(const CFileInfoArray& documents, const char* name);
