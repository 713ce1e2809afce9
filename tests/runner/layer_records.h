// A layer record as the runner's tests build their documents: named, at its
// place in the stack (layer_num one more), in a group or not.
#pragma once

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
