// The class-library layer in one include: strings, collections, files, geometry,
// the application object, windows, dialogs, controls, GDI and pictures.
#pragma once

#include "carray.h"
#include "cfile.h"
#include "cfilefind.h"
#include "controls.h"
#include "cstring.h"
#include "dialog.h"
#include "gdi.h"
#include "geometry.h"
#include "image.h"
#include "imagelist.h"
#include "winapp.h"
#include "wnd.h"
