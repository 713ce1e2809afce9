// The URL protocol "zidado" that starts the login program: the installer
// writes it, the updater renews it, and the guide client finds its own program
// folder by reading the open command (the quoted path cut before "login.exe").
#pragma once

// Writes the four values of the protocol under HKEY_CLASSES_ROOT\zidado for the
// program folder ("{base}\vesk\PS", no trailing backslash): the description,
// the empty "URL Protocol" marker, DefaultIcon "<folder>\vesklogin.exe" and the
// open command "\"<folder>\login.exe\" \"%1\"". Each value is attempted; true
// when all four were written.
bool RegisterUrlProtocol(const char* programFolder);
