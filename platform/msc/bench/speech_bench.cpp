// msc_bench: seconds of speech that msc.dll makes per second of CPU time, for a
// 40-character prompt, through the client's cycle of calls.
//
//   platform/msc/bench/run_bench.sh   (builds it and runs it under Wine)
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include "msc.h"

namespace {

// 40 characters, GBK in this build.
const char* const kPrompt = "请在图层面板中选择背景图层，然后点击下方的新建图层按钮，再把新的图层命名为阴影。";
const int kRuns = 10;

double CpuSeconds()
{
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    auto seconds = [](const FILETIME& t) {
        return (static_cast<unsigned long long>(t.dwHighDateTime) << 32 | t.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}

double WallSeconds()
{
    LARGE_INTEGER frequency, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / frequency.QuadPart;
}

// One client cycle; returns the bytes of audio, or -1 on an error.
long long SpeakOnce()
{
    if (MSPLogin("belgor", "wm472953", "appid = a3c8e61f, work_dir = .") != 0) return -1;
    int error = 0;
    MscSession session = QTTSSessionBegin(
        "voice_name = xiaoqi, text_encoding = gb2312, sample_rate = 16000, speed = 50, volume = 50, pitch = 50",
        &error);
    long long bytes = -1;
    if (error == 0 && QTTSTextPut(session, kPrompt, static_cast<unsigned>(strlen(kPrompt)), nullptr) == 0) {
        bytes = 0;
        for (;;) {
            unsigned length = 0;
            int status = 0;
            const void* audio = QTTSAudioGet(session, &length, &status, &error);
            if (error) {
                bytes = -1;
                break;
            }
            if (audio) bytes += length;
            if (status == MSC_AUDIO_END) break;
            if (!audio) Sleep(5);
        }
    }
    if (session) QTTSSessionEnd(session, "Normal");
    MSPLogout();
    return bytes;
}

}  // namespace

int main()
{
    double cpu0 = CpuSeconds(), wall0 = WallSeconds();
    long long first = SpeakOnce();  // loads the voice
    if (first < 0) {
        printf("msc_bench: synthesis failed\n");
        return 1;
    }
    printf("first prompt (loads the voice): %.2f s CPU, %.2f s wall\n", CpuSeconds() - cpu0, WallSeconds() - wall0);

    cpu0 = CpuSeconds();
    wall0 = WallSeconds();
    long long bytes = 0;
    for (int i = 0; i < kRuns; ++i) {
        long long b = SpeakOnce();
        if (b < 0) {
            printf("msc_bench: synthesis failed\n");
            return 1;
        }
        bytes += b;
    }
    double cpu = CpuSeconds() - cpu0, wall = WallSeconds() - wall0;
    double speech = bytes / 32000.0;  // 16 kHz, 16-bit mono
    printf("40-character prompt, %d runs: %.2f s of speech (%.2f s each), %.3f s CPU, %.3f s wall\n", kRuns, speech,
           speech / kRuns, cpu, wall);
    printf("seconds of speech per CPU second: %.1f\n", speech / cpu);
    printf("seconds of speech per wall-clock second: %.1f\n", speech / wall);
    return 0;
}
