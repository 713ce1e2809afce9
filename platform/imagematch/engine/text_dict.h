// Recognition dictionaries: one glyph bitmap per character. File format in
// platform/imagematch/README.md.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Glyphs are compared with a one-pixel blank frame, in 64-bit columns.
constexpr int kMaxGlyphSide = 62;

struct Glyph {
    std::wstring text;             // the character (one code point)
    int width = 0, height = 0;     // 1..kMaxGlyphSide each
    std::vector<uint64_t> columns; // bit r of columns[c]: ink at row r of column c
    int ink = 0;                   // number of ink bits
};

class TextDictionary {
public:
    TextDictionary() : revision_(NewRevision()) {}
    // A copy or a moved-to dictionary holds other glyph objects: a revision of its own.
    TextDictionary(const TextDictionary& other) : glyphs_(other.glyphs_), revision_(NewRevision()) {}
    TextDictionary(TextDictionary&& other) noexcept : glyphs_(std::move(other.glyphs_)), revision_(NewRevision())
    {
        other.revision_ = NewRevision();
    }
    TextDictionary& operator=(const TextDictionary& other);
    TextDictionary& operator=(TextDictionary&& other) noexcept;

    const std::vector<Glyph>& Glyphs() const { return glyphs_; }
    // Unique to this object's glyphs as they stand: any change, and every
    // copy, gets a new one, never used before in the process. What is
    // prepared from the glyphs (their addresses included) stays valid while
    // the revision is the same.
    unsigned long long Revision() const { return revision_; }
    bool Empty() const { return glyphs_.empty(); }
    // Adds a glyph; false (nothing added) when its size is out of range.
    bool Add(Glyph glyph);

    // Parses the file text; on any malformed line returns false with the line
    // number in `errorLine` and leaves the dictionary unchanged.
    bool Parse(const std::string& text, int* errorLine = nullptr);
    std::string Serialize() const;
    // errorLine: the malformed line's number, or 0 when the file cannot be read.
    bool LoadFile(const std::wstring& path, int* errorLine = nullptr);
    bool SaveFile(const std::wstring& path) const;

private:
    static unsigned long long NewRevision();

    std::vector<Glyph> glyphs_;
    unsigned long long revision_;
};

// The ink bounding box of a glyph-sized bitmap (rows of 0/1 bytes), as a
// glyph; false when there is no ink or the box exceeds kMaxGlyphSide.
bool GlyphFromBitmap(const std::vector<unsigned char>& bits, int width, int height,
                     const std::wstring& text, Glyph* out);
