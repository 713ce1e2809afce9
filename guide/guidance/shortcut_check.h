// The key-combination checker of a guided shortcut step: a thread that
// watches the keyboard while the keyboard-shortcut hint (g_ShortcutKeyWnd)
// shows the keys, lights each key cap while its key is held, counts the
// presses the step asks for (g_press_key_time_t) and hides the hint after
// the last one; the runner waits for the hint to go.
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

// The text of the combination held, in the forms the lesson scripts use, or
// "" when none of them is held. `held(vk)` says whether a key is down;
// `expected` is the step's combination (a Ctrl held alone reads "17,0,0"
// only when the step wants Ctrl alone); `imeActive` blocks single letters
// and digits, which then go to the input method.
CString HeldCombination(const std::function<bool(int vk)>& held, const CString& expected, bool imeActive);

// Whether the keys held complete the expected combination: the held text
// equals it, or for Enter, Delete, the bracket keys and the arrows held
// alone, it is the expected text's first code.
bool CombinationMatches(const std::function<bool(int vk)>& held, const CString& expected, bool imeActive);

// The thread procedure; lpParam points at the combination text, copied at
// once (the caller's buffer may change). Each completed press counts once:
// the keys must be let go before the next press counts. One checker watches
// at a time: starting one retires the one before (a step that starts a
// second checker, or a checker left from an earlier step, never counts a
// press twice). A checker also ends after the last press and when the guide
// is asked to stop.
DWORD WINAPI ShortcutCheckThread(LPVOID lpParam);
