// The key-combination checker of a guided shortcut step: a thread that
// watches the keyboard while the keyboard-shortcut hint (g_ShortcutKeyWnd)
// shows the keys, lights each key cap while its key is held, counts the
// presses the step asks for (g_press_key_time_t) and hides the hint after
// the last one; the runner waits for the hint to go. It never waits for the
// UI thread: the hint is repainted, shown and hidden through its queue.
//
// A combination is text: up to four decimal virtual-key codes joined by
// commas, 0 where no key is wanted ("17,83,0" is Ctrl+S, "46,0" Delete).
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <vector>

#include "cstring.h"

// 1 once a checker saw the last press of its combination.
extern std::atomic<int> g_ShortcutDone;

// The key codes of a combination text, in order ("17,83,0": 17, 83, 0).
std::vector<int> CombinationCodes(const CString& combination);

// Whether the keys held complete the expected combination. `held(vk)` says
// whether a key is down. Key codes are compared, not the characters they
// type: a letter counts while an input method takes the typing (the zh_CN
// layout is one), a numpad digit counts as the digit, numpad + and - as the
// main keys. The keys of the combination held (Shift, Ctrl, Alt, letters,
// digits, Tab, Space, Enter, Backspace, Delete, the arrows and the
// punctuation keys of the scripts) must be exactly the expected ones, so
// Ctrl alone completes only "17,0,0" and Ctrl+Shift+S never "17,83,0".
// Enter, Delete, the bracket keys and the arrows as the first code complete
// the combination by themselves ("46,0": Delete).
bool CombinationMatches(const std::function<bool(int vk)>& held, const CString& expected);

// The thread procedure; lpParam points at the combination text, copied at
// once (the caller's buffer may change). Each completed press counts once:
// the keys must be let go before the next press counts. One checker watches
// at a time: starting one retires the one before (a step that starts a
// second checker, or a checker left from an earlier step, never counts a
// press twice). A checker also ends after the last press and when the guide
// is asked to stop.
DWORD WINAPI ShortcutCheckThread(LPVOID lpParam);

// Ends the checker that watches now, if any (a step that stops waiting for
// its keys before the press leaves none behind).
void RetireShortcutChecker();
