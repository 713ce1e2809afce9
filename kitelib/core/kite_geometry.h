// Geometry wrappers over the Win32 POINT, SIZE and RECT, and the resource
// reference that is either a name or a numeric id.
#pragma once

#include <windows.h>

#include "kite_export.h"

namespace KiteLib {

class KITELIB_API CKitePoint : public tagPOINT {
public:
    CKitePoint();
    CKitePoint(const POINT& src);
    CKitePoint(int x, int y);
};

class KITELIB_API CKiteSize : public tagSIZE {
public:
    CKiteSize();
    CKiteSize(const SIZE& src);
    CKiteSize(int cx, int cy);
};

class KITELIB_API CKiteRect : public tagRECT {
public:
    CKiteRect();
    CKiteRect(const RECT& src);
    CKiteRect(int left, int top, int right, int bottom);

    int GetWidth() const;
    int GetHeight() const;
    void Join(const RECT& rc);
    void ResetOffset();
    void Offset(int cx, int cy);
    void Deflate(int cx, int cy);
};

// A resource name, or a numeric id in the low 16 bits with the upper bits zero
// (the Win32 integer-resource convention).
class KITELIB_API STRINGorID {
public:
    STRINGorID(const char* name) : m_lpstr(name) {}
    STRINGorID(unsigned int id) : m_lpstr(MAKEINTRESOURCEA(id)) {}
    bool IsId() const { return HIWORD(reinterpret_cast<ULONG_PTR>(m_lpstr)) == 0; }

    const char* m_lpstr;
};

}  // namespace KiteLib
