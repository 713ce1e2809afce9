// A small stand-in for the photo editor that the guide client drives, for tests.
//
//   editor_standin.exe <scenario.ini> <log.txt>
//
// It shows the windows the guide looks for (main window "Photoshop", panels
// "PSFloatC", document view "PSViewC", filter windows, "#32770" dialogs with
// buttons and edits, real pop-up menus), paints template pictures at the
// screen positions the scenario gives, changes what it shows when it receives
// a given click or key, and appends one line per input it receives to the log.
// The scenario format is described in scenario_format.md beside this file.
#include <windows.h>
#include <commctrl.h>

#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "standin_canvas.h"
#include "standin_document.h"
#include "standin_document_tabs.h"
#include "standin_toolbox.h"
#include "standin_common.h"
#include "standin_file_dialogs.h"
#include "standin_panels.h"
#include "standin_stacking.h"

using namespace standin;

namespace {

const UINT WM_RUN_DEFERRED = WM_APP + 1;  // wParam: reaction index
const UINT WM_OPEN_MENU_TITLE = WM_APP + 3;  // wParam: title index of the menu bar (WM_APP + 2: standin_common.h)

struct Picture {
    std::string path;
    int x = 0, y = 0, w = 0, h = 0;
    bool visible = true;
    HBITMAP bitmap = nullptr;
};

struct Text {
    int x = 0, y = 0, size = 12;
    COLORREF colour = RGB(0, 0, 0);
    std::string font, text;
    bool visible = true;
};

struct Window {
    std::string cls, title;
    RECT rect = {};  // screen coordinates
    COLORREF colour = RGB(0x53, 0x53, 0x53);
    bool visible = true;
    bool child = false;  // a child of the main window (document views)
    HWND wnd = nullptr;
    std::vector<std::string> closeOn;  // dialog buttons that close the dialog
    bool editorLook = false;  // a dialog drawn as the editor draws its own (look=editor)
    int textSize = 0;  // a drop-down's entries in this pixel height (textsize=n), else listfontsize
    bool paintsScene = false;  // a dialog that shows the scenario's pictures and texts over it (scene=1)
    bool lightEdits = false;   // a dialog's edits in panel text, as text recognition reads them (edittext=light)
    bool modal = false;  // the main window is disabled while it is shown (flag modal), as under the editor's filter gallery
};

struct Reaction {
    enum Kind { LeftClick, RightClick, DoubleClick, Key, Command, Button, MenuIdle, WheelUp, WheelDown, Drop, Opened } kind = LeftClick;
    RECT area = {};
    int vk = 0;
    std::string text;  // the menu command or the dialog button
    std::vector<std::string> effects;
    bool once = false;           // "once <trigger>: ...": only the first time
    mutable bool fired = false;
};

COLORREF g_MainColour = RGB(0x28, 0x28, 0x28);
std::vector<Picture> g_Pictures;
std::vector<Window> g_Windows;
std::vector<Text> g_Texts;
std::vector<Reaction> g_Reactions;
bool g_Minimized = false;

// Menus drawn by the editor itself (scenario [main] menufont): light text on
// the panel grey in the scenario's font, as the editor paints its interface.
struct MenuLook {
    std::string font;
    int size = 16;
    bool Drawn() const { return !font.empty(); }
};
MenuLook g_MenuLook;
std::vector<std::string> g_MenuTexts;  // item data of the open menu: its texts
bool g_MenuIdleSeen = false;           // the open menu's loop has gone idle once

// The menu bar ([menubar]): its titles painted as texts, each opening its
// menu below it when pressed.
struct MenuTitle {
    std::string text, items;
    RECT box = {};  // where a press opens the menu (screen)
};
std::vector<MenuTitle> g_MenuTitles;

// Drop-down lists ("ComboBox" windows): their entries drawn by the editor,
// black on white in plain glyphs of the scenario's font, a row apart.
struct ListLook {
    std::string font;
    int size = 16;
    int rowHeight = 22;
};
ListLook g_ListLook;
HFONT g_ListFont = nullptr;

void ClassOf(HWND wnd, char* out, int size)
{
    out[0] = '\0';
    if (wnd) GetClassNameA(wnd, out, size);
}

bool ClassIs(HWND wnd, const char* cls)
{
    char name[64];
    ClassOf(wnd, name, sizeof(name));
    return !lstrcmpiA(name, cls);
}

// The entry of a drop-down list that was chosen.
void LogListChoice(HWND list)
{
    const int entry = (int)SendMessageA(list, CB_GETCURSEL, 0, 0);
    char text[256] = "";
    if (entry >= 0 && SendMessageA(list, CB_GETLBTEXTLEN, entry, 0) < (LRESULT)sizeof(text))
        SendMessageA(list, CB_GETLBTEXT, entry, (LPARAM)text);
    Log("list %d %s", entry, text);
}

// ---------------------------------------------------------------- scenario

int TextWidth(const std::string& text, const std::string& font, int size)
{
    HDC dc = GetDC(nullptr);
    HFONT f = CreateFontA(-size, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                          NONANTIALIASED_QUALITY, DEFAULT_PITCH, font.c_str());
    HGDIOBJ old = SelectObject(dc, f);
    SIZE extent = {};
    GetTextExtentPoint32A(dc, text.c_str(), (int)text.size(), &extent);
    SelectObject(dc, old);
    DeleteObject(f);
    ReleaseDC(nullptr, dc);
    return extent.cx;
}

// The titles laid out from the bar's left, `gap` apart; each is painted as a
// text of the scene.
void LoadMenuBar()
{
    std::string titles = ReadValue("menubar", "titles");
    if (titles.empty()) return;
    const int top = ReadInt("menubar", "top", 0), height = ReadInt("menubar", "height", 24);
    const int gap = ReadInt("menubar", "gap", 20), size = ReadInt("menubar", "fontsize", 16);
    const std::string font = ReadValue("menubar", "font", "WenQuanYi Micro Hei");
    const COLORREF colour = ParseColour(ReadValue("menubar", "colour", "c5c5c5"), RGB(0xc5, 0xc5, 0xc5));
    int x = ReadInt("menubar", "left", 10);
    for (const std::string& raw : Split(titles, '|')) {
        MenuTitle title;
        title.text = Trim(raw);
        char key[16];
        sprintf(key, "menu%d", (int)g_MenuTitles.size());
        title.items = ReadValue("menubar", key);
        const int width = TextWidth(title.text, font, size);
        SetRect(&title.box, x - gap / 2, top, x + width + gap / 2, top + height);
        Text t;
        t.x = x;
        t.y = top + (height - size) / 2;
        t.colour = colour;
        t.size = size;
        t.font = font;
        t.text = title.text;
        g_Texts.push_back(t);
        g_MenuTitles.push_back(title);
        x += width + gap;
    }
}

void LoadScenario()
{
    g_MainColour = ParseColour(ReadValue("main", "colour", "282828"), RGB(0x28, 0x28, 0x28));
    g_MenuLook.font = ReadValue("main", "menufont");
    g_MenuLook.size = ReadInt("main", "menufontsize", 16);

    int pictures = ReadInt("pictures", "count", 0);
    for (int i = 0; i < pictures; ++i) {
        char key[16];
        sprintf(key, "%d", i);
        std::vector<std::string> f = Split(ReadValue("pictures", key), ',');
        Picture p;
        if (f.size() >= 3) {
            p.path = Trim(f[0]);
            p.x = atoi(f[1].c_str());
            p.y = atoi(f[2].c_str());
            p.visible = !(f.size() >= 4 && Trim(f[3]) == "hidden");
            p.bitmap = (HBITMAP)LoadImageA(nullptr, p.path.c_str(), IMAGE_BITMAP, 0, 0,
                                           LR_LOADFROMFILE | LR_CREATEDIBSECTION);
            BITMAP bm = {};
            if (p.bitmap && GetObjectA(p.bitmap, sizeof(bm), &bm)) { p.w = bm.bmWidth; p.h = bm.bmHeight; }
            if (!p.bitmap) Log("error picture %s", p.path.c_str());
        }
        g_Pictures.push_back(p);
    }

    int texts = ReadInt("texts", "count", 0);
    for (int i = 0; i < texts; ++i) {
        char key[16];
        sprintf(key, "%d", i);
        // x, y, rrggbb, size, font, text (the rest of the line, commas included)
        std::string line = ReadValue("texts", key);
        std::vector<std::string> f = Split(line, ',');
        Text t;
        if (f.size() >= 6) {
            t.x = atoi(f[0].c_str());
            t.y = atoi(f[1].c_str());
            t.colour = ParseColour(Trim(f[2]), t.colour);
            t.size = atoi(f[3].c_str());
            t.font = Trim(f[4]);
            size_t at = 0;
            for (int k = 0; k < 5; ++k) at = line.find(',', at) + 1;
            t.text = line.substr(at);
        }
        g_Texts.push_back(t);
    }
    // Texts shown only by a reaction (showtext n), as a state scrolled into view.
    for (const std::string& id : Split(ReadValue("texts", "hidden"), ',')) {
        const int k = atoi(id.c_str());
        if (!Trim(id).empty() && k >= 0 && k < (int)g_Texts.size()) g_Texts[k].visible = false;
    }

    int windows = ReadInt("windows", "count", 0);
    for (int i = 0; i < windows; ++i) {
        char key[16];
        sprintf(key, "%d", i);
        std::vector<std::string> f = Split(ReadValue("windows", key), ',');
        Window w;
        if (f.size() >= 6) {
            w.cls = Trim(f[0]);
            w.title = Trim(f[1]);
            int l = atoi(f[2].c_str()), t = atoi(f[3].c_str());
            SetRect(&w.rect, l, t, l + atoi(f[4].c_str()), t + atoi(f[5].c_str()));
            bool floating = false;  // a document window undocked from the editor's tabs
            for (size_t k = 6; k < f.size(); ++k) {
                std::string flag = Trim(f[k]);
                if (flag == "hidden") w.visible = false;
                else if (flag == "floating") floating = true;
                else if (flag == "child") w.child = true;
                else if (flag == "modal") w.modal = true;
                else if (flag.compare(0, 9, "textsize=") == 0) w.textSize = atoi(flag.c_str() + 9);
                else if (flag.size() == 6) w.colour = ParseColour(flag, w.colour);
            }
            if (w.cls == "PSViewC" && !floating) w.child = true;
        }
        g_Windows.push_back(w);
    }

    int reactions = ReadInt("reactions", "count", 0);
    for (int i = 0; i < reactions; ++i) {
        char key[16];
        sprintf(key, "%d", i);
        std::string line = ReadValue("reactions", key);
        Reaction r;
        if (line.compare(0, 5, "once ") == 0) {
            r.once = true;
            line.erase(0, 5);
        }
        size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        char kind[16] = "";
        int a = 0, b = 0, c = 0, d = 0;
        int n = sscanf(line.substr(0, colon).c_str(), "%15s %d %d %d %d", kind, &a, &b, &c, &d);
        const std::string trigger = Trim(line.substr(0, colon));
        if (!strcmp(kind, "click") && n == 5) r.kind = Reaction::LeftClick;
        else if (!strcmp(kind, "rclick") && n == 5) r.kind = Reaction::RightClick;
        else if (!strcmp(kind, "dblclick") && n == 5) r.kind = Reaction::DoubleClick;
        else if (!strcmp(kind, "wheelup") && n == 5) r.kind = Reaction::WheelUp;
        else if (!strcmp(kind, "wheeldown") && n == 5) r.kind = Reaction::WheelDown;
        else if (!strcmp(kind, "drop") && n == 5) r.kind = Reaction::Drop;
        else if (!strcmp(kind, "key") && n == 2) r.kind = Reaction::Key;
        else if (!strcmp(kind, "command")) r.kind = Reaction::Command;
        else if (!strcmp(kind, "button")) r.kind = Reaction::Button;
        else if (trigger == "menuidle") r.kind = Reaction::MenuIdle;
        else if (trigger == "opened") r.kind = Reaction::Opened;
        else continue;
        if (r.kind == Reaction::Command || r.kind == Reaction::Button) r.text = Trim(trigger.substr(strlen(kind)));
        SetRect(&r.area, a, b, c, d);
        r.vk = a;
        for (const std::string& e : Split(line.substr(colon + 1), ';'))
            if (!Trim(e).empty()) r.effects.push_back(Trim(e));
        g_Reactions.push_back(r);
    }
    LoadMenuBar();
    g_Layers.Load();
    g_History.Load();
    g_Canvas.Load();
    g_Document.Load();
    g_Toolbox.Load();
    g_Tabs.Load();
}

// ---------------------------------------------------------------- painting

void PaintScene(HWND wnd, HDC dc, COLORREF background)
{
    RECT client;
    GetClientRect(wnd, &client);
    FillSolid(dc, client, background);

    POINT origin = {0, 0};
    ClientToScreen(wnd, &origin);
    if (wnd == g_Main) {
        g_Layers.Paint(dc, origin);
        g_History.Paint(dc, origin);
        g_Toolbox.Paint(dc, origin);
        g_Tabs.Paint(dc, origin);
    }
    HDC mem = CreateCompatibleDC(dc);
    for (const Picture& p : g_Pictures) {
        if (!p.visible || !p.bitmap) continue;
        HGDIOBJ old = SelectObject(mem, p.bitmap);
        BitBlt(dc, p.x - origin.x, p.y - origin.y, p.w, p.h, mem, 0, 0, SRCCOPY);
        SelectObject(mem, old);
    }
    DeleteDC(mem);

    // Texts in plain (not smoothed) glyphs, as the editor's interface draws them.
    SetBkMode(dc, TRANSPARENT);
    for (const Text& t : g_Texts) {
        if (!t.visible || t.text.empty()) continue;
        HFONT font = CreateFontA(-t.size, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, t.font.c_str());
        HGDIOBJ old = SelectObject(dc, font);
        SetTextColor(dc, t.colour);
        TextOutA(dc, t.x - origin.x, t.y - origin.y, t.text.c_str(), (int)t.text.size());
        SelectObject(dc, old);
        DeleteObject(font);
    }
}

void RepaintAll()
{
    RedrawWindow(g_Main, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    for (Window& w : g_Windows)
        if (w.wnd) RedrawWindow(w.wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// ---------------------------------------------------------------- reactions

// Items "a|b>c,d|-|e": b opens a submenu of c and d, "-" is a separator. The
// commands (leaves) get ids 1000, 1001, ... in the order written; their texts
// go to leaves.
HMENU BuildMenu(const std::vector<std::string>& items, std::vector<std::string>& leaves)
{
    HMENU menu = CreatePopupMenu();
    for (const std::string& raw : items) {
        std::string item = Trim(raw);
        if (item == "-") {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        size_t arrow = item.find('>');
        std::string text = Trim(item.substr(0, arrow));
        g_MenuTexts.push_back(text);
        UINT flags = g_MenuLook.Drawn() ? MF_OWNERDRAW : MF_STRING;
        LPCSTR content = g_MenuLook.Drawn() ? (LPCSTR)(ULONG_PTR)(g_MenuTexts.size() - 1) : text.c_str();
        if (arrow != std::string::npos) {
            HMENU sub = BuildMenu(Split(item.substr(arrow + 1), ','), leaves);
            AppendMenuA(menu, flags | MF_POPUP, (UINT_PTR)sub, content);
        } else {
            AppendMenuA(menu, flags, 1000 + leaves.size(), content);
            leaves.push_back(text);
        }
    }
    return menu;
}

void MeasureMenuItem(MEASUREITEMSTRUCT* item)
{
    SIZE size = {0, g_MenuLook.size};
    if (item->itemData < g_MenuTexts.size()) {
        HDC dc = GetDC(g_Main);
        HFONT font = CreateFontA(-g_MenuLook.size, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, g_MenuLook.font.c_str());
        HGDIOBJ old = SelectObject(dc, font);
        const std::string& text = g_MenuTexts[item->itemData];
        GetTextExtentPoint32A(dc, text.c_str(), (int)text.size(), &size);
        SelectObject(dc, old);
        DeleteObject(font);
        ReleaseDC(g_Main, dc);
    }
    item->itemWidth = size.cx + 40;
    item->itemHeight = g_MenuLook.size + 10;
}

void DrawMenuItem(const DRAWITEMSTRUCT* item)
{
    bool selected = (item->itemState & ODS_SELECTED) != 0;
    FillSolid(item->hDC, item->rcItem, selected ? RGB(0x3d, 0x5f, 0x8f) : RGB(0x53, 0x53, 0x53));
    if (item->itemData < g_MenuTexts.size())
        PaintText(item->hDC, item->rcItem.left + 20, item->rcItem.top + 5, g_MenuTexts[item->itemData],
                  g_MenuLook.font, g_MenuLook.size, RGB(0xc5, 0xc5, 0xc5));
}

void DrawListEntry(const DRAWITEMSTRUCT* item)
{
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    FillSolid(item->hDC, item->rcItem, selected ? RGB(0x33, 0x99, 0xff) : RGB(0xff, 0xff, 0xff));
    if (item->itemID == (UINT)-1) return;
    char text[256] = "";
    if (SendMessageA(item->hwndItem, CB_GETLBTEXTLEN, item->itemID, 0) >= (LRESULT)sizeof(text)) return;
    SendMessageA(item->hwndItem, CB_GETLBTEXT, item->itemID, (LPARAM)text);
    // A drop-down's own text size (its id is 600 + its window's index), else the lists' one.
    const size_t index = item->CtlID - 600;
    const int size = index < g_Windows.size() && g_Windows[index].textSize > 0 ? g_Windows[index].textSize
                                                                              : g_ListLook.size;
    const int top = item->rcItem.top + (item->rcItem.bottom - item->rcItem.top - size) / 2;
    PaintText(item->hDC, item->rcItem.left + 3, top, text, g_ListLook.font, size,
              selected ? RGB(0xff, 0xff, 0xff) : RGB(0, 0, 0));
}
void RunTextReactions(Reaction::Kind kind, const std::string& text, bool deferred);

void OpenPopupMenu(const std::string& items, POINT at)
{
    g_MenuTexts.clear();
    g_MenuIdleSeen = false;
    std::vector<std::string> leaves;
    HMENU menu = BuildMenu(Split(items, '|'), leaves);
    SetForegroundWindow(g_Main);
    Log("menu open %d %d", (int)at.x, (int)at.y);
    int id = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN, at.x, at.y, 0, g_Main, nullptr);
    std::string command;
    if (id >= 1000 && id - 1000 < (int)leaves.size()) {
        command = leaves[id - 1000];
        Log("menu %d %s", id - 1000, command.c_str());
    } else {
        Log("menu cancel");
    }
    DestroyMenu(menu);
    PostMessageA(g_Main, WM_NULL, 0, 0);
    if (!command.empty()) RunTextReactions(Reaction::Command, command, true);
}

// The screen rectangle of an item of an open menu of ours (kMeasureMenuItemMessage).
LRESULT MeasureOpenMenuItem(WPARAM wp, LPARAM lp)
{
    RECT r;
    const int position = (short)LOWORD(lp);
    if (!GetMenuItemRect(nullptr, (HMENU)wp, (UINT)position, &r)) return (LRESULT)LONG_MIN;
    switch (HIWORD(lp)) {
    case 0: return r.left;
    case 1: return r.top;
    case 2: return r.right;
    case 3: return r.bottom;
    }
    return (LRESULT)LONG_MIN;
}

// Effects held back by "after n": the reaction, and its effect to go on at.
struct LaterEffects {
    size_t reaction;
    size_t from;
};
std::vector<LaterEffects> g_Later;
const UINT_PTR kLaterTimerBase = 0x4C00;

// A panel or dialog of the editor that opens shows above the editor's main
// window, as the editor's own do. Shown without activation it keeps its
// place in the window order, and that is below the main window once the
// main window was brought to the front (or maximised) while it was hidden:
// in Wine's own desktop a press on it then went to the main window. There
// the screen keeps that place too, unless it is raised as BringToTop does.
void ShowAboveMain(const Window& w)
{
    if (w.child) {
        ShowWindow(w.wnd, SW_SHOWNOACTIVATE);
        return;
    }
    SetWindowPos(w.wnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    if (InWinesOwnDesktop()) BringToTop(w.wnd);
}

void RunEffectsFrom(const Reaction& r, size_t from)
{
    for (size_t i = from; i < r.effects.size(); ++i) {
        const std::string& effect = r.effects[i];
        char verb[16] = "";
        int n = 0;
        sscanf(effect.c_str(), "%15s %d", verb, &n);
        if (!strcmp(verb, "show") || !strcmp(verb, "hide")) {
            if (n >= 0 && n < (int)g_Pictures.size()) g_Pictures[n].visible = !strcmp(verb, "show");
            RepaintAll();
        } else if (!strcmp(verb, "scene")) {
            // Exactly the listed pictures are shown ("scene" alone: none).
            for (Picture& p : g_Pictures) p.visible = false;
            for (const std::string& id : Split(effect.substr(5), ',')) {
                int k = atoi(id.c_str());
                if (!Trim(id).empty() && k >= 0 && k < (int)g_Pictures.size()) g_Pictures[k].visible = true;
            }
            RepaintAll();
        } else if (!strcmp(verb, "showtext") || !strcmp(verb, "hidetext")) {
            if (n >= 0 && n < (int)g_Texts.size()) g_Texts[n].visible = !strcmp(verb, "showtext");
            RepaintAll();
        } else if (!strcmp(verb, "showwin") || !strcmp(verb, "hidewin")) {
            if (n >= 0 && n < (int)g_Windows.size() && g_Windows[n].wnd) {
                if (!strcmp(verb, "hidewin")) {
                    ShowWindow(g_Windows[n].wnd, SW_HIDE);
                } else {
                    ShowAboveMain(g_Windows[n]);
                }
            }
        } else if (!strcmp(verb, "menu")) {
            POINT at;
            GetCursorPos(&at);
            OpenPopupMenu(effect.substr(5), at);
        } else if (!strcmp(verb, "front")) {
            // Shown and made the foreground window, as a dialog that opens.
            if (n >= 0 && n < (int)g_Windows.size() && g_Windows[n].wnd) {
                // A window shown activated is mapped by the window manager,
                // which Wine awaits for a while when there is none: the
                // editor's own dialogs show first and are activated then.
                if (g_Windows[n].editorLook) {
                    ShowAboveMain(g_Windows[n]);
                } else {
                    ShowWindow(g_Windows[n].wnd, SW_SHOW);
                }
                SetForegroundWindow(g_Windows[n].wnd);
                // Drawn at once, before the effects after it (a dialog hidden
                // next waits for the window manager, holding this thread).
                RedrawWindow(g_Windows[n].wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            }
        } else if (!strcmp(verb, "focusedit")) {
            // Window n's first edit box takes the focus with its text all
            // selected, as a dialog opens with its first value ready to be
            // typed over.
            HWND edit = n >= 0 && n < (int)g_Windows.size() && g_Windows[n].wnd
                            ? FindWindowExA(g_Windows[n].wnd, nullptr, "Edit", nullptr)
                            : nullptr;
            if (edit) {
                SetFocus(edit);
                SendMessageA(edit, EM_SETSEL, 0, -1);
                RedrawWindow(edit, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            }
        } else if (!strcmp(verb, "droplist")) {
            // A drop-down list of window n opens, as after a press on it.
            if (n >= 0 && n < (int)g_Windows.size() && g_Windows[n].wnd)
                PostMessageA(g_Windows[n].wnd, CB_SHOWDROPDOWN, TRUE, 0);
        } else if (!strcmp(verb, "minimize")) {
            ShowWindow(g_Main, SW_MINIMIZE);
        } else if (!strcmp(verb, "restore")) {
            ShowWindow(g_Main, SW_RESTORE);
            SetForegroundWindow(g_Main);
        } else if (!strcmp(verb, "close")) {
            PostMessageA(g_Main, WM_CLOSE, 0, 0);
        } else if (!strcmp(verb, "showtabs") || !strcmp(verb, "hidetabs")) {
            g_Tabs.SetShown(!strcmp(verb, "showtabs"));
        } else if (!strcmp(verb, "busy")) {
            Sleep(n);  // a busy editor: its thread takes no messages meanwhile
        } else if (!strcmp(verb, "after")) {
            // The effects after it come n ms later, the editor answering
            // meanwhile (one slow to show what it has opened).
            g_Later.push_back({(size_t)(&r - g_Reactions.data()), i + 1});
            SetTimer(g_Main, kLaterTimerBase + g_Later.size() - 1, (UINT)n, nullptr);
            Log("effect %s", effect.c_str());
            return;
        } else {
            size_t blank = effect.find(' ');
            g_Layers.RunEffect(verb, blank == std::string::npos ? "" : effect.substr(blank + 1));
        }
        Log("effect %s", effect.c_str());
    }
}

void RunEffects(const Reaction& r)
{
    if (r.once && r.fired) return;
    r.fired = true;
    RunEffectsFrom(r, 0);
}

// A timer of "after n" has come: the held-back effects run.
bool RunLaterEffects(UINT_PTR timer)
{
    if (timer < kLaterTimerBase || timer >= kLaterTimerBase + g_Later.size()) return false;
    KillTimer(g_Main, timer);
    const LaterEffects later = g_Later[timer - kLaterTimerBase];
    RunEffectsFrom(g_Reactions[later.reaction], later.from);
    return true;
}

// A press on a menu-bar title opens its menu below it, after the press has
// been handled (as the reactions' menus).
bool PressMenuTitle(POINT screen)
{
    for (size_t i = 0; i < g_MenuTitles.size(); ++i) {
        if (!PtInRect(&g_MenuTitles[i].box, screen)) continue;
        PostMessageA(g_Main, WM_OPEN_MENU_TITLE, i, 0);
        return true;
    }
    return false;
}

void OpenMenuTitle(size_t index)
{
    if (index >= g_MenuTitles.size()) return;
    const MenuTitle& title = g_MenuTitles[index];
    Log("menubar %d %s", (int)index, title.text.c_str());
    if (title.items.empty()) return;
    OpenPopupMenu(title.items, POINT{title.box.left, title.box.bottom});
}

// The reactions to a menu command, a dialog button or the menu loop's first
// idle moment: run now, or after the message being handled (deferred).
void RunTextReactions(Reaction::Kind kind, const std::string& text, bool deferred)
{
    for (size_t i = 0; i < g_Reactions.size(); ++i) {
        const Reaction& r = g_Reactions[i];
        if (r.kind != kind || r.text != text) continue;
        if (deferred)
            PostMessageA(g_Main, WM_RUN_DEFERRED, i, 0);
        else
            RunEffects(r);
    }
}

void React(Reaction::Kind kind, POINT screen, int vk)
{
    for (size_t i = 0; i < g_Reactions.size(); ++i) {
        const Reaction& r = g_Reactions[i];
        if (r.kind != kind) continue;
        if (kind == Reaction::Key ? r.vk != vk : !PtInRect(&r.area, screen)) continue;
        // Run after the input message has been handled, so a menu does not
        // open inside the button's press.
        PostMessageA(g_Main, WM_RUN_DEFERRED, i, 0);
    }
}

// ---------------------------------------------------------------- input log

bool LogInput(HWND wnd, UINT msg, WPARAM wp, LPARAM lp)
{
    char cls[128];
    ClassOf(wnd, cls, sizeof(cls));
    POINT pt = {(short)LOWORD(lp), (short)HIWORD(lp)};
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_LBUTTONDBLCLK: {
        ClientToScreen(wnd, &pt);
        const char* name = msg == WM_LBUTTONDOWN ? "lbuttondown" : msg == WM_LBUTTONUP ? "lbuttonup"
                         : msg == WM_RBUTTONDOWN ? "rbuttondown" : msg == WM_RBUTTONUP ? "rbuttonup"
                         : "lbuttondblclk";
        Log("%s %d %d %s", name, (int)pt.x, (int)pt.y, cls);
        if (msg == WM_LBUTTONDOWN && wnd == g_Main && !PressMenuTitle(pt) && !g_Toolbox.OnLeftDown(pt) &&
            !g_Document.OnLayersPress(pt, wp) && !g_Layers.OnLeftDown(pt))
            g_History.OnLeftDown(pt);
        if (msg == WM_LBUTTONDOWN && wnd && wnd == g_Canvas.Handle()) g_Toolbox.OnCanvasPress(pt, g_Document.ColourAt(pt));
        if (msg == WM_LBUTTONDOWN && wnd == g_Main) g_Layers.BeginDrag(pt);
        if (msg == WM_LBUTTONUP && wnd == g_Main && g_Layers.EndDrag(pt)) React(Reaction::Drop, pt, 0);
        if (msg == WM_LBUTTONDBLCLK && wnd == g_Main) g_Layers.OnDoubleClick(pt);
        if (msg == WM_LBUTTONDOWN) React(Reaction::LeftClick, pt, 0);
        if (msg == WM_RBUTTONDOWN) React(Reaction::RightClick, pt, 0);
        if (msg == WM_LBUTTONDBLCLK) React(Reaction::DoubleClick, pt, 0);
        return true;
    }
    case WM_MOUSEWHEEL:
        Log("mousewheel %d %d %d %s", (int)(short)HIWORD(wp), (int)pt.x, (int)pt.y, cls);
        g_Layers.OnWheel(pt, (short)HIWORD(wp));
        React((short)HIWORD(wp) > 0 ? Reaction::WheelUp : Reaction::WheelDown, pt, 0);
        return true;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        Log("keydown %d %s", (int)wp, cls);
        // Under a modal window the editor's History takes no shortcut.
        if (IsWindowEnabled(g_Main)) {
            g_History.OnKey((int)wp, cls);
            if (wnd == g_Main && wp == 'Z' && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) < 0) UndoExplorerPlacing();
        }
        React(Reaction::Key, pt, (int)wp);
        return true;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        Log("keyup %d %s", (int)wp, cls);
        return true;
    case WM_CHAR:
        Log("char %d %s", (int)wp, cls);
        return true;
    case WM_INPUTLANGCHANGEREQUEST:
        Log("inputlangchangerequest %lu %s", (unsigned long)(ULONG_PTR)lp, cls);
        return true;
    case WM_INPUTLANGCHANGE:
        Log("inputlangchange %lu %s", (unsigned long)(ULONG_PTR)lp, cls);
        return true;
    case WM_IME_NOTIFY:
        Log("imenotify %d %s", (int)wp, cls);
        return true;
    }
    return false;
}

void LogFieldText(HWND edit, int id);

// Maximised, the main window fills its monitor's work area, as the editor's
// own frame does: a window without a caption would cover the whole monitor,
// the task bar of a desktop included, and the controls the scene lays out at
// the work area's bottom would lie under the task bar's place. A window with
// a caption keeps its sizing border outside the work area, as a maximised
// window does: its client area fills the work area below the caption.
void KeepMaximisedInWorkArea(HWND wnd, MINMAXINFO& info)
{
    MONITORINFO monitor = {sizeof monitor};
    if (!GetMonitorInfoA(MonitorFromWindow(wnd, MONITOR_DEFAULTTONEAREST), &monitor)) return;
    RECT frame = {0, 0, 0, 0};
    const DWORD style = (DWORD)GetWindowLongA(wnd, GWL_STYLE);
    if ((style & WS_CAPTION) == WS_CAPTION) AdjustWindowRectEx(&frame, style, FALSE, 0);
    const int border = -frame.left;
    const RECT& work = monitor.rcWork;
    info.ptMaxPosition = {work.left - monitor.rcMonitor.left - border, work.top - monitor.rcMonitor.top - border};
    info.ptMaxSize = {work.right - work.left + 2 * border, work.bottom - work.top + 2 * border};
}

// A modal window of the editor's disables the main window while it is
// shown, however it is shown or hidden (a reaction, the test's own
// SetWindowPos, WM_CLOSE): the main window takes no input meanwhile.
void FollowModalWindow(HWND wnd, const WINDOWPOS& pos)
{
    if (!(pos.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW))) return;
    for (const Window& w : g_Windows)
        if (w.wnd == wnd && w.modal) EnableWindow(g_Main, (pos.flags & SWP_HIDEWINDOW) != 0);
}

LRESULT CALLBACK StandinWndProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp)
{
    LogInput(wnd, msg, wp, lp);
    g_Canvas.OnInput(wnd, msg, wp, lp);
    g_Tabs.OnInput(wnd, g_Canvas.Handle(), msg, wp, lp);
    switch (msg) {
    case WM_ERASEBKGND:
        return 1;
    case WM_WINDOWPOSCHANGED:
        FollowModalWindow(wnd, *(const WINDOWPOS*)lp);
        break;
    case WM_GETMINMAXINFO:
        if (wnd == g_Main) {
            KeepMaximisedInWorkArea(wnd, *(MINMAXINFO*)lp);
            return 0;
        }
        break;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(wnd, &ps);
        COLORREF colour = g_MainColour;
        for (const Window& w : g_Windows)
            if (w.wnd == wnd) colour = w.colour;
        PaintScene(wnd, dc, colour);
        g_Document.Paint(wnd, dc);
        g_Canvas.Paint(wnd, dc);
        EndPaint(wnd, &ps);
        return 0;
    }
    case WM_COMMAND:
        if (lp && ClassIs((HWND)lp, "ComboBox")) {
            if (HIWORD(wp) == CBN_SELENDOK) LogListChoice((HWND)lp);  // an entry was chosen
            return 0;
        }
        if (lp && ClassIs((HWND)lp, "Edit")) {
            if (HIWORD(wp) == EN_CHANGE) LogFieldText((HWND)lp, (int)LOWORD(wp));
            return 0;
        }
        Log("command %d", (int)LOWORD(wp));
        return 0;
    case WM_MEASUREITEM:
        if (((MEASUREITEMSTRUCT*)lp)->CtlType == ODT_MENU) {
            MeasureMenuItem((MEASUREITEMSTRUCT*)lp);
            return TRUE;
        }
        if (((MEASUREITEMSTRUCT*)lp)->CtlType == ODT_COMBOBOX) {
            ((MEASUREITEMSTRUCT*)lp)->itemHeight = g_ListLook.rowHeight;
            return TRUE;
        }
        break;
    case WM_DRAWITEM:
        if (((DRAWITEMSTRUCT*)lp)->CtlType == ODT_MENU) {
            DrawMenuItem((DRAWITEMSTRUCT*)lp);
            return TRUE;
        }
        if (((DRAWITEMSTRUCT*)lp)->CtlType == ODT_COMBOBOX) {
            DrawListEntry((DRAWITEMSTRUCT*)lp);
            return TRUE;
        }
        break;
    case WM_RUN_DEFERRED:
        if (wp < g_Reactions.size()) RunEffects(g_Reactions[wp]);
        return 0;
    case WM_TIMER:
        if (RunLaterEffects(wp)) return 0;
        break;
    case WM_OPEN_MENU_TITLE:
        OpenMenuTitle(wp);
        return 0;
    case WM_ENTERIDLE:
        // A menu has opened and waits for the learner: the menuidle reactions
        // run once, inside the menu's loop (a busy editor there answers no one).
        if (wp == MSGF_MENU && !g_MenuIdleSeen) {
            g_MenuIdleSeen = true;
            Log("menu idle");
            RunTextReactions(Reaction::MenuIdle, "", false);
        }
        return 0;
    case kMeasureMenuItemMessage:
        return MeasureOpenMenuItem(wp, lp);
    case WM_VSCROLL:
        g_Layers.OnScroll((HWND)lp, LOWORD(wp));
        return 0;
    case WM_SIZE:
        if (wnd == g_Main && wp == SIZE_MINIMIZED && !g_Minimized) {
            g_Minimized = true;
            Log("minimized");
        } else if (wnd == g_Main && wp != SIZE_MINIMIZED && g_Minimized) {
            g_Minimized = false;
            Log("restored");
        }
        break;
    case WM_CLOSE:
        if (wnd == g_Main && ReadInt("main", "refuseclose", 0)) {
            Log("close refused");  // as the editor does while the learner keeps unsaved work
        } else if (wnd == g_Main) {
            Log("close");
            DestroyWindow(wnd);
        } else {
            ShowWindow(wnd, SW_HIDE);
        }
        return 0;
    case WM_DESTROY:
        if (wnd == g_Main) PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(wnd, msg, wp, lp);
}

// The drop-down lists' own windows (the box and its open list, "ComboLBox")
// are the system's: their presses are logged from the message loop.
void LogDropDownInput(const MSG& msg)
{
    if (msg.message < WM_MOUSEFIRST || msg.message > WM_MOUSELAST || msg.message == WM_MOUSEMOVE) return;
    if (ClassIs(msg.hwnd, "ComboBox") || ClassIs(msg.hwnd, "ComboLBox"))
        LogInput(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

// Controls of the dialogs report their input through a subclass.
WNDPROC g_ButtonProc = nullptr;
WNDPROC g_EditProc = nullptr;

LRESULT CALLBACK ControlProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp)
{
    LogInput(wnd, msg, wp, lp);
    char cls[32];
    ClassOf(wnd, cls, sizeof(cls));
    WNDPROC base = !lstrcmpiA(cls, "Button") ? g_ButtonProc : g_EditProc;
    return CallWindowProcA(base, wnd, msg, wp, lp);
}

// The editor's panel boxes are Unicode windows: a text typed as Unicode
// characters (an IME's, a program's) arrives whole, whatever the keyboard
// layout. Their input is reported as the other controls' is.
WNDPROC g_UnicodeEditProc = nullptr;

LRESULT CALLBACK UnicodeControlProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp)
{
    LogInput(wnd, msg, wp, lp);
    return CallWindowProcW(g_UnicodeEditProc, wnd, msg, wp, lp);
}

HWND CreateUnicodeEdit(HWND parent, const std::string& text, const RECT& box, int id)
{
    std::wstring wide(text.size() + 1, L'\0');
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text.c_str(), (int)text.size(), &wide[0], (int)wide.size()));
    HWND e = CreateWindowExW(0, L"Edit", wide.c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, box.left,
                             box.top, box.right, box.bottom, parent, (HMENU)(INT_PTR)id, nullptr, nullptr);
    if (e) g_UnicodeEditProc = (WNDPROC)SetWindowLongPtrW(e, GWLP_WNDPROC, (LONG_PTR)UnicodeControlProc);
    return e;
}

const Window* WindowOf(HWND wnd)
{
    for (const Window& w : g_Windows)
        if (w.wnd && w.wnd == wnd) return &w;
    return nullptr;
}

// A button of a dialog in the editor's look: its caption light on the panel
// grey in the menu font (blue while pressed), as the editor draws its own.
void DrawEditorButton(const DRAWITEMSTRUCT* item)
{
    const bool pressed = (item->itemState & ODS_SELECTED) != 0;
    FillSolid(item->hDC, item->rcItem, pressed ? RGB(0x3d, 0x5f, 0x8f) : RGB(0x53, 0x53, 0x53));
    HBRUSH edge = CreateSolidBrush(RGB(0x28, 0x28, 0x28));
    FrameRect(item->hDC, &item->rcItem, edge);
    DeleteObject(edge);
    char text[256] = "";
    GetWindowTextA(item->hwndItem, text, sizeof text);
    const std::string font = g_MenuLook.Drawn() ? g_MenuLook.font : "WenQuanYi Micro Hei";
    const int size = g_MenuLook.size;
    SIZE extent = {0, size};
    HFONT f = CreateFontA(-size, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                          NONANTIALIASED_QUALITY, DEFAULT_PITCH, font.c_str());
    HGDIOBJ old = SelectObject(item->hDC, f);
    GetTextExtentPoint32A(item->hDC, text, (int)strlen(text), &extent);
    SelectObject(item->hDC, old);
    DeleteObject(f);
    const RECT& r = item->rcItem;
    PaintText(item->hDC, (r.left + r.right - extent.cx) / 2, (r.top + r.bottom - size) / 2, text, font, size,
              RGB(0xc5, 0xc5, 0xc5));
}

// The colours of a dialog's edit in panel text: c5c5c5 on the dark box grey.
INT_PTR LightEditColours(HDC dc)
{
    static HBRUSH s_Box = CreateSolidBrush(RGB(0x28, 0x28, 0x28));
    SetTextColor(dc, RGB(0xc5, 0xc5, 0xc5));
    SetBkColor(dc, RGB(0x28, 0x28, 0x28));
    return (INT_PTR)s_Box;
}

// The font of such edits: the names' font, unsmoothed, so the recognition
// dictionary made from it reads them.
HFONT LightEditFont()
{
    static HFONT s_Font = CreateFontA(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                      CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH,
                                      "WenQuanYi Micro Hei");
    return s_Font;
}

INT_PTR CALLBACK DialogProc(HWND dlg, UINT msg, WPARAM wp, LPARAM lp)
{
    LogInput(dlg, msg, wp, lp);
    switch (msg) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_CTLCOLORDLG: {
        const Window* w = WindowOf(dlg);
        if (!w || !w->editorLook) return FALSE;
        static HBRUSH s_Panel = CreateSolidBrush(RGB(0x53, 0x53, 0x53));
        return (INT_PTR)s_Panel;
    }
    case WM_CTLCOLOREDIT:
        if (const Window* w = WindowOf(dlg)) {
            if (w->lightEdits) return LightEditColours((HDC)wp);
        }
        return FALSE;
    case WM_PAINT: {
        const Window* w = WindowOf(dlg);
        if (!w || !w->paintsScene) return FALSE;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(dlg, &ps);
        PaintScene(dlg, dc, w->colour);
        EndPaint(dlg, &ps);
        return TRUE;
    }
    case WM_DRAWITEM:
        if (((DRAWITEMSTRUCT*)lp)->CtlType == ODT_BUTTON) {
            DrawEditorButton((DRAWITEMSTRUCT*)lp);
            return TRUE;
        }
        return FALSE;
    case WM_COMMAND:
        if (HIWORD(wp) == BN_CLICKED) {
            char text[256] = "";
            GetWindowTextA((HWND)lp, text, sizeof(text));
            char title[256] = "";
            GetWindowTextA(dlg, title, sizeof(title));
            Log("button %s %s", text, title);
            // What the answer brings (the next dialog) is up before this one goes.
            // A trigger may name the dialog too ("button 确定 渐变编辑器").
            RunTextReactions(Reaction::Button, text, false);
            RunTextReactions(Reaction::Button, std::string(text) + " " + title, false);
            for (const Window& w : g_Windows)
                for (const std::string& closer : w.closeOn)
                    if (w.wnd == dlg && closer == text) ShowWindow(dlg, SW_HIDE);
        } else if (HIWORD(wp) == EN_CHANGE) {
            char text[512] = "";
            GetWindowTextA((HWND)lp, text, sizeof(text));
            Log("edit %d %s", (int)LOWORD(wp), text);
        }
        return TRUE;
    case WM_CLOSE:
        ShowWindow(dlg, SW_HIDE);
        return TRUE;
    }
    return FALSE;
}

HWND CreateStandinDialog(Window& w, int index)
{
    // An empty in-memory template: style, no menu, the dialog class, no title.
    struct {
        DLGTEMPLATE t;
        WORD menu, cls, title;
    } tpl = {};
    char section[32];
    sprintf(section, "window%d", index);
    // The editor's own look has no caption: a window with one is mapped by
    // the window manager, which Wine awaits for a while when there is none.
    w.editorLook = ReadValue(section, "look") == "editor";
    tpl.t.style = WS_POPUP | (w.editorLook ? WS_BORDER : WS_CAPTION | WS_SYSMENU);
    w.paintsScene = ReadInt(section, "scene", 0) != 0;
    if (w.paintsScene) tpl.t.style |= WS_CLIPCHILDREN;
    tpl.t.cx = 100;
    tpl.t.cy = 60;
    HWND dlg = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), &tpl.t, g_Main, DialogProc, 0);
    if (!dlg) return nullptr;
    SetWindowTextA(dlg, w.title.c_str());
    SetWindowPos(dlg, nullptr, w.rect.left, w.rect.top, w.rect.right - w.rect.left,
                 w.rect.bottom - w.rect.top, SWP_NOZORDER | SWP_NOACTIVATE);

    int y = 10;
    std::string buttons = ReadValue(section, "buttons");
    if (!buttons.empty()) {
        int x = 10;
        std::vector<std::string> texts = Split(buttons, '|');
        const DWORD kind = w.editorLook ? BS_OWNERDRAW : BS_PUSHBUTTON;
        for (size_t i = 0; i < texts.size(); ++i) {
            HWND b = CreateWindowExA(0, "Button", Trim(texts[i]).c_str(), WS_CHILD | WS_VISIBLE | kind,
                                     x, y, 80, 26, dlg, (HMENU)(INT_PTR)(100 + i), nullptr, nullptr);
            g_ButtonProc = (WNDPROC)SetWindowLongPtrA(b, GWLP_WNDPROC, (LONG_PTR)ControlProc);
            x += 90;
        }
        if (w.editorLook) SendMessageA(dlg, DM_SETDEFID, 100, 0);  // Return presses the first button
        y += 36;
    }
    for (const std::string& closer : Split(ReadValue(section, "closeon"), '|'))
        if (!Trim(closer).empty()) w.closeOn.push_back(Trim(closer));
    w.lightEdits = ReadValue(section, "edittext") == "light";
    int edits = ReadInt(section, "edits", 0);
    for (int i = 0; i < edits; ++i) {
        char key[16];
        sprintf(key, "edit%d", i);
        RECT box = {10, y, 200, 24};  // x, y, width, height in the dialog's client area
        sprintf(key, "editat%d", i);
        sscanf(ReadValue(section, key).c_str(), "%ld,%ld,%ld,%ld", &box.left, &box.top, &box.right, &box.bottom);
        sprintf(key, "edit%d", i);
        // Edits in panel text have a plain dark border: the light lines of a
        // sunken edge would read as text.
        HWND e = CreateWindowExA(w.lightEdits ? 0 : WS_EX_CLIENTEDGE, "Edit", ReadValue(section, key).c_str(),
                                 WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | (w.lightEdits ? WS_BORDER : 0), box.left,
                                 box.top, box.right, box.bottom,
                                 dlg, (HMENU)(INT_PTR)(200 + i), nullptr, nullptr);
        g_EditProc = (WNDPROC)SetWindowLongPtrA(e, GWLP_WNDPROC, (LONG_PTR)ControlProc);
        if (w.lightEdits) SendMessageA(e, WM_SETFONT, (WPARAM)LightEditFont(), FALSE);
        y += 30;
    }
    if (ReadInt(section, "listview", 0)) {
        CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 10, y, 200, 80, dlg,
                        (HMENU)300, nullptr, nullptr);
        y += 86;
    }
    int scrollbars = ReadInt(section, "scrollbars", 0);
    HWND host = dlg;
    for (int i = 0; i < scrollbars; ++i) {
        // The second and later bars sit inside a plain child, as in Explorer's views.
        if (i == 1) {
            host = CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 220, 10, 40, 200, dlg,
                                   (HMENU)400, nullptr, nullptr);
        }
        HWND bar = CreateWindowExA(0, "ScrollBar", "", WS_CHILD | WS_VISIBLE | SBS_VERT,
                                   host == dlg ? 270 : 10, 10, 16, 150, host,
                                   (HMENU)(INT_PTR)(500 + i), nullptr, nullptr);
        SetScrollRange(bar, SB_CTL, 0, ReadInt(section, "scrollmax", 100), FALSE);
    }
    return dlg;
}

// A drop-down list of the main window: its entries are the title's texts
// ("a|b|c"), its height the height of the list when it is open. None is
// chosen at first, so no entry is drawn highlighted.
HWND CreateDropDownList(const Window& w, int index)
{
    if (!g_ListFont) {
        g_ListLook.font = ReadValue("main", "listfont", "WenQuanYi Micro Hei");
        g_ListLook.size = ReadInt("main", "listfontsize", 16);
        g_ListLook.rowHeight = ReadInt("main", "listrowheight", 22);
        g_ListFont = CreateFontA(-g_ListLook.size, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, g_ListLook.font.c_str());
    }
    RECT r = w.rect;
    MapWindowPoints(nullptr, g_Main, (POINT*)&r, 2);
    HWND list = CreateWindowExA(0, "ComboBox", "",
                                WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS | CBS_OWNERDRAWFIXED, r.left,
                                r.top, r.right - r.left, r.bottom - r.top, g_Main, (HMENU)(INT_PTR)(600 + index),
                                nullptr, nullptr);
    if (!list) return nullptr;
    SendMessageA(list, WM_SETFONT, (WPARAM)g_ListFont, FALSE);
    for (const std::string& entry : Split(w.title, '|'))
        SendMessageA(list, CB_ADDSTRING, 0, (LPARAM)Trim(entry).c_str());
    SendMessageA(list, CB_SETCURSEL, (WPARAM)-1, 0);
    return list;
}

// An edit field of the main window (an options-bar or panel value box): its
// initial text is the title; its text changes are logged by the main window.
HWND CreateMainWindowEdit(const Window& w, int index)
{
    RECT r = w.rect;
    MapWindowPoints(nullptr, g_Main, (POINT*)&r, 2);
    HWND edit = CreateWindowExA(0, "Edit", w.title.c_str(), WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, r.left, r.top,
                                r.right - r.left, r.bottom - r.top, g_Main, (HMENU)(INT_PTR)(700 + index), nullptr,
                                nullptr);
    if (edit) g_EditProc = (WNDPROC)SetWindowLongPtrA(edit, GWLP_WNDPROC, (LONG_PTR)ControlProc);
    return edit;
}

const int kPanelEditIds = 1000;  // a panel window's own edit fields

// A text change of such a field: "field <window index> <text>"; of a panel
// window's field: "panelfield <window index> <field> <text>".
void LogFieldText(HWND edit, int id)
{
    char text[512] = "";
    GetWindowTextA(edit, text, sizeof(text));
    if (id >= kPanelEditIds) {
        Log("panelfield %d %d %s", (id - kPanelEditIds) / 10, (id - kPanelEditIds) % 10, text);
        return;
    }
    Log("field %d %s", id - 700, text);
}

// The edit fields of a panel window (any class but the dialogs, lists and
// fields above) from its [window<n>] section: edits=k, edit<i>= the text,
// editat<i>=x,y,w,h in the panel's client area; ids kPanelEditIds + 10 n + i.
void AddPanelEdits(HWND panel, int index)
{
    char section[32];
    sprintf(section, "window%d", index);
    const int edits = ReadInt(section, "edits", 0);
    for (int i = 0; i < edits && i < 10; ++i) {
        char key[16];
        RECT box = {10, 10 + 30 * i, 60, 22};  // x, y, width, height
        sprintf(key, "editat%d", i);
        sscanf(ReadValue(section, key).c_str(), "%ld,%ld,%ld,%ld", &box.left, &box.top, &box.right, &box.bottom);
        sprintf(key, "edit%d", i);
        CreateUnicodeEdit(panel, ReadValue(section, key), box, kPanelEditIds + 10 * index + i);
    }
}

void CreateWindows(HINSTANCE instance)
{
    for (size_t i = 0; i < g_Windows.size(); ++i) {
        Window& w = g_Windows[i];
        if (w.cls.empty()) continue;
        if (w.cls == "#32770" && IsFileDialog((int)i)) {
            w.wnd = CreateFileDialog(w.title, w.rect, (int)i);
            // Opened as the editor's own dialogs are (look=editor): shown
            // first, activated then, with no wait on a window manager.
            char section[32];
            sprintf(section, "window%d", (int)i);
            w.editorLook = ReadValue(section, "look") == "editor";
        } else if (w.cls == "CabinetWClass") {
            w.wnd = CreateExplorerWindow(w.title, w.rect, (int)i);
        } else if (w.cls == "#32770") {
            w.wnd = CreateStandinDialog(w, (int)i);
        } else if (w.cls == "ComboBox") {
            w.wnd = CreateDropDownList(w, (int)i);
        } else if (w.cls == "Edit") {
            w.wnd = CreateMainWindowEdit(w, (int)i);
        } else {
            WNDCLASSEXA wc = {sizeof(wc)};
            if (!GetClassInfoExA(instance, w.cls.c_str(), &wc)) {
                wc.cbSize = sizeof(wc);
                wc.style = CS_DBLCLKS;
                wc.lpfnWndProc = StandinWndProc;
                wc.hInstance = instance;
                wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
                wc.lpszClassName = w.cls.c_str();
                RegisterClassExA(&wc);
            }
            RECT r = w.rect;
            DWORD style = w.child ? WS_CHILD : WS_POPUP;
            if (w.child) MapWindowPoints(nullptr, g_Main, (POINT*)&r, 2);
            w.wnd = CreateWindowExA(w.child ? 0 : WS_EX_TOOLWINDOW, w.cls.c_str(), w.title.c_str(),
                                    style | WS_CLIPSIBLINGS, r.left, r.top, r.right - r.left,
                                    r.bottom - r.top, g_Main, nullptr, instance, nullptr);
            if (w.wnd) AddPanelEdits(w.wnd, (int)i);
        }
        if (!w.wnd) { Log("error window %d %s", (int)i, w.cls.c_str()); continue; }
        if (w.visible) ShowWindow(w.wnd, SW_SHOWNOACTIVATE);
    }
}

// The scenario and the log: the two arguments, or, without arguments (the
// stand-in installed as "Photoshop.exe" and started the way the editor is),
// "<program>.ini" and "<program>.log" beside the program.
bool ChooseFiles()
{
    char full[MAX_PATH];
    if (__argc >= 3) {
        GetFullPathNameA(__argv[1], MAX_PATH, full, nullptr);
        g_Scenario = full;
        GetFullPathNameA(__argv[2], MAX_PATH, full, nullptr);
        g_LogPath = full;
        return true;
    }
    if (__argc != 1 || !GetModuleFileNameA(nullptr, full, MAX_PATH)) return false;
    std::string base = full;
    size_t dot = base.find_last_of('.');
    if (dot != std::string::npos && dot > base.find_last_of('\\')) base.erase(dot);
    g_Scenario = base + ".ini";
    g_LogPath = base + ".log";
    return GetFileAttributesA(g_Scenario.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

namespace standin {

void RunButtonReactions(const std::string& text)
{
    Log("button %s", text.c_str());
    RunTextReactions(Reaction::Button, text, false);
}

void RunOpenedReactions() { RunTextReactions(Reaction::Opened, "", false); }

}  // namespace standin

// The display's dots per inch as this process sees them ("dpi 96"): tests of
// scaled displays read what the window system applied.
void LogDisplayDpi()
{
    HDC screen = GetDC(nullptr);
    Log("dpi %d", GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    if (!ChooseFiles()) {
        MessageBoxA(nullptr, "editor_standin.exe <scenario.ini> <log.txt>", "editor_standin", MB_OK);
        return 2;
    }

    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&icc);
    LoadScenario();

    WNDCLASSEXA wc = {sizeof(wc)};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = StandinWndProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "Photoshop";
    RegisterClassExA(&wc);

    int left = ReadInt("main", "left", 0), top = ReadInt("main", "top", 0);
    int width = ReadInt("main", "width", GetSystemMetrics(SM_CXSCREEN));
    int height = ReadInt("main", "height", GetSystemMetrics(SM_CYSCREEN));
    std::string title = ReadValue("main", "title", "Adobe Photoshop CS6 Extended");
    // caption=1: a normal window with a caption, shown maximised (the scene's
    // places stay the screen's; the caption covers the band at its top).
    // Otherwise the caption-less form at the scene's place.
    const bool caption = ReadInt("main", "caption", 0) != 0;
    const DWORD style = caption ? WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN
                                : WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX;
    g_Main = CreateWindowExA(0, "Photoshop", title.c_str(), style, left, top, width, height, nullptr, nullptr, instance,
                             nullptr);
    if (!g_Main) return 1;
    ShowWindow(g_Main, caption ? SW_SHOWMAXIMIZED : SW_SHOW);
    g_Layers.CreateScrollBar(g_Main);
    CreateWindows(instance);
    if (g_Canvas.WindowIndex() >= 0 && g_Canvas.WindowIndex() < (int)g_Windows.size())
        g_Canvas.Attach(g_Windows[g_Canvas.WindowIndex()].wnd, g_Main, instance);
    KeepOwnedWindowsAbove();
    SetForegroundWindow(g_Main);
    SetFocus(g_Main);
    RepaintAll();
    LogDisplayDpi();
    Log("ready %d", (int)GetCurrentProcessId());

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        // Dialogs get their keyboard handling; their controls log what they receive.
        HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
        char cls[16];
        ClassOf(root, cls, sizeof(cls));
        if (!strcmp(cls, "#32770") && IsDialogMessageA(root, &msg)) continue;
        LogDropDownInput(msg);
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    for (Picture& p : g_Pictures)
        if (p.bitmap) DeleteObject(p.bitmap);
    if (g_ListFont) DeleteObject(g_ListFont);
    return 0;
}
