#include "standin_client.h"

#include <limits.h>
#include <stdio.h>
#include <string.h>

#include <fstream>
#include <mutex>

#include "host_path.h"
#include "standin_common.h"

namespace {

// The learner's hand: xdotool of the machine running the tests.
const char kXdotool[] = "/usr/bin/xdotool";
std::string XdotoolPath() { return HostPath(kXdotool); }

bool WriteBmp(const std::string& path, int w, int h, const std::vector<unsigned>& pixels)
{
    if (w <= 0 || h <= 0) return false;
    int stride = (w * 3 + 3) & ~3;
    BITMAPFILEHEADER fh = {};
    BITMAPINFOHEADER ih = {};
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof(fh) + sizeof(ih);
    fh.bfSize = fh.bfOffBits + stride * h;
    ih.biSize = sizeof(ih);
    ih.biWidth = w;
    ih.biHeight = h;  // bottom-up
    ih.biPlanes = 1;
    ih.biBitCount = 24;
    ih.biCompression = BI_RGB;
    ih.biSizeImage = stride * h;
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    out.write((const char*)&fh, sizeof(fh));
    out.write((const char*)&ih, sizeof(ih));
    std::vector<unsigned char> row(stride, 0);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            unsigned rgb = pixels[y * w + x];
            row[x * 3 + 0] = rgb & 0xFF;
            row[x * 3 + 1] = (rgb >> 8) & 0xFF;
            row[x * 3 + 2] = (rgb >> 16) & 0xFF;
        }
        out.write((const char*)row.data(), stride);
    }
    return (bool)out;
}

}  // namespace

bool WriteTemplateBmp(const std::string& path, int w, int h, unsigned seed, unsigned mask)
{
    std::vector<unsigned> pixels(w > 0 && h > 0 ? w * h : 0);
    unsigned state = seed * 2654435761u + 12345u;
    for (size_t i = 0; i < pixels.size(); ++i) {
        state = state * 1103515245u + 12345u;
        pixels[i] = (state >> 8) & mask & 0xFFFFFF;
    }
    return WriteBmp(path, w, h, pixels);
}

bool WriteSolidBmp(const std::string& path, int w, int h, unsigned rgb)
{
    std::vector<unsigned> pixels(w > 0 && h > 0 ? w * h : 0, rgb & 0xFFFFFF);
    return WriteBmp(path, w, h, pixels);
}

bool SaveScreenshot(const std::string& path)
{
    int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;  // top-down
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool ok = false;
    if (dib) {
        HGDIOBJ old = SelectObject(mem, dib);
        ok = BitBlt(mem, 0, 0, w, h, screen, 0, 0, SRCCOPY) != FALSE;
        SelectObject(mem, old);
        std::vector<unsigned> pixels(ok ? (size_t)w * h : 0);
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = ((const unsigned*)bits)[i] & 0xFFFFFF;
        ok = ok && WriteBmp(path, w, h, pixels);
        DeleteObject(dib);
    }
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    return ok;
}

std::string ProgramFolder()
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    char* slash = strrchr(path, '\\');
    if (slash) *slash = '\0';
    return path;
}

bool CopyProgramFiles(const std::string& folder, std::initializer_list<const char*> names)
{
    CreateDirectoryA(folder.c_str(), nullptr);
    bool all = true;
    for (const char* name : names) {
        const std::string file = folder + "\\" + name;
        all = CopyFileA((ProgramFolder() + "\\" + file).c_str(), file.c_str(), FALSE) && all;
    }
    return all;
}

// Says on the test's output why the editor did not start (the caller's
// assertion only shows false) and gives false.
static bool StartFailed(const std::string& why)
{
    fprintf(stderr, "stand-in editor: %s (error %lu)\n", why.c_str(), GetLastError());
    return false;
}

bool EditorStandin::Start(const std::string& name, const std::string& scenario, DWORD timeoutMs)
{
    Stop();
    std::string ini = FullPath(name + ".ini");
    log_ = FullPath(name + ".log");
    {
        std::ofstream out(ini, std::ios::binary);
        out << scenario;
        if (!out) return StartFailed("cannot write " + ini);
    }
    DeleteFileA(log_.c_str());

    std::string line = "\"" + ProgramFolder() + "\\editor_standin.exe" + "\" \"" + ini + "\" \"" + log_ + "\"";
    std::vector<char> buf(line.begin(), line.end());
    buf.push_back('\0');
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    if (!CreateProcessA(nullptr, buf.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &process_))
        return StartFailed("cannot start " + line);
    DWORD pid = process_.dwProcessId;
    bool ready = PumpUntil([&] { return LogHas("ready"); }, timeoutMs);
    if (!ready) return StartFailed("no \"ready\" in " + log_);
    // The main window of that process.
    HWND wnd = nullptr;
    while ((wnd = FindWindowExA(nullptr, wnd, "Photoshop", nullptr)) != nullptr) {
        DWORD owner = 0;
        GetWindowThreadProcessId(wnd, &owner);
        if (owner == pid) break;
    }
    main_ = wnd;
    PumpFor(200);  // let the first paint reach the screen
    return main_ ? true : StartFailed("no main window of the editor's process");
}

void EditorStandin::Stop()
{
    if (!process_.hProcess) return;
    if (endAtStop_) TerminateProcess(process_.hProcess, 1);
    else if (main_ && IsWindow(main_)) PostMessageA(main_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, 5000) != WAIT_OBJECT_0)
        TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
    process_ = {};
    main_ = nullptr;
}

bool EditorStandin::Trigger(int vk, DWORD timeoutMs)
{
    if (!main_) return false;
    size_t before = LogLines().size();
    PostMessageA(main_, WM_KEYDOWN, vk, 1);
    bool done = PumpUntil([&] {
        std::vector<std::string> lines = LogLines();
        for (size_t i = before; i < lines.size(); ++i)
            if (lines[i].compare(0, 7, "effect ") == 0) return true;
        return false;
    }, timeoutMs);
    PumpFor(100);  // the repaint reaches the screen
    return done;
}

std::vector<std::string> EditorStandin::LogLines() const
{
    std::vector<std::string> lines;
    std::ifstream in(log_, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> EditorStandin::KeyEvents() const
{
    std::vector<std::string> keys;
    for (const std::string& line : LogLines())
        if (line.compare(0, 8, "keydown ") == 0 || line.compare(0, 6, "keyup ") == 0)
            keys.push_back(line.substr(0, line.find(' ', line.find(' ') + 1)));
    return keys;
}

bool EditorStandin::LogHas(const std::string& text) const
{
    for (const std::string& line : LogLines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

bool EditorStandin::WaitForLog(const std::string& text, DWORD timeoutMs) const
{
    return PumpUntil([&] { return LogHas(text); }, timeoutMs);
}

void EditorStandin::ClearLog() const
{
    std::ofstream out(log_, std::ios::binary | std::ios::trunc);
}

namespace {

// xdotool runs one at a time, as one learner has one keyboard and one mouse.
// Two runs side by side are two hands: a press of a key the other run still
// holds is no press to the X server (two quick "key Down" made one Down, and a
// key test saw its selection stop a row short), and a release lands in the
// middle of the other run's drag. Wine gives no handle on a Unix program to
// wait on, so each run is a shell that leaves a mark file once its xdotool has
// exited (its requests done by the X server), and the next run's shell waits
// for that mark before its own xdotool starts. The caller is never held up:
// its thread goes on pumping the messages of the windows the input is for.
class LearnerInputQueue {
public:
    bool Start(const std::string& xdotoolArguments)
    {
        std::lock_guard<std::mutex> hold(lock_);
        const std::string mark = NewMark();
        const std::string unixMark = UnixPath(mark);
        const std::string unixEarlier = earlier_.empty() ? "-" : UnixPath(earlier_);
        std::string line = XdotoolPath() + " " + xdotoolArguments;
        if (!unixMark.empty() && !unixEarlier.empty())
            line = HostPath("/bin/sh") + " -c \"" + RunAfterEarlier() + "\" xdotool \"" + unixEarlier + "\" \"" +
                   unixMark + "\" " + xdotoolArguments;
        if (!StartUnixProgram(line)) return false;
        earlier_ = unixMark.empty() ? "" : mark;
        return true;
    }

    bool LastRunEnded()
    {
        std::lock_guard<std::mutex> hold(lock_);
        return earlier_.empty() || GetFileAttributesA(earlier_.c_str()) != INVALID_FILE_ATTRIBUTES;
    }

private:
    // $1: the earlier run's mark ("-" for none), $2: this run's, then
    // xdotool's arguments. A drag with its pauses or a typed text takes a few
    // seconds; an earlier run still going after 30 s is stuck (a window it
    // waits for never came), and this one goes ahead, saying so.
    static std::string RunAfterEarlier()
    {
        return std::string("e=$1; m=$2; shift 2; i=0; "
                           "while [ \\\"$e\\\" != - ] && [ ! -e \\\"$e\\\" ]; do "
                           "if [ $i -ge 3000 ]; then echo 'learner input: the xdotool run before did not end within "
                           "30 s' >&2; break; fi; "
                           "sleep 0.01; i=$((i+1)); done; "
                           "rm -f \\\"$e\\\"; ") +
               kXdotool + " \\\"$@\\\"; s=$?; : >\\\"$m\\\"; exit $s";
    }

    std::string NewMark()
    {
        char folder[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, folder);
        const std::string mark = std::string(folder) + "learner_input_" + std::to_string(GetCurrentProcessId()) + "_" +
                                 std::to_string(++count_) + ".done";
        DeleteFileA(mark.c_str());  // left by an earlier program of the same number
        return mark;
    }

    // Wine starts a Unix program given by its Windows path; it runs apart from
    // the Windows process list, so it has no handle to wait on. Wine then
    // leaves no process handle and a stale thread handle (whatever the
    // caller's stack held): closing that one would close a handle the
    // process still uses, such as the COM registry key the clipboard needs.
    static bool StartUnixProgram(const std::string& line)
    {
        std::vector<char> buf(line.begin(), line.end());
        buf.push_back('\0');
        STARTUPINFOA si = {};
        si.cb = sizeof(si);
        PROCESS_INFORMATION pi = {};
        if (!CreateProcessA(nullptr, buf.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
            return false;
        if (pi.hProcess) {
            CloseHandle(pi.hProcess);
            CloseHandle(pi.hThread);
        }
        return true;
    }

    std::mutex lock_;
    std::string earlier_;  // the Windows path of the last run's mark
    unsigned count_ = 0;
};

LearnerInputQueue& TheLearnerInputQueue()
{
    static LearnerInputQueue queue;
    return queue;
}

}  // namespace

bool LearnerInput(const std::string& xdotoolArguments) { return TheLearnerInputQueue().Start(xdotoolArguments); }

bool LastLearnerInputEnded() { return TheLearnerInputQueue().LastRunEnded(); }

namespace {

// Wine records the X window it draws a top-level window in as a property.
ULONG_PTR XWindowOf(HWND window)
{
    return reinterpret_cast<ULONG_PTR>(GetPropA(GetAncestor(window, GA_ROOT), "__wine_x11_whole_window"));
}

}  // namespace

bool LearnerKeysTo(HWND window, const std::string& xdotoolKeys)
{
    const ULONG_PTR xWindow = XWindowOf(window);
    if (xWindow == 0) return false;
    return LearnerInput("windowfocus --sync " + std::to_string(xWindow) + " " + xdotoolKeys);
}

bool RaiseOnScreen(HWND window)
{
    const ULONG_PTR xWindow = XWindowOf(window);
    if (xWindow == 0) return false;
    return LearnerInput("windowraise " + std::to_string(xWindow));
}

bool LearnerInputAvailable()
{
    return GetFileAttributesA(XdotoolPath().c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool EditorStandin::MenuItemRect(HMENU menu, int position, RECT& rect) const
{
    LONG edges[4];
    for (int edge = 0; edge < 4; ++edge) {
        DWORD_PTR result = 0;
        const LPARAM which = MAKELPARAM((WORD)(short)position, edge);
        if (!SendMessageTimeoutA(main_, standin::kMeasureMenuItemMessage, (WPARAM)menu, which, SMTO_NORMAL, 5000,
                                 &result) ||
            (LONG)result == LONG_MIN)
            return false;
        edges[edge] = (LONG)result;
    }
    rect = {edges[0], edges[1], edges[2], edges[3]};
    return true;
}
