// The KiteLib framework's public headers in one include.
#pragma once

#include "kite_export.h"
#include "kite_geometry.h"
#include "kite_string.h"
#include "ptr_array.h"
#include "string_map.h"
#include "markup.h"
#include "ui_events.h"
#include "paint_manager.h"
#include "control.h"
#include "draw_info.h"
#include "render_engine.h"
#include "render_clip.h"
#include "resource_manager.h"
#include "skin_archive.h"
#include "skin_archive_settings.h"
