// Reading a whole skin file by the framework's location rule: the skin folder,
// or the skin archive (kept open or opened for the one read), and failing
// those the name as a plain path.
#pragma once

#include <windows.h>

namespace Gdiplus {
class Image;
}

namespace KiteLib {

// The file's bytes (malloc'ed; the caller frees them), NULL when it is
// missing, empty or reads short.
BYTE* ReadSkinFile(const char* name, DWORD* size);

// A GDI+ picture made from a skin file (the caller deletes it), or NULL.
Gdiplus::Image* ReadSkinPicture(const char* name);

}  // namespace KiteLib
