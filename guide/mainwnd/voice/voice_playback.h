// Voice prompts: recorded WAV files played through the multimedia command
// interface (MCI) on the calling thread, which waits for the file's length in
// short slices and polls the global stop switches between them.
//
// A prompt's file is named after its text, once per voice pack:
// "<g_UserDataDir>//voice//女声|男声|粤语//<text>.wav" by g_VoicePack.
// The switches (globals.h): g_VoiceOn, g_StepVoiceOn, g_bRadio (0 guided,
// otherwise the teacher's demonstration), g_GuidedVoiceOn (guided prompts of
// this step wanted), g_VoiceMuted (the learner's mute: no player speaks),
// g_NewbieMode, g_DemoMayRun, g_StopVoice (any thread sets it to cut the
// playing prompt short), g_VoiceCutShort, g_VoiceDone and g_PromptPauseMs.
//
// The players share three device aliases: aa (PlayVoicePrompt,
// PlayVoicePromptAlways, PlayVoiceFile), bb (PlayVoicePromptBb and the
// editor's start-up sound) and cc (PlayVoicePromptCc).
#pragma once

#include <windows.h>

#include <atomic>

#include "cstring.h"

// The learner's mute from the main bar's voice menu: while 1, no player speaks.
extern std::atomic<int> g_VoiceMuted;

// The length of a sound file in milliseconds; 0 when the device cannot open
// it or cannot tell its length.
int GetWaveLengthMs(const char* path);

// The common player: honours every switch; in guided mode a cut sets
// g_VoiceCutShort.
void PlayVoicePrompt(CString text);
// Speaks whatever the switches say (the lasso hints); only g_StopVoice cuts it.
void PlayVoicePromptAlways(CString text);
// The layer-style hints: silences aa and bb first, plays on alias cc.
void PlayVoicePromptCc(CString text);
// The held-key prompt: silences aa first, plays on alias bb; speaks in a
// newbie lesson even with the voice switched off.
void PlayVoicePromptBb(CString text);
// Plays "<path>.wav" (a full path without extension); sets g_VoiceDone when
// the file ended, was cut short or is missing.
void PlayVoiceFile(CString path);

// Sends "stop <alias>" and "close <alias>": whatever plays on that alias ends
// (a thread that plays there sees its wait run on, as with any stop).
void SilenceVoiceAlias(const char* alias);

// The pack file of a prompt text for the current g_VoicePack.
CString VoicePromptPath(const CString& text);

// What the players do to the sound device and the clock. The players use the
// installed one; tests install their own to record or to fake time.
class VoiceDevice {
public:
    virtual ~VoiceDevice() = default;
    virtual void Command(const char* command);           // one MCI command string
    virtual int LengthMs(const char* path);              // GetWaveLengthMs
    virtual bool FileExists(const char* path);
    virtual void Wait(DWORD ms);                         // Sleep
    virtual ULONGLONG NowMs();                           // a steady clock in milliseconds
};

// Installs a device for every player (null: the real one); returns the one before.
VoiceDevice* SetVoiceDevice(VoiceDevice* device);
