// ".\layer_info_all.ini": the layers of the current document as they were at
// the start of each step, so the layer model can be rebuilt for a step the
// learner rolls back to.
//
//   [<step index>]          ; 0-based, "%d"
//   NUM=<layer count - 1>
//   0=<layer line>          ; one line per layer, in the order of the array
//   ...
//
// A layer line: "%d,%s,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d" with b_visiable,
// current_name, yangshi_t, zuyuan_t, b_zu, b_zhedie_zu, b_zhedie_yangshi,
// b_content_other_layer, b_yangshi, b_mengban_1, b_mengban_2 and b_visiable
// again. y, layer_num, last_name and group_name are not kept; a line's key is
// the layer's layer_order_num.
#pragma once

#include "cstring.h"
#include "records.h"

extern const char kLayerInfoAllIni[];  // ".\\layer_info_all.ini"

CString FormatLayerInfoLine(const Layer_info& layer);

// Parses a layer line into out (layer_order_num = key; the visibility from the
// last field). A name may itself hold commas: the name is everything between
// the first field and the last ten. false for a line with fewer than twelve
// fields or a field that is not a whole number; out is then unchanged.
bool ParseLayerInfoLine(const CString& line, int key, Layer_info& out);

// The layers recorded for the step, in key order. false (out unchanged) when
// the file or section is missing, NUM is below 0 or not a number, or any line
// 0..NUM is missing or malformed; the reason is logged.
bool ReadLayerInfoAll(int step, CLayerInfoArray& out, const char* path = kLayerInfoAllIni);
