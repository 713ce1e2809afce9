// A picture search that looks first in the rows down to where the same
// search found its picture last.
//
// The plug-in tries positions row by row from the top, so a match whose
// rows all lie in a band that starts at the area's top is the first match
// of the whole area as well: nothing above it or left of it in its row lies
// outside the band. The band's answer is taken when it is the list's first
// picture (the plug-in tries the pictures one after another, each over the
// whole area); otherwise, and when the band holds nothing, the whole area is
// searched as before. The answer is always the whole area's, only cheaper
// while the picture stays where it was: a capture of a few rows costs a
// fraction of the screen's.
#pragma once

#include <windows.h>

#include <atomic>
#include <climits>

#include "cstring.h"

class TopBandPictureSearch {
public:
    // FindPic over `area` for the '|'-joined `pictures` (delta as FindPic's,
    // similarity 1.0, rows top to bottom): the found picture's index and its
    // top-left corner, or -1.
    long Find(const RECT& area, const CString& pictures, const char* delta, int& x, int& y);

    // The band's bottom for `area`, or INT_MIN when the band would hold no
    // more than the whole area (or nothing was found yet): the rows down to
    // kBelowLastTop below the last match's top.
    int BandBottom(const RECT& area) const;

    // Rows kept below the last match's top: more than a template is high.
    static const int kBelowLastTop = 96;

private:
    std::atomic<int> lastTop_{INT_MIN};
};
