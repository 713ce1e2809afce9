#include "input/absolute_pointer.h"

namespace {

// The normalised coordinate whose mapping back, n * size / 65536 rounded
// down, gives the pixel: rounded up, so that the mapping never falls short.
LONG Normalised(int pixel, int size)
{
    if (pixel < 0) pixel = 0;
    if (pixel > size - 1) pixel = size - 1;
    return (LONG)(((long long)pixel * 65536 + size - 1) / size);
}

}  // namespace

INPUT AbsoluteMouseInput(DWORD flags, int x, int y)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    in.mi.dx = w > 0 ? Normalised(x, w) : 0;
    in.mi.dy = h > 0 ? Normalised(y, h) : 0;
    return in;
}

bool SendAbsoluteMouse(DWORD flags, int x, int y)
{
    INPUT in = AbsoluteMouseInput(flags, x, y);
    return SendInput(1, &in, sizeof(INPUT)) == 1;
}
