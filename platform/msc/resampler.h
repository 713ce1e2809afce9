// Converts 16-bit mono audio between two sample rates in a stream: a polyphase
// windowed-sinc filter whose pass band ends below the lower rate's Nyquist
// frequency, so nothing above it folds back as noise.
#pragma once

#include <stddef.h>

#include <vector>

class Resampler {
public:
    Resampler(int inRate, int outRate);

    // Takes the next input samples and appends every output sample they complete.
    void Push(const short* samples, size_t count, std::vector<short>* out);
    // Ends the stream: appends the rest, up to the input's length in time.
    void Finish(std::vector<short>* out);

private:
    static const int kHalfTaps = 16;  // taps on each side of the output instant

    float Tap(int phase, int k) const { return taps_[static_cast<size_t>(phase) * 2 * kHalfTaps + k]; }
    float Input(long long index) const;
    void Produce(long long inputEnd, std::vector<short>* out);

    int up_, down_;             // output instants n sit at input position n * down_ / up_
    std::vector<float> taps_;   // up_ phases of 2 * kHalfTaps taps
    std::vector<short> input_;  // input from absolute index first_ on
    long long first_ = 0;
    long long received_ = 0;    // input samples so far
    long long next_ = 0;        // next output sample
    bool finished_ = false;
};
