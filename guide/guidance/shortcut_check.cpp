#include "shortcut_check.h"

#include <stdlib.h>
#include <string.h>

#include <vector>

#include "globals.h"
#include "guide_stop.h"
#include "shortcut/shortcut_key.h"

std::atomic<int> g_ShortcutDone{0};

namespace {

const int kCtrl = VK_CONTROL;  // 17
const int kShift = VK_SHIFT;   // 16
const int kAlt = VK_MENU;      // 18
const UINT WM_SHORTCUT_PRESSED = WM_USER + 410;  // 1434: told after the hint is hidden; not handled there
const DWORD kLitMs = 500;

// The checker that watches now; older ones see another number and end.
std::atomic<unsigned> g_CheckerGeneration{0};

CString Text(int a, int b, int c) { CString t; t.Format("%d,%d,%d", a, b, c); return t; }
CString Text(int a, int b, int c, int d) { CString t; t.Format("%d,%d,%d,%d", a, b, c, d); return t; }

// The first letter or digit held (codes 48 to 90), or 0.
int LetterOrDigit(const std::function<bool(int)>& held)
{
    for (int vk = 48; vk <= 90; ++vk) {
        if ((vk <= '9' || vk >= 'A') && held(vk)) return vk;
    }
    return 0;
}

// An editing key held with Ctrl, as the scripts write it (numpad + and -
// count as the main keys, numpad 0 as 0); 0 when none.
int CtrlEditingKey(const std::function<bool(int)>& held)
{
    const struct {
        int vk, as;
    } keys[] = {{VK_RETURN, 13}, {VK_BACK, 8},      {VK_DELETE, 46},   {221, 221},        {219, 219},
                {187, 187},      {VK_ADD, 187},     {189, 189},        {VK_SUBTRACT, 189}, {186, 186},
                {VK_NUMPAD0, 48}};
    for (const auto& key : keys) {
        if (held(key.vk)) return key.as;
    }
    return 0;
}

CString WithCtrl(const std::function<bool(int)>& held)
{
    bool shift = held(kShift), alt = held(kAlt);
    if (alt && held(VK_NUMPAD2)) return Text(kCtrl, kAlt, 50);
    if (int key = LetterOrDigit(held)) {
        if (alt && shift) return Text(kCtrl, kAlt, kShift, key);
        if (alt) return Text(kCtrl, kAlt, key);
        if (shift) return Text(kCtrl, kShift, key);
        return Text(kCtrl, key, 0);
    }
    if (int key = CtrlEditingKey(held)) return Text(kCtrl, key, 0);
    if (alt && shift) return Text(kCtrl, kShift, kAlt);
    if (alt) return Text(kCtrl, kAlt, 0);
    if (shift) return Text(kCtrl, kShift, 0);
    return Text(kCtrl, 0, 0);
}

CString WithModifier(int modifier, const std::function<bool(int)>& held, std::initializer_list<int> others)
{
    for (int vk : others) {
        if (held(vk)) return Text(modifier, vk, 0);
    }
    return Text(modifier, 0, 0);
}

bool IsSingleKey(int vk)
{
    return vk == VK_RETURN || vk == VK_DELETE || vk == 219 || vk == 221 || (vk >= VK_LEFT && vk <= VK_DOWN);
}

bool KeyHeld(int vk) { return (GetAsyncKeyState(vk) & 0x8000) != 0; }

// Photoshop's keyboard layout is an input method (an IME layout "E0xx....").
bool PhotoshopUsesInputMethod()
{
    HWND photoshop = FindWindowA("Photoshop", nullptr);
    if (!photoshop) return false;
    HKL layout = GetKeyboardLayout(GetWindowThreadProcessId(photoshop, nullptr));
    return ((ULONG_PTR)layout & 0xF0000000) == 0xE0000000;
}

// Photoshop's windows, its dialogs and menus, or the lesson material's Explorer.
bool PhotoshopInFront()
{
    HWND front = GetForegroundWindow();
    char cls[64] = "";
    if (front) GetClassNameA(front, cls, sizeof cls);
    for (const char* name : {"Photoshop", "PSFloatC", "PSViewC", "PSDocC", "#32768", "#32770",
                             "StandardMultiplugin_WindowClass", "CabinetWClass"}) {
        if (strcmp(cls, name) == 0) return true;
    }
    return false;
}

// The hint's key caps of the combination, lit while their keys are held.
void LightHeldCaps(CShortcutKey* hint, const std::vector<int>& codes)
{
    std::atomic<int>* caps[] = {&hint->m_bKey1Down, &hint->m_bKey2Down, &hint->m_bKey3Down, &hint->m_bKey4Down};
    bool changed = false;
    for (size_t i = 0; i < 4; ++i) {
        int lit = i < codes.size() && codes[i] != 0 && KeyHeld(codes[i]) ? 1 : 0;
        if (caps[i]->exchange(lit) != lit) changed = true;
    }
    if (changed && hint->m_hWnd) ::InvalidateRect(hint->m_hWnd, nullptr, TRUE);
}

void SetAllCaps(CShortcutKey* hint, int lit)
{
    hint->m_bKey1Down = lit;
    hint->m_bKey2Down = lit;
    hint->m_bKey3Down = lit;
    hint->m_bKey4Down = lit;
}

void ShowHint(CShortcutKey* hint)
{
    if (!hint->m_hWnd) return;
    ::InvalidateRect(hint->m_hWnd, nullptr, TRUE);
    ::ShowWindow(hint->m_hWnd, SW_SHOWNOACTIVATE);
}

// A press that leaves presses to go: the caps lit with the count for a moment.
void FlashRemaining(CShortcutKey* hint, int remaining)
{
    CString text = hint->m_strKeyText;
    str_fast_key_name = text;
    hint->m_nPressCount = remaining;
    SetAllCaps(hint, 1);
    ShowHint(hint);
    SleepUnlessStopped(kLitMs);
    hint->m_strKeyText = str_fast_key_name.Get();
    SetAllCaps(hint, 0);
    ShowHint(hint);
}

// The last press: the caps lit, then the hint goes (the runner waits for that).
void FinishHint(CShortcutKey* hint)
{
    g_press_key_time_t = 0;
    hint->m_nPressCount = 0;
    SetAllCaps(hint, 1);
    ShowHint(hint);
    SleepUnlessStopped(kLitMs);
    if (hint->m_hWnd) {
        ::ShowWindow(hint->m_hWnd, SW_HIDE);
        ::SendMessageTimeoutA(hint->m_hWnd, WM_SHORTCUT_PRESSED, 0, 0, SMTO_ABORTIFHUNG, 1000, nullptr);
    }
    SetAllCaps(hint, 0);
    g_ShortcutDone = 1;
}

}  // namespace

std::vector<int> CombinationCodes(const CString& combination)
{
    std::vector<int> codes;
    int start = 0;
    for (;;) {
        CString code = combination.Tokenize(",", start);
        if (start < 0) break;
        codes.push_back(atoi(code));
    }
    return codes;
}

CString HeldCombination(const std::function<bool(int vk)>& held, const CString& expected, bool imeActive)
{
    if (held(kCtrl)) {
        CString text = WithCtrl(held);
        // Ctrl alone counts only where the step wants Ctrl alone.
        if (text == "17,0,0" && expected.Left(6) != "17,0,0") return "";
        return text;
    }
    if (held(kAlt)) return WithModifier(kAlt, held, {VK_RETURN, VK_BACK, VK_DELETE, kShift, kCtrl});
    if (held(kShift)) return WithModifier(kShift, held, {VK_RETURN, VK_BACK, VK_DELETE});
    if (held(VK_TAB)) return "9,0,0";
    if (held(VK_SPACE)) return "32,0,0";
    if (!imeActive) {
        if (int key = LetterOrDigit(held)) return Text(key, 0, 0);
    }
    return "";
}

bool CombinationMatches(const std::function<bool(int vk)>& held, const CString& expected, bool imeActive)
{
    std::vector<int> codes = CombinationCodes(expected);
    if (!codes.empty() && IsSingleKey(codes[0]) && held(codes[0])) return true;
    CString text = HeldCombination(held, expected, imeActive);
    return !text.IsEmpty() && text == expected;
}

DWORD WINAPI ShortcutCheckThread(LPVOID lpParam)
{
    const CString expected = lpParam ? (const char*)lpParam : "";
    const unsigned generation = ++g_CheckerGeneration;
    const std::vector<int> codes = CombinationCodes(expected);
    bool pressed = false;  // the combination is held: wait for its release before counting again
    auto current = [&] { return g_CheckerGeneration.load() == generation && !GuideStopRequested(); };
    while (current()) {
        CShortcutKey* hint = g_ShortcutKeyWnd.load();
        if (hint) LightHeldCaps(hint, codes);
        bool matches = CombinationMatches(KeyHeld, expected, PhotoshopUsesInputMethod());
        if (matches && !pressed && hint) {
            int remaining = --g_press_key_time_t;
            if (remaining <= 0) {
                FinishHint(hint);
                return 1;
            }
            FlashRemaining(hint, remaining);
        }
        pressed = matches;
        SleepUnlessStopped(PhotoshopInFront() ? 10 : 100);
    }
    return 0;
}
