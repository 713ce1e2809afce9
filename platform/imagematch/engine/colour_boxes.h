// Colour ranges as boxes lo..hi per channel, tested four pixels at a time
// (the colour search and the ink of text recognition).
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <vector>

#include "colour_text.h"
#include "pixel_image.h"

class ColourBoxes {
public:
    static constexpr size_t kMaxBoxes = 16;

    explicit ColourBoxes(const std::vector<ColourRange>& ranges) : usable_(ranges.size() <= kMaxBoxes)
    {
        for (const ColourRange& cr : ranges) {
            if (!usable_) break;
            const int c[3] = {RedOf(cr.colour), GreenOf(cr.colour), BlueOf(cr.colour)};
            const int d[3] = {RedOf(cr.deviation), GreenOf(cr.deviation), BlueOf(cr.deviation)};
            int lo[3], hi[3];
            for (int i = 0; i < 3; ++i) {
                lo[i] = c[i] - d[i] < 0 ? 0 : c[i] - d[i];
                hi[i] = c[i] + d[i] > 255 ? 255 : c[i] + d[i];
            }
            // The unused top byte passes any box.
            los_[count_] = _mm_set1_epi32((int)Rgb(lo[0], lo[1], lo[2]));
            his_[count_++] = _mm_set1_epi32((int)(Rgb(hi[0], hi[1], hi[2]) | 0xFF000000u));
        }
    }
    // False with more than kMaxBoxes ranges: test pixels with MatchesAnyRange then.
    bool Usable() const { return usable_; }
    size_t Count() const { return count_; }
    // Bit i set when pixel i of the four at `p` lies in some box.
    int Match4(const uint32_t* p) const
    {
        const __m128i v = _mm_loadu_si128((const __m128i*)p);
        int m = 0;
        for (size_t k = 0; k < count_; ++k) {
            const __m128i out = _mm_or_si128(_mm_subs_epu8(los_[k], v), _mm_subs_epu8(v, his_[k]));
            m |= _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(out, _mm_setzero_si128())));
        }
        return m;
    }

private:
    bool usable_;
    size_t count_ = 0;
    __m128i los_[kMaxBoxes], his_[kMaxBoxes];
};
