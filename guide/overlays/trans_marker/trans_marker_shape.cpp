#include "trans_marker/trans_marker_shape.h"

bool TransTabPolygon(int kind, const RECT& client, POINT points[8])
{
    const int l = client.left, t = client.top, r = client.right, b = client.bottom;
    const int half = ((r - 6) - (l + 6)) / 2;
    if (kind == kTransTabUp) {
        const POINT up[8] = {{l + 6, t + 6},    {l + 6, b - 6},        {r - 6, b - 6},    {r - 6, t + 6},
                             {r - half, t + 6}, {r - 6 - half, t + 2}, {l + half, t + 6}, {l + 6, t + 6}};
        for (int i = 0; i < 8; ++i) points[i] = up[i];
        return true;
    }
    if (kind == kTransTabDown) {
        const POINT down[8] = {{l + 6, b - 6},    {l + 6, t + 6},        {r - 6, t + 6},    {r - 6, b - 6},
                               {r - half, b - 6}, {r - 6 - half, b - 2}, {l + half, b - 6}, {l + 6, b - 6}};
        for (int i = 0; i < 8; ++i) points[i] = down[i];
        return true;
    }
    return false;
}
