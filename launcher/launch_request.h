// What a launcher hands the guide client: the signed-in user (launch type and
// user id, which go into the shared memory "VXSharedMemory" as "type,uid")
// and the course path, which goes on the client's command line.
#pragma once

#include "cstring.h"

struct LaunchRequest {
    CString type;
    CString uid;
    CString course;
};

// The maker's web page starts a course through the URL protocol "zidado":
//   zidado://start/?type=<t>&uid=<u>&course=<course path, percent-encoded UTF-8>
// Fields may come in any order; unknown ones are passed over. False when a
// field is missing or fails CheckLaunchRequest.
bool ParseProtocolUrl(const char* url, LaunchRequest& request);

// Type and user id: 1 to 32 letters, digits, '-' or '_' (they go into a
// signed request, whose text joins fields with ':' and ';'). Course: 1 to 200
// bytes without control characters, '"' (it is one argument of a command
// line) or '#' (the client reads what follows as the novice-mode suffix).
bool CheckLaunchRequest(const LaunchRequest& request);

// The novice program's argument as the client passes it: a lesson reference
// with "#Noob" or a course path with "#NoobBack", kept whole. False for a text
// with control characters or '"', or without one of the two suffixes.
bool IsNoviceArgument(const CString& argument);
