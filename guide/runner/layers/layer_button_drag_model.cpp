/*
 * Works out, on the LayerModelState passed in, how a document's layers change when one of them is
 * dropped on a panel button. ApplyButtonDrag copies the layers out in ascending layer_order_num,
 * finds the dragged one, gathers a group's members with it and hands both lists to Delete,
 * Duplicate or Group. A branch that succeeds renumbers the rows, writes the list back through
 * SetLayers and sets the layer worked on. The sort has to come first, because the last chosen row
 * is taken as the top one. The selection is set to the dragged rows before the branch, which then
 * replaces, extends or keeps it.
 */
#include "layer_button_drag_model.h"

#include <algorithm>
#include <set>
#include <vector>

#include "records.h"
#include "models/opened_document.h"  // kLayersIntroLesson

namespace {

// The lesson whose model keeps fixed numbers for its deleted and copied layers.
const int kFirstLayersDeleteTop = 6;
// In this lesson the copies start at number 5 and the rows above 4 move up, whichever row was
// dragged.
const int kFirstLayersCopyTop = 4;
const char kFirstLayersAfterDelete[] = "美女副本";
const char kCopySuffix[] = "副本";

// One of the three marks is enough, so a layer with b_content_other_layer set and zuyuan_t 0
// counts as a group too.
bool IsGroup(const Layer_info& l) { return l.zuyuan_t >= 1 || l.b_zu != 0 || l.b_content_other_layer != 0; }

void SortByOrder(std::vector<Layer_info>& layers)
{
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Layer_info& a, const Layer_info& b) { return a.layer_order_num < b.layer_order_num; });
}

std::vector<Layer_info> Layers(const LayerModelState& s)
{
    const CLayerInfoArray& a = s.document.layer_info;
    return std::vector<Layer_info>(a.GetData(), a.GetData() + a.GetSize());
}

void SetLayers(LayerModelState& s, const std::vector<Layer_info>& layers)
{
    CLayerInfoArray& a = s.document.layer_info;
    a.RemoveAll();
    for (const Layer_info& l : layers) a.Add(l);
}

void SelectOne(LayerModelState& s, const Layer_info& l)
{
    s.selected.RemoveAll();
    s.selected.Add(l);
}

// Takes the order number as it stands in l, so l must already be renumbered.
void WorkOn(LayerModelState& s, const Layer_info& l)
{
    s.document.doing_layer = l.current_name;
    s.workedOnName = l.current_name;
    s.workedOnOrder = l.layer_order_num;
}

// The dragged layer and, for a group, its members; sorted bottom-up.
std::vector<Layer_info> Dragged(const std::vector<Layer_info>& layers, const Layer_info& layer, bool& group)
{
    std::vector<Layer_info> chosen{layer};
    group = IsGroup(layer);
    // The order test keeps the group's own row, already in chosen, from being added a second time.
    if (group)
        for (const Layer_info& l : layers)
            if (l.group_name == layer.current_name && l.layer_order_num != layer.layer_order_num) chosen.push_back(l);
    SortByOrder(chosen);
    return chosen;
}

bool Delete(LayerModelState& s, std::vector<Layer_info> layers, const std::vector<Layer_info>& chosen, int top,
            int count, bool firstLesson)
{
    std::set<int> removed;
    for (const Layer_info& c : chosen) removed.insert(c.layer_order_num);
    // The set holds at least the dragged layer itself, so rbegin() is valid.
    const int highest = *removed.rbegin();
    std::vector<Layer_info> kept;
    int below = -1;
    for (const Layer_info& l : layers) {
        if (removed.count(l.layer_order_num)) continue;
        Layer_info k = l;
        // Rows above top drop by the whole count, the others by the number of removed rows beneath
        // them. With 1 and 3 removed, top 3 and count 2, row 2 becomes 1 and row 4 becomes 2.
        if (l.layer_order_num > top)
            k.layer_order_num -= count;
        else
            k.layer_order_num -= (int)std::distance(removed.begin(), removed.lower_bound(l.layer_order_num));
        // The rows come in ascending order, so the last assignment leaves the nearest kept row
        // under the highest removed one.
        if (l.layer_order_num < highest) below = (int)kept.size();
        kept.push_back(k);
    }
    // Returns before SetLayers, so the document in s keeps its layers.
    if (kept.empty()) return false;
    if (below < 0) below = 0;  // the bottom layers went: the lowest one left
    SetLayers(s, kept);
    WorkOn(s, kept[below]);
    SelectOne(s, kept[below]);
    // Must follow WorkOn, which sets workedOnName to the real name; document.doing_layer keeps
    // that one.
    if (firstLesson) s.workedOnName = kFirstLayersAfterDelete;
    return true;
}

CString CopyName(const CString& name)
{
    CString base = name;
    // Cuts at the first suffix, so copying a copy does not stack suffixes: "图层1副本2" gives "图层1副本",
    // the same as "图层1" does.
    const int cut = base.Find(kCopySuffix);
    if (cut >= 0) base = base.Left(cut);
    return base + kCopySuffix;
}

void Duplicate(LayerModelState& s, std::vector<Layer_info> layers, const std::vector<Layer_info>& chosen, int top,
               int count)
{
    // Opens a gap of count numbers above top for the copies: with top 5 and two rows chosen, old
    // row 6 becomes 8 and the copies take 6 and 7.
    for (Layer_info& l : layers)
        if (l.layer_order_num > top) l.layer_order_num += count;
    CLayerInfoArray named;
    for (const Layer_info& l : layers) named.Add(l);
    CString lastName;
    // Runs from the top row down, so the lowest copy, numbered top + 1, is the one left as worked
    // on.
    for (int i = (int)chosen.size() - 1; i >= 0; --i) {
        Layer_info copy = chosen[i];
        copy.layer_order_num = i + top + 1;
        copy.current_name = CopyName(chosen[i].current_name);
        copy.last_name = copy.current_name;
        CString unused;
        copy.layer_num = NextFreeLayerName2(named, copy.current_name, copy.current_name.GetLength(), unused);
        // A copied member of "组1" gets the group_name "组1副本". A row whose own group was not
        // dragged matches nothing here and stays in that group.
        for (const Layer_info& c : chosen)  // members of a copied group belong to its copy
            if (!copy.group_name.IsEmpty() && copy.group_name == c.current_name) copy.group_name = CopyName(c.current_name);
        layers.push_back(copy);
        // Added at once, so the numbering of the next copy takes this one into account.
        named.Add(copy);
        s.selected.Add(copy);
        lastName = copy.current_name;
        s.workedOnOrder = copy.layer_order_num;
    }
    SortByOrder(layers);
    SetLayers(s, layers);
    s.document.doing_layer = lastName;
    s.workedOnName = lastName;
}

// The new group takes the place of the dragged rows, which become its members
// right under it (members of a dragged group stay in it); the stack keeps its
// numbers 0.. without a gap.
void Group(LayerModelState& s, const std::vector<Layer_info>& layers, const std::vector<Layer_info>& chosen)
{
    CLayerInfoArray named;
    for (const Layer_info& l : layers) named.Add(l);
    Layer_info group;
    group.layer_num = NextFreeLayerName(named, "组", 2, group.current_name);
    group.last_name = group.current_name;
    group.b_zu = 1;
    group.b_content_other_layer = 1;
    group.zuyuan_t = (int)chosen.size();
    group.group_name = chosen.back().group_name;  // where the top dragged row stood
    std::set<CString> inside;
    for (const Layer_info& c : chosen) inside.insert(c.current_name);
    const int top = chosen.back().layer_order_num;
    std::vector<Layer_info> stack;
    for (const Layer_info& l : layers)
        if (l.layer_order_num < top && !inside.count(l.current_name)) stack.push_back(l);
    // Dragging row 2 out of 0 to 3 gives 0, 1, the dragged row as 2, the new group as 3 and the
    // old row 3 as 4.
    for (const Layer_info& c : chosen) {
        Layer_info m = c;
        if (!inside.count(m.group_name)) m.group_name = group.current_name;
        stack.push_back(m);
    }
    stack.push_back(group);
    for (const Layer_info& l : layers)
        if (l.layer_order_num > top) stack.push_back(l);
    for (int i = 0; i < (int)stack.size(); ++i) stack[i].layer_order_num = i;
    SetLayers(s, stack);
    // Looked up in the stack because only the entry there has its final number; the local group
    // was copied before the renumbering.
    for (const Layer_info& l : stack)
        if (l.current_name == group.current_name) WorkOn(s, l);
}

}  // namespace

ButtonDragResult ApplyButtonDrag(PanelButtonDrag kind, LayerModelState& s, int order, const CString& name,
                                 const CString& lessonName)
{
    ButtonDragResult result;
    if (kind == PanelButtonDrag::Mask) return result;
    std::vector<Layer_info> layers = Layers(s);
    SortByOrder(layers);
    const bool firstLesson = lessonName == kLayersIntroLesson;
    // Points into layers, which must stay unchanged while it is used; Delete and Duplicate
    // therefore take the list by value.
    const Layer_info* layer = nullptr;
    for (const Layer_info& l : layers)
        if (firstLesson ? l.current_name == name : l.layer_order_num == order) layer = &l;
    if (!layer) return result;
    const std::vector<Layer_info> chosen = Dragged(layers, *layer, result.groupInvolved);
    s.selected.RemoveAll();
    for (const Layer_info& c : chosen) s.selected.Add(c);
    int top = chosen.back().layer_order_num;
    int count = (int)chosen.size();
    // A group for which no member was found by group_name still spans its recorded members:
    // zuyuan_t 3 makes count 4.
    if (result.groupInvolved && count == 1) count = layer->zuyuan_t + 1;
    switch (kind) {
    case PanelButtonDrag::Delete:
        if (firstLesson) top = kFirstLayersDeleteTop;
        result.changed = Delete(s, layers, chosen, top, count, firstLesson);
        break;
    case PanelButtonDrag::Duplicate:
        if (firstLesson) top = kFirstLayersCopyTop;
        Duplicate(s, layers, chosen, top, count);
        result.changed = true;
        break;
    case PanelButtonDrag::Group:
        Group(s, layers, chosen);
        result.changed = true;
        break;
    case PanelButtonDrag::Mask:
        break;
    }
    return result;
}
