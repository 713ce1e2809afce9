#include "espeak_engine.h"

#include <windows.h>

#include <math.h>

#include <mutex>

#include <espeak-ng/espeak_ng.h>

#include "speech_settings.h"

namespace {

std::mutex g_engineLock;  // espeak-ng is one global synthesiser
bool g_loaded = false;
bool g_loadFailed = false;
int g_sampleRate = 0;

int OnSamples(short* samples, int count, espeak_EVENT* events)
{
    SampleSink* sink = static_cast<SampleSink*>(events[0].user_data);
    if (!samples || count <= 0 || !sink) return 0;
    return sink->Samples(samples, count) ? 0 : 1;  // 1 asks espeak-ng to stop
}

bool IsFolder(const std::string& path)
{
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Loads the voice once. Only our own data folder is used: data of another
// version (an installed espeak-ng found through the registry) would speak garbage.
bool LoadVoice()
{
    if (g_loaded) return true;
    if (g_loadFailed) return false;
    std::string data = BesideEngine("espeak-ng-data");
    const size_t kLongestDataPath = 180;  // the library keeps the folder in a fixed buffer
    if (data.size() > kLongestDataPath || !IsFolder(data) ||
        GetFileAttributesA((data + "\\phondata").c_str()) == INVALID_FILE_ATTRIBUTES) {
        g_loadFailed = true;
        return false;
    }
    espeak_ng_InitializePath(data.c_str());
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    espeak_ng_ClearErrorContext(&context);
    if (status == ENS_OK) status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    if (status == ENS_OK) status = espeak_ng_SetVoiceByName("cmn");
    if (status != ENS_OK) {
        g_loadFailed = true;
        return false;
    }
    espeak_SetSynthCallback(OnSamples);
    g_sampleRate = espeak_ng_GetSampleRate();
    g_loaded = true;
    return true;
}

// Speed 0..100 doubles or halves the voice's own rate at the ends.
int RateFor(int speed)
{
    double rate = espeakRATE_NORMAL * pow(2.0, (speed - 50) / 50.0);
    if (rate < espeakRATE_MINIMUM) rate = espeakRATE_MINIMUM;
    if (rate > espeakRATE_MAXIMUM) rate = espeakRATE_MAXIMUM;
    return static_cast<int>(rate + 0.5);
}

}  // namespace

bool SpeakMandarin(const std::string& utf8, const Prosody& prosody, SampleSink* sink)
{
    std::lock_guard<std::mutex> hold(g_engineLock);
    if (!LoadVoice()) return false;
    espeak_ng_SetParameter(espeakRATE, RateFor(prosody.speed), 0);
    espeak_ng_SetParameter(espeakVOLUME, prosody.volume * 2, 0);  // 0..200, 100 = the voice's own
    espeak_ng_SetParameter(espeakPITCH, prosody.pitch, 0);
    sink->Start(g_sampleRate);
    espeak_ng_STATUS status = espeak_ng_Synthesize(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0,
                                                   espeakCHARS_UTF8, nullptr, sink);
    return status == ENS_OK || status == ENS_SPEECH_STOPPED;
}

void ReleaseEngine()
{
    std::unique_lock<std::mutex> hold(g_engineLock, std::try_to_lock);
    if (!hold.owns_lock() || !g_loaded) return;
    espeak_ng_Terminate();
    g_loaded = false;
}
