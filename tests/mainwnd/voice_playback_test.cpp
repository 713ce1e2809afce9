// The five voice players on a recording device with its own clock: their
// command strings, the slices of their waits, their gates and switches.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "globals.h"
#include "voice/voice_playback.h"

namespace {

using Runs = std::vector<std::pair<int, DWORD>>;  // (count, ms) of consecutive equal waits
using Commands = std::vector<std::string>;

class FakeDevice : public VoiceDevice {
public:
    void Command(const char* command) override { commands.push_back(command); }
    int LengthMs(const char*) override { return length; }
    bool FileExists(const char* path) override { return files.count(path) > 0; }
    void Wait(DWORD ms) override {
        waits.push_back(ms);
        now += ms;
        if (onWait) onWait(waits.size());
    }
    ULONGLONG NowMs() override { return now; }

    Runs WaitRuns() const {
        Runs runs;
        for (DWORD ms : waits) {
            if (!runs.empty() && runs.back().second == ms)
                ++runs.back().first;
            else
                runs.push_back({1, ms});
        }
        return runs;
    }

    Commands commands;
    std::vector<DWORD> waits;
    std::set<std::string> files;
    int length = 0;
    ULONGLONG now = 1000000;
    std::function<void(size_t waitsSoFar)> onWait;
};

enum PlayerId { kPrompt, kAlways, kCc, kBb, kFile };
const char* const kPlayerNames[] = {"PlayVoicePrompt", "PlayVoicePromptAlways", "PlayVoicePromptCc",
                                    "PlayVoicePromptBb", "PlayVoiceFile"};

const char* const kRoot = "C:\\My Data\\vesk";
const char* const kText = "点击图层";
const char* const kFileArgument = "C:\\lesson\\voice\\小白模式\\vesk\\_vesk1前";

class VoicePlaybackTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = SetVoiceDevice(&device_);
        g_UserDataDir = CString(kRoot);
        g_VoicePack = 0;
        g_VoiceOn = 1;
        g_StepVoiceOn = 1;
        g_bRadio = 0;
        g_GuidedVoiceOn = 1;
        g_NewbieMode = 0;
        g_DemoMayRun = 1;
        g_StopVoice = 0;
        g_VoiceCutShort = 0;
        g_VoiceDone = 0;
        g_PromptPauseMs = 500;
        device_.files = {PackPath(), std::string(kFileArgument) + ".wav"};
    }
    void TearDown() override { SetVoiceDevice(previous_); }

    static std::string PackPath(const char* pack = "女声") {
        return std::string(kRoot) + "//voice//" + pack + "//" + kText + ".wav";
    }
    static std::string PathOf(PlayerId player) {
        return player == kFile ? std::string(kFileArgument) + ".wav" : PackPath();
    }

    void Play(PlayerId player, const char* text = nullptr) {
        switch (player) {
        case kPrompt: PlayVoicePrompt(text ? text : kText); break;
        case kAlways: PlayVoicePromptAlways(text ? text : kText); break;
        case kCc: PlayVoicePromptCc(text ? text : kText); break;
        case kBb: PlayVoicePromptBb(text ? text : kText); break;
        case kFile: PlayVoiceFile(text ? text : kFileArgument); break;
        }
    }
    bool Spoke() const {
        for (const std::string& command : device_.commands)
            if (command.compare(0, 5, "open ") == 0) return true;
        return false;
    }
    void Reset() {
        device_.commands.clear();
        device_.waits.clear();
        device_.onWait = nullptr;
        g_StopVoice = 0;
        g_VoiceCutShort = 0;
        g_VoiceDone = 0;
        g_PromptPauseMs = 500;
    }

    FakeDevice device_;
    VoiceDevice* previous_ = nullptr;
};

}  // namespace

TEST_F(VoicePlaybackTest, EachPlayerWaitsInItsOwnSlices) {
    struct Case {
        PlayerId player;
        int radio;
        int length;
        Runs expected;
    } cases[] = {
        {kPrompt, 1, 5000, {{10, 500}}},
        {kPrompt, 1, 5001, {{100, 50}}},
        {kPrompt, 1, 10000, {{100, 100}}},
        {kPrompt, 1, 12345, {{10000, 1}, {1, 2345}}},
        {kPrompt, 0, 12345, {{1000, 12}, {1, 345}}},
        {kPrompt, 0, 3000, {{100, 30}}},
        {kPrompt, 0, 3050, {{100, 30}, {1, 50}}},
        {kAlways, 0, 7000, {{100, 70}}},
        {kCc, 1, 12345, {{10000, 1}, {1, 2345}}},
        {kCc, 0, 12345, {{1000, 12}}},
        {kCc, 0, 4000, {{10, 400}}},
        {kBb, 0, 8000, {{100, 80}}},
        {kBb, 1, 20000, {{10000, 2}}},
        {kFile, 1, 4999, {{10, 499}, {1, 9}}},
        {kFile, 1, 7777, {{101, 77}}},  // 100 slices of 77 ms, then the remainder 77
        {kFile, 0, 4999, {{10, 499}}},
        {kFile, 0, 7777, {{101, 77}}},  // 100 slices of 77 ms, then the remainder 77
        {kFile, 0, 23456, {{10000, 2}, {1000, 3}, {1, 456}}},
        {kPrompt, 1, 0, {}},  // a file whose length cannot be had is not waited for
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << kPlayerNames[c.player] << " radio " << c.radio << " " << c.length << " ms");
        Reset();
        g_bRadio = c.radio;
        device_.length = c.length;
        Play(c.player);
        EXPECT_EQ(device_.WaitRuns(), c.expected);
    }
}

TEST_F(VoicePlaybackTest, EachPlayerSilencesItsAliasesAndPlaysOnItsOwn) {
    auto open = [](const char* alias, const std::string& path) { return "open \"" + path + "\" alias " + alias; };
    struct Case {
        PlayerId player;
        Commands expected;
    } cases[] = {
        {kPrompt, {open("aa", PathOf(kPrompt)), "play aa", "stop aa", "close aa"}},
        {kAlways, {open("aa", PathOf(kAlways)), "play aa", "stop aa", "close aa"}},
        {kCc, {"stop aa", "close aa", "stop bb", "close bb", open("cc", PathOf(kCc)), "play cc", "stop cc", "close cc"}},
        {kBb, {"stop aa", "close aa", open("bb", PathOf(kBb)), "play bb", "stop bb", "close bb"}},
        {kFile, {"stop aa", "close aa", "stop bb", "close bb", open("aa", PathOf(kFile)), "play aa", "stop aa", "close aa"}},
    };
    device_.length = 1200;
    for (const Case& c : cases) {
        SCOPED_TRACE(kPlayerNames[c.player]);
        Reset();
        Play(c.player);
        EXPECT_EQ(device_.commands, c.expected);
        EXPECT_EQ(g_StopVoice, 0);
        EXPECT_EQ(g_VoiceDone, c.player == kFile ? 1 : 0);
        EXPECT_EQ(g_PromptPauseMs, 500);
    }
}

TEST_F(VoicePlaybackTest, TheSwitchesDecideWhoSpeaks) {
    struct Case {
        const char* situation;
        int voiceOn, guidedVoiceOn, newbie;
        bool speaks[5];  // kPrompt, kAlways, kCc, kBb, kFile
    } cases[] = {
        {"lesson running", 1, 1, 0, {true, true, true, true, true}},
        {"before the first lesson, newbie", 0, 1, 1, {false, true, false, true, true}},
        {"before the first lesson", 0, 1, 0, {false, true, false, false, false}},
        {"after a click in a guided step", 1, 0, 0, {false, true, false, true, false}},
        {"after a click in a guided newbie step", 1, 0, 1, {false, true, false, true, true}},
    };
    device_.length = 1000;
    for (const Case& c : cases) {
        for (PlayerId player : {kPrompt, kAlways, kCc, kBb, kFile}) {
            SCOPED_TRACE(::testing::Message() << c.situation << ": " << kPlayerNames[player]);
            Reset();
            g_VoiceOn = c.voiceOn;
            g_GuidedVoiceOn = c.guidedVoiceOn;
            g_NewbieMode = c.newbie;
            g_StopVoice = 1;
            Play(player);
            EXPECT_EQ(Spoke(), c.speaks[player]);
            EXPECT_EQ(g_StopVoice, 0);
            // A player that declines leaves no pause behind it; the lasso hints never touch it.
            EXPECT_EQ(g_PromptPauseMs, c.speaks[player] || player == kAlways ? 500 : 0);
            if (player == kFile) {
                EXPECT_EQ(g_VoiceDone, c.speaks[player] ? 1 : 0);
            }
        }
    }
    // The step's own switch silences the gated players too.
    Reset();
    g_VoiceOn = 1;
    g_GuidedVoiceOn = 1;
    g_NewbieMode = 0;
    g_StepVoiceOn = 0;
    Play(kPrompt);
    EXPECT_FALSE(Spoke());
}

TEST_F(VoicePlaybackTest, AStopRequestCutsThePromptWithinOneSlice) {
    struct Case {
        PlayerId player;
        int radio, length;
        size_t stopAfter;
        Runs expected;
        int cutShort, done;
    } cases[] = {
        {kPrompt, 0, 12345, 3, {{3, 12}}, 1, 0},
        {kPrompt, 1, 12345, 5, {{5, 1}}, 0, 0},  // the 2345 ms remainder is not slept
        {kCc, 0, 6000, 2, {{2, 60}}, 1, 0},
        {kBb, 0, 6000, 2, {{2, 60}}, 0, 0},
        {kFile, 0, 6000, 2, {{2, 60}}, 0, 1},
        {kFile, 1, 4999, 2, {{2, 499}, {1, 9}}, 0, 1},  // the small remainder still follows
        {kAlways, 0, 4000, 4, {{4, 400}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << kPlayerNames[c.player] << " radio " << c.radio);
        Reset();
        g_bRadio = c.radio;
        device_.length = c.length;
        device_.onWait = [&c](size_t waits) {
            if (waits == c.stopAfter) g_StopVoice = 1;
        };
        Play(c.player);
        EXPECT_EQ(device_.WaitRuns(), c.expected);
        EXPECT_EQ(device_.commands.back().compare(0, 5, "close"), 0);
        EXPECT_EQ(g_StopVoice, 0);
        EXPECT_EQ(g_VoiceCutShort, c.cutShort);
        EXPECT_EQ(g_VoiceDone, c.done);
    }
}

TEST_F(VoicePlaybackTest, ALearnerTakingOverCutsAllButTheLassoHints) {
    device_.length = 2000;
    device_.onWait = [](size_t waits) {
        if (waits == 1) g_DemoMayRun = 0;
    };
    g_bRadio = 1;
    Play(kPrompt);
    EXPECT_EQ(device_.waits.size(), 1u);
    g_DemoMayRun = 1;

    Reset();
    device_.onWait = [](size_t waits) {
        if (waits == 1) g_DemoMayRun = 0;
    };
    Play(kAlways);
    EXPECT_EQ(device_.WaitRuns(), (Runs{{10, 200}}));
    g_DemoMayRun = 1;
}

TEST_F(VoicePlaybackTest, AMissingFileCostsThePausesOfEachPlayer) {
    struct Case {
        PlayerId player;
        int radio;
        std::vector<DWORD> waits;
        Commands commands;
    } cases[] = {
        {kPrompt, 1, {1000}, {"stop aa", "close aa"}},
        {kPrompt, 0, {}, {"stop aa", "close aa"}},
        {kAlways, 1, {}, {"stop aa", "close aa"}},
        {kCc, 1, {1000}, {"stop aa", "close aa", "stop bb", "close bb", "stop cc", "close cc"}},
        {kCc, 0, {}, {"stop aa", "close aa", "stop bb", "close bb", "stop cc", "close cc"}},
        {kBb, 0, {1000}, {"stop aa", "close aa", "stop bb", "close bb"}},
        {kFile, 0, {1000}, {"stop aa", "close aa", "stop bb", "close bb"}},
        {kFile, 1, {1000}, {"stop aa", "close aa", "stop bb", "close bb"}},
    };
    device_.files.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << kPlayerNames[c.player] << " radio " << c.radio);
        Reset();
        g_bRadio = c.radio;
        Play(c.player);
        EXPECT_EQ(device_.waits, c.waits);
        EXPECT_EQ(device_.commands, c.commands);
        EXPECT_EQ(g_VoiceDone, c.player == kFile ? 1 : 0);
    }
}

TEST_F(VoicePlaybackTest, ThePackChoosesTheFolder) {
    struct Case {
        int pack;
        const char* folder;
    } cases[] = {{0, "女声"}, {1, "男声"}, {2, "粤语"}, {7, "粤语"}};
    device_.length = 100;
    for (const Case& c : cases) {
        Reset();
        g_VoicePack = c.pack;
        device_.files = {PackPath(c.folder)};
        Play(kPrompt);
        ASSERT_FALSE(device_.commands.empty()) << c.pack;
        EXPECT_EQ(device_.commands[0], "open \"" + PackPath(c.folder) + "\" alias aa") << c.pack;
    }
}

TEST_F(VoicePlaybackTest, ATextHoldingAQuoteNeverReachesTheDevice) {
    const char* text = "x\" alias zz wait";
    device_.files.insert(std::string(kRoot) + "//voice//女声//" + text + ".wav");
    device_.length = 1000;
    g_bRadio = 1;
    Play(kPrompt, text);
    EXPECT_EQ(device_.commands, (Commands{"stop aa", "close aa"}));
    EXPECT_EQ(device_.waits, std::vector<DWORD>{1000});  // as for a missing prompt
}

TEST_F(VoicePlaybackTest, AnEmptyTextChangesNothing) {
    g_StopVoice = 1;
    g_PromptPauseMs = 123;
    for (PlayerId player : {kPrompt, kAlways, kCc, kBb, kFile}) {
        Play(player, "");
        EXPECT_TRUE(device_.commands.empty()) << kPlayerNames[player];
    }
    EXPECT_EQ(g_StopVoice, 1);
    EXPECT_EQ(g_PromptPauseMs, 123);
    g_StopVoice = 0;
}
