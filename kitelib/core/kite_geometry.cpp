#include "kite_geometry.h"

namespace KiteLib {

CKitePoint::CKitePoint() { x = y = 0; }
CKitePoint::CKitePoint(const POINT& src) { x = src.x; y = src.y; }
CKitePoint::CKitePoint(int x_, int y_) { x = x_; y = y_; }

CKiteSize::CKiteSize() { cx = cy = 0; }
CKiteSize::CKiteSize(const SIZE& src) { cx = src.cx; cy = src.cy; }
CKiteSize::CKiteSize(int cx_, int cy_) { cx = cx_; cy = cy_; }

CKiteRect::CKiteRect() { left = top = right = bottom = 0; }
CKiteRect::CKiteRect(const RECT& src)
{
    left = src.left; top = src.top; right = src.right; bottom = src.bottom;
}
CKiteRect::CKiteRect(int l, int t, int r, int b)
{
    left = l; top = t; right = r; bottom = b;
}

int CKiteRect::GetWidth() const { return right - left; }
int CKiteRect::GetHeight() const { return bottom - top; }

void CKiteRect::Join(const RECT& rc)
{
    // An empty rectangle is joined like any other: its edges still count.
    if (rc.left < left) left = rc.left;
    if (rc.top < top) top = rc.top;
    if (rc.right > right) right = rc.right;
    if (rc.bottom > bottom) bottom = rc.bottom;
}

void CKiteRect::ResetOffset() { ::OffsetRect(this, -left, -top); }
void CKiteRect::Offset(int cx, int cy) { ::OffsetRect(this, cx, cy); }
void CKiteRect::Deflate(int cx, int cy) { ::InflateRect(this, -cx, -cy); }

}  // namespace KiteLib
