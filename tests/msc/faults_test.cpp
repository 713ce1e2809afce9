// Every call of msc.dll refuses what it cannot do with its own error code, and
// never crashes: bad logins, bad parameters, calls out of order, null
// arguments, unknown sessions. Sessions are freed when they end.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "speech_cycle.h"

namespace {

const MscSession kForeignSession = reinterpret_cast<MscSession>(static_cast<uintptr_t>(0x7FFF1234));

class SpeechEngineFaults : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(MSPLogin(kUser, kPassword, kLoginParams), 0); }
    void TearDown() override { MSPLogout(); }

    MscSession Begin(const std::string& params = kSessionParams)
    {
        int error = -1;
        MscSession session = QTTSSessionBegin(params.c_str(), &error);
        EXPECT_EQ(error, 0);
        return session;
    }
};

}  // namespace

TEST(SpeechEngineLogin, RefusesWhatTheSettingDoesNotHold)
{
    struct Case {
        const char* user;
        const char* password;
        const char* params;
        int expected;
    } cases[] = {
        {nullptr, kPassword, kLoginParams, MSC_ERROR_NULL_ARGUMENT},
        {kUser, nullptr, kLoginParams, MSC_ERROR_NULL_ARGUMENT},
        {kUser, kPassword, nullptr, MSC_ERROR_NULL_ARGUMENT},
        {"someone", kPassword, kLoginParams, MSC_ERROR_LOGIN_REJECTED},
        {kUser, "wm472954", kLoginParams, MSC_ERROR_LOGIN_REJECTED},
        {kUser, "wm47295", kLoginParams, MSC_ERROR_LOGIN_REJECTED},
        {kUser, "", kLoginParams, MSC_ERROR_LOGIN_REJECTED},
        {kUser, kPassword, "appid = a3c8e61e, work_dir = .", MSC_ERROR_LOGIN_REJECTED},
        {kUser, kPassword, "work_dir = .", MSC_ERROR_LOGIN_REJECTED},
        {kUser, kPassword, "appid a3c8e61f", MSC_ERROR_BAD_PARAMETERS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.user ? c.user : "null") << " / " << (c.params ? c.params : "null"));
        EXPECT_EQ(MSPLogin(c.user, c.password, c.params), c.expected);
        EXPECT_EQ(MSPLogout(), MSC_ERROR_NOT_LOGGED_IN);  // a refused login leaves no login behind
    }
    // The same values in any order, with other keys beside them, log in.
    EXPECT_EQ(MSPLogin(kUser, kPassword, "work_dir = ., appid = a3c8e61f"), 0);
    EXPECT_EQ(MSPLogin(kUser, kPassword, kLoginParams), MSC_ERROR_ALREADY_LOGGED_IN);
    EXPECT_EQ(MSPLogout(), 0);
    EXPECT_EQ(MSPLogout(), MSC_ERROR_NOT_LOGGED_IN);
}

TEST(SpeechEngineLogin, NoSessionWithoutLogin)
{
    int error = 0;
    EXPECT_FALSE(QTTSSessionBegin(kSessionParams, &error));
    EXPECT_EQ(error, MSC_ERROR_NOT_LOGGED_IN);
}

TEST_F(SpeechEngineFaults, SessionParametersOutOfRange)
{
    struct Case {
        std::string params;
        int expected;
    } cases[] = {
        {WithParam("sample_rate", "8000"), MSC_ERROR_BAD_PARAMETERS},
        {WithParam("sample_rate", "16000Hz"), MSC_ERROR_BAD_PARAMETERS},
        {WithParam("text_encoding", "big5"), MSC_ERROR_BAD_PARAMETERS},
        {WithParam("speed", "101"), MSC_ERROR_BAD_PARAMETERS},
        {WithParam("volume", "-1"), MSC_ERROR_BAD_PARAMETERS},
        {WithParam("pitch", "fast"), MSC_ERROR_BAD_PARAMETERS},
        {WithParam("voice_name", ""), MSC_ERROR_BAD_PARAMETERS},
        {"voice_name xiaoqi, sample_rate = 16000", MSC_ERROR_BAD_PARAMETERS},
        {" = 1", MSC_ERROR_BAD_PARAMETERS},
        {WithParam("speed", "0"), MSC_OK},
        {WithParam("engine_type", "local"), MSC_OK},  // keys of other engines are ignored
        {"", MSC_OK},                                  // everything at its default
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params);
        int error = -1;
        MscSession session = QTTSSessionBegin(c.params.c_str(), &error);
        EXPECT_EQ(error, c.expected);
        EXPECT_EQ(session != nullptr, c.expected == MSC_OK);
        if (session) {
            EXPECT_EQ(QTTSSessionEnd(session, "Normal"), 0);
        }
    }
    int error = 0;
    EXPECT_FALSE(QTTSSessionBegin(nullptr, &error));
    EXPECT_EQ(error, MSC_ERROR_NULL_ARGUMENT);
    EXPECT_FALSE(QTTSSessionBegin(kSessionParams, nullptr));
}

TEST_F(SpeechEngineFaults, TextPutRefusesBadTextAndUnknownSessions)
{
    MscSession session = Begin();
    const std::string tooLong(8193, 'a');
    EXPECT_EQ(QTTSTextPut(nullptr, "新建", 4, nullptr), MSC_ERROR_NULL_ARGUMENT);
    EXPECT_EQ(QTTSTextPut(kForeignSession, "新建", 4, nullptr), MSC_ERROR_UNKNOWN_SESSION);
    EXPECT_EQ(QTTSTextPut(session, nullptr, 4, nullptr), MSC_ERROR_NULL_ARGUMENT);
    EXPECT_EQ(QTTSTextPut(session, "新建", 0, nullptr), MSC_ERROR_NULL_ARGUMENT);
    EXPECT_EQ(QTTSTextPut(session, "\0abc", 4, nullptr), MSC_ERROR_NULL_ARGUMENT);
    EXPECT_EQ(QTTSTextPut(session, tooLong.data(), 8193, nullptr), MSC_ERROR_BAD_TEXT);
    // A refused text leaves the session waiting for one; the second text is out of order.
    EXPECT_EQ(QTTSTextPut(session, "新建", 4, nullptr), 0);
    EXPECT_EQ(QTTSTextPut(session, "新建", 4, nullptr), MSC_ERROR_OUT_OF_ORDER);
    EXPECT_EQ(QTTSSessionEnd(session, "Normal"), 0);
    EXPECT_EQ(QTTSTextPut(session, "新建", 4, nullptr), MSC_ERROR_UNKNOWN_SESSION);
}

TEST_F(SpeechEngineFaults, AudioGetOutOfOrderNullAndUnknown)
{
    MscSession session = Begin();
    unsigned length = 99;
    int status = 0, error = 0;
    EXPECT_FALSE(QTTSAudioGet(session, &length, &status, &error));
    EXPECT_EQ(error, MSC_ERROR_OUT_OF_ORDER);  // before the text
    EXPECT_EQ(length, 0u);
    EXPECT_FALSE(QTTSAudioGet(kForeignSession, &length, &status, &error));
    EXPECT_EQ(error, MSC_ERROR_UNKNOWN_SESSION);
    EXPECT_FALSE(QTTSAudioGet(nullptr, &length, &status, &error));
    EXPECT_EQ(error, MSC_ERROR_NULL_ARGUMENT);
    EXPECT_FALSE(QTTSAudioGet(session, nullptr, &status, &error));
    EXPECT_EQ(error, MSC_ERROR_NULL_ARGUMENT);
    EXPECT_FALSE(QTTSAudioGet(session, &length, nullptr, &error));
    EXPECT_EQ(error, MSC_ERROR_NULL_ARGUMENT);
    EXPECT_FALSE(QTTSAudioGet(session, &length, &status, nullptr));  // nowhere to say so, and no crash

    ASSERT_EQ(QTTSTextPut(session, "新建图层", 8, nullptr), 0);
    SpokenAudio audio;
    FetchAll(session, &audio);
    EXPECT_TRUE(audio.ended);
    // After the end, more asking gives nothing more.
    EXPECT_FALSE(QTTSAudioGet(session, &length, &status, &error));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(status, MSC_AUDIO_END);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(QTTSSessionEnd(session, "Normal"), 0);
}

TEST_F(SpeechEngineFaults, SessionEndOnlyOncePerSession)
{
    MscSession session = Begin();
    EXPECT_EQ(QTTSSessionEnd(nullptr, "Normal"), MSC_ERROR_NULL_ARGUMENT);
    EXPECT_EQ(QTTSSessionEnd(kForeignSession, "Normal"), MSC_ERROR_UNKNOWN_SESSION);
    EXPECT_EQ(QTTSSessionEnd(session, "TextPutError"), 0);
    EXPECT_EQ(QTTSSessionEnd(session, "Normal"), MSC_ERROR_UNKNOWN_SESSION);
}

TEST_F(SpeechEngineFaults, EndedSessionsAreFreed)
{
    // At most 16 sessions are open at once; ending them makes room every time.
    for (int round = 0; round < 3; ++round) {
        std::vector<MscSession> open;
        for (int i = 0; i < 16; ++i) open.push_back(Begin());
        int error = 0;
        EXPECT_FALSE(QTTSSessionBegin(kSessionParams, &error));
        EXPECT_EQ(error, MSC_ERROR_TOO_MANY_SESSIONS);
        for (MscSession s : open) EXPECT_EQ(QTTSSessionEnd(s, "Normal"), 0);
    }
}

TEST_F(SpeechEngineFaults, LogoutEndsOpenSessionsEvenWhileSpeaking)
{
    std::vector<MscSession> open;
    for (int i = 0; i < 16; ++i) open.push_back(Begin());
    std::string text;
    for (int i = 0; i < 60; ++i) text += "点击图层面板，然后选择新建图层。";
    ASSERT_EQ(QTTSTextPut(open[0], text.data(), static_cast<unsigned>(text.size()), nullptr), 0);
    ASSERT_EQ(QTTSTextPut(open[1], "新建图层", 8, nullptr), 0);
    EXPECT_EQ(MSPLogout(), 0);
    ASSERT_EQ(MSPLogin(kUser, kPassword, kLoginParams), 0);
    for (MscSession s : open) EXPECT_EQ(QTTSSessionEnd(s, "Normal"), MSC_ERROR_UNKNOWN_SESSION);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(QTTSSessionEnd(Begin(), "Normal"), 0);
}

TEST_F(SpeechEngineFaults, SessionEndedMidSpeechStopsItAndOthersStillSpeak)
{
    std::string text;
    for (int i = 0; i < 60; ++i) text += "点击图层面板，然后选择新建图层。";
    MscSession longOne = Begin();
    ASSERT_EQ(QTTSTextPut(longOne, text.data(), static_cast<unsigned>(text.size()), nullptr), 0);
    MscSession shortOne = Begin();
    ASSERT_EQ(QTTSTextPut(shortOne, "新建图层", 8, nullptr), 0);
    EXPECT_EQ(QTTSSessionEnd(longOne, "AudioGetError"), 0);
    SpokenAudio audio;
    FetchAll(shortOne, &audio);
    EXPECT_EQ(audio.error, 0);
    EXPECT_TRUE(audio.ended);
    EXPECT_GT(audio.Seconds(), 0.5);
    EXPECT_EQ(QTTSSessionEnd(shortOne, "Normal"), 0);
}
