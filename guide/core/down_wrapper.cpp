#include "down_wrapper.h"

#include <string>

#include "cstring.h"
#include "log_file.h"
#include "files/module_folder.h"
#include "files/path_join.h"
#include "text/code_page.h"

namespace {

template <class Fn>
Fn Bind(HMODULE module, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

void CopyField(wchar_t* field, int capacity, const char* text, const char* what) {
    std::wstring wide = AnsiToWide(text);
    if ((int)wide.size() >= capacity) {
        g_LogFile.Log("download task: the %s is too long", what);
        field[0] = L'\0';
        return;
    }
    wcscpy(field, wide.c_str());
}

}  // namespace

DownWrapper::DownWrapper(const char* libraryPath) : m_hModule(LoadLibraryA(libraryPath)) {
    if (!m_hModule) throw DownEngineMissing(std::string("download engine not found: ") + libraryPath);
    m_Init = Bind<XL_Init_Fn>(m_hModule, "XL_Init");
    m_UnInit = Bind<XL_UnInit_Fn>(m_hModule, "XL_UnInit");
    m_CreateTask = Bind<XL_CreateTask_Fn>(m_hModule, "XL_CreateTask");
    m_StartTask = Bind<XL_StartTask_Fn>(m_hModule, "XL_StartTask");
    m_StopTask = Bind<XL_StopTask_Fn>(m_hModule, "XL_StopTask");
    m_QueryTaskInfoEx = Bind<XL_QueryTaskInfoEx_Fn>(m_hModule, "XL_QueryTaskInfoEx");
    m_DeleteTask = Bind<XL_DeleteTask_Fn>(m_hModule, "XL_DeleteTask");
    m_DelTempFile = Bind<XL_DelTempFile_Fn>(m_hModule, "XL_DelTempFile");
}

DownWrapper::~DownWrapper() { FreeLibrary(m_hModule); }

BOOL DownWrapper::Init() { return m_Init ? m_Init() : 0; }
BOOL DownWrapper::UnInit() { return m_UnInit ? m_UnInit() : 0; }
HANDLE DownWrapper::CreateTask(XlTaskParam& param) { return m_CreateTask ? m_CreateTask(&param) : nullptr; }
BOOL DownWrapper::StartTask(HANDLE task) { return m_StartTask ? m_StartTask(task) : 0; }
BOOL DownWrapper::StopTask(HANDLE task) { return m_StopTask ? m_StopTask(task) : 0; }
BOOL DownWrapper::QueryTaskInfoEx(HANDLE task, XlTaskInfo& info) {
    return m_QueryTaskInfoEx ? m_QueryTaskInfoEx(task, &info) : 0;
}
BOOL DownWrapper::DeleteTask(HANDLE task) { return m_DeleteTask ? m_DeleteTask(task) : 0; }
BOOL DownWrapper::DelTempFile(XlTaskParam& param) { return m_DelTempFile ? m_DelTempFile(&param) : 0; }

DownWrapper* CreateDownWrapper() {
    return new DownWrapper(JoinPath(ModuleFolder().c_str(), "xldl.dll").c_str());
}

XlTaskParam MakeXlTaskParam(const char* url, const char* folder, const char* name) {
    XlTaskParam param;
    CopyField(param.szTaskUrl, XL_MAX_URL, url, "address");
    CopyField(param.szFilename, XL_MAX_NAME, name, "file name");
    CopyField(param.szSavePath, XL_MAX_FOLDER, folder, "save folder");
    return param;
}
