#include "speech_cycle.h"

#include <windows.h>

#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

const char* const kUser = "belgor";
const char* const kPassword = "wm472953";
const char* const kLoginParams = "appid = a3c8e61f, work_dir = .";
const char* const kSessionParams =
    "voice_name = xiaoqi, text_encoding = gb2312, sample_rate = 16000, speed = 50, volume = 50, pitch = 50, rdn = 2";

std::string WithParam(const char* key, const char* value)
{
    std::string params = kSessionParams;
    std::string pattern = std::string(key) + " = ";
    size_t at = params.find(pattern);
    if (at == std::string::npos) return params + ", " + pattern + value;
    size_t end = params.find(',', at);
    if (end == std::string::npos) end = params.size();
    return params.substr(0, at) + pattern + value + params.substr(end);
}

void FetchAll(MscSession session, SpokenAudio* audio)
{
    for (int poll = 0; poll < 2000; ++poll) {  // a 40 s budget for a loaded machine
        unsigned length = 0;
        int status = 0, error = 0;
        const void* data = QTTSAudioGet(session, &length, &status, &error);
        if (poll == 0) audio->firstAnswerNotReady = !data && length == 0 && status == MSC_AUDIO_MORE && error == 0;
        if (error) {
            audio->error = error;
            return;
        }
        if (data && length) {
            const short* samples = static_cast<const short*>(data);
            audio->samples.insert(audio->samples.end(), samples, samples + length / 2);
            audio->pieces.push_back(length);
        }
        if (status == MSC_AUDIO_END) {
            audio->ended = true;
            return;
        }
        if (!data) Sleep(20);
    }
}

SpokenAudio Speak(const std::string& gbkText, const std::string& sessionParams)
{
    SpokenAudio audio;
    if ((audio.error = MSPLogin(kUser, kPassword, kLoginParams)) != 0) return audio;
    int error = 0;
    MscSession session = QTTSSessionBegin(sessionParams.c_str(), &error);
    if (error == 0) error = QTTSTextPut(session, gbkText.data(), static_cast<unsigned>(gbkText.size()), nullptr);
    if (error == 0) FetchAll(session, &audio);
    if (session) QTTSSessionEnd(session, "Normal");
    MSPLogout();
    if (!audio.error) audio.error = error;
    return audio;
}

bool WriteWav(const std::string& path, const std::vector<short>& samples)
{
    uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
    unsigned char header[44] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                                16, 0, 0, 0, 1, 0, 1, 0, 0x80, 0x3E, 0, 0, 0, 0x7D, 0, 0,
                                2, 0, 16, 0, 'd', 'a', 't', 'a', 0, 0, 0, 0};
    uint32_t riffSize = 36 + dataSize;
    memcpy(header + 4, &riffSize, 4);
    memcpy(header + 40, &dataSize, 4);
    FILE* file = fopen(path.c_str(), "wb");
    if (!file) return false;
    bool ok = fwrite(header, 1, sizeof header, file) == sizeof header &&
              fwrite(samples.data(), 2, samples.size(), file) == samples.size();
    return fclose(file) == 0 && ok;
}

std::vector<double> WindowEnergy(const std::vector<short>& samples, size_t window)
{
    std::vector<double> energy;
    for (size_t start = 0; start + window <= samples.size(); start += window) {
        double sum = 0;
        for (size_t i = start; i < start + window; ++i) sum += static_cast<double>(samples[i]) * samples[i];
        energy.push_back(sqrt(sum / window));
    }
    return energy;
}
