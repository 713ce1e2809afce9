// The speech engine msc.dll: text in, 16 kHz 16-bit mono PCM out.
// Shared by the engine and by the guide client, which imports these six entry
// points by ordinal (see msc32.def). One cycle: MSPLogin, QTTSSessionBegin,
// QTTSTextPut, QTTSAudioGet until the status says the end, QTTSSessionEnd,
// MSPLogout. Parameters are "key = value" pairs separated by commas.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

#define MSPAPI __stdcall
#ifdef MSC_BUILDING
#define MSC_API
#else
#define MSC_API __declspec(dllimport)
#endif

// A session as the engine hands it out; the caller only passes it back.
typedef const struct MscSessionTag* MscSession;

// Error codes. 0 is success; every failure has its own code.
enum MscError {
    MSC_OK = 0,
    MSC_ERROR_NULL_ARGUMENT = 10101,     // a required pointer is null, or the text is empty
    MSC_ERROR_NOT_LOGGED_IN = 10102,     // a session needs a login first
    MSC_ERROR_ALREADY_LOGGED_IN = 10103, // a second login without a logout
    MSC_ERROR_NO_SETTINGS = 10104,       // the login setting is missing or incomplete
    MSC_ERROR_LOGIN_REJECTED = 10105,    // user, password or appid differ from the setting
    MSC_ERROR_BAD_PARAMETERS = 10106,    // a malformed pair, or a value out of range
    MSC_ERROR_UNKNOWN_SESSION = 10107,   // not a session of this login (or already ended)
    MSC_ERROR_OUT_OF_ORDER = 10108,      // text given twice, or audio asked before the text
    MSC_ERROR_BAD_TEXT = 10109,          // longer than the engine takes (8192 bytes), or unreadable
    MSC_ERROR_TOO_MANY_SESSIONS = 10110, // too many sessions open at once
    MSC_ERROR_ENGINE = 10111,            // voice data missing or synthesis failed
};

// Audio status of QTTSAudioGet.
enum MscAudioStatus {
    MSC_AUDIO_MORE = 1,  // more audio follows (or none is ready yet)
    MSC_AUDIO_END = 2,   // this answer carries the last audio
};

// Logs in with the user, password and login parameters ("appid = ..., work_dir = .").
// The values are checked against the setting speech.ini beside msc.dll. 0 = logged in.
MSC_API int MSPAPI MSPLogin(const char* user, const char* password, const char* params);

// Ends the login and every session still open. 0, or MSC_ERROR_NOT_LOGGED_IN.
MSC_API int MSPAPI MSPLogout(void);

// Opens a session with the session parameters: voice_name, text_encoding (gb2312,
// gbk or utf8), sample_rate (16000), speed, volume and pitch (0 to 100, 50 neutral),
// rdn. Sets *errorCode (0 = open) and returns the session, or null on failure.
MSC_API MscSession MSPAPI QTTSSessionBegin(const char* params, int* errorCode);

// Hands the session its text: textLen bytes in the session's encoding, without a
// terminator. params is reserved (null). 0 = accepted; synthesis starts at once.
MSC_API int MSPAPI QTTSTextPut(MscSession session, const char* text, unsigned int textLen, const char* params);

// The next audio of the session: returns a pointer to *audioLen bytes, valid until
// the next call for that session, or null when none is ready. *synthStatus is
// MSC_AUDIO_END with the last piece. *errorCode 0 = no error.
MSC_API const void* MSPAPI QTTSAudioGet(MscSession session, unsigned int* audioLen, int* synthStatus, int* errorCode);

// Ends the session and frees it; hints says why ("Normal", "TextPutError",
// "AudioGetError"). 0 = ended.
MSC_API int MSPAPI QTTSSessionEnd(MscSession session, const char* hints);

#ifdef __cplusplus
}
#endif
