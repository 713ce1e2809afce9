#include "tool_kinds.h"

#include <stdlib.h>

#include "globals.h"

namespace {

int CurrentTool() { return atoi(g_CurrentToolId.Get()); }

}  // namespace

bool IsShapeTool()
{
    int tool = CurrentTool();
    return tool == 3 || tool > 76;
}

bool IsMarqueeOrShapeTool()
{
    int tool = CurrentTool();
    return tool == 10 || tool == 37 || tool == 3 || (tool >= 77 && tool <= 81);
}
