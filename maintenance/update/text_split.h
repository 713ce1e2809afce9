// Splitting texts on separators of several characters: the notes of the update
// packages ("#value#") and the lines of one note ("<br />"). Positions are byte
// offsets; the separators are ASCII below 0x40, so no GBK trail byte matches them.
#pragma once

#include "cstring.h"

// Piece index of text split at separator. Each search for the next separator
// starts one byte after the start of the previous match, so overlapping
// separators count apart (and leave an empty piece between them). When the
// text holds fewer than index + 1 separators, the result is empty with
// onlyTerminated set, and otherwise the text after the last separator (the
// whole text when there is none). An empty text or a negative index gives "".
CString SplitByToken(const CString& text, const CString& separator, int index, bool onlyTerminated);

// The number of occurrences of sub in text, overlapping ones counted ("aa" is
// twice in "aaa"); -1 when either is empty.
int CountSubstring(const CString& text, const CString& sub);
