// The drive that holds the learner's course data, and the WOW64 test.
#pragma once

#include "cstring.h"

// Non-zero when this 32-bit program runs on 64-bit Windows; 0 when the
// system cannot tell (no IsWow64Process).
BOOL IsWow64();

// Writes into letter the lowest fixed, non-USB, non-system NTFS drive (one
// upper-case letter), or the system drive when none qualifies, and gives 1;
// gives 0 with letter empty when the system folder cannot be read. The
// installer and the guide client agree on "%s:\Vesk" through it.
int PickDataDrive(CString& letter);

// The storage bus type of a drive ("X"); -1 when it cannot be read.
int QueryDriveBusType(char letter);
