#include "lesson_state_fill.h"

#include "globals.h"
#include "records.h"
#include "snapshot.h"

namespace {

const int kDocuments = 40;
const int kLayers = 25;

CString Tagged(const CString& tag, const char* what, int n) { return FormatString("%s %s %d", tag.GetString(), what, n); }

// The tag of a text made by Tagged (or the text itself).
CString TagOf(const CString& text)
{
    const int blank = text.Find(' ');
    return blank < 0 ? text : text.Left(blank);
}

}  // namespace

void FillTaggedLessonState(const CString& tag)
{
    CFileInfoArray documents;
    CLayerInfoArray selected;
    for (int d = 0; d < kDocuments; ++d) {
        File_info document;
        document.file_num = d + 1;
        document.current_name = Tagged(tag, "文档", d);
        document.last_name = Tagged(tag, "未标题", d);
        document.doing_layer = Tagged(tag, "图层", 0);
        for (int l = 0; l < kLayers; ++l) {
            Layer_info layer;
            layer.layer_num = l;
            layer.layer_order_num = l;
            layer.current_name = Tagged(tag, "图层", l);
            layer.last_name = layer.current_name;
            document.layer_info.Add(layer);
            if (d == 0) selected.Add(layer);
        }
        documents.Add(document);
    }
    g_DocumentList = documents;
    g_FileInfo = documents[kDocuments - 1];
    g_SelectedLayers = selected;
    CList<Pic_str_int, const Pic_str_int&> pictures;
    for (int i = 0; i < 50; ++i) {
        Pic_str_int entry;
        entry.num = i;
        entry.str = Tagged(tag, "画笔.bmp", i);
        pictures.AddTail(entry);
    }
    g_PicList = pictures;
    CArray<int, int> tabs;
    tabs.Add(tag.GetLength());
    g_DocumentTabPositions = tabs;
    g_CoursePath = tag;
    g_CurrentStep = 5;
    g_doing_layer = Tagged(tag, "图层", 0);
    g_step_name = tag;
}

CString TagOfRestoredLessonState()
{
    const CFileInfoArray documents = g_DocumentList.Get();
    const CLayerInfoArray selected = g_SelectedLayers.Get();
    CList<Pic_str_int, const Pic_str_int&> pictures = g_PicList.Get();
    const CArray<int, int> tabs = g_DocumentTabPositions.Get();
    if (documents.GetSize() != kDocuments || selected.GetSize() != kLayers || pictures.GetCount() != 50 ||
        tabs.GetSize() != 1)
        return CString();
    const CString tag = g_step_name.Get();
    CString parts[] = {TagOf(documents[kDocuments - 1].layer_info[kLayers - 1].current_name),
                       TagOf(g_FileInfo.Get().current_name), TagOf(selected[kLayers - 1].last_name),
                       TagOf(pictures.GetTail().str), ReadSavedCourse(), TagOf(g_doing_layer.Get())};
    for (const CString& part : parts)
        if (part != tag) return CString();
    if (tabs[0] != tag.GetLength()) return CString();
    return tag;
}
