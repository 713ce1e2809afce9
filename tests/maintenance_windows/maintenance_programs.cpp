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

::testing::AssertionResult PlaceProgram(const char* builtName, const CString& folder, const char* placedName)
{
    CreateDirectoryA(folder, nullptr);
    const std::pair<std::string, CString> copies[] = {{Beside(builtName), folder + "\\" + placedName},
                                                      {Beside("KiteLibA.dll"), folder + "\\KiteLibA.dll"}};
    for (const auto& copy : copies)
        if (!CopyFileA(copy.first.c_str(), copy.second, FALSE))
            return ::testing::AssertionFailure() << copy.first << " -> " << copy.second << ": error " << GetLastError();
    return ::testing::AssertionSuccess();
}

void WriteWebServiceIni(const CString& folder, const CString& address)
{
    WriteText(folder + "\\web_service.ini", "[WebService]\r\nAddress=" + address + "\r\nTimeoutSeconds=5\r\n");
}
