#include "text_dict.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "bmp_file.h"

namespace {

const char kMagic[] = "imagematch-dict 1";
constexpr size_t kMaxDictBytes = 32u * 1024 * 1024;

int PopCount(uint64_t v) { return __builtin_popcountll(v); }

bool ParseHex64(const std::string& s, uint64_t* out)
{
    if (s.empty() || s.size() > 16) return false;
    uint64_t v = 0;
    for (char c : s) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return false;
        v = (v << 4) | (uint64_t)d;
    }
    *out = v;
    return true;
}

bool ParseInt(const std::string& s, int lo, int hi, int* out)
{
    if (s.empty() || s.size() > 6) return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < lo || v > hi) return false;
    *out = v;
    return true;
}

std::wstring FromCodePoint(uint32_t cp)
{
    std::wstring s;
    if (cp >= 0x10000) {
        cp -= 0x10000;
        s += (wchar_t)(0xD800 + (cp >> 10));
        s += (wchar_t)(0xDC00 + (cp & 0x3FF));
    } else {
        s += (wchar_t)cp;
    }
    return s;
}

uint32_t ToCodePoint(const std::wstring& s)
{
    if (s.size() >= 2 && s[0] >= 0xD800 && s[0] < 0xDC00)
        return 0x10000 + (((uint32_t)s[0] - 0xD800) << 10) + ((uint32_t)s[1] - 0xDC00);
    return s.empty() ? 0 : (uint32_t)s[0];
}

bool ParseLine(const std::string& line, Glyph* g)
{
    std::istringstream in(line);
    std::string cp, w, h, cols, extra;
    if (!(in >> cp >> w >> h >> cols) || (in >> extra)) return false;
    uint64_t code;
    if (cp.size() < 3 || (cp[0] != 'U' && cp[0] != 'u') || cp[1] != '+' || !ParseHex64(cp.substr(2), &code) ||
        code == 0 || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
        return false;
    if (!ParseInt(w, 1, kMaxGlyphSide, &g->width) || !ParseInt(h, 1, kMaxGlyphSide, &g->height)) return false;
    g->text = FromCodePoint((uint32_t)code);
    g->columns.clear();
    g->ink = 0;
    const uint64_t mask = g->height == 64 ? ~0ull : ((1ull << g->height) - 1);
    size_t start = 0;
    for (;;) {
        size_t comma = cols.find(',', start);
        uint64_t v;
        if (!ParseHex64(cols.substr(start, comma == std::string::npos ? std::string::npos : comma - start), &v) ||
            (v & ~mask))
            return false;
        g->columns.push_back(v);
        g->ink += PopCount(v);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return (int)g->columns.size() == g->width && g->ink > 0;
}

}  // namespace

unsigned long long TextDictionary::NewRevision()
{
    static std::atomic<unsigned long long> last{0};
    return ++last;
}

TextDictionary& TextDictionary::operator=(const TextDictionary& other)
{
    if (this != &other) {
        glyphs_ = other.glyphs_;
        revision_ = NewRevision();
    }
    return *this;
}

TextDictionary& TextDictionary::operator=(TextDictionary&& other) noexcept
{
    if (this != &other) {
        glyphs_ = std::move(other.glyphs_);
        revision_ = NewRevision();
        other.revision_ = NewRevision();
    }
    return *this;
}

bool TextDictionary::Add(Glyph glyph)
{
    if (glyph.width < 1 || glyph.width > kMaxGlyphSide || glyph.height < 1 || glyph.height > kMaxGlyphSide ||
        (int)glyph.columns.size() != glyph.width || glyph.text.empty())
        return false;
    glyph.ink = 0;
    for (uint64_t c : glyph.columns) glyph.ink += PopCount(c);
    if (glyph.ink == 0) return false;
    glyphs_.push_back(std::move(glyph));
    revision_ = NewRevision();
    return true;
}

bool TextDictionary::Parse(const std::string& text, int* errorLine)
{
    std::vector<Glyph> glyphs;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    bool sawMagic = false;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number == 1 && line.size() >= 3 && (unsigned char)line[0] == 0xEF && (unsigned char)line[1] == 0xBB &&
            (unsigned char)line[2] == 0xBF)
            line.erase(0, 3);
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        if (!sawMagic) {
            if (line.compare(first, std::string::npos, kMagic) != 0) {
                if (errorLine) *errorLine = number;
                return false;
            }
            sawMagic = true;
            continue;
        }
        Glyph g;
        if (!ParseLine(line, &g)) {
            if (errorLine) *errorLine = number;
            return false;
        }
        glyphs.push_back(std::move(g));
    }
    if (!sawMagic || glyphs.empty()) {
        if (errorLine) *errorLine = number;
        return false;
    }
    glyphs_ = std::move(glyphs);
    revision_ = NewRevision();
    return true;
}

std::string TextDictionary::Serialize() const
{
    std::string out = std::string(kMagic) + "\n";
    char buf[64];
    for (const Glyph& g : glyphs_) {
        snprintf(buf, sizeof buf, "U+%04X %d %d ", (unsigned)ToCodePoint(g.text), g.width, g.height);
        out += buf;
        for (size_t c = 0; c < g.columns.size(); ++c) {
            snprintf(buf, sizeof buf, c ? ",%llx" : "%llx", (unsigned long long)g.columns[c]);
            out += buf;
        }
        out += "\n";
    }
    return out;
}

bool TextDictionary::LoadFile(const std::wstring& path, int* errorLine)
{
    if (errorLine) *errorLine = 0;
    std::vector<unsigned char> bytes;
    if (!ReadWholeFile(path, kMaxDictBytes, &bytes)) return false;
    return Parse(std::string(bytes.begin(), bytes.end()), errorLine);
}

bool TextDictionary::SaveFile(const std::wstring& path) const
{
    FILE* f = _wfopen(path.c_str(), L"wb");
    if (!f) return false;
    std::string text = Serialize();
    bool ok = fwrite(text.data(), 1, text.size(), f) == text.size();
    return fclose(f) == 0 && ok;
}

bool GlyphFromBitmap(const std::vector<unsigned char>& bits, int width, int height, const std::wstring& text,
                     Glyph* out)
{
    int x0 = width, y0 = height, x1 = -1, y1 = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (bits[(size_t)y * width + x]) {
                if (x < x0) x0 = x;
                if (x > x1) x1 = x;
                if (y < y0) y0 = y;
                if (y > y1) y1 = y;
            }
    if (x1 < 0) return false;
    Glyph g;
    g.text = text;
    g.width = x1 - x0 + 1;
    g.height = y1 - y0 + 1;
    if (g.width > kMaxGlyphSide || g.height > kMaxGlyphSide) return false;
    for (int x = x0; x <= x1; ++x) {
        uint64_t col = 0;
        for (int y = y0; y <= y1; ++y)
            if (bits[(size_t)y * width + x]) col |= 1ull << (y - y0);
        g.columns.push_back(col);
        g.ink += PopCount(col);
    }
    *out = std::move(g);
    return true;
}
