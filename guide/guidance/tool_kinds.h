// Kinds of the Photoshop tool that the lesson selected last (g_CurrentToolId,
// the tool's number as decimal text).
#pragma once

#include <vector>

#include "cstring.h"

// The toolbox group map: sections named by the number of a group's first
// tool ("[3]" to "[22]"), key "1" listing the group's other tools.
extern const char kToolGroupMapPath[];  // ".//findpic//bmp_reflect.ini"

// The rectangle tool (3) or a shape tool after it (numbers above 76).
bool IsShapeTool();
// The rectangular (10) and elliptical (37) marquees, the rectangle tool (3)
// and the shape tools 77 to 81.
bool IsMarqueeOrShapeTool();

// The other tools of the toolbox group that holds the tool, as picture names
// (the group's button shows one of them while this one is hidden in it): the
// group's first tool and its listed tools, without this one. Empty when the
// map names no group with the tool.
std::vector<CString> ToolGroupMates(int tool);

// The five names of key "1" of the toolbox group map for a picture click on
// template n: below 23 the section of that number, else the first section
// ("[3]" to "[22]") that lists n, or the last one read when none does.
// Missing fields (and sections) give empty names.
std::vector<CString> ToolGroupPictureNames(int n);
