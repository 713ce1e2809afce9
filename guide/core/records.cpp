#include "records.h"

#include <stdlib.h>
#include <string.h>

bool Layer_info::operator==(const Layer_info& o) const
{
    return y == o.y && layer_num == o.layer_num && layer_order_num == o.layer_order_num &&
           current_name == o.current_name && last_name == o.last_name && group_name == o.group_name &&
           yangshi_t == o.yangshi_t && zuyuan_t == o.zuyuan_t && b_zu == o.b_zu &&
           b_zhedie_zu == o.b_zhedie_zu && b_zhedie_yangshi == o.b_zhedie_yangshi &&
           b_content_other_layer == o.b_content_other_layer && b_yangshi == o.b_yangshi &&
           b_mengban_1 == o.b_mengban_1 && b_mengban_2 == o.b_mengban_2 && b_visiable == o.b_visiable;
}

bool File_info::operator==(const File_info& o) const
{
    if (file_num != o.file_num || client_wnd != o.client_wnd || doing_layer != o.doing_layer ||
        current_name != o.current_name || last_name != o.last_name ||
        layer_info.GetSize() != o.layer_info.GetSize())
        return false;
    for (INT_PTR i = 0; i < layer_info.GetSize(); ++i)
        if (layer_info[i] != o.layer_info[i]) return false;
    return true;
}

namespace {

// Largest number after base among names that start with it; -1 when none does.
int LargestSuffix(const CLayerInfoArray& layers, const char* base)
{
    size_t len = base ? strlen(base) : 0;
    int largest = -1;
    for (const Layer_info& layer : layers) {
        const char* name = layer.current_name;
        if (strncmp(name, base ? base : "", len) != 0) continue;
        int n = atoi(name + len);
        if (n > largest) largest = n;
    }
    return largest;
}

int NextLayerNumber(const CLayerInfoArray& layers)
{
    int largest = 0;
    for (const Layer_info& layer : layers)
        if (layer.layer_num > largest) largest = layer.layer_num;
    return layers.IsEmpty() ? 1 : largest + 1;
}

}  // namespace

int NextFreeLayerName(const CLayerInfoArray& layers, const char* base, int /*baseLen*/, CString& out)
{
    int largest = LargestSuffix(layers, base);
    out.Format("%s%d", base ? base : "", largest < 0 ? 1 : largest + 1);
    return NextLayerNumber(layers);
}

int NextFreeLayerName2(const CLayerInfoArray& layers, const char* base, int /*baseLen*/, CString& out)
{
    int largest = LargestSuffix(layers, base);
    int n = largest >= 0 ? largest + 1 : (layers.IsEmpty() ? 1 : 2);
    out.Format("%s%d", base ? base : "", n);
    return NextLayerNumber(layers);
}

int GetLayerGroupDepth(const CLayerInfoArray& layers, int layerOrderNum)
{
    const Layer_info* layer = nullptr;
    for (const Layer_info& l : layers)
        if (l.layer_order_num == layerOrderNum) { layer = &l; break; }
    if (!layer) return 0;

    // A group's record carries the group's name as its current name. The walk
    // is bounded by the array size, so a model with a cycle cannot hang it.
    int depth = 0;
    CString group = layer->group_name;
    while (!group.IsEmpty() && depth < layers.GetSize()) {
        ++depth;
        const Layer_info* enclosing = nullptr;
        for (const Layer_info& l : layers)
            if (l.current_name == group && &l != layer) { enclosing = &l; break; }
        if (!enclosing) break;
        layer = enclosing;
        group = enclosing->group_name;
    }
    return depth;
}

int FindDocumentByName(const CFileInfoArray& documents, const char* name)
{
    for (int i = 0; i < (int)documents.GetSize(); ++i)
        if (documents[i].current_name == (name ? name : "")) return i;
    return -1;
}
