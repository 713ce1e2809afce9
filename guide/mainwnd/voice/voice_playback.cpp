#include "voice/voice_playback.h"

#include <mmsystem.h>

#include <atomic>
#include <climits>
#include <vector>

#include "globals.h"
#include "log_file.h"
#include "thread_pauses.h"

// ---- the device -------------------------------------------------------------

int GetWaveLengthMs(const char* path) {
    if (!path || !*path) return 0;
    MCI_OPEN_PARMSA open = {};
    open.lpstrElementName = path;
    MCIERROR error = mciSendCommandA(0, MCI_OPEN, MCI_OPEN_ELEMENT, (DWORD_PTR)&open);
    if (error) {
        // No device was opened, so there is no length to ask for: the caller
        // then waits for nothing rather than for an unfilled number.
        char text[128] = {};
        mciGetErrorStringA(error, text, sizeof(text));
        g_LogFile.Log("voice file %s cannot be opened: %s", path, text);
        return 0;
    }
    MCI_STATUS_PARMS status = {};
    status.dwItem = MCI_STATUS_LENGTH;
    error = mciSendCommandA(open.wDeviceID, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, (DWORD_PTR)&status);
    mciSendCommandA(open.wDeviceID, MCI_CLOSE, 0, 0);
    if (error || status.dwReturn > (DWORD_PTR)INT_MAX) return 0;
    return (int)status.dwReturn;
}

void VoiceDevice::Command(const char* command) { mciSendStringA(command, nullptr, 0, nullptr); }
int VoiceDevice::LengthMs(const char* path) { return GetWaveLengthMs(path); }
bool VoiceDevice::FileExists(const char* path) {
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}
void VoiceDevice::Wait(DWORD ms) { StepPause(ms); }
ULONGLONG VoiceDevice::NowMs() { return GetTickCount64(); }

std::atomic<int> g_VoiceMuted(0);

namespace {

VoiceDevice g_RealDevice;
std::atomic<VoiceDevice*> g_Device(&g_RealDevice);

VoiceDevice& Device() { return *g_Device.load(); }

void Send(const char* verb, const char* alias) { Device().Command(FormatString("%s %s", verb, alias)); }

void StopAndClose(const char* alias) {
    Send("stop", alias);
    Send("close", alias);
}

// ---- the waits ----------------------------------------------------------------

// A wait for a prompt of L ms: loops of equal slices, the cut-short condition
// tested before and after each slice, and a tail that is slept even when the
// wait was left early.
struct Slices {
    int count;
    DWORD ms;
};
struct WaitPlan {
    std::vector<Slices> loops;
    DWORD tail = 0;
};

Slices Split(int length, int count) { return {count, (DWORD)(length / count)}; }
Slices Rest(int length, int count) { return {1, (DWORD)(length % count)}; }

// 10, 100 or 10000 slices; above 10 s the remainder too.
WaitPlan CoarseWait(int length) {
    if (length <= 5000) return {{Split(length, 10)}};
    if (length <= 10000) return {{Split(length, 100)}};
    return {{Split(length, 10000), Rest(length, 10000)}};
}

// The common player's guided wait: 100 or 1000 slices and the remainder.
WaitPlan GuidedFineWait(int length) {
    if (length <= 10000) return {{Split(length, 100), Rest(length, 100)}};
    return {{Split(length, 1000), Rest(length, 1000)}};
}

// The cc and bb players' guided wait: 10, 100 or 1000 slices, no remainder.
WaitPlan GuidedCoarseWait(int length) {
    if (length <= 5000) return {{Split(length, 10)}};
    if (length <= 10000) return {{Split(length, 100)}};
    return {{Split(length, 1000)}};
}

WaitPlan FileRealSceneWait(int length) {
    WaitPlan plan;
    if (length <= 5000) {
        plan.loops = {Split(length, 10)};
        plan.tail = length % 10;
    } else if (length <= 10000) {
        plan.loops = {Split(length, 100)};
        plan.tail = length % 100;
    } else {
        plan.loops = {Split(length, 10000), Rest(length, 10000)};
    }
    return plan;
}

WaitPlan FileGuidedWait(int length) {
    if (length <= 5000) return {{Split(length, 10)}};
    if (length <= 10000) return {{Split(length, 100), Rest(length, 100)}};
    int rest = length % 10000;
    return {{Split(length, 10000), Split(rest, 1000), Rest(rest, 1000)}};
}

// Sleeps the plan; false when the cut-short condition ended it early. A slice
// never sleeps past the prompt's end: where the system's sleeps last longer
// than asked (a timer tick is often 15 ms), thousands of 1-ms slices would
// otherwise stretch a 12-second prompt into minutes.
template <class CutShort>
bool WaitFor(int length, const WaitPlan& plan, CutShort cutShort) {
    VoiceDevice& device = Device();
    const ULONGLONG end = device.NowMs() + (ULONGLONG)(length > 0 ? length : 0);
    bool cut = false;
    for (const Slices& loop : plan.loops) {
        for (int i = 0; i < loop.count && !cut; ++i) {
            if (cutShort()) {
                cut = true;
                break;
            }
            ULONGLONG now = device.NowMs();
            if (now >= end) return true;
            device.Wait((DWORD)(loop.ms < end - now ? loop.ms : end - now));
            cut = cutShort();
        }
        if (cut) break;
    }
    if (plan.tail) {
        ULONGLONG now = device.NowMs();
        if (now < end) device.Wait((DWORD)(plan.tail < end - now ? plan.tail : end - now));
    }
    return !cut;
}

// ---- the players --------------------------------------------------------------

enum class Gate {
    kNone,
    kVoiceOn,           // g_VoiceOn and g_StepVoiceOn
    kVoiceOnOrNewbie,   // the same, or a newbie lesson
};
enum class GuidedGate {
    kNone,
    kWanted,            // g_GuidedVoiceOn
    kWantedOrNewbie,    // g_GuidedVoiceOn, or a newbie lesson
};
enum class MissingPause { kNone, kRealSceneOnly, kAlways };

struct Player {
    const char* alias;
    const char* const* silenceFirst;  // aliases stopped before playing (null-terminated), or null
    bool silenceBeforeGates;          // right after the empty-text test, else after the first gate
    Gate gate;
    GuidedGate guidedGate;
    bool hasModes;                    // guided and real-scene branches
    bool playsArgument;               // "<argument>.wav" rather than a pack file
    MissingPause missingPause;
    bool commandsWhenMissing;
    bool cutByTakeover;               // g_DemoMayRun 0 cuts too, not only g_StopVoice
    bool guidedCutMarksCutShort;
    bool reportsDone;                 // g_VoiceDone
    bool setsPause;                   // g_PromptPauseMs 0 when a gate refuses
    WaitPlan (*realSceneWait)(int);
    WaitPlan (*guidedWait)(int);
};

const char* const kSilenceAa[] = {"aa", nullptr};
const char* const kSilenceAaBb[] = {"aa", "bb", nullptr};

// The five players differ only in these rules (designated in field order).
const Player kPrompt = {.alias = "aa", .silenceFirst = nullptr, .silenceBeforeGates = false,
                        .gate = Gate::kVoiceOn, .guidedGate = GuidedGate::kWanted, .hasModes = true,
                        .playsArgument = false, .missingPause = MissingPause::kRealSceneOnly,
                        .commandsWhenMissing = true, .cutByTakeover = true, .guidedCutMarksCutShort = true,
                        .reportsDone = false, .setsPause = true, .realSceneWait = CoarseWait,
                        .guidedWait = GuidedFineWait};
const Player kAlways = {.alias = "aa", .silenceFirst = nullptr, .silenceBeforeGates = false,
                        .gate = Gate::kNone, .guidedGate = GuidedGate::kNone, .hasModes = false,
                        .playsArgument = false, .missingPause = MissingPause::kNone,
                        .commandsWhenMissing = true, .cutByTakeover = false, .guidedCutMarksCutShort = false,
                        .reportsDone = false, .setsPause = false, .realSceneWait = CoarseWait,
                        .guidedWait = CoarseWait};
const Player kCc = {.alias = "cc", .silenceFirst = kSilenceAaBb, .silenceBeforeGates = false,
                    .gate = Gate::kVoiceOn, .guidedGate = GuidedGate::kWanted, .hasModes = true,
                    .playsArgument = false, .missingPause = MissingPause::kRealSceneOnly,
                    .commandsWhenMissing = true, .cutByTakeover = true, .guidedCutMarksCutShort = true,
                    .reportsDone = false, .setsPause = true, .realSceneWait = CoarseWait,
                    .guidedWait = GuidedCoarseWait};
const Player kFile = {.alias = "aa", .silenceFirst = kSilenceAaBb, .silenceBeforeGates = true,
                      .gate = Gate::kVoiceOnOrNewbie, .guidedGate = GuidedGate::kWantedOrNewbie, .hasModes = true,
                      .playsArgument = true, .missingPause = MissingPause::kAlways,
                      .commandsWhenMissing = false, .cutByTakeover = true, .guidedCutMarksCutShort = false,
                      .reportsDone = true, .setsPause = true, .realSceneWait = FileRealSceneWait,
                      .guidedWait = FileGuidedWait};
const Player kBb = {.alias = "bb", .silenceFirst = kSilenceAa, .silenceBeforeGates = false,
                    .gate = Gate::kVoiceOnOrNewbie, .guidedGate = GuidedGate::kNone, .hasModes = true,
                    .playsArgument = false, .missingPause = MissingPause::kAlways,
                    .commandsWhenMissing = true, .cutByTakeover = true, .guidedCutMarksCutShort = false,
                    .reportsDone = false, .setsPause = true, .realSceneWait = CoarseWait,
                    .guidedWait = GuidedCoarseWait};

void Silence(const Player& player) {
    if (!player.silenceFirst) return;
    for (const char* const* alias = player.silenceFirst; *alias; ++alias) StopAndClose(*alias);
}

bool GatePasses(Gate gate) {
    bool voiceOn = g_VoiceOn && g_StepVoiceOn;
    switch (gate) {
    case Gate::kNone: return true;
    case Gate::kVoiceOn: return voiceOn;
    case Gate::kVoiceOnOrNewbie: return voiceOn || g_NewbieMode;
    }
    return true;
}

bool GuidedGatePasses(GuidedGate gate) {
    switch (gate) {
    case GuidedGate::kNone: return true;
    case GuidedGate::kWanted: return g_GuidedVoiceOn != 0;
    case GuidedGate::kWantedOrNewbie: return g_GuidedVoiceOn || g_NewbieMode;
    }
    return true;
}

void Decline(const Player& player) {
    if (player.setsPause) g_PromptPauseMs = 0;
    g_StopVoice = 0;
}

void Finish(const Player& player) {
    StopAndClose(player.alias);
    g_StopVoice = 0;
    if (player.reportsDone) g_VoiceDone = 1;
}

void Play(const Player& player, const CString& text) {
    if (text.IsEmpty()) return;
    if (player.silenceBeforeGates) Silence(player);
    g_StopVoice = 0;
    // The learner silenced the prompts in the voice menu: no player speaks.
    if (g_VoiceMuted || !GatePasses(player.gate)) return Decline(player);
    if (!player.silenceBeforeGates) Silence(player);
    bool guided = player.hasModes && g_bRadio == 0;
    if (guided && !GuidedGatePasses(player.guidedGate)) return Decline(player);

    CString path = player.playsArgument ? FormatString("%s.wav", text.GetString()) : VoicePromptPath(text);
    // The path goes into a command string between quotes: a quote inside it
    // could end the name and add words of its own, and no file name holds one.
    bool quoted = path.Find('"') >= 0;
    if (quoted) g_LogFile.Log("voice prompt refused: its text holds a quote: %s", text.GetString());
    const bool missing = !quoted && !Device().FileExists(path);
    if (missing) g_LogFile.Log("voice file %s is missing: the prompt is skipped", path.GetString());
    if (quoted || missing) {
        bool realScene = player.hasModes && !guided;
        if (player.missingPause == MissingPause::kAlways ||
            (player.missingPause == MissingPause::kRealSceneOnly && realScene))
            Device().Wait(1000);
        if (player.commandsWhenMissing) StopAndClose(player.alias);
        g_StopVoice = 0;
        if (player.reportsDone) g_VoiceDone = 1;
        return;
    }

    int length = Device().LengthMs(path);
    Device().Command(FormatString("open \"%s\" alias %s", path.GetString(), player.alias));
    Send("play", player.alias);
    auto cutShort = [&player]() { return g_StopVoice != 0 || (player.cutByTakeover && g_DemoMayRun == 0); };
    bool whole = WaitFor(length, guided ? player.guidedWait(length) : player.realSceneWait(length), cutShort);
    if (!whole && guided && player.guidedCutMarksCutShort) g_VoiceCutShort = 1;
    Finish(player);
}

}  // namespace

VoiceDevice* SetVoiceDevice(VoiceDevice* device) { return g_Device.exchange(device ? device : &g_RealDevice); }

CString VoicePromptPath(const CString& text) {
    const char* format = "%s//voice//粤语//%s.wav";
    int pack = g_VoicePack;
    if (pack == 0) format = "%s//voice//女声//%s.wav";
    if (pack == 1) format = "%s//voice//男声//%s.wav";
    return FormatString(format, g_UserDataDir.Get().GetString(), text.GetString());
}

void SilenceVoiceAlias(const char* alias) { StopAndClose(alias); }

void PlayVoicePrompt(CString text) { Play(kPrompt, text); }
void PlayVoicePromptAlways(CString text) { Play(kAlways, text); }
void PlayVoicePromptCc(CString text) { Play(kCc, text); }
void PlayVoicePromptBb(CString text) { Play(kBb, text); }
void PlayVoiceFile(CString path) { Play(kFile, path); }
