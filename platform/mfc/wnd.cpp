#include "wnd.h"

#include <map>
#include <unordered_map>
#include <utility>

#include "lock.h"
#include "winapp.h"

namespace {

struct Permanent {
    CWnd* wnd;
    DWORD thread;  // the thread that attached it: the only one that finds it
};

// The maps are never freed: window objects with static storage may detach
// while the program's statics are being destroyed.
CLockCS& MapLock()
{
    static CLockCS* lock = new CLockCS;
    return *lock;
}
std::unordered_map<HWND, Permanent>& PermanentMap()
{
    static auto* map = new std::unordered_map<HWND, Permanent>;
    return *map;
}
// Temporary wrappers by (thread, handle). They own nothing and live until the
// process ends, so a pointer kept by a caller never dangles.
std::map<std::pair<DWORD, HWND>, CWnd*>& TemporaryMap()
{
    static auto* map = new std::map<std::pair<DWORD, HWND>, CWnd*>;
    return *map;
}

CWnd* LookupAnyThread(HWND hWnd)
{
    CAutoLock hold(MapLock());
    auto it = PermanentMap().find(hWnd);
    return it == PermanentMap().end() ? nullptr : it->second.wnd;
}

thread_local CWnd* t_creating = nullptr;
thread_local HHOOK t_cbtHook = nullptr;
thread_local MSG t_currentMsg = {};

}  // namespace

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

CWnd::~CWnd()
{
    if (!m_hWnd || LookupAnyThread(m_hWnd) != this) return;
    HWND hWnd = m_hWnd;
    // A subclassed window detaches itself in WM_NCDESTROY; only the owning
    // thread can destroy it.
    if (GetWindowThreadProcessId(hWnd, nullptr) == GetCurrentThreadId()) ::DestroyWindow(hWnd);
    if (m_hWnd == hWnd) {
        UnsubclassWindow();
        Detach();
    }
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    if (!hWnd) return nullptr;
    CAutoLock hold(MapLock());
    auto it = PermanentMap().find(hWnd);
    if (it == PermanentMap().end() || it->second.thread != GetCurrentThreadId()) return nullptr;
    return it->second.wnd;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (!hWnd) return nullptr;
    if (CWnd* wnd = FromHandlePermanent(hWnd)) return wnd;
    CAutoLock hold(MapLock());
    CWnd*& temp = TemporaryMap()[{GetCurrentThreadId(), hWnd}];
    if (!temp) temp = new CWnd(hWnd);
    return temp;
}

BOOL CWnd::Attach(HWND hWnd)
{
    if (!hWnd || m_hWnd) return FALSE;
    CAutoLock hold(MapLock());
    if (!PermanentMap().emplace(hWnd, Permanent{this, GetCurrentThreadId()}).second) return FALSE;
    m_hWnd = hWnd;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    if (hWnd) {
        CAutoLock hold(MapLock());
        auto it = PermanentMap().find(hWnd);
        if (it != PermanentMap().end() && it->second.wnd == this) PermanentMap().erase(it);
    }
    m_hWnd = nullptr;
    return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!Attach(hWnd)) return FALSE;
    WNDPROC old = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    if (!old) {
        Detach();
        return FALSE;
    }
    if (old != &AfxWndProc) m_pfnSuper = old;
    return TRUE;
}

HWND CWnd::UnsubclassWindow()
{
    if (m_hWnd && m_pfnSuper &&
        GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&AfxWndProc)) {
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    }
    m_pfnSuper = nullptr;
    return Detach();
}

void CWnd::AttachCreated(HWND hWnd)
{
    Attach(hWnd);
    WNDPROC old = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    if (old != &AfxWndProc) m_pfnSuper = old;
}

void CWnd::DetachDestroyed()
{
    UnsubclassWindow();
    PostNcDestroy();
}

BOOL CWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id)
{
    return CreateEx(0, className, windowName, style | WS_CHILD, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)));
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU idOrMenu, LPVOID param)
{
    AfxHookWindowCreate(this);
    HWND hWnd = CreateWindowExA(exStyle, className, windowName, style, x, y, width, height, parent,
                                idOrMenu, AfxGetInstanceHandle(), param);
    AfxUnhookWindowCreate();
    return hWnd != nullptr;
}

BOOL CWnd::DestroyWindow()
{
    HWND hWnd = m_hWnd;
    if (!hWnd) return FALSE;
    BOOL ok = ::DestroyWindow(hWnd);
    // An attached, not subclassed window sends its WM_NCDESTROY elsewhere.
    if (ok && m_hWnd == hWnd) Detach();
    return ok;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
            if (message < e->nMessage || message > e->nLastMessage) continue;
            if (e->bCommand && (e->nID != LOWORD(wParam) || e->nCode != HIWORD(wParam))) continue;
            *result = e->pfn(this, wParam, lParam);
            return TRUE;
        }
    }
    return FALSE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper) return CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }

const MSG* CWnd::GetCurrentMessage() { return &t_currentMsg; }

LRESULT CWnd::Default()
{
    return DefWindowProc(t_currentMsg.message, t_currentMsg.wParam, t_currentMsg.lParam);
}

static BOOL ModifyWindowLong(HWND hWnd, int index, DWORD remove, DWORD add, UINT swpFlags)
{
    DWORD style = (DWORD)GetWindowLongA(hWnd, index);
    DWORD changed = (style & ~remove) | add;
    if (style == changed) return FALSE;
    SetWindowLongA(hWnd, index, (LONG)changed);
    if (swpFlags) {
        ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | swpFlags);
    }
    return TRUE;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT swpFlags)
{
    return ModifyWindowLong(m_hWnd, GWL_STYLE, remove, add, swpFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags)
{
    return ModifyWindowLong(m_hWnd, GWL_EXSTYLE, remove, add, swpFlags);
}

void CWnd::GetWindowText(CString& text) const
{
    int len = GetWindowTextLengthA(m_hWnd);
    char* buffer = text.GetBuffer(len);
    ::GetWindowTextA(m_hWnd, buffer, len + 1);
    text.ReleaseBuffer();
}

bool CWnd::ReflectToChild(HWND child)
{
    CWnd* control = FromHandlePermanent(child);
    if (!control) return false;
    LRESULT result = 0;
    return control->OnChildNotify(t_currentMsg.message, t_currentMsg.wParam, t_currentMsg.lParam, &result);
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT item)
{
    if (item->CtlType != ODT_MENU && ReflectToChild(item->hwndItem)) return;
    Default();
}

void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT item)
{
    if (item->CtlType != ODT_MENU && ReflectToChild(::GetDlgItem(m_hWnd, item->CtlID))) return;
    Default();
}

const AFX_MSGMAP* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP* CWnd::GetThisMessageMap()
{
    typedef CWnd ThisClass;
    static const AFX_MSGMAP_ENTRY entries[] = {
        ON_WM_DRAWITEM()
        ON_WM_MEASUREITEM()
        {0, 0, 0, 0, false, nullptr}
    };
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = LookupAnyThread(hWnd);
    if (!wnd) return DefWindowProcA(hWnd, message, wParam, lParam);
    MSG outer = t_currentMsg;
    t_currentMsg.hwnd = hWnd;
    t_currentMsg.message = message;
    t_currentMsg.wParam = wParam;
    t_currentMsg.lParam = lParam;
    LRESULT result = wnd->WindowProc(message, wParam, lParam);
    if (message == WM_NCDESTROY) wnd->DetachDestroyed();
    t_currentMsg = outer;
    return result;
}

LRESULT CALLBACK AfxCbtHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND && t_creating) {
        HWND hWnd = reinterpret_cast<HWND>(wParam);
        // The input-method window that the system may make along with a
        // thread's first window is not ours.
        char cls[8] = {};
        GetClassNameA(hWnd, cls, sizeof cls);
        if (lstrcmpiA(cls, "IME") != 0) {
            CWnd* wnd = t_creating;
            t_creating = nullptr;
            wnd->AttachCreated(hWnd);
        }
    }
    return CallNextHookEx(t_cbtHook, code, wParam, lParam);
}

void AfxHookWindowCreate(CWnd* wnd)
{
    if (!t_cbtHook) t_cbtHook = SetWindowsHookExA(WH_CBT, &AfxCbtHook, nullptr, GetCurrentThreadId());
    t_creating = wnd;
}

void AfxUnhookWindowCreate()
{
    t_creating = nullptr;
    if (t_cbtHook) {
        UnhookWindowsHookEx(t_cbtHook);
        t_cbtHook = nullptr;
    }
}

BOOL AfxPreTranslateMessage(MSG* msg)
{
    for (HWND hWnd = msg->hwnd; hWnd; hWnd = ::GetParent(hWnd)) {
        CWnd* wnd = CWnd::FromHandlePermanent(hWnd);
        if (wnd && wnd->PreTranslateMessage(msg)) return TRUE;
        if (!(GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD)) break;
    }
    return FALSE;
}
