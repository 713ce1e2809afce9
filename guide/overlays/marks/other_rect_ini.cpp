/*
 * Reads the frame's hand-over record through the shared rectangle reader.
 */
#include "marks/other_rect_ini.h"

const char kOtherRectIniPath[] = ".//other_rect.ini";

RectIni ReadOtherRectIni() { return ReadRectIni(kOtherRectIniPath); }
