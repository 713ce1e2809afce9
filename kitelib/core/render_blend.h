// The alpha-blend entry the render engine draws through: the system's
// AlphaBlend from msimg32 when the process has it, else SoftwareAlphaBlend.
// Internal to the framework.
#pragma once

#include <windows.h>

namespace KiteLib {

typedef BOOL(WINAPI* AlphaBlendFn)(HDC, int, int, int, int, HDC, int, int, int, int,
                                   BLENDFUNCTION);

BOOL WINAPI SoftwareAlphaBlend(HDC hDcDest, int nXOriginDest, int nYOriginDest, int nWidthDest,
                               int nHeightDest, HDC hDcSrc, int nXOriginSrc, int nYOriginSrc,
                               int nWidthSrc, int nHeightSrc, BLENDFUNCTION blendFunction);

// AlphaBlend of an already loaded msimg32, or the software blend.
AlphaBlendFn ResolveAlphaBlend();

}  // namespace KiteLib
