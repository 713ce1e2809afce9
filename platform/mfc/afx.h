// The class-library layer in one include: strings, collections, files, geometry, the application object.
#pragma once

#include "carray.h"
#include "cfile.h"
#include "cfilefind.h"
#include "cstring.h"
#include "geometry.h"
#include "winapp.h"
