// A painted Photoshop scene for the tests: a private working folder with the
// template pictures the finders look for, the stand-in editor showing them,
// and the plug-in server created by its ProgID (when it has been built).
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "imagematch_test_support.h"
#include "globals.h"
#include "image_plugin.h"
#include "prerequisite.h"
#include "standin_client.h"

class PhotoshopScene : public ::testing::Test {
protected:
    // Each test program works in its own folder under bin, so relative
    // picture paths ("./findpic/...") resolve there and nowhere else.
    static void SetUpTestSuite()
    {
        std::string folder = ProgramFolder() + "\\" + SuiteFolderName();
        CreateDirectoryA(folder.c_str(), nullptr);
        SetCurrentDirectoryA(folder.c_str());
        CreateDirectoryA("findpic", nullptr);
        CreateDirectoryA("findpic\\图层", nullptr);
        CoInitialize(nullptr);
        std::string dll = ProgramFolder() + "\\tq.dll";
        if (GetFileAttributesA(dll.c_str()) != INVALID_FILE_ATTRIBUTES && RegisterImageMatchForTests(dll.c_str()))
            s_Plugin = CreateImageMatchForTests();
    }
    static void TearDownTestSuite()
    {
        if (s_Plugin) s_Plugin->Release();
        s_Plugin = nullptr;
        SetCurrentDirectoryA(ProgramFolder().c_str());
    }
    // "scene_<program name>".
    static std::string SuiteFolderName()
    {
        char path[MAX_PATH] = "";
        GetModuleFileNameA(nullptr, path, MAX_PATH);
        std::string name = path;
        name = name.substr(name.find_last_of('\\') + 1);
        return "scene_" + name.substr(0, name.find('.'));
    }

    void SetUp() override
    {
        // Each case starts an editor of its own: its stop ends the process
        // rather than closing its windows, some seconds each on the test screen.
        editor_.EndAtStop();
        g_ScreenWidth = GetSystemMetrics(SM_CXFULLSCREEN);
        g_ScreenHeight = GetSystemMetrics(SM_CYFULLSCREEN);
        saved_ = g_ImagePlugin;
        g_ImagePlugin = s_Plugin;
    }
    void TearDown() override
    {
        editor_.Stop();
        g_ImagePlugin = saved_;
    }

    // Whether the plug-in server is there (see SKIP_WITHOUT_PLUGIN).
    bool NeedPlugin()
    {
        return s_Plugin != nullptr;
    }

    // The scenario's [main] section: the whole screen in the working-area grey.
    static std::string MainSection(const char* colour = "282828")
    {
        return std::string("[main]\nleft=0\ntop=0\nwidth=") + std::to_string(GetSystemMetrics(SM_CXSCREEN)) +
               "\nheight=" + std::to_string(GetSystemMetrics(SM_CYSCREEN)) + "\ncolour=" + colour + "\n";
    }

    EditorStandin editor_;
    IImageMatch* saved_ = nullptr;
    static IImageMatch* s_Plugin;
};

// Skips (fails under CI) when the plug-in server is not there.
#define SKIP_WITHOUT_PLUGIN() REQUIRE_PREREQUISITE(NeedPlugin(), "the plug-in server tq.dll has not been built")

// Makes a recognition dictionary with the plug-in's generator from the font
// the stand-in paints names with (WenQuanYi Micro Hei, 16 px): ASCII and the
// given characters. false when the generator or the font is missing.
inline bool MakeTestDictionary(const std::string& path, const char* chars)
{
    std::string line = "\"" + ProgramFolder() + "\\imagematch_dictgen.exe\" --font \"WenQuanYi Micro Hei\" --size 16"
                       " --set ascii --chars \"" + chars + "\" --out \"" + path + "\"";
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    std::vector<char> buf(line.begin(), line.end());
    buf.push_back('\0');
    if (!CreateProcessA(nullptr, buf.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &si, &pi))
        return false;
    DWORD code = 1;
    if (WaitForSingleObject(pi.hProcess, 60000) == WAIT_OBJECT_0) GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    return code == 0;
}
