#include "current_document.h"

#include <algorithm>
#include <vector>

#include "globals.h"

int CurrentDocumentIndex()
{
    const CString current = g_file_name_wenjian;
    return g_DocumentList.Read([&](const CFileInfoArray& documents) {
        if (documents.GetSize() == 0) return -1;
        const int found = FindDocumentByName(documents, current);
        return found >= 0 ? found : 0;
    });
}

bool CurrentDocumentCopy(File_info& out, int* index)
{
    const CString current = g_file_name_wenjian;
    return g_DocumentList.Read([&](const CFileInfoArray& documents) {
        if (documents.GetSize() == 0) return false;
        int i = FindDocumentByName(documents, current);
        if (i < 0) i = 0;
        out = documents[i];
        if (index) *index = i;
        return true;
    });
}

bool CurrentDocumentSorted(File_info& out, int* index)
{
    if (!CurrentDocumentCopy(out, index)) return false;
    CLayerInfoArray& layers = out.layer_info;
    std::vector<Layer_info> sorted(layers.GetData(), layers.GetData() + layers.GetSize());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Layer_info& a, const Layer_info& b) { return a.layer_order_num < b.layer_order_num; });
    for (int i = 0; i < layers.GetSize(); ++i) layers.SetAt(i, sorted[i]);
    return true;
}

void StoreDocument(int index, const File_info& document)
{
    g_DocumentList.Update([&](CFileInfoArray& documents) {
        if (index >= 0 && index < documents.GetSize()) documents.SetAt(index, document);
    });
}
