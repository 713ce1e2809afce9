#include "maintenance_programs.h"

#include <windows.h>

#include "maintenance_test_support.h"

std::string Beside(const char* name)
{
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, sizeof self);
    std::string folder(self);
    return folder.substr(0, folder.find_last_of('\\') + 1) + name;
}

bool PlaceProgram(const char* builtName, const CString& folder, const char* placedName)
{
    CreateDirectoryA(folder, nullptr);
    return CopyFileA(Beside(builtName).c_str(), folder + "\\" + placedName, FALSE) &&
           CopyFileA(Beside("KiteLibA.dll").c_str(), folder + "\\KiteLibA.dll", FALSE);
}

void WriteWebServiceIni(const CString& folder, const CString& address)
{
    WriteText(folder + "\\web_service.ini", "[WebService]\r\nAddress=" + address + "\r\nTimeoutSeconds=5\r\n");
}
