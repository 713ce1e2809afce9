// Voice prompts on the real multimedia device: a generated WAV in a voice
// root whose path has blanks, its length, the commands sent and the time
// waited (the sound itself may be silent under Wine).
#include <gtest/gtest.h>

#include <windows.h>
#include <mmsystem.h>

#include <math.h>
#include <stdint.h>

#include <functional>
#include <string>
#include <vector>

#include "folders.h"
#include "globals.h"
#include "voice/voice_playback.h"

namespace {

// A tone of the given length as a 16 kHz mono 16-bit WAV file.
bool WriteToneWav(const char* path, int milliseconds) {
    std::vector<int16_t> samples(16 * milliseconds);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = (int16_t)(8000 * sin(i * 2 * 3.14159265 * 440 / 16000));
    uint32_t dataSize = (uint32_t)(samples.size() * 2), riffSize = 36 + dataSize;
    unsigned char header[44] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                                16, 0, 0, 0, 1, 0, 1, 0, 0x80, 0x3E, 0, 0, 0x00, 0x7D, 0, 0,
                                2, 0, 16, 0, 'd', 'a', 't', 'a', 0, 0, 0, 0};
    memcpy(header + 4, &riffSize, 4);
    memcpy(header + 40, &dataSize, 4);
    FILE* file = fopen(path, "wb");
    if (!file) return false;
    bool ok = fwrite(header, 1, 44, file) == 44 && fwrite(samples.data(), 2, samples.size(), file) == samples.size();
    return fclose(file) == 0 && ok;
}

// The real device, with every command and its answer recorded.
class RecordingDevice : public VoiceDevice {
public:
    void Command(const char* command) override {
        commands.push_back(command);
        results.push_back(mciSendStringA(command, nullptr, 0, nullptr));
    }
    int LengthMs(const char* path) override { return lengths.emplace_back(VoiceDevice::LengthMs(path)), lengths.back(); }
    void Wait(DWORD ms) override {
        waits.push_back(ms);
        if (onFirstWait && waits.size() == 1) onFirstWait();
        VoiceDevice::Wait(ms);
    }
    DWORD Waited() const {
        DWORD total = 0;
        for (DWORD ms : waits) total += ms;
        return total;
    }
    std::vector<std::string> commands;
    std::vector<MCIERROR> results;
    std::vector<int> lengths;
    std::vector<DWORD> waits;             // every sleep asked for
    std::function<void()> onFirstWait;    // runs on the player's thread
};

class VoiceDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        char temp[MAX_PATH] = {};
        GetTempPathA(sizeof(temp), temp);
        root_ = FormatString("%sLumora voice %lu\\My Documents\\vesk", temp, GetTickCount());
        CreateDirectoryPath(root_ + "\\voice\\女声");
        prompt_ = root_ + "//voice//女声//参照老师 缩略图.wav";
        ASSERT_TRUE(WriteToneWav(prompt_, 1500));
        g_UserDataDir = root_;
        g_VoicePack = 0;
        g_VoiceOn = 1;
        g_StepVoiceOn = 1;
        g_bRadio = 1;
        g_DemoMayRun = 1;
        g_StopVoice = 0;
        previous_ = SetVoiceDevice(&device_);
    }
    void TearDown() override { SetVoiceDevice(previous_); }

    CString root_, prompt_;
    RecordingDevice device_;
    VoiceDevice* previous_ = nullptr;
};

// Sets g_StopVoice once the player has begun its first slice, and says so.
struct Stopper {
    HANDLE playing = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE stopped = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ~Stopper() {
        CloseHandle(playing);
        CloseHandle(stopped);
    }
    static DWORD WINAPI Run(void* param) {
        Stopper* stopper = static_cast<Stopper*>(param);
        WaitForSingleObject(stopper->playing, INFINITE);
        g_StopVoice = 1;
        SetEvent(stopper->stopped);
        return 0;
    }
};

}  // namespace

TEST_F(VoiceDeviceTest, TellsTheLengthOfAFileAndZeroForOneItCannotOpen) {
    EXPECT_NEAR(GetWaveLengthMs(prompt_), 1500, 5);
    EXPECT_EQ(GetWaveLengthMs(root_ + "\\missing.wav"), 0);
    CString junk = root_ + "\\坏.wav";
    FILE* file = fopen(junk, "wb");
    fputs("not a sound file at all", file);
    fclose(file);
    EXPECT_EQ(GetWaveLengthMs(junk), 0);
    EXPECT_EQ(GetWaveLengthMs(""), 0);
}

TEST_F(VoiceDeviceTest, PlaysAPromptFromAVoiceRootWithBlanksForItsLength) {
    ULONGLONG start = GetTickCount64();
    PlayVoicePrompt("参照老师 缩略图");
    ULONGLONG took = GetTickCount64() - start;

    ASSERT_EQ(device_.commands.size(), 4u);
    EXPECT_EQ(device_.commands[0], "open \"" + std::string(prompt_) + "\" alias aa");
    EXPECT_EQ(device_.results[0], 0u) << "the device refused the quoted path";
    EXPECT_EQ(device_.commands[1], "play aa");
    EXPECT_EQ(device_.commands[2], "stop aa");
    EXPECT_EQ(device_.commands[3], "close aa");
    EXPECT_EQ(device_.results[3], 0u);
    EXPECT_NEAR(device_.lengths.at(0), 1500, 5);
    EXPECT_GE(took, 1450u);
    ASSERT_FALSE(device_.waits.empty());
    EXPECT_LE(device_.Waited(), 1500u);  // a slice never sleeps past the prompt's end
}

TEST_F(VoiceDeviceTest, AStopFromAnotherThreadEndsThePromptEarly) {
    Stopper stopper;
    HANDLE thread = CreateThread(nullptr, 0, Stopper::Run, &stopper, 0, nullptr);
    device_.onFirstWait = [&stopper]() {
        SetEvent(stopper.playing);
        WaitForSingleObject(stopper.stopped, INFINITE);
    };
    PlayVoicePrompt("参照老师 缩略图");
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    EXPECT_EQ(device_.waits.size(), 1u);  // the stop is seen right after the slice it came in
    EXPECT_LT(device_.Waited(), 1500u);
    EXPECT_EQ(g_StopVoice, 0);
    EXPECT_EQ(device_.commands.back(), "close aa");
}

TEST_F(VoiceDeviceTest, AFileTheDeviceCannotOpenIsNotWaitedFor) {
    CString junk = root_ + "//voice//女声//坏.wav";
    FILE* file = fopen(junk, "wb");
    fputs("RIFF but nothing more", file);
    fclose(file);
    PlayVoicePrompt("坏");
    EXPECT_TRUE(device_.waits.empty());
    EXPECT_EQ(device_.lengths, std::vector<int>{0});
}
