// The synthesis cycle through msc.dll: a 16 kHz WAV with its sizes patched,
// the login values of the engine's setting, and an old file kept whole when
// any call of the cycle fails.
#include <gtest/gtest.h>

#include <windows.h>

#include <math.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "voice/speech_synthesis.h"
#include "web_test_support.h"

namespace {

uint32_t U32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    memcpy(&value, bytes.data() + at, 4);
    return value;
}
uint16_t U16(const std::string& bytes, size_t at) {
    uint16_t value = 0;
    memcpy(&value, bytes.data() + at, 2);
    return value;
}

CString ScratchFolder(const char* name) {
    char temp[MAX_PATH] = {};
    GetTempPathA(sizeof(temp), temp);
    CString folder = FormatString("%slumora_speech_%s_%lu", temp, name, GetTickCount());
    CreateDirectoryA(folder, nullptr);
    return folder;
}

// The engine with one of its calls made to fail.
enum Fault { kNoFault, kLogin, kBegin, kTextPut, kAudioGet, kSessionEnd };
Fault g_Fault = kNoFault;
int g_Logins = 0, g_AudioGets = 0;
std::string g_User, g_LoginParams;

int MSPAPI FaultyLogin(const char* user, const char* password, const char* params) {
    ++g_Logins;
    g_User = user;
    g_LoginParams = params;
    return g_Fault == kLogin ? MSC_ERROR_LOGIN_REJECTED : RealSpeechApi().login(user, password, params);
}
int MSPAPI FaultyLogout() { return RealSpeechApi().logout(); }
MscSession MSPAPI FaultyBegin(const char* params, int* error) {
    if (g_Fault != kBegin) return RealSpeechApi().sessionBegin(params, error);
    *error = MSC_ERROR_BAD_PARAMETERS;
    return nullptr;
}
int MSPAPI FaultyTextPut(MscSession session, const char* text, unsigned int length, const char* params) {
    return g_Fault == kTextPut ? MSC_ERROR_BAD_TEXT : RealSpeechApi().textPut(session, text, length, params);
}
const void* MSPAPI FaultyAudioGet(MscSession session, unsigned int* length, int* status, int* error) {
    if (g_Fault == kAudioGet && ++g_AudioGets == 3) {
        *length = 0;
        *error = MSC_ERROR_ENGINE;
        return nullptr;
    }
    return RealSpeechApi().audioGet(session, length, status, error);
}
int MSPAPI FaultySessionEnd(MscSession session, const char* hints) {
    const int error = RealSpeechApi().sessionEnd(session, hints);
    return g_Fault == kSessionEnd ? MSC_ERROR_ENGINE : error;
}

const SpeechApi kFaultyApi = {FaultyLogin, FaultyLogout, FaultyBegin, FaultyTextPut, FaultyAudioGet, FaultySessionEnd};

class SpeechSynthesisTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = ScratchFolder("cycle");
        g_Fault = kNoFault;
        g_Logins = g_AudioGets = 0;
        SetSpeechApi(&kFaultyApi);
    }
    void TearDown() override { SetSpeechApi(nullptr); }
    CString folder_;
};

}  // namespace

TEST_F(SpeechSynthesisTest, WritesA16kHzWaveFileWithItsSizesPatched) {
    CString path = folder_ + "\\_vesk1前.wav";
    ASSERT_EQ(SynthesizeWithLogin("点击图层面板中的新建图层按钮", path), 1);
    std::string wav = ReadFileBytes(path);
    ASSERT_GT(wav.size(), 44u + 16000u);  // more than half a second of speech
    uint32_t data = (uint32_t)wav.size() - 44;
    EXPECT_EQ(wav.compare(0, 4, "RIFF"), 0);
    EXPECT_EQ(U32(wav, 4), data + 36);
    EXPECT_EQ(wav.compare(8, 8, "WAVEfmt "), 0);
    EXPECT_EQ(U32(wav, 16), 16u);
    EXPECT_EQ(U16(wav, 20), 1);       // PCM
    EXPECT_EQ(U16(wav, 22), 1);       // mono
    EXPECT_EQ(U32(wav, 24), 16000u);
    EXPECT_EQ(U32(wav, 28), 32000u);
    EXPECT_EQ(U16(wav, 32), 2);
    EXPECT_EQ(U16(wav, 34), 16);
    EXPECT_EQ(wav.compare(36, 4, "data"), 0);
    EXPECT_EQ(U32(wav, 40), data);
    EXPECT_EQ(data % 2, 0u);

    // Speech, not silence: some 20-ms windows carry real energy.
    const int16_t* samples = reinterpret_cast<const int16_t*>(wav.data() + 44);
    size_t count = data / 2, loud = 0;
    for (size_t start = 0; start + 320 <= count; start += 320) {
        double sum = 0;
        for (size_t i = start; i < start + 320; ++i) sum += (double)samples[i] * samples[i];
        if (sqrt(sum / 320) > 500) ++loud;
    }
    EXPECT_GT(loud, 10u);
    EXPECT_FALSE(FileExists(path + ".part"));

    // The prompt as an author would hear it.
    CreateDirectoryA("..\\artefacts", nullptr);
    EXPECT_TRUE(CopyFileA(path, "..\\artefacts\\voice_prompt_vesk1.wav", FALSE));
}

TEST_F(SpeechSynthesisTest, LogsInWithTheValuesOfTheEnginesSetting) {
    char user[64] = {}, appId[64] = {};
    GetPrivateProfileStringA("Login", "User", "", user, sizeof(user), ".\\speech.ini");
    GetPrivateProfileStringA("Login", "AppId", "", appId, sizeof(appId), ".\\speech.ini");
    ASSERT_STRNE(user, "");
    ASSERT_EQ(SynthesizeWithLogin("好", folder_ + "\\a.wav"), 1);
    EXPECT_EQ(g_User, user);
    EXPECT_EQ(g_LoginParams, std::string("appid = ") + appId + ", work_dir = .");
}

TEST_F(SpeechSynthesisTest, AFailedSynthesisKeepsTheOldFileAndSaysSo) {
    CString path = folder_ + "\\_vesk2中.wav";
    const std::string old = "RIFF the voice recorded before";
    struct Case {
        const char* name;
        Fault fault;
        std::string text;
    } cases[] = {
        {"login refused", kLogin, "新建图层"},
        {"session refused", kBegin, "新建图层"},
        {"text refused", kTextPut, "新建图层"},
        {"audio fails midway", kAudioGet, "点击图层面板中的新建图层按钮，然后拖动到画布"},
        {"text too long for the engine", kNoFault, std::string(9000, 'a')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileBytes(path, old);
        g_Fault = c.fault;
        g_AudioGets = 0;
        EXPECT_EQ(SynthesizeWithLogin(c.text.c_str(), path), 0);
        EXPECT_EQ(ReadFileBytes(path), old);
        EXPECT_FALSE(FileExists(path + ".part"));
    }
    // After all that the engine still speaks: every session was ended and every login closed.
    g_Fault = kNoFault;
    EXPECT_EQ(SynthesizeWithLogin("好", path), 1);
    EXPECT_NE(ReadFileBytes(path), old);
}

TEST_F(SpeechSynthesisTest, AFailedSessionEndAfterTheWholeAudioSaysTheNewFileIsInPlace) {
    CString path = folder_ + "\\_vesk2中.wav";
    WriteFileBytes(path, "RIFF the voice recorded before");
    g_Fault = kSessionEnd;
    EXPECT_EQ(SynthesizeWithLogin("新建图层", path), kSpeechFileMadeEndFailed);
    const std::string wav = ReadFileBytes(path);
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(U32(wav, 40), wav.size() - 44);
    EXPECT_FALSE(FileExists(path + ".part"));
}

TEST_F(SpeechSynthesisTest, NothingHappensForAnEmptyTextOrAnUnwritablePlace) {
    EXPECT_EQ(SynthesizeWithLogin("", folder_ + "\\empty.wav"), 0);
    EXPECT_EQ(g_Logins, 0);
    EXPECT_FALSE(FileExists(folder_ + "\\empty.wav"));
    EXPECT_EQ(SynthesizeWithLogin("好", folder_ + "\\no such folder\\a.wav"), 0);
    EXPECT_EQ(text_to_speech(nullptr, "x.wav", kSpeechSessionParams), -1);
    EXPECT_EQ(text_to_speech("好", nullptr, kSpeechSessionParams), -1);
}

// A benchmark, not a check: seconds of speech made per second of CPU time for
// a prompt of 40 characters, printed and kept beside the artefacts.
TEST_F(SpeechSynthesisTest, BenchmarkSpeechSecondsPerCpuSecond) {
    auto cpuSeconds = []() {
        FILETIME created, exited, kernel, user;
        GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
        auto seconds = [](const FILETIME& t) { return (((uint64_t)t.dwHighDateTime << 32) | t.dwLowDateTime) / 1e7; };
        return seconds(kernel) + seconds(user);
    };
    CString path = folder_ + "\\benchmark.wav";
    double before = cpuSeconds();
    ASSERT_EQ(SynthesizeWithLogin("在图层面板中点击新建图层按钮，然后选择矩形选框工具，在画布中间拖出一个矩形选区。", path), 1);
    double cpu = cpuSeconds() - before;
    double speech = (ReadFileBytes(path).size() - 44) / 32000.0;
    ASSERT_GT(speech, 0.0);
    CString figure = FormatString("speech benchmark: %.2f s of speech in %.2f s of CPU: %.1f s of speech per CPU second",
                                  speech, cpu, cpu > 0 ? speech / cpu : 0.0);
    printf("%s\n", figure.GetString());
    CreateDirectoryA("..\\artefacts", nullptr);
    WriteFileBytes("..\\artefacts\\speech_benchmark.txt", std::string(figure.GetString()) + "\r\n");
}
