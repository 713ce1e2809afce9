// The real uninstaller and updater placed into an installed product as the
// installer places them, with the local web service as their web service.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "cstring.h"

// The program beside this test program (the build's bin folder).
std::string Beside(const char* name);

// Copies the built program and KiteLibA.dll into the folder (the program under
// the given name); says what could not be copied.
::testing::AssertionResult PlaceProgram(const char* builtName, const CString& folder, const char* placedName);

// "web_service.ini" in the folder, naming the address.
void WriteWebServiceIni(const CString& folder, const CString& address);
