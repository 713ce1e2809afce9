/*
 * Report writes a text out first and then decides whether to show it. The remembered texts and the
 * count of open boxes belong to the module, so all reporters share them. g_lock makes testing for
 * a free box and claiming it one step; the count is atomic because the box's thread lowers it
 * without the lock.
 */
#include "error_report.h"

#include <set>

#include "lock.h"

const wchar_t ErrorReporter::kCaption[] = L"Lumora.ImageMatch";

namespace {

CLockCS g_lock;
std::set<std::wstring> g_written;  // each text is written out once
std::set<std::wstring> g_shown;    // and shown at most once
constexpr size_t kMaxRemembered = 1000;
std::atomic<LONG> g_openBoxes{0};

void WriteOnce(const std::wstring& text)
{
    {
        CAutoLock hold(g_lock);
        if (g_written.count(text)) return;
        // With 1000 texts remembered, a new one is still written, but on every call.
        if (g_written.size() < kMaxRemembered) g_written.insert(text);
    }
    OutputDebugStringW((std::wstring(ErrorReporter::kCaption) + L": " + text + L"\n").c_str());
}

struct Box {
    std::wstring text;
    HMODULE self;  // keeps this DLL loaded while the box is open
};

DWORD WINAPI ShowBox(void* param)
{
    Box* box = static_cast<Box*>(param);
    MessageBoxW(nullptr, box->text.c_str(), ErrorReporter::kCaption, MB_OK | MB_ICONWARNING);
    HMODULE self = box->self;
    delete box;
    --g_openBoxes;
    // Frees the DLL and ends the thread in one system call; after a plain FreeLibrary, the code to
    // return to might be unmapped.
    FreeLibraryAndExitThread(self, 0);
    return 0;
}

}  // namespace

void ErrorReporter::Report(const std::wstring& text)
{
    WriteOnce(text);
    if (!show_) return;
    {
        CAutoLock hold(g_lock);
        if (g_openBoxes > 0 || g_shown.count(text) || g_shown.size() >= kMaxRemembered) return;
        g_shown.insert(text);
        ++g_openBoxes;
    }
    HMODULE self = nullptr;
    if (GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, (LPCWSTR)(void*)&ShowBox, &self)) {
        HANDLE thread = CreateThread(nullptr, 0, ShowBox, new Box{text, self}, 0, nullptr);
        if (thread) {
            CloseHandle(thread);
            return;
        }
        FreeLibrary(self);
    }
    // No thread was started, so the claim on the single box is given back.
    --g_openBoxes;
}
