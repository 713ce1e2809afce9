// The Layers panel's selected row and the name in it, recorded in the
// document model: the one place where a layer the learner made, renamed or
// selected in Photoshop becomes a layer record of the lesson.
#pragma once

#include "cstring.h"
#include "records.h"

// What a name read from the selected row does to the current document.
enum class SelectedRowRecord {
    // The layer being worked on (g_doing_layer, else the one numbered G_NUM)
    // takes the name and keeps its old one as last_name.
    kRename,
    // A new layer of that name goes on top of the document (the next
    // layer_order_num and layer_num), into g_SelectedLayers and into
    // .\file_info.ini.
    kAppend,
    // A new layer of that name goes right above the layer being worked on
    // (the layers above it move up one number) when that layer's name still
    // shows below the selected row; otherwise the name is a rename.
    kInsert,
};

struct SelectedRow {
    int markX = -1, markY = -1;  // the selected-row mark's top-left corner
    CString name;                // as recognised: without blanks
};

// Finds the selected row (被选中图层状态.bmp or 被选中图层状态2.bmp under
// .\findpic\, from the anchor G_tuceng_begin_x, G_tuceng_begin_y - 30 to the
// screen's bottom right) and reads the name in it ("c5c5c5-505050"). false
// when no row is selected or no name is read.
bool ReadSelectedRow(SelectedRow& row);

// The model change alone, on one document. doing and orderNum name the layer
// being worked on; workedOnShowsBelow says whether its name is seen below the
// selected row (kInsert only). A name equal to the worked-on layer's (blanks
// aside: recognition reads none) changes nothing. For kAppend and kInsert
// the new layer is out (a copy); for kRename out is the renamed layer.
// false when nothing changed: the same name, or (kRename, kInsert) no layer
// being worked on.
bool ApplySelectedRowName(File_info& document, const CString& doing, int orderNum, const CString& name,
                          SelectedRowRecord how, bool workedOnShowsBelow, Layer_info& out);

// Reads the selected row and records its name in the current document as
// `how` says, holding the layer-model lock; g_doing_layer (and, for a new
// layer, G_NUM) then name that layer. 1 when the model changed, else 0.
int RecordSelectedLayer(SelectedRowRecord how);

// .\file_info.ini, section of the document: "<document>_num" the layer
// count, "<document>_operating" the layer worked on, and
// "<document><count>" = "<count>,<name>" for the layer added last.
extern const char kFileInfoIni[];  // ".\\file_info.ini"
void WriteLayerToFileInfoIni(const CString& document, int count, const CString& name);
