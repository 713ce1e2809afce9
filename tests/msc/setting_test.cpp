// The login values come from speech.ini beside msc.dll, the call log never shows
// the password, and missing voice data is an error, not a crash. Each test loads
// its own copy of msc.dll from a folder of its own, by ordinal.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <string>

#include "files/module_folder.h"
#include "files/path_join.h"
#include "files/whole_file.h"
#include "msc.h"

namespace {

const char* const kLoginParams = "appid = a3c8e61f, work_dir = .";
const char* const kSessionParams = "voice_name = xiaoqi, text_encoding = gb2312, sample_rate = 16000";

std::string ReadText(const std::string& path)
{
    std::string text;
    ReadWholeFile(path.c_str(), text);
    return text;
}

// msc.dll copied into a folder of its own, with the setting the test writes.
class PrivateEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        char temp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, temp);
        folder_ = std::string(temp) + "msc_setting_" + std::to_string(GetCurrentProcessId()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + "\\";
        CreateDirectoryA(folder_.c_str(), nullptr);
        ASSERT_TRUE(CopyFileA(JoinPath(ModuleFolder().c_str(), "msc.dll").c_str(), (folder_ + "msc.dll").c_str(), FALSE));
    }
    void TearDown() override
    {
        if (module_) FreeLibrary(module_);
        DeleteFileA((folder_ + "msc.dll").c_str());
        DeleteFileA((folder_ + "speech.ini").c_str());
        DeleteFileA((folder_ + "calls.log").c_str());
        RemoveDirectoryA(folder_.c_str());
    }

    void WriteSetting(const std::string& text) { std::ofstream(folder_ + "speech.ini", std::ios::binary) << text; }

    void Load()
    {
        module_ = LoadLibraryA((folder_ + "msc.dll").c_str());
        ASSERT_TRUE(module_);
        login_ = reinterpret_cast<decltype(login_)>(GetProcAddress(module_, MAKEINTRESOURCEA(1)));
        logout_ = reinterpret_cast<decltype(logout_)>(GetProcAddress(module_, MAKEINTRESOURCEA(2)));
        begin_ = reinterpret_cast<decltype(begin_)>(GetProcAddress(module_, MAKEINTRESOURCEA(30)));
        end_ = reinterpret_cast<decltype(end_)>(GetProcAddress(module_, MAKEINTRESOURCEA(31)));
        put_ = reinterpret_cast<decltype(put_)>(GetProcAddress(module_, MAKEINTRESOURCEA(32)));
        get_ = reinterpret_cast<decltype(get_)>(GetProcAddress(module_, MAKEINTRESOURCEA(33)));
        ASSERT_TRUE(login_ && logout_ && begin_ && end_ && put_ && get_);
    }

    std::string folder_;
    HMODULE module_ = nullptr;
    decltype(&MSPLogin) login_ = nullptr;
    decltype(&MSPLogout) logout_ = nullptr;
    decltype(&QTTSSessionBegin) begin_ = nullptr;
    decltype(&QTTSSessionEnd) end_ = nullptr;
    decltype(&QTTSTextPut) put_ = nullptr;
    decltype(&QTTSAudioGet) get_ = nullptr;
};

}  // namespace

TEST_F(PrivateEngine, WithoutTheSettingNoLogin)
{
    Load();
    EXPECT_EQ(login_("belgor", "wm472953", kLoginParams), MSC_ERROR_NO_SETTINGS);
}

TEST_F(PrivateEngine, ASettingMissingAValueIsNoSetting)
{
    WriteSetting("[Login]\r\nUser=belgor\r\nAppId=a3c8e61f\r\n");
    Load();
    EXPECT_EQ(login_("belgor", "wm472953", kLoginParams), MSC_ERROR_NO_SETTINGS);
}

TEST_F(PrivateEngine, TheSettingsValuesAndOnlyThoseLogIn)
{
    WriteSetting("[Login]\r\nUser=ana\r\nPassword=s3cret pass\r\nAppId=0badf00d\r\n");
    Load();
    EXPECT_EQ(login_("belgor", "wm472953", kLoginParams), MSC_ERROR_LOGIN_REJECTED);
    EXPECT_EQ(login_("ana", "s3cret pass", "appid = 0badf00d"), 0);
    EXPECT_EQ(logout_(), 0);
}

TEST_F(PrivateEngine, CallLogNamesEveryCallButNeverThePassword)
{
    WriteSetting("[Login]\r\nUser=belgor\r\nPassword=wm472953\r\nAppId=a3c8e61f\r\n[Log]\r\nCallLog=" + folder_ +
                 "calls.log\r\n");
    Load();
    EXPECT_EQ(login_("belgor", "wm472954", kLoginParams), MSC_ERROR_LOGIN_REJECTED);
    EXPECT_EQ(login_("belgor", "wm472953", "appid = a3c8e61f, pwd = wm472953"), 0);
    int error = -1;
    MscSession session = begin_(kSessionParams, &error);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(put_(session, "新建", 4, nullptr), 0);
    unsigned length = 0;
    int status = 0;
    get_(session, &length, &status, &error);
    EXPECT_EQ(end_(session, "Normal"), 0);
    EXPECT_EQ(logout_(), 0);

    std::string log = ReadText(folder_ + "calls.log");
    for (const char* call : {"MSPLogin(user=\"belgor\"", "QTTSSessionBegin(", "QTTSTextPut(#1, 4 bytes) = 0",
                             "QTTSAudioGet(#1)", "QTTSSessionEnd(#1, \"Normal\") = 0", "MSPLogout() = 0"})
        EXPECT_NE(log.find(call), std::string::npos) << call << "\n" << log;
    EXPECT_EQ(log.find("wm47295"), std::string::npos) << log;
}

TEST_F(PrivateEngine, MissingVoiceDataIsAnErrorOfTheAudio)
{
    WriteSetting("[Login]\r\nUser=belgor\r\nPassword=wm472953\r\nAppId=a3c8e61f\r\n");
    Load();  // a folder without espeak-ng-data
    ASSERT_EQ(login_("belgor", "wm472953", kLoginParams), 0);
    int error = -1;
    MscSession session = begin_(kSessionParams, &error);
    ASSERT_EQ(put_(session, "新建图层", 8, nullptr), 0);
    unsigned length = 0;
    int status = 0;
    for (int poll = 0; poll < 500 && error == 0; ++poll) {
        if (get_(session, &length, &status, &error) == nullptr) Sleep(20);
        ASSERT_NE(status, MSC_AUDIO_END);
    }
    EXPECT_EQ(error, MSC_ERROR_ENGINE);
    EXPECT_EQ(end_(session, "AudioGetError"), 0);
    EXPECT_EQ(logout_(), 0);
}
