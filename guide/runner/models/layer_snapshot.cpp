#include "layer_snapshot.h"

#include <windows.h>

#include "globals.h"
#include "layer_info_all.h"

void WriteLayerSnapshot(int step, const char* path)
{
    CFileInfoArray documents = g_DocumentList.Get();
    int index = FindDocumentByName(documents, g_file_name_wenjian.Get());
    if (index < 0) return;
    const CLayerInfoArray& layers = documents[index].layer_info;
    CString section;
    section.Format("%d", step);
    for (int j = 0; j < (int)layers.GetSize(); ++j) {
        CString key;
        key.Format("%d", j);
        WritePrivateProfileStringA(section, key, FormatLayerInfoLine(layers[j]), path);
        WritePrivateProfileStringA(section, "NUM", key, path);
    }
}
