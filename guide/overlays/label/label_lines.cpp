#include "label/label_lines.h"

#include <windows.h>

namespace {

const UINT kGbk = 936;  // the product's texts are GBK whatever the system's code page

// Bytes of the character at i: 2 for a GBK lead byte followed by a trail byte.
int CharLength(const CString& text, int i)
{
    return IsDBCSLeadByteEx(kGbk, (BYTE)text[i]) && i + 1 < text.GetLength() ? 2 : 1;
}

// The length of the row that starts at p: whole characters up to `limit` bytes,
// at least one character.
int RowLength(const CString& text, int p, int limit)
{
    int end = p;
    while (end < text.GetLength()) {
        int next = end + CharLength(text, end);
        if (next - p > limit && end > p) break;
        end = next;
        if (end - p >= limit) break;
    }
    return end - p;
}

}  // namespace

int SplitLabelLines(const CString& text, int bytesPerRow, CStringArray& rows)
{
    if (bytesPerRow <= 0) {
        rows.Add(text);
        return (int)rows.GetSize();
    }
    const int length = text.GetLength();
    const int minimumRows = (length + bytesPerRow + 3) / bytesPerRow;
    int p = 0;
    for (int row = 0; row < minimumRows || p < length; ++row) {
        int n = RowLength(text, p, bytesPerRow);
        rows.Add(text.Mid(p, n));
        p += n;
    }
    return (int)rows.GetSize();
}
