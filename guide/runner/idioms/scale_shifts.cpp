#include "scale_shifts.h"

#include <math.h>

int ScaledShift(double scalePercent, double factor)
{
    return (int)(floor((scalePercent - 100.0) * factor * 1000.0 + 0.5) / 1000.0);
}

int DialogScaleShift(double scalePercent) { return ScaledShift(scalePercent, 0.4); }

int MenuFrameDpiOffset(double scalePercent)
{
    if (scalePercent <= 101.0) return 0;
    return (int)((scalePercent * 1.041666 - 100.0) * 0.16);
}
