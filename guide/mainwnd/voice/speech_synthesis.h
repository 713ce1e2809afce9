// Text to speech through the speech engine msc.dll: one full cycle per
// prompt (log in, one session, log out) that writes a 16 kHz, 16-bit, mono
// RIFF/WAVE file.
//
// The login values are those of the engine's setting speech.ini beside
// msc.dll; the session parameters are fixed here.
#pragma once

#include "cstring.h"
#include "msc.h"

// The session parameters every synthesis uses.
extern const char* const kSpeechSessionParams;

// Synthesises the GBK text into the WAV file at path. The audio goes to a
// temporary file beside it, which replaces the file only once the engine has
// delivered all of it: on any failure an existing file stays as it was and
// the temporary file is removed.
// 0 on success; -1 when text or path is null or the file cannot be written;
// otherwise the engine's error code (a failed session end after complete
// audio is reported too, with the new file in place).
int text_to_speech(const char* text, const char* path, const char* params);

// What a synthesis left at the voice file's place.
enum SpeechFileResult {
    kSpeechFileNotMade = 0,        // nothing new: an existing file stays as it was
    kSpeechFileMade = 1,           // the new file is in place
    kSpeechFileMadeEndFailed = 2,  // the new file is complete and in place, but the
                                   // engine then failed to end its session
};

// Logs in with the setting's values, synthesises and logs out: a
// SpeechFileResult. Not made for an empty text, a missing setting, a refused
// login or a failed synthesis.
int SynthesizeWithLogin(CString text, CString path);

// The engine's entry points as the cycle calls them; tests put their own in
// front of the real ones to make a call fail.
struct SpeechApi {
    int(MSPAPI* login)(const char* user, const char* password, const char* params);
    int(MSPAPI* logout)(void);
    MscSession(MSPAPI* sessionBegin)(const char* params, int* errorCode);
    int(MSPAPI* textPut)(MscSession session, const char* text, unsigned int textLen, const char* params);
    const void*(MSPAPI* audioGet)(MscSession session, unsigned int* audioLen, int* synthStatus, int* errorCode);
    int(MSPAPI* sessionEnd)(MscSession session, const char* hints);
};
const SpeechApi& RealSpeechApi();
// Null puts the real entry points back.
void SetSpeechApi(const SpeechApi* api);
