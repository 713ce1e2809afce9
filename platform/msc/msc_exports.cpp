// The six entry points: argument checks, the login, the table of open sessions
// and the call log. Sessions are handed out as serial numbers that are never
// reused and never dereferenced, so a stale or foreign handle is only unknown.
#include <windows.h>

#include <stdint.h>

#include <map>
#include <memory>
#include <mutex>

#include "call_log.h"
#include "espeak_engine.h"
#include "msc.h"
#include "session_params.h"
#include "speech_settings.h"
#include "tts_session.h"

namespace {

const size_t kMaxOpenSessions = 16;

typedef std::map<uintptr_t, std::unique_ptr<TtsSession>> SessionTable;

std::mutex g_stateLock;  // guards the login and the session table
bool g_loggedIn = false;
SessionTable g_sessions;
uintptr_t g_lastSerial = 0;

uintptr_t SerialOf(MscSession session) { return reinterpret_cast<uintptr_t>(session); }

const char* Shown(const char* text) { return text ? text : "(null)"; }

// Ends sessions outside the state lock: a session's worker may be waiting for the
// voice, which another session's synthesis holds. All are told to stop before
// the first is waited for.
void EndSessions(SessionTable&& sessions)
{
    SessionTable ending = std::move(sessions);
    for (auto& entry : ending) entry.second->RequestStop();
    ending.clear();
}

int Login(const char* user, const char* password, const char* params)
{
    if (!user || !password || !params) return MSC_ERROR_NULL_ARGUMENT;
    SpeechSettings settings;
    bool haveSettings = ReadSpeechSettings(&settings);
    SetCallLogFile(settings.callLog);
    if (!haveSettings) return MSC_ERROR_NO_SETTINGS;
    ParamPairs pairs;
    if (!ParseParamPairs(params, &pairs)) return MSC_ERROR_BAD_PARAMETERS;
    std::lock_guard<std::mutex> hold(g_stateLock);
    if (g_loggedIn) return MSC_ERROR_ALREADY_LOGGED_IN;
    bool userOk = SameSecret(user, settings.user);
    bool passwordOk = SameSecret(password, settings.password);
    bool appIdOk = SameSecret(pairs["appid"], settings.appId);
    if (!(userOk && passwordOk && appIdOk)) return MSC_ERROR_LOGIN_REJECTED;
    g_loggedIn = true;
    return MSC_OK;
}

int OpenSession(const char* params, uintptr_t* serial)
{
    SessionParams parsed;
    std::lock_guard<std::mutex> hold(g_stateLock);
    if (!g_loggedIn) return MSC_ERROR_NOT_LOGGED_IN;
    int result = ParseSessionParams(params, &parsed);
    if (result != MSC_OK) return result;
    if (g_sessions.size() >= kMaxOpenSessions) return MSC_ERROR_TOO_MANY_SESSIONS;
    *serial = ++g_lastSerial;
    g_sessions[*serial].reset(new TtsSession(parsed));
    return MSC_OK;
}

}  // namespace

extern "C" {

int MSPAPI MSPLogin(const char* user, const char* password, const char* params)
{
    int result = Login(user, password, params);
    LogCall("MSPLogin(user=\"%s\", password=%s, params=\"%s\") = %d", Shown(user), password ? "***" : "(null)",
            params ? MaskSecretParams(params).c_str() : "(null)", result);
    return result;
}

int MSPAPI MSPLogout(void)
{
    SessionTable open;
    int result = MSC_OK;
    {
        std::lock_guard<std::mutex> hold(g_stateLock);
        if (!g_loggedIn) {
            result = MSC_ERROR_NOT_LOGGED_IN;
        } else {
            g_loggedIn = false;
            open.swap(g_sessions);
        }
    }
    size_t ended = open.size();
    EndSessions(std::move(open));
    LogCall("MSPLogout() = %d, %u session(s) still open were ended", result, static_cast<unsigned>(ended));
    return result;
}

MscSession MSPAPI QTTSSessionBegin(const char* params, int* errorCode)
{
    uintptr_t serial = 0;
    int result = params && errorCode ? OpenSession(params, &serial) : MSC_ERROR_NULL_ARGUMENT;
    if (errorCode) *errorCode = result;
    LogCall("QTTSSessionBegin(\"%s\") = #%lu, error %d", params ? MaskSecretParams(params).c_str() : "(null)",
            static_cast<unsigned long>(serial), result);
    return reinterpret_cast<MscSession>(serial);
}

int MSPAPI QTTSTextPut(MscSession session, const char* text, unsigned int textLen, const char* params)
{
    (void)params;  // reserved
    int result;
    if (!session || !text || textLen == 0) {
        result = MSC_ERROR_NULL_ARGUMENT;
    } else {
        std::lock_guard<std::mutex> hold(g_stateLock);
        auto found = g_sessions.find(SerialOf(session));
        result = found == g_sessions.end() ? MSC_ERROR_UNKNOWN_SESSION : found->second->PutText(text, textLen);
    }
    LogCall("QTTSTextPut(#%lu, %u bytes) = %d", static_cast<unsigned long>(SerialOf(session)), textLen, result);
    return result;
}

const void* MSPAPI QTTSAudioGet(MscSession session, unsigned int* audioLen, int* synthStatus, int* errorCode)
{
    const void* audio = nullptr;
    unsigned length = 0;
    int status = MSC_AUDIO_MORE;
    int result = MSC_OK;
    if (!session || !audioLen || !synthStatus || !errorCode) {
        result = MSC_ERROR_NULL_ARGUMENT;
    } else {
        std::lock_guard<std::mutex> hold(g_stateLock);
        auto found = g_sessions.find(SerialOf(session));
        if (found == g_sessions.end())
            result = MSC_ERROR_UNKNOWN_SESSION;
        else
            audio = found->second->NextAudio(&length, &status, &result);
    }
    if (audioLen) *audioLen = length;
    if (synthStatus) *synthStatus = status;
    if (errorCode) *errorCode = result;
    LogCall("QTTSAudioGet(#%lu) = %u bytes, status %d, error %d", static_cast<unsigned long>(SerialOf(session)),
            length, status, result);
    return audio;
}

int MSPAPI QTTSSessionEnd(MscSession session, const char* hints)
{
    std::unique_ptr<TtsSession> ending;
    int result = MSC_OK;
    if (!session) {
        result = MSC_ERROR_NULL_ARGUMENT;
    } else {
        std::lock_guard<std::mutex> hold(g_stateLock);
        auto found = g_sessions.find(SerialOf(session));
        if (found == g_sessions.end()) {
            result = MSC_ERROR_UNKNOWN_SESSION;
        } else {
            ending = std::move(found->second);
            g_sessions.erase(found);
        }
    }
    unsigned long long delivered = ending ? ending->BytesDelivered() : 0;
    ending.reset();  // outside the lock: waits for the worker
    LogCall("QTTSSessionEnd(#%lu, \"%s\") = %d, %llu bytes delivered", static_cast<unsigned long>(SerialOf(session)),
            Shown(hints), result, delivered);
    return result;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    if (reason == DLL_PROCESS_ATTACH) SetEngineModule(instance);
    if (reason != DLL_PROCESS_DETACH) return TRUE;
    // Sessions left open by a caller that never logged out: their workers have
    // ended (each holds a reference to this library) or were ended with the
    // process, and waiting for a thread here could wait for this very thread.
    // Leave their memory rather than wait.
    {
        std::lock_guard<std::mutex> hold(g_stateLock);
        for (auto& entry : g_sessions) entry.second.release();
        g_sessions.clear();
    }
    if (!reserved) ReleaseEngine();  // unloaded by FreeLibrary, not at process exit
    return TRUE;
}

}  // extern "C"
