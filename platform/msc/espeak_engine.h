// The Mandarin voice: espeak-ng with its voice data from the espeak-ng-data folder
// beside msc.dll. The library keeps global state, so one synthesis runs at a time.
#pragma once

#include <string>

// Receives the voice's samples as they are made; returns false to stop early.
class SampleSink {
public:
    virtual ~SampleSink() = default;
    virtual void Start(int sampleRate) = 0;  // before the first samples
    virtual bool Samples(const short* samples, int count) = 0;
};

struct Prosody {
    int speed = 50, volume = 50, pitch = 50;  // 0 to 100, 50 = the voice's own
};

// Speaks UTF-8 text into the sink at the voice's own sample rate. False when the
// voice data is missing or unreadable or synthesis fails; a sink's stop is not a failure.
bool SpeakMandarin(const std::string& utf8, const Prosody& prosody, SampleSink* sink);

// Frees the voice when the library is unloaded with nothing speaking.
void ReleaseEngine();
