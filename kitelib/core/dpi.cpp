#include "dpi.h"

namespace KiteLib {

CDpiScale::CDpiScale() : m_nScale(0), m_nSystemScale(0), m_nAwareness(KITE_DPI_PER_MONITOR_AWARE)
{
    SetScale(96);
}

int CDpiScale::EffectiveScale() const
{
    if (m_nAwareness == KITE_DPI_SYSTEM_AWARE) return m_nSystemScale;
    return m_nScale;
}

int CDpiScale::GetDPI() const
{
    if (m_nAwareness == KITE_DPI_UNAWARE) return 96;
    return MulDiv(EffectiveScale(), 96, 100);
}

int CDpiScale::GetScale() const
{
    if (m_nAwareness == KITE_DPI_UNAWARE) return 100;
    return EffectiveScale();
}

void CDpiScale::SetScale(int dpi)
{
    m_nScale = MulDiv(dpi, 100, 96);
    if (m_nSystemScale == 0) m_nSystemScale = m_nScale;
}

int CDpiScale::GetAwareness() const { return m_nAwareness; }

void CDpiScale::SetAwareness(int awareness) { m_nAwareness = awareness; }

int CDpiScale::Scale(int value) const
{
    if (m_nAwareness == KITE_DPI_UNAWARE) return value;
    return MulDiv(value, EffectiveScale(), 100);
}

int CDpiScale::ScaleBack(int value) const
{
    if (m_nAwareness == KITE_DPI_UNAWARE) return value;
    return MulDiv(value, 100, EffectiveScale());
}

// Origin and size are scaled apart, so a rectangle's size does not depend on
// where it lies.
RECT CDpiScale::Scale(RECT rc) const
{
    Scale(&rc);
    return rc;
}

void CDpiScale::Scale(RECT* rc) const
{
    const int width = rc->right - rc->left;
    const int height = rc->bottom - rc->top;
    rc->left = Scale(static_cast<int>(rc->left));
    rc->top = Scale(static_cast<int>(rc->top));
    rc->right = rc->left + Scale(width);
    rc->bottom = rc->top + Scale(height);
}

void CDpiScale::ScaleBack(RECT* rc) const
{
    const int width = rc->right - rc->left;
    const int height = rc->bottom - rc->top;
    rc->left = ScaleBack(static_cast<int>(rc->left));
    rc->top = ScaleBack(static_cast<int>(rc->top));
    rc->right = rc->left + ScaleBack(width);
    rc->bottom = rc->top + ScaleBack(height);
}

void CDpiScale::Scale(POINT* pt) const
{
    pt->x = Scale(static_cast<int>(pt->x));
    pt->y = Scale(static_cast<int>(pt->y));
}

POINT CDpiScale::Scale(POINT pt) const
{
    Scale(&pt);
    return pt;
}

void CDpiScale::Scale(SIZE* sz) const
{
    sz->cx = Scale(static_cast<int>(sz->cx));
    sz->cy = Scale(static_cast<int>(sz->cy));
}

SIZE CDpiScale::Scale(SIZE sz) const
{
    Scale(&sz);
    return sz;
}

#if KITE_SHARED_REVISION

CDpiScale* CDpiScale::GetProcessScale()
{
    static CDpiScale processScale;
    return &processScale;
}

namespace {
typedef HRESULT(WINAPI* GetAwarenessFn)(HANDLE, int*);
typedef HRESULT(WINAPI* SetAwarenessFn)(int);

FARPROC ShcoreEntry(const char* name)
{
    HMODULE shcore = GetModuleHandleA("Shcore.dll");
    if (!shcore) shcore = LoadLibraryA("Shcore.dll");
    return shcore ? GetProcAddress(shcore, name) : nullptr;
}
}  // namespace

int CDpiScale::GetProcessDPIAwareness()
{
    GetAwarenessFn get = reinterpret_cast<GetAwarenessFn>(ShcoreEntry("GetProcessDpiAwareness"));
    int awareness = -1;
    if (!get || FAILED(get(nullptr, &awareness))) return -1;
    return awareness;
}

bool CDpiScale::SetProcessDPIAwareness(int awareness)
{
    SetAwarenessFn set = reinterpret_cast<SetAwarenessFn>(ShcoreEntry("SetProcessDpiAwareness"));
    if (!set || FAILED(set(awareness))) return false;
    GetProcessScale()->SetAwareness(awareness);
    return true;
}

#endif

CKiteString DpiImageName(const char* name, int scale)
{
    CKiteString result(name);
    if (scale == 100) return result;
    int dot = -1;
    for (int i = 0; i < result.GetLength(); i = i + ((IsDBCSLeadByte((BYTE)result[i]) && result[i + 1] != '\0') ? 2 : 1)) {
        const char c = result[i];
        if (c == '.') dot = i;
        else if (c == '\\' || c == '/') dot = -1;  // a folder's dot is no extension
    }
    if (dot < 0) return result;
    CKiteString suffix;
    suffix.SmallFormat("@%d", scale);
    const CKiteString stem = result.Left(dot);
    if (stem.GetLength() >= suffix.GetLength() && stem.Right(suffix.GetLength()) == suffix.GetData())
        return result;
    return stem + suffix + result.Mid(dot);
}

}  // namespace KiteLib
