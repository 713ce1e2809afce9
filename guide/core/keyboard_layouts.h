// The keyboard layouts the current user has preloaded, and switching to one.
#pragma once

#include "cstring.h"

class CKeyboardLayoutList {
public:
    struct Node {
        CString klid;                  // e.g. "00000804"
        CString text;                  // the layout's display name
        Node* next = nullptr;
    };

    CKeyboardLayoutList() = default;
    ~CKeyboardLayoutList() { Clear(); }
    CKeyboardLayoutList(const CKeyboardLayoutList&) = delete;
    CKeyboardLayoutList& operator=(const CKeyboardLayoutList&) = delete;

    // Appends one node per value "1", "2", ... of HKCU "Keyboard Layout\Preload"
    // (up to the first missing one) that has a "Layout Text" under HKLM
    // "System\CurrentControlSet\Control\Keyboard Layouts\<klid>". 0 when the
    // list then holds a node, -1 when it is empty.
    int Load();
    // Writes the active layout's KLID into a buffer of 100 bytes; 0 or -1.
    static int GetCurrentKlid(char* buffer);
    // The first node whose KLID equals klid byte for byte, or null.
    Node* Find(const char* klid) const;
    // -1 for null; -2 when the layout cannot be loaded; otherwise tells the
    // foreground window, activates the layout for the process and gives 0.
    int Activate(const Node* node);
    // Frees every node; gives 0.
    int Clear();

    Node* Head() const { return m_pHead; }

private:
    Node* m_pHead = nullptr;
};
