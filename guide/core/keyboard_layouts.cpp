#include "keyboard_layouts.h"

#include <windows.h>

#include "scoped.h"

namespace {

const UINT kNoticeWaitMs = 100;

bool ReadRegText(HKEY root, const char* path, const char* name, CString& out)
{
    ScopedRegKey key;
    if (RegOpenKeyExA(root, path, 0, KEY_READ, key.Out()) != ERROR_SUCCESS) return false;
    char buffer[512] = {};
    DWORD type = 0, size = sizeof buffer - 1;
    if (RegQueryValueExA(key, name, nullptr, &type, (BYTE*)buffer, &size) != ERROR_SUCCESS) return false;
    if (type != REG_SZ && type != REG_EXPAND_SZ) return false;
    buffer[size < sizeof buffer ? size : sizeof buffer - 1] = '\0';
    out = buffer;
    return true;
}

}  // namespace

int CKeyboardLayoutList::Load()
{
    Node** tail = &m_pHead;
    while (*tail) tail = &(*tail)->next;

    for (int i = 1;; ++i) {
        CString name;
        name.Format("%d", i);
        CString klid;
        if (!ReadRegText(HKEY_CURRENT_USER, "Keyboard Layout\\Preload", name, klid)) break;
        CString text;
        if (!ReadRegText(HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\Control\\Keyboard Layouts\\" + klid, "Layout Text", text))
            continue;
        Node* node = new Node;
        node->klid = klid;
        node->text = text;
        *tail = node;
        tail = &node->next;
    }
    return m_pHead ? 0 : -1;
}

int CKeyboardLayoutList::GetCurrentKlid(char* buffer)
{
    if (!buffer) return -1;
    char name[KL_NAMELENGTH] = {};
    if (!GetKeyboardLayoutNameA(name)) return -1;
    lstrcpynA(buffer, name, 100);
    return 0;
}

CKeyboardLayoutList::Node* CKeyboardLayoutList::Find(const char* klid) const
{
    if (!klid) return nullptr;
    for (Node* n = m_pHead; n; n = n->next)
        if (n->klid == klid) return n;
    return nullptr;
}

int CKeyboardLayoutList::Activate(const Node* node)
{
    if (!node) return -1;
    HKL layout = LoadKeyboardLayoutA(node->klid, KLF_ACTIVATE);
    if (!layout) return -2;
    // The window in front is another program's (the editor): each notice
    // waits for it at most a moment, so one that does not answer (the
    // editor busy, or caught in its own layout switch) holds no lesson.
    HWND foreground = GetForegroundWindow();
    if (foreground) {
        const UINT flags = SMTO_ABORTIFHUNG | SMTO_BLOCK;
        DWORD_PTR ignored = 0;
        SendMessageTimeoutA(foreground, WM_IME_NOTIFY, 1, 0, flags, kNoticeWaitMs, &ignored);
        SendMessageTimeoutA(foreground, WM_INPUTLANGCHANGEREQUEST, 1, (LPARAM)layout, flags, kNoticeWaitMs, &ignored);
        SendMessageTimeoutA(foreground, WM_INPUTLANGCHANGE, 1, (LPARAM)layout, flags, kNoticeWaitMs, &ignored);
    }
    ActivateKeyboardLayout(layout, KLF_SETFORPROCESS);
    return 0;
}

int CKeyboardLayoutList::Clear()
{
    while (m_pHead) {
        Node* next = m_pHead->next;
        delete m_pHead;
        m_pHead = next;
    }
    return 0;
}
