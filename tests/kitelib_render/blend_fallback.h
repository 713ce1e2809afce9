#pragma once
// True when the drawing functions were resolved while msimg32 was absent.
extern bool g_fallbackInUse;
