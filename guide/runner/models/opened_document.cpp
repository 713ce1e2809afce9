#include "opened_document.h"

#include <windows.h>
#include <stdlib.h>

#include <string>

#include "files/ini_text.h"
#include "globals.h"

const char kLayersIntroLesson[] = "初识图层";

namespace {

const char kFileInfoIniPath[] = ".//file_info.ini";

Layer_info NamedLayer(int place, const CString& name)
{
    Layer_info layer;
    layer.layer_num = place;
    layer.layer_order_num = place;
    layer.current_name = name;
    layer.last_name = name;
    return layer;
}

}  // namespace

bool RecordOpenedDocument(const CString& lesson, const CString& namePart, const CString& topLayer,
                          OpenedDocumentModel& model)
{
    const int last = model.documents.GetSize() ? model.documents[model.documents.GetSize() - 1].file_num : 0;
    File_info& doc = model.fileInfo;
    doc.layer_info.RemoveAll();
    if (lesson == kLayersIntroLesson) {
        model.currentName = "美女沙滩";
        doc.file_num = 1;
        doc.current_name = "美女沙滩";
        doc.doing_layer = "背景";
        doc.last_name = "未标题-1";
        const char* layers[] = {"背景", "大海", "阴影", "太阳伞", "美女"};
        for (int i = 0; i < 5; ++i) doc.layer_info.Add(NamedLayer(i, layers[i]));
        model.documents.Add(doc);
        return false;
    }
    if (last == 0) {
        model.currentName = namePart;
        doc.file_num = 1;
        doc.last_name = "未标题-1";
    } else {
        doc.file_num = last + 1;
        doc.last_name.Format("未标题-%d", last + 2);
    }
    doc.current_name = model.currentName;
    doc.doing_layer = topLayer;
    const Layer_info layer = NamedLayer(0, topLayer);
    doc.layer_info.Add(layer);
    model.selected.RemoveAll();
    model.selected.Add(layer);
    model.registeredName = model.currentName;
    model.documents.Add(doc);
    return true;
}

int ListedDocumentCount(const IniText& ini)
{
    std::string count, name;
    if (!ini.Get("file", "file_num", count)) return 0;
    // A file cut short by an earlier writer kept a count past its names.
    const int claimed = atoi(count.c_str());
    int listed = 0;
    while (listed < claimed && ini.Get("file", "file_name" + std::to_string(listed + 1), name)) ++listed;
    return listed;
}

void WriteOpenedDocumentIni(const char* iniPath, const CString& name)
{
    const std::string document = name.GetString();
    UpdateIniFile(iniPath, [&](IniText& ini) {
        const std::string number = std::to_string(ListedDocumentCount(ini) + 1);
        ini.Set("file", "file_num", number);
        ini.Set("file", "file_name" + number, document);
        ini.Set("file", "file_operating", document);
        ini.Set(document, document + "_num", "1");
        ini.Set(document, document + "_operating", "背景");
        ini.Set(document, document + "1", "1,背景");
    });
}

void RecordOpenedDocumentInProgram(const CString& namePart, const CString& topLayer)
{
    LayerModelLock hold;
    OpenedDocumentModel model;
    model.fileInfo = g_FileInfo.Get();
    model.documents = g_DocumentList.Get();
    model.selected = g_SelectedLayers.Get();
    model.currentName = g_file_name_wenjian.Get();
    model.registeredName = g_file_name_str.Get();
    const CString lesson = g_CurrentLessonName.Get();
    const bool writeIni = RecordOpenedDocument(lesson, namePart, topLayer, model);
    if (lesson == kLayersIntroLesson) {
        g_LayerRowMetrics[0] = 27;
        g_LayerRowMetrics[1] = 9;
        g_LayerRowMetrics[2] = -4;
    }
    g_FileInfo = model.fileInfo;
    g_DocumentList = model.documents;
    g_SelectedLayers = model.selected;
    g_file_name_wenjian = model.currentName;
    g_file_name_str = model.registeredName;
    if (writeIni) WriteOpenedDocumentIni(kFileInfoIniPath, model.registeredName);
}
