// The bridge to the image-matching plug-in "Lumora.ImageMatch": one dispatch
// object, created once on the UI thread and called from every thread.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <string>

// The plug-in's dispatch interface. We call it only by dispatch identifier
// (imagematch_dispids.h), so the plain IDispatch vtable is all we need.
typedef IDispatch IImageMatch;

// The plug-in object; null until InitImagePlugin has created it, and null for
// good when the plug-in cannot be created. Never released while the program
// runs. Every wrapper (plugin_wrappers.h) tolerates null: it returns the
// "not found" result.
extern IImageMatch* g_ImagePlugin;

// Registers the plug-in silently (PluginRegisterCommand, waiting until the
// registration has finished), starts COM on the calling thread and creates
// the object of ProgID "Lumora.ImageMatch" into g_ImagePlugin. When COM
// cannot start it shows "初始化COM组件失败！" and leaves g_ImagePlugin null.
void InitImagePlugin();

// "regsvr32 tq.dll /s" as it must run: the system folder's regsvr32 by its
// full path, on the tq.dll beside this program, both quoted, so that neither
// the search path nor the current folder chooses the program or the DLL.
// "" when a folder cannot be had.
std::string PluginRegisterCommand();

// The same with another registration command (tests register the DLL they
// built; an empty command skips registration).
void InitImagePluginWith(const char* registerCommand);

// Runs a command line hidden and waits up to timeoutMs for it to end.
// true when it ran and ended in time.
bool RunHiddenAndWait(const char* commandLine, DWORD timeoutMs);
