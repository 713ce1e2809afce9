// Runs the speech engine's cycle as the guide client does and keeps what it
// answered, for the tests of msc.dll.
#pragma once

#include <string>
#include <vector>

#include "msc.h"

// The client's login and session parameters.
extern const char* const kUser;
extern const char* const kPassword;
extern const char* const kLoginParams;
extern const char* const kSessionParams;

// The session parameters with one key changed (e.g. WithParam("speed", "80")).
std::string WithParam(const char* key, const char* value);

struct SpokenAudio {
    std::vector<short> samples;
    std::vector<unsigned> pieces;      // bytes of each answer that carried audio
    bool firstAnswerNotReady = false;  // the first answer had no audio and status "more"
    bool ended = false;                // an answer said MSC_AUDIO_END
    int error = MSC_OK;                // the first non-zero code of any call

    double Seconds() const { return samples.size() / 16000.0; }
};

// Logs in, speaks the GBK text with the session parameters, ends and logs out.
SpokenAudio Speak(const std::string& gbkText, const std::string& sessionParams = kSessionParams);

// Polls a session until the last audio, as the client does (with short waits).
void FetchAll(MscSession session, SpokenAudio* audio);

// Writes 16 kHz mono 16-bit PCM as a RIFF/WAVE file; false when it cannot.
bool WriteWav(const std::string& path, const std::vector<short>& samples);

// Root mean square of each window of the given length.
std::vector<double> WindowEnergy(const std::vector<short>& samples, size_t window);
