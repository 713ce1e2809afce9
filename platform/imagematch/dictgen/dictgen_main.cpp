// imagematch_dictgen: renders characters of an installed font into a recognition
// dictionary for SetDict.
//
//   imagematch_dictgen --font "WenQuanYi Micro Hei" --size 12 --set ascii --set gb2312 --out st.txt
//   imagematch_dictgen --font SimSun --size 12 --chars-file chars.txt --out 宋体102.txt
//
// Options: --font NAME, --size PIXELS (character height), --bold,
// --antialiased (default: plain non-antialiased GDI text), --threshold 1..255,
// --chars TEXT, --chars-file FILE (UTF-8), --set ascii|gb2312, --out FILE.
// Exit code 0 written, 1 bad arguments, 2 nothing rendered or not written.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bmp_file.h"
#include "font_glyphs.h"
#include "text/code_page.h"

namespace {

int Usage()
{
    fprintf(stderr,
            "usage: imagematch_dictgen --font NAME --size PIXELS [--bold] [--antialiased] [--threshold N]\n"
            "       [--chars TEXT] [--chars-file FILE] [--set ascii|gb2312] --out FILE\n");
    return 1;
}

bool ReadUtf8File(const std::wstring& path, std::wstring* out)
{
    std::vector<unsigned char> bytes;
    if (!ReadWholeFile(path, 16u << 20, &bytes)) return false;
    size_t skip = bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
    *out = MultiByteToWide((const char*)bytes.data() + skip, (int)(bytes.size() - skip), CP_UTF8);
    return true;
}

}  // namespace

int main()
{
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv) return 1;
    FontGlyphOptions options;
    std::wstring chars, out;
    for (int i = 1; i < argc; ++i) {
        std::wstring a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == L"--bold") options.bold = true;
        else if (a == L"--antialiased") options.antialiased = true;
        else if (a == L"--font" && hasValue) options.face = argv[++i];
        else if (a == L"--size" && hasValue) options.pixelHeight = _wtoi(argv[++i]);
        else if (a == L"--threshold" && hasValue) options.threshold = _wtoi(argv[++i]);
        else if (a == L"--chars" && hasValue) chars += argv[++i];
        else if (a == L"--chars-file" && hasValue) {
            std::wstring more;
            if (!ReadUtf8File(argv[++i], &more)) {
                fprintf(stderr, "cannot read the characters file\n");
                return 1;
            }
            chars += more;
        } else if (a == L"--set" && hasValue) {
            std::wstring set = argv[++i];
            if (set == L"ascii") chars += AsciiCharacters();
            else if (set == L"gb2312") chars += Gb2312Level1Characters();
            else return Usage();
        } else if (a == L"--out" && hasValue) out = argv[++i];
        else return Usage();
    }
    LocalFree(argv);
    if (out.empty() || chars.empty()) return Usage();
    TextDictionary dict;
    int added = RenderFontGlyphs(options, chars, &dict);
    if (added == 0 || !dict.SaveFile(out)) {
        fprintf(stderr, "no dictionary written\n");
        return 2;
    }
    printf("%d glyphs written\n", added);
    return 0;
}
