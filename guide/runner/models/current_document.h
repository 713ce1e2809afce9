// The current document of the lesson's document model (g_DocumentList, the
// entry named g_file_name_wenjian) as the steps read and change it: a work
// copy taken under the list's lock and stored back whole.
#pragma once

#include "records.h"

// The current document's index in g_DocumentList: the first entry whose
// current_name is g_file_name_wenjian, else 0; -1 when the list is empty.
int CurrentDocumentIndex();
// A work copy of the current document, its layers as stored; false (out
// untouched) when there is none.
bool CurrentDocumentCopy(File_info& out, int* index = nullptr);
// A work copy of the current document with its layers in ascending
// layer_order_num; false (out untouched) when there is none.
bool CurrentDocumentSorted(File_info& out, int* index = nullptr);
// Replaces entry `index` of g_DocumentList by the work copy (nothing when the
// index no longer names an entry).
void StoreDocument(int index, const File_info& document);
