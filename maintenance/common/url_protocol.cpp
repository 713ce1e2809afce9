#include "url_protocol.h"

#include "cstring.h"
#include "registry_keys.h"

bool RegisterUrlProtocol(const char* programFolder)
{
    CString folder = programFolder ? programFolder : "";
    if (folder.IsEmpty()) return false;
    CString icon, command;
    icon.Format("%s\\vesklogin.exe", folder.GetString());
    command.Format("\"%s\\login.exe\" \"%%1\"", folder.GetString());
    // The four values sit under one key, so the protocol is whole and one
    // deletion of "zidado" removes it.
    int written = WriteRegString(HKEY_CLASSES_ROOT, "zidado", "", "URL:veskup Protocol Handler");
    written += WriteRegString(HKEY_CLASSES_ROOT, "zidado", "URL Protocol", "");
    written += WriteRegString(HKEY_CLASSES_ROOT, "zidado\\DefaultIcon", "", icon);
    written += WriteRegString(HKEY_CLASSES_ROOT, "zidado\\shell\\open\\command", "", command);
    return written == 4;
}
