// What the main bar's clicks and menu items decide, apart from the window:
// the courses whose lesson start prepares the editor again, the voice menu's
// radio ticks and their effect on the voice players, and the maker's web
// pages.
#pragma once

#include <windows.h>

#include "kite_string.h"

// A lesson start deletes ".//init_ps.ini" (Photoshop prepared again) for the
// courses "1028" and "1040" (exactly, case-sensitive) and for every name whose
// leading decimal digits make 1067 to 1073.
bool ForcesPhotoshopPreparation(const char* courseName);

// The voice menu's check items "menu_jingyin", "menu_putonghua_nan",
// "menu_putonghua_nv" and "menu_yueyu_nv" form one radio group.
// Ticks the chosen voice item (any case) and clears the other three in the
// check-information map the menu framework holds (none set: no change).
void CheckVoiceMenuItem(KiteLib::CKiteString name);

// A voice menu choice: its tick, and what the voice players then do: the
// male, female or Cantonese pack (g_VoicePack 1, 0, 2) with the prompts on,
// or "静  音" (the prompts silenced, g_VoiceMuted, the one playing cut short).
// false for a name that is no voice item.
bool ChooseVoiceMenuItem(const char* name);

// Opens a page of the maker's web site (path "" for the home page, else
// "/about/soft", "/feedback") in the default browser; failures are ignored.
void OpenMakerWebPage(const char* path);

// Maximises Photoshop's main window and makes it the foreground window.
void MaximisePhotoshopToFront(HWND photoshop);

// Minimises the main bar once a lesson's threads run, without activating it:
// their start-up gives Photoshop the foreground and sends it its first keys
// (Escape, D), and a bar that its minimise activated would take them. The
// minimise takes a while (over a second under Wine), so it would land after
// the keys.
void MinimiseBarBesideLesson(HWND bar);
