// A skinned window program for the tests, as the system's programs are made:
// a WindowImplBase window built from a skin, then the framework's message loop.
//
//   kite_skin_app <skin folder> <skin file>                 skin files in the folder
//   kite_skin_app <skin folder> <skin file> zip <archive>   an archive in the folder
//   kite_skin_app <skin folder> <skin file> memzip <archive> <password>
//                                                           an archive image in memory
//                                                           (the installer's revision)
//
// Its window class is "KiteSkinApp"; it exits with 0 when its window closes,
// and with 1 after the framework's error box when the skin cannot be built.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "paint_manager.h"
#include "window_impl_base.h"

using namespace KiteLib;

namespace {

class SkinAppWindow : public WindowImplBase {
public:
    explicit SkinAppWindow(const char* skinFile) : skinFile_(skinFile) {}

protected:
    LPCSTR GetWindowClassName() const override { return "KiteSkinApp"; }
    CKiteString GetSkinFile() override { return skinFile_.c_str(); }
    void OnFinalMessage(HWND hWnd) override
    {
        WindowImplBase::OnFinalMessage(hWnd);
        PostQuitMessage(0);
    }

private:
    std::string skinFile_;
};

#if !KITE_SHARED_REVISION
// Only the static revision opens a skin archive from memory.
std::vector<char> ReadFileBytes(const std::string& path)
{
    std::vector<char> bytes;
    FILE* f = fopen(path.c_str(), "rb");
    if (f == nullptr) return bytes;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof(buffer), f)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    fclose(f);
    return bytes;
}
#endif

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) return 2;
    CPaintManagerUI::SetInstance(GetModuleHandle(nullptr));
    CPaintManagerUI::SetResourcePath(argv[1]);
    std::vector<char> image;  // a memory archive lives as long as the program
    if (argc >= 5 && strcmp(argv[3], "zip") == 0) {
        CPaintManagerUI::SetResourceZipFile(argv[4]);
    }
#if !KITE_SHARED_REVISION
    if (argc >= 6 && strcmp(argv[3], "memzip") == 0) {
        image = ReadFileBytes(std::string(argv[1]) + argv[4]);
        if (image.empty()) return 3;
        CPaintManagerUI::SetResourceZip(image.data(), static_cast<unsigned>(image.size()), argv[5]);
    }
#endif
    SkinAppWindow window(argv[2]);
    if (window.Create(nullptr, "kite skin app", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 120, 120, 0, 0) == nullptr)
        return 4;
    CPaintManagerUI::MessageLoop();
    CPaintManagerUI::Term();
    return 0;
}
