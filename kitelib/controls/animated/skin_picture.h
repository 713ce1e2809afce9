// GDI+ pictures of the skin (the skin folder or archive, else a plain path)
// for the controls that animate them: the installer's revision goes through
// the render engine's loader, the shared library reads the file itself.
#pragma once

#include <windows.h>

namespace Gdiplus {
class Image;
}

namespace KiteLib {

// A new picture (the caller deletes it), or NULL when it is missing or unreadable.
Gdiplus::Image* LoadSkinPicture(LPCSTR pstrPath);

}  // namespace KiteLib
