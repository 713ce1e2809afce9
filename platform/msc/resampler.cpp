#include "resampler.h"

#include <math.h>

namespace {

int Gcd(int a, int b)
{
    while (b) {
        int t = a % b;
        a = b;
        b = t;
    }
    return a;
}

}  // namespace

Resampler::Resampler(int inRate, int outRate)
{
    int g = Gcd(inRate, outRate);
    up_ = outRate / g;
    down_ = inRate / g;
    // Cut-off at 90 % of the lower rate's Nyquist frequency, in cycles per input sample.
    const double pi = 3.14159265358979323846;
    double cutoff = 0.45 * (inRate < outRate ? inRate : outRate) / inRate;
    taps_.resize(static_cast<size_t>(up_) * 2 * kHalfTaps);
    for (int phase = 0; phase < up_; ++phase) {
        double frac = static_cast<double>(phase) / up_;  // output instant past the base input sample
        double sum = 0;
        for (int k = 0; k < 2 * kHalfTaps; ++k) {
            double x = (k - kHalfTaps + 1) - frac;  // input sample's distance from the instant
            double sinc = x == 0 ? 1.0 : sin(2 * pi * cutoff * x) / (2 * pi * cutoff * x);
            double window = 0.5 + 0.5 * cos(pi * x / kHalfTaps);  // Hann over the span
            double tap = 2 * cutoff * sinc * window;
            taps_[static_cast<size_t>(phase) * 2 * kHalfTaps + k] = static_cast<float>(tap);
            sum += tap;
        }
        for (int k = 0; k < 2 * kHalfTaps; ++k)  // unit gain at 0 Hz for every phase
            taps_[static_cast<size_t>(phase) * 2 * kHalfTaps + k] /= static_cast<float>(sum);
    }
}

float Resampler::Input(long long index) const
{
    if (index < first_ || index >= first_ + static_cast<long long>(input_.size())) return 0;  // silence outside
    return input_[static_cast<size_t>(index - first_)];
}

void Resampler::Produce(long long inputEnd, std::vector<short>* out)
{
    for (;;) {
        long long position = next_ * down_;
        long long base = position / up_;
        int phase = static_cast<int>(position % up_);
        if (finished_ ? base >= received_ : base + kHalfTaps >= inputEnd) break;  // past the end, or taps to come
        float sum = 0;
        for (int k = 0; k < 2 * kHalfTaps; ++k) sum += Tap(phase, k) * Input(base - kHalfTaps + 1 + k);
        long rounded = lroundf(sum);
        out->push_back(static_cast<short>(rounded > 32767 ? 32767 : rounded < -32768 ? -32768 : rounded));
        ++next_;
    }
    // Drop input no later output reaches.
    long long keepFrom = next_ * down_ / up_ - kHalfTaps + 1;
    if (keepFrom > first_ + 4096) {
        input_.erase(input_.begin(), input_.begin() + static_cast<size_t>(keepFrom - first_));
        first_ = keepFrom;
    }
}

void Resampler::Push(const short* samples, size_t count, std::vector<short>* out)
{
    input_.insert(input_.end(), samples, samples + count);
    received_ += static_cast<long long>(count);
    Produce(received_, out);
}

void Resampler::Finish(std::vector<short>* out)
{
    finished_ = true;
    Produce(received_, out);
}
