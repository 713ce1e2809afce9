// The file dialogs and the Explorer window of the stand-in editor
// (scenario_format.md, "File dialogs and Explorer").
#include "standin_file_dialogs.h"

#include <commctrl.h>
#include <objbase.h>
#include <shlobj.h>
#include <shlwapi.h>
#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <map>
#include <vector>

#include "standin_common.h"
#include "standin_panels.h"

namespace standin {

namespace {

const char kFont[] = "WenQuanYi Micro Hei";
const int kFontSize = 16;
const COLORREF kDialogColour = RGB(0xf0, 0xf0, 0xf0);
const COLORREF kDark = RGB(0x53, 0x53, 0x53);
const COLORREF kLight = RGB(0xc5, 0xc5, 0xc5);

// Control ids and places in the dialog's client area (one pixel of border
// lies around it).
enum { kListId = 300, kNameId = 310, kActionId = 320, kCancelId = 321, kDesktopId = 322, kFormatId = 323 };
const RECT kFolderBox = {113, 39, 363, 61};
const RECT kDesktopButton = {19, 126, 116, 188};
const RECT kList = {106, 66, 556, 316};
const RECT kNameBox = {206, 326, 506, 348};
const POINT kFormatLabel = {120, 395};
const RECT kFormatBox = {204, 393, 486, 415};
const int kFormatRow = 20;

struct Entry {
    std::string name;  // as listed (a link without ".lnk")
    std::string path;  // the entry itself
    bool folder = false;
};

struct FileDialog {
    bool save = true;
    bool place = false;  // the Place dialog: an Open dialog whose button places
    std::string folder;
    std::vector<Entry> entries;
    std::vector<std::string> formats;
    int format = 0;
    bool formatsOpen = false;
    HWND list = nullptr, name = nullptr;
};

struct Explorer {
    std::string folder, select;
    Bitmap sign;
    std::vector<Entry> entries;
    HWND list = nullptr;
    std::string dragged;  // the entry being dragged
    DWORD shownAt = 0;    // the tick it last showed at
};

std::map<HWND, FileDialog> g_Dialogs;
std::map<HWND, Explorer> g_Explorers;
// The picture the last drop from Explorer placed into the editor, until a
// Ctrl+Alt+Z takes it away again.
std::string g_PlacedFromExplorer;
WNDPROC g_NameBoxProc = nullptr;

std::string Section(int index)
{
    char section[32];
    sprintf(section, "window%d", index);
    return section;
}

std::string DesktopFolder()
{
    char path[MAX_PATH] = "";
    SHGetFolderPathA(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, 0, path);
    return path;
}

std::string LinkTarget(const std::string& link)
{
    std::string target;
    IShellLinkA* shell = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, (void**)&shell)))
        return target;
    IPersistFile* file = nullptr;
    if (SUCCEEDED(shell->QueryInterface(IID_IPersistFile, (void**)&file))) {
        wchar_t wide[MAX_PATH];
        MultiByteToWideChar(CP_ACP, 0, link.c_str(), -1, wide, MAX_PATH);
        char path[MAX_PATH] = "";
        if (SUCCEEDED(file->Load(wide, STGM_READ)) && SUCCEEDED(shell->GetPath(path, MAX_PATH, nullptr, 0)))
            target = path;
        file->Release();
    }
    shell->Release();
    return target;
}

// The folder's entries: folders first, each group by name.
std::vector<Entry> ListFolder(const std::string& folder)
{
    std::vector<Entry> entries;
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return entries;
    do {
        std::string name = found.cFileName;
        if (name == "." || name == "..") continue;
        Entry e;
        e.path = folder + "\\" + name;
        e.folder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (!e.folder && name.size() > 4 && !lstrcmpiA(name.c_str() + name.size() - 4, ".lnk")) {
            e.path = LinkTarget(e.path);
            e.folder = !e.path.empty();
            name.resize(name.size() - 4);
        }
        e.name = name;
        entries.push_back(e);
    } while (FindNextFileA(find, &found));
    FindClose(find);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.folder != b.folder ? a.folder : lstrcmpA(a.name.c_str(), b.name.c_str()) < 0;
    });
    return entries;
}

void FillList(HWND list, const std::vector<Entry>& entries)
{
    SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
    for (size_t i = 0; i < entries.size(); ++i) {
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = (int)i;
        item.pszText = (LPSTR)entries[i].name.c_str();
        SendMessageA(list, LVM_INSERTITEMA, 0, (LPARAM)&item);
    }
}

HWND MakeList(HWND parent, const RECT& r, int id)
{
    HWND list = CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "",
                                WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL |
                                    LVS_SHOWSELALWAYS,
                                r.left, r.top, r.right - r.left, r.bottom - r.top, parent, (HMENU)(INT_PTR)id,
                                nullptr, nullptr);
    LVCOLUMNA column = {};
    column.mask = LVCF_WIDTH;
    column.cx = r.right - r.left - 30;
    SendMessageA(list, LVM_INSERTCOLUMNA, 0, (LPARAM)&column);
    // Rows as tall as the editor's dialogs draw them: a blank 26 px icon each.
    HIMAGELIST icons = ImageList_Create(26, 26, ILC_COLOR24, 1, 1);
    SendMessageA(list, LVM_SETIMAGELIST, LVSIL_SMALL, (LPARAM)icons);
    return list;
}

// A file the editor opens: its size logged ("<who> open <path> <bytes>"),
// or that it is missing ("<who> missing <path>"). false when missing.
bool OpenFile(const std::string& path, const char* who)
{
    HANDLE f = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) {
        Log("%s missing %s", who, path.c_str());
        return false;
    }
    const DWORD size = GetFileSize(f, nullptr);
    CloseHandle(f);
    Log("%s open %s %u", who, path.c_str(), (unsigned)size);
    return true;
}

// ---- The dialogs --------------------------------------------------------------------------

std::string LastPart(const std::string& folder)
{
    size_t slash = folder.find_last_of('\\');
    return slash == std::string::npos ? folder : folder.substr(slash + 1);
}

void ShowFolder(HWND dlg, FileDialog& d, const std::string& folder)
{
    d.folder = folder;
    d.entries = ListFolder(folder);
    FillList(d.list, d.entries);
    Log("%s folder %s", d.save ? "savedialog" : "opendialog", folder.c_str());
    InvalidateRect(dlg, nullptr, TRUE);
}

std::string Extension(const std::string& format)
{
    std::string ext = format == "JPEG" ? "jpg" : format;
    for (char& c : ext) c = (char)tolower((unsigned char)c);
    return ext;
}

// The file name box's text: a folder's path moves the dialog there;
// anything else is the file to save or open.
void Act(HWND dlg, FileDialog& d)
{
    char text[1024] = "";
    GetWindowTextA(d.name, text, sizeof text);
    std::string name = Trim(text);
    DWORD attributes = GetFileAttributesA(name.c_str());
    if (!name.empty() && name.find('\\') != std::string::npos && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        SetWindowTextA(d.name, "");
        ShowFolder(dlg, d, name);
        return;
    }
    if (name.empty()) {
        Log("%s no file name", d.save ? "savedialog" : "opendialog");
        return;
    }
    std::string path = d.folder + "\\" + name;
    if (d.save) {
        if (name.find('.') == std::string::npos && !d.formats.empty()) path += "." + Extension(d.formats[d.format]);
        HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        const std::string body = "stand-in picture " + (d.formats.empty() ? std::string() : d.formats[d.format]);
        DWORD written = 0;
        const bool ok = f != INVALID_HANDLE_VALUE && WriteFile(f, body.data(), (DWORD)body.size(), &written, nullptr);
        if (f != INVALID_HANDLE_VALUE) CloseHandle(f);
        Log("savedialog save %s %s", path.c_str(), ok ? "ok" : "failed");
        // What the answer brings is up before the dialog goes, as with the
        // editor's other dialogs.
        RunButtonReactions("保存");
        ShowWindow(dlg, SW_HIDE);
        return;
    }
    if (!OpenFile(path, d.place ? "placedialog" : "opendialog")) return;
    RunButtonReactions(d.place ? "置入" : "打开");
    RunOpenedReactions();
    ShowWindow(dlg, SW_HIDE);
}

// The format list opens upwards, above its box.
int FormatListTop(const FileDialog& d) { return kFormatBox.top - (int)d.formats.size() * kFormatRow; }

void PaintDialog(HWND dlg, const FileDialog& d)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dlg, &ps);
    RECT client;
    GetClientRect(dlg, &client);
    FillSolid(dc, client, kDialogColour);
    FillSolid(dc, kFolderBox, RGB(0xff, 0xff, 0xff));
    PaintText(dc, kFolderBox.left + 3, kFolderBox.top + 3, LastPart(d.folder), kFont, kFontSize, RGB(0, 0, 0));
    PaintText(dc, kNameBox.left - 70, kNameBox.top + 3, "文件名", kFont, kFontSize, RGB(0, 0, 0));
    if (d.save) {
        PaintText(dc, kFormatLabel.x, kFormatLabel.y, "格式", kFont, kFontSize, RGB(0, 0, 0));
        FillSolid(dc, kFormatBox, kDark);
        if (!d.formats.empty())
            PaintText(dc, kFormatBox.left + 110, kFormatBox.top + 3, d.formats[d.format], kFont, kFontSize, kLight);
        for (size_t i = 0; d.formatsOpen && i < d.formats.size(); ++i) {
            const int top = FormatListTop(d) + (int)i * kFormatRow;
            RECT row = {kFormatBox.left, top, kFormatBox.left + 343, top + kFormatRow};
            FillSolid(dc, row, RGB(0x3a, 0x3a, 0x3a));
            PaintText(dc, row.left + 10, row.top + 2, d.formats[i], kFont, kFontSize, kLight);
        }
    }
    EndPaint(dlg, &ps);
}

void DrawButton(const DRAWITEMSTRUCT* item)
{
    FillSolid(item->hDC, item->rcItem, kDark);
    char text[64] = "";
    GetWindowTextA(item->hwndItem, text, sizeof text);
    std::string caption = text;
    size_t amp = caption.find("(&");
    if (amp != std::string::npos) caption.resize(amp);
    PaintText(item->hDC, item->rcItem.left + 12, item->rcItem.top + 4, caption, kFont, kFontSize, kLight);
}

// A press on the format box opens its list; one on a listed format takes it.
void FormatPress(HWND dlg, FileDialog& d, POINT pt)
{
    if (!d.save) return;
    if (PtInRect(&kFormatBox, pt)) {
        d.formatsOpen = !d.formatsOpen;
        Log("savedialog formats %s", d.formatsOpen ? "open" : "closed");
    } else if (d.formatsOpen && pt.x >= kFormatBox.left && pt.x < kFormatBox.left + 343 && pt.y >= FormatListTop(d) &&
               pt.y < kFormatBox.top) {
        d.format = (pt.y - FormatListTop(d)) / kFormatRow;
        d.formatsOpen = false;
        Log("savedialog format %s", d.formats[d.format].c_str());
    } else {
        return;
    }
    InvalidateRect(dlg, nullptr, TRUE);
}

void OnListNotify(HWND dlg, FileDialog& d, NMHDR* hdr)
{
    if (hdr->code == LVN_ITEMCHANGED) {
        NMLISTVIEW* change = (NMLISTVIEW*)hdr;
        if (!(change->uNewState & LVIS_SELECTED) || change->iItem < 0 || change->iItem >= (int)d.entries.size()) return;
        const Entry& e = d.entries[change->iItem];
        if (!e.folder) SetWindowTextA(d.name, e.name.c_str());
    } else if (hdr->code == NM_DBLCLK) {
        int item = ((NMITEMACTIVATE*)hdr)->iItem;
        if (item < 0 || item >= (int)d.entries.size()) return;
        const Entry e = d.entries[item];
        if (e.folder) {
            ShowFolder(dlg, d, e.path);
        } else {
            SetWindowTextA(d.name, e.name.c_str());
            Act(dlg, d);
        }
    }
}

LRESULT CALLBACK NameBoxProc(HWND edit, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_SETTEXT) Log("%s name %s", GetDlgCtrlID(edit) == kNameId && g_Dialogs[GetParent(edit)].save ? "savedialog" : "opendialog",
                               lp ? (const char*)lp : "");
    return CallWindowProcA(g_NameBoxProc, edit, msg, wp, lp);
}

INT_PTR CALLBACK FileDialogProc(HWND dlg, UINT msg, WPARAM wp, LPARAM lp)
{
    auto it = g_Dialogs.find(dlg);
    if (it == g_Dialogs.end()) return FALSE;
    FileDialog& d = it->second;
    switch (msg) {
    case WM_PAINT:
        PaintDialog(dlg, d);
        return TRUE;
    case WM_ERASEBKGND:
        return TRUE;
    case WM_DRAWITEM:
        DrawButton((DRAWITEMSTRUCT*)lp);
        return TRUE;
    case WM_LBUTTONDOWN: {
        POINT pt = {(short)LOWORD(lp), (short)HIWORD(lp)};
        FormatPress(dlg, d, pt);
        return TRUE;
    }
    case WM_NOTIFY:
        if (((NMHDR*)lp)->idFrom == kListId) OnListNotify(dlg, d, (NMHDR*)lp);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wp)) {
        case IDOK:
        case kActionId:
            Act(dlg, d);
            return TRUE;
        case IDCANCEL:
        case kCancelId:
            Log("%s cancel", d.save ? "savedialog" : "opendialog");
            ShowWindow(dlg, SW_HIDE);
            return TRUE;
        case kDesktopId:
            ShowFolder(dlg, d, DesktopFolder());
            return TRUE;
        }
        return TRUE;
    case WM_SHOWWINDOW:
        if (wp) ShowFolder(dlg, d, d.folder);
        return FALSE;
    case WM_CLOSE:
        ShowWindow(dlg, SW_HIDE);
        return TRUE;
    case WM_CHAR:  // typed at the dialog itself, which does nothing with it
        Log("%s char %d", d.save ? "savedialog" : "opendialog", (int)wp);
        return FALSE;
    }
    return FALSE;
}

HWND Button(HWND dlg, const char* text, const RECT& r, int id)
{
    return CreateWindowExA(0, "Button", text, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, r.left, r.top, r.right - r.left,
                           r.bottom - r.top, dlg, (HMENU)(INT_PTR)id, nullptr, nullptr);
}

// ---- Explorer ------------------------------------------------------------------------------

void SelectEntry(Explorer& x)
{
    for (size_t i = 0; i < x.entries.size(); ++i) {
        if (x.entries[i].name != x.select) continue;
        LVITEMA state = {};
        state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        state.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageA(x.list, LVM_SETITEMSTATE, i, (LPARAM)&state);
    }
}

// The dragged entry let go: over the editor's main window (outside this
// window) the editor opens it.
void Drop(HWND wnd, Explorer& x)
{
    POINT pt;
    GetCursorPos(&pt);
    RECT self, main;
    GetWindowRect(wnd, &self);
    GetWindowRect(g_Main, &main);
    const bool onEditor = PtInRect(&main, pt) && !PtInRect(&self, pt);
    Log("explorer drop %s %ld %ld %s", x.dragged.c_str(), pt.x, pt.y, onEditor ? "editor" : "elsewhere");
    const std::string path = x.folder + "\\" + x.dragged;
    const std::string dragged = x.dragged;
    x.dragged.clear();
    if (!onEditor || !OpenFile(path, "explorer")) return;
    g_PlacedFromExplorer = dragged;
    RunOpenedReactions();
}

LRESULT PaintSign(Explorer& x, NMLVCUSTOMDRAW* draw)
{
    switch (draw->nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
        return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
        return CDRF_NOTIFYPOSTPAINT;
    case CDDS_ITEMPOSTPAINT: {
        const int item = (int)draw->nmcd.dwItemSpec;
        if (!(SendMessageA(x.list, LVM_GETITEMSTATE, item, LVIS_SELECTED) & LVIS_SELECTED)) return CDRF_DODEFAULT;
        RECT icon = {LVIR_ICON};
        SendMessageA(x.list, LVM_GETITEMRECT, item, (LPARAM)&icon);
        x.sign.Paint(draw->nmcd.hdc, POINT{0, 0}, icon.left, icon.top);
        return CDRF_DODEFAULT;
    }
    }
    return CDRF_DODEFAULT;
}

// The file list's own mouse handling: a press selects and focuses the entry
// under it and keeps the mouse; a move beyond a few pixels with the button
// held drags the entry; the release drops it. The system list's own drag
// detection is not relied on: it asks for the system's drag loop.
WNDPROC g_ListProc = nullptr;
POINT g_PressedAt = {};
int g_PressedItem = -1;

LRESULT CALLBACK ExplorerListProc(HWND list, UINT msg, WPARAM wp, LPARAM lp)
{
    HWND wnd = GetParent(list);
    auto it = g_Explorers.find(wnd);
    if (it == g_Explorers.end()) return CallWindowProcA(g_ListProc, list, msg, wp, lp);
    Explorer& x = it->second;
    const POINT pt = {(short)LOWORD(lp), (short)HIWORD(lp)};
    switch (msg) {
    case WM_LBUTTONDOWN: {
        // The row under the press, wherever in the row it lies.
        int item = -1;
        for (int i = 0; i < (int)x.entries.size() && item < 0; ++i) {
            RECT row = {LVIR_BOUNDS};
            if (SendMessageA(list, LVM_GETITEMRECT, i, (LPARAM)&row) && pt.y >= row.top && pt.y < row.bottom) item = i;
        }
        if (item < 0) break;
        LVITEMA state = {};
        state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        state.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageA(list, LVM_SETITEMSTATE, item, (LPARAM)&state);
        g_PressedItem = item;
        g_PressedAt = pt;
        SetCapture(list);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (g_PressedItem >= 0 && x.dragged.empty() && (wp & MK_LBUTTON) &&
            (abs(pt.x - g_PressedAt.x) > 4 || abs(pt.y - g_PressedAt.y) > 4)) {
            x.dragged = x.entries[g_PressedItem].name;
            Log("explorer drag %s", x.dragged.c_str());
        }
        if (g_PressedItem >= 0) return 0;
        break;
    case WM_LBUTTONUP:
        if (g_PressedItem < 0) break;
        g_PressedItem = -1;
        ReleaseCapture();
        if (!x.dragged.empty()) Drop(wnd, x);
        return 0;
    }
    return CallWindowProcA(g_ListProc, list, msg, wp, lp);
}

LRESULT CALLBACK ExplorerProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp)
{
    auto it = g_Explorers.find(wnd);
    if (it == g_Explorers.end()) return DefWindowProcA(wnd, msg, wp, lp);
    Explorer& x = it->second;
    switch (msg) {
    case WM_NOTIFY: {
        NMHDR* hdr = (NMHDR*)lp;
        if (hdr->hwndFrom != x.list) break;
        if (hdr->code == NM_CUSTOMDRAW) return PaintSign(x, (NMLVCUSTOMDRAW*)lp);
        return 0;
    }
    case WM_SHOWWINDOW:
        if (wp) {
            x.entries = ListFolder(x.folder);
            FillList(x.list, x.entries);
            SelectEntry(x);
            x.shownAt = GetTickCount();
            Log("explorer shown %s", x.folder.c_str());
        }
        break;
    case WM_CLOSE:
        // One window stands for each Explorer window on the folder: a close
        // posted before it last showed was for a window a real Explorer has
        // closed by now, not for the one shown since.
        if ((LONG)(GetMessageTime() - x.shownAt) <= 0 && IsWindowVisible(wnd)) return 0;
        if (IsWindowVisible(wnd)) Log("explorer close");
        ShowWindow(wnd, SW_HIDE);
        return 0;
    }
    return DefWindowProcA(wnd, msg, wp, lp);
}

}  // namespace

bool IsFileDialog(int index)
{
    const std::string kind = ReadValue(Section(index).c_str(), "filedialog");
    return kind == "save" || kind == "open" || kind == "place";
}

HWND CreateFileDialog(const std::string& title, const RECT& rect, int index)
{
    const std::string section = Section(index);
    struct {
        DLGTEMPLATE t;
        WORD menu, cls, title;
    } tpl = {};
    // No caption: a captioned window waits for a window manager under Wine.
    tpl.t.style = WS_POPUP | WS_BORDER | WS_CLIPCHILDREN;
    tpl.t.cx = 100;
    tpl.t.cy = 60;
    HWND dlg = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), &tpl.t, g_Main, FileDialogProc, 0);
    if (!dlg) return nullptr;
    FileDialog& d = g_Dialogs[dlg];
    d.save = ReadValue(section.c_str(), "filedialog") == "save";
    d.folder = ReadValue(section.c_str(), "folder");
    if (d.folder.empty()) {
        char here[MAX_PATH] = "";
        GetCurrentDirectoryA(MAX_PATH, here);
        d.folder = here;
    }
    for (const std::string& f : Split(ReadValue(section.c_str(), "formats"), '|'))
        if (!Trim(f).empty()) d.formats.push_back(Trim(f));
    SetWindowTextA(dlg, title.c_str());
    SetWindowPos(dlg, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // The file name box is the dialog's first edit, as in the system's dialogs.
    d.name = CreateWindowExA(WS_EX_CLIENTEDGE, "Edit", ReadValue(section.c_str(), "name").c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                             kNameBox.left, kNameBox.top, kNameBox.right - kNameBox.left,
                             kNameBox.bottom - kNameBox.top, dlg, (HMENU)kNameId, nullptr, nullptr);
    g_NameBoxProc = (WNDPROC)SetWindowLongPtrA(d.name, GWLP_WNDPROC, (LONG_PTR)NameBoxProc);
    d.list = MakeList(dlg, kList, kListId);
    const int w = rect.right - rect.left, h = rect.bottom - rect.top;
    d.place = ReadValue(section.c_str(), "filedialog") == "place";
    Button(dlg, d.save ? "保存(&S)" : d.place ? "置入(&P)" : "打开(&O)", RECT{w - 140, h - 62, w - 40, h - 36}, kActionId);
    Button(dlg, "取消", RECT{w - 140, h - 32, w - 40, h - 6}, kCancelId);
    Button(dlg, "桌面", kDesktopButton, kDesktopId);
    return dlg;
}

HWND CreateExplorerWindow(const std::string& title, const RECT& rect, int index)
{
    const std::string section = Section(index);
    static bool s_Registered = false;
    if (!s_Registered) {
        WNDCLASSEXA wc = {sizeof(wc)};
        wc.lpfnWndProc = ExplorerProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
        wc.lpszClassName = "CabinetWClass";
        RegisterClassExA(&wc);
        wc.lpfnWndProc = DefWindowProcA;
        wc.lpszClassName = "SHELLDLL_DefView";
        RegisterClassExA(&wc);
        s_Registered = true;
    }
    CoInitialize(nullptr);
    HWND wnd = CreateWindowExA(WS_EX_TOOLWINDOW, "CabinetWClass", title.c_str(), WS_POPUP | WS_BORDER | WS_CLIPCHILDREN,
                               rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    if (!wnd) return nullptr;
    Explorer& x = g_Explorers[wnd];
    x.folder = ReadValue(section.c_str(), "folder");
    x.select = ReadValue(section.c_str(), "select");
    const std::string sign = ReadValue(section.c_str(), "sign");
    if (!sign.empty() && !x.sign.Load(sign)) Log("error picture %s", sign.c_str());
    // The shell's view window is there, empty; the file list is the window's
    // own child, so that its notifications come here.
    CreateWindowExA(0, "SHELLDLL_DefView", "", WS_CHILD, 0, 0, 0, 0, wnd, nullptr, nullptr, nullptr);
    x.list = MakeList(wnd, RECT{0, 0, rect.right - rect.left - 2, rect.bottom - rect.top - 2}, kListId);
    // Taller rows, as Explorer's larger icons have them.
    if (const int icon = ReadInt(section.c_str(), "iconsize", 0)) {
        HIMAGELIST icons = ImageList_Create(icon, icon, ILC_COLOR24, 1, 1);
        SendMessageA(x.list, LVM_SETIMAGELIST, LVSIL_SMALL, (LPARAM)icons);
    }
    g_ListProc = (WNDPROC)SetWindowLongPtrA(x.list, GWLP_WNDPROC, (LONG_PTR)ExplorerListProc);
    return wnd;
}

bool UndoExplorerPlacing()
{
    if (g_PlacedFromExplorer.empty()) return false;
    g_Layers.RunEffect("removerow", "0");
    Log("explorer undo %s", g_PlacedFromExplorer.c_str());
    g_PlacedFromExplorer.clear();
    return true;
}

}  // namespace standin
