// The launchers' one job: hand the signed-in user and the course to the guide
// client. The user goes into the shared memory "VXSharedMemory" ("type,uid"),
// the course onto the client's command line; the launcher then keeps the
// block alive for as long as the product runs (the client reads it again
// when it reports progress, and the novice program takes it over).
#pragma once

#include "cstring.h"

struct LaunchRequest;

// Lumora.exe beside the running launcher.
CString ClientProgramPath();

// Writes "type,uid" into a new shared-memory block, starts the client with the
// argument (the course, with a novice suffix where there is one) and waits
// until neither the client nor the novice program runs any more. When a client
// already runs, its session and block are left alone: the new client only
// brings the running one forward. 0 when the client ran; 1 when it could not
// be started.
int HandOverToClient(const CString& sharedText, const CString& argument);

// Waits, at most the time, until no client runs: the client that started the
// novice program is ending. False when one still runs.
bool WaitForClientToEnd(unsigned long milliseconds);

// The text of the block that a running launcher holds; false when there is none.
bool ReadHeldSharedText(CString& text);
