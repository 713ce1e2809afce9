// The layer snapshot written at the start of every step into
// .\layer_info_all.ini, so that the layer model can be rebuilt for a step
// the learner rolls back to (RestoreLayerInfo, layer_model.h).
#pragma once

// Writes the current document's layers (the entry of g_DocumentList named
// g_file_name_wenjian) into the section "%d" of step: key per layer, NUM the
// last key. Nothing without the document or without layers.
void WriteLayerSnapshot(int step, const char* path = ".\\layer_info_all.ini");
