// The class-library layer in one include: strings, collections, geometry, the application object.
#pragma once

#include "carray.h"
#include "cstring.h"
#include "geometry.h"
#include "winapp.h"
