// Kinds of the Photoshop tool that the lesson selected last (g_CurrentToolId,
// the tool's number as decimal text).
#pragma once

// The rectangle tool (3) or a shape tool after it (numbers above 76).
bool IsShapeTool();
// The rectangular (10) and elliptical (37) marquees, the rectangle tool (3)
// and the shape tools 77 to 81.
bool IsMarqueeOrShapeTool();
