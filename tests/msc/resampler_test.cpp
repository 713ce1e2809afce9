// The engine's resampler on its own: the voice's 22050 Hz becomes 16000 Hz with
// the same length in time, the same pitch, and nothing folded back from above 8 kHz.
#include <gtest/gtest.h>

#include <math.h>

#include <vector>

#include "resampler.h"

namespace {

std::vector<short> Tone(double hertz, double seconds, int rate)
{
    std::vector<short> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<short>(10000 * sin(2 * 3.14159265358979 * hertz * i / rate));
    return samples;
}

// Frequency from the crossings of zero in the middle of the signal.
double Frequency(const std::vector<short>& s, int rate)
{
    size_t from = s.size() / 4, to = 3 * s.size() / 4;
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
    return crossings / 2.0 / ((to - from) / static_cast<double>(rate));
}

double Rms(const std::vector<short>& s)
{
    double sum = 0;
    for (size_t i = s.size() / 4; i < 3 * s.size() / 4; ++i) sum += static_cast<double>(s[i]) * s[i];
    return sqrt(sum / (s.size() / 2));
}

std::vector<short> Convert(const std::vector<short>& in, size_t pieceSize)
{
    Resampler resampler(22050, 16000);
    std::vector<short> out;
    for (size_t at = 0; at < in.size(); at += pieceSize)
        resampler.Push(in.data() + at, std::min(pieceSize, in.size() - at), &out);
    resampler.Finish(&out);
    return out;
}

}  // namespace

TEST(Resampler, SameLengthInTimeAndSamePitch)
{
    std::vector<short> out = Convert(Tone(440, 2.0, 22050), 1000);
    EXPECT_NEAR(static_cast<double>(out.size()), 32000, 1);
    EXPECT_NEAR(Frequency(out, 16000), 440, 2);
    EXPECT_NEAR(Rms(out), 10000 / sqrt(2.0), 150);  // the pass band keeps its level
}

TEST(Resampler, PiecesOfAnySizeGiveTheSameStream)
{
    std::vector<short> tone = Tone(1000, 0.5, 22050);
    std::vector<short> whole = Convert(tone, tone.size());
    EXPECT_EQ(Convert(tone, 1), whole);
    EXPECT_EQ(Convert(tone, 37), whole);
    EXPECT_EQ(Convert(tone, 512), whole);
}

TEST(Resampler, ToneAboveTheNewNyquistFrequencyDoesNotFoldBack)
{
    std::vector<short> out = Convert(Tone(10000, 1.0, 22050), 1000);
    EXPECT_LT(Rms(out), 10000 / sqrt(2.0) / 100);  // at least 40 dB down
}
