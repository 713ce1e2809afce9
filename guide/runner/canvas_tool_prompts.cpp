// The guided prompts of the canvas tool click, tool by tool.
#include "canvas_click.h"

bool RunCanvasToolPrompt(LessonRunner&, CanvasClickStep&)
{
    return true;  // no tool has its prompt yet
}
