#include "animated/skin_picture.h"

#include "render_engine.h"
#include "skin_files.h"

namespace KiteLib {

Gdiplus::Image* LoadSkinPicture(LPCSTR pstrPath)
{
    if (pstrPath == NULL || *pstrPath == '\0') return NULL;
#if KITE_SHARED_REVISION
    return ReadSkinPicture(pstrPath);
#else
    return CRenderEngine::LoadGdiplusImage(pstrPath);
#endif
}

}  // namespace KiteLib
