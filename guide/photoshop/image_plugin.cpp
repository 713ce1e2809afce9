#include "image_plugin.h"

#include <objbase.h>

#include "imagematch_dispids.h"
#include "files/module_folder.h"
#include "files/path_join.h"
#include "log_file.h"
#include "scoped.h"

IImageMatch* g_ImagePlugin = nullptr;

namespace {

// The silent registration usually ends within a second; a missing tq.dll ends
// it at once. Creation waits for it, so the first run after installation finds
// the class registered.
const DWORD kRegisterTimeoutMs = 10000;

}  // namespace

bool RunHiddenAndWait(const char* commandLine, DWORD timeoutMs)
{
    if (!commandLine || !*commandLine) return false;
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION pi = {};
    CString line(commandLine);  // CreateProcessA may write into the command line
    char* buf = new char[line.GetLength() + 1];
    memcpy(buf, line.GetString(), line.GetLength() + 1);
    BOOL started = CreateProcessA(nullptr, buf, nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                                  nullptr, &si, &pi);
    delete[] buf;
    if (!started) return false;
    AutoCloseHandle process(pi.hProcess);
    AutoCloseHandle thread(pi.hThread);
    return WaitForSingleObject(process, timeoutMs) == WAIT_OBJECT_0;
}

std::string PluginRegisterCommand()
{
    char system[MAX_PATH] = "";
    UINT n = GetSystemDirectoryA(system, MAX_PATH);
    std::string program = ModuleFolder();
    if (n == 0 || n >= MAX_PATH || program.empty()) return "";
    return "\"" + JoinPath(system, "regsvr32.exe") + "\" /s \"" + JoinPath(program.c_str(), "tq.dll") + "\"";
}

void InitImagePlugin()
{
    std::string command = PluginRegisterCommand();
    if (command.empty()) g_LogFile.Log("图像插件注册命令无法组成：找不到系统文件夹或程序文件夹");
    InitImagePluginWith(command.c_str());
}

void InitImagePluginWith(const char* registerCommand)
{
    if (registerCommand && *registerCommand && !RunHiddenAndWait(registerCommand, kRegisterTimeoutMs))
        g_LogFile.Log("图像插件注册未完成：%s", registerCommand);

    // COM stays started on this thread for the life of the program.
    HRESULT hr = CoInitialize(nullptr);
    if (FAILED(hr) && hr != RPC_E_CHANGED_MODE) {
        MessageBoxA(nullptr, "初始化COM组件失败！", "", MB_OK);
        return;
    }
    if (g_ImagePlugin) return;  // created once, never replaced

    CLSID clsid;
    if (FAILED(CLSIDFromProgID(L"" IMAGEMATCH_PROGID, &clsid))) {
        g_LogFile.Log("图像插件未注册：%s", IMAGEMATCH_PROGID);
        return;
    }
    IImageMatch* plugin = nullptr;
    hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IImageMatch, (void**)&plugin);
    if (FAILED(hr) || !plugin) {
        g_LogFile.Log("图像插件创建失败，状态 %d", (int)hr);
        return;
    }
    g_ImagePlugin = plugin;
    CoFreeUnusedLibraries();
}
