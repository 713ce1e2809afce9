#include "comparison_windows.h"

#include <atomic>

#include "overlay_access.h"

const char kDialogCompareIni[] = ".//diaolog_compare.ini";

namespace {

std::atomic<HWND> g_ComparedDialog{nullptr};

}  // namespace

HWND ComparedDialog() { return g_ComparedDialog; }

void RecordComparedDialog(HWND dialog)
{
    char cls[64] = "", title[128] = "";
    GetClassNameA(dialog, cls, sizeof(cls));
    GetWindowTextA(dialog, title, sizeof(title));
    WritePrivateProfileStringA("dialog", "class", cls, kDialogCompareIni);
    WritePrivateProfileStringA("dialog", "title", title, kDialogCompareIni);
    g_ComparedDialog = dialog;
}

void ForgetComparedDialog()
{
    g_ComparedDialog = nullptr;
    DeleteFileA(kDialogCompareIni);
}

bool ComparedDialogClosed()
{
    HWND dialog = g_ComparedDialog;
    return dialog && !IsWindowVisible(dialog);
}

void CloseComparisonWindows()
{
    HWND shadow = FindComparisonWindow(), reference = FindReferencePicture();
    if (shadow) PostMessageA(shadow, WM_CLOSE, 0, 0);
    if (reference) PostMessageA(reference, WM_CLOSE, 0, 0);
}

bool ComparisonShown() { return FindComparisonWindow() || FindReferencePicture(); }
