#include "bubble/shared_window_ops.h"

void SetWindowRectRegion(HWND window, int width, int height)
{
    HRGN region = CreateRectRgn(0, 0, width, height);
    if (region && !SetWindowRgn(window, region, TRUE)) DeleteObject(region);
}
