// Cutting a label's GBK text into rows of a fixed number of bytes, for the
// multi-line label and the step bubble that sizes itself by the row count.
#pragma once

#include "carray.h"
#include "cstring.h"

// Appends the rows of `text` to `rows` and returns the number of entries in
// `rows`. A row holds at most `bytesPerRow` bytes (an ASCII character takes
// one, a GBK character two) and ends on a character boundary, so no character
// is cut in two; a row always takes at least one whole character. Rows follow
// each other without a gap and together hold the whole text. There are at
// least (length + bytesPerRow + 3) / bytesPerRow rows, the last ones empty
// when the text ends sooner (the label's row layout counts on them); more when
// the text needs more. bytesPerRow of 0 or less: one row with the whole text.
int SplitLabelLines(const CString& text, int bytesPerRow, CStringArray& rows);
