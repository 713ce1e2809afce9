// A layer record as the runner's tests build their documents: named, at its
// place in the stack (layer_num one more), in a group or not.
#pragma once

#include <initializer_list>
#include <vector>

#include "globals.h"
#include "records.h"

inline Layer_info Layer(const char* name, int order, const char* group = "", int isGroup = 0)
{
    Layer_info l;
    l.current_name = name;
    l.last_name = name;
    l.layer_order_num = order;
    l.layer_num = order + 1;
    l.group_name = group;
    l.b_zu = isGroup;
    return l;
}

// The document list holding one document, named so and the current one,
// with these layers in this order.
inline void UseOneDocument(const char* name, const std::vector<Layer_info>& layers)
{
    File_info document;
    document.current_name = name;
    for (const Layer_info& layer : layers) document.layer_info.Add(layer);
    CFileInfoArray documents;
    documents.Add(document);
    g_DocumentList = documents;
    g_file_name_wenjian = name;
}
