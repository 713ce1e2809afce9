#include "shortcut_check.h"

#include <stdlib.h>
#include <string.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "globals.h"
#include "guide_stop.h"
#include "overlay_requests.h"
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

// The keys a combination is made of besides the letters and digits, each
// as the scripts write it (the numpad's + and - as the main keys).
const struct {
    int vk, as;
} kCombinationKeys[] = {
    {kShift, kShift},     {kCtrl, kCtrl},     {kAlt, kAlt},   {VK_BACK, VK_BACK},   {VK_TAB, VK_TAB},
    {VK_RETURN, VK_RETURN}, {VK_SPACE, VK_SPACE}, {VK_DELETE, VK_DELETE}, {VK_LEFT, VK_LEFT}, {VK_UP, VK_UP},
    {VK_RIGHT, VK_RIGHT}, {VK_DOWN, VK_DOWN}, {186, 186},     {187, 187},           {VK_ADD, 187},
    {189, 189},           {VK_SUBTRACT, 189}, {219, 219},     {221, 221},
};

// The keys of a combination held now, as the scripts write them (a numpad
// digit as the digit).
std::set<int> HeldKeys(const std::function<bool(int)>& held)
{
    std::set<int> keys;
    for (const auto& key : kCombinationKeys)
        if (held(key.vk)) keys.insert(key.as);
    for (int vk = '0'; vk <= '9'; ++vk)
        if (held(vk) || held(VK_NUMPAD0 + vk - '0')) keys.insert(vk);
    for (int vk = 'A'; vk <= 'Z'; ++vk)
        if (held(vk)) keys.insert(vk);
    return keys;
}

bool IsSingleKey(int vk)
{
    return vk == VK_RETURN || vk == VK_DELETE || vk == 219 || vk == 221 || (vk >= VK_LEFT && vk <= VK_DOWN);
}

// One look at the keys: each is read once, as a read clears the bit that
// records a press since the last one. A learner's quick Ctrl+S goes down and
// up between two looks, and shows only in that bit. A look reads its keys one
// by one, so a tap that falls between the reads of Ctrl and S shows one of
// them in this look and the other in the next: the keys seen by that bit
// alone are carried into the next look.
class KeyLook {
public:
    explicit KeyLook(std::set<int> carried = {}) : carried_(std::move(carried)) {}
    bool Down(int vk) { return (State(vk) & 0x8000) != 0; }
    // A modifier's press is recorded on its left or right key.
    bool DownOrTapped(int vk)
    {
        if (Down(vk)) return true;
        const int sides = vk == VK_CONTROL ? VK_LCONTROL : vk == VK_SHIFT ? VK_LSHIFT : vk == VK_MENU ? VK_LMENU : 0;
        const bool tapped = (State(vk) & 0x0001) != 0 || (sides && ((State(sides) | State(sides + 1)) & 0x0001));
        if (tapped) tapped_.insert(vk);
        return tapped || carried_.count(vk) > 0;
    }
    // The keys this look saw only by their press bit.
    const std::set<int>& Tapped() const { return tapped_; }

private:
    SHORT State(int vk)
    {
        auto it = states_.find(vk);
        if (it == states_.end()) it = states_.emplace(vk, GetAsyncKeyState(vk)).first;
        return it->second;
    }
    std::map<int, SHORT> states_;
    std::set<int> carried_;
    std::set<int> tapped_;
};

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
void LightHeldCaps(CShortcutKey* hint, const std::vector<int>& codes, KeyLook& keys)
{
    std::atomic<int>* caps[] = {&hint->m_bKey1Down, &hint->m_bKey2Down, &hint->m_bKey3Down, &hint->m_bKey4Down};
    bool changed = false;
    for (size_t i = 0; i < 4; ++i) {
        int lit = i < codes.size() && codes[i] != 0 && keys.Down(codes[i]) ? 1 : 0;
        if (caps[i]->exchange(lit) != lit) changed = true;
    }
    if (changed) RepaintOverlay(hint->GetSafeHwnd());
}

void SetAllCaps(CShortcutKey* hint, int lit)
{
    hint->m_bKey1Down = lit;
    hint->m_bKey2Down = lit;
    hint->m_bKey3Down = lit;
    hint->m_bKey4Down = lit;
}

void ShowHint(CShortcutKey* hint) { ShowOverlay(hint->GetSafeHwnd(), true); }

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
    if (HWND wnd = hint->GetSafeHwnd()) {
        HideOverlay(wnd);
        ::PostMessageA(wnd, WM_SHORTCUT_PRESSED, 0, 0);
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

bool CombinationMatches(const std::function<bool(int vk)>& held, const CString& expected)
{
    const std::vector<int> codes = CombinationCodes(expected);
    if (!codes.empty() && IsSingleKey(codes[0]) && held(codes[0])) return true;
    std::set<int> wanted;
    for (int code : codes)
        if (code != 0) wanted.insert(code);
    return !wanted.empty() && HeldKeys(held) == wanted;
}

DWORD WINAPI ShortcutCheckThread(LPVOID lpParam)
{
    const CString expected = lpParam ? (const char*)lpParam : "";
    const unsigned generation = ++g_CheckerGeneration;
    const std::vector<int> codes = CombinationCodes(expected);
    bool pressed = false;  // the combination is held: wait for its release before counting again
    auto current = [&] { return g_CheckerGeneration.load() == generation && !GuideStopRequested(); };
    // Presses from before the step (the last step's keys) are not its own.
    for (int vk = 1; vk < 256; ++vk) GetAsyncKeyState(vk);
    std::set<int> carried;  // keys the last look saw tapped, for a chord split between two looks
    while (current()) {
        KeyLook keys(carried);
        CShortcutKey* hint = g_ShortcutKeyWnd.load();
        if (hint) LightHeldCaps(hint, codes, keys);
        bool matches = CombinationMatches([&](int vk) { return keys.DownOrTapped(vk); }, expected);
        if (matches && !pressed && hint) {
            int remaining = --g_press_key_time_t;
            if (remaining <= 0) {
                FinishHint(hint);
                return 1;
            }
            FlashRemaining(hint, remaining);
        }
        pressed = matches;
        carried = matches ? std::set<int>() : keys.Tapped();
        SleepUnlessStopped(PhotoshopInFront() ? 10 : 100);
    }
    return 0;
}

void RetireShortcutChecker() { ++g_CheckerGeneration; }
