/*
 * Turns a text into a WAV file through the speech engine's C interface. SynthesizeWithLogin reads
 * the login values, logs in, runs one session through SpeakIntoFile and logs out; text_to_speech
 * runs the session alone and expects its caller to have logged in. The audio is polled piece by
 * piece into a temporary file whose header sizes are filled in last, just before it is moved over
 * the target. The engine is called through the table held in g_Api, which SetSpeechApi swaps.
 */
#include "voice/speech_synthesis.h"

#include <windows.h>

#include <atomic>
#include <cstring>

#include "files/long_path.h"
#include "files/module_folder.h"
#include "files/path_join.h"
#include "log_file.h"
#include "scoped.h"
#include "speech_settings.h"

const char* const kSpeechSessionParams =
    "voice_name = xiaoqi, text_encoding = gb2312, sample_rate = 16000, speed = 50, volume = 50, pitch = 50, rdn = 2";

namespace {

const DWORD kAudioPollMs = 150;

// 16000 Hz, mono, 16 bits; both sizes 0 until the audio is complete.
const unsigned char kWaveHeader[44] = {
    'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
    16, 0, 0, 0, 1, 0, 1, 0, 0x80, 0x3E, 0, 0, 0x00, 0x7D, 0, 0,
    2, 0, 16, 0, 'd', 'a', 't', 'a', 0, 0, 0, 0};

// Filled by position, so the order must follow SpeechApi's fields.
const SpeechApi kRealApi = {MSPLogin, MSPLogout, QTTSSessionBegin, QTTSTextPut, QTTSAudioGet, QTTSSessionEnd};
std::atomic<const SpeechApi*> g_Api(&kRealApi);

const SpeechApi& Api() { return *g_Api.load(); }

bool WriteAll(HANDLE file, const void* data, DWORD size) {
    DWORD written = 0;
    return WriteFile(file, data, size, &written, nullptr) && written == size;
}

// Moves the file position, so the sizes are patched only after the last audio is written. The
// value goes out in the machine's little-endian order, which is what RIFF expects.
bool WriteAt(HANDLE file, LONG offset, unsigned value) {
    return SetFilePointer(file, offset, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER &&
           WriteAll(file, &value, sizeof(value));
}

// The temporary file a synthesis writes; removed unless kept.
class PartialFile {
public:
    explicit PartialFile(const char* target)
        : target_(ToLongWidePath(target)), path_(target_ + L".part"),
          file_(CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~PartialFile() {
        // The file was opened without sharing, so it must be closed before it can be deleted.
        file_.Reset();
        if (!kept_) DeleteFileW(path_.c_str());
    }
    bool Valid() const { return file_.Valid(); }
    HANDLE Handle() const { return file_; }
    // Closes the file and moves it over the target; false when that fails.
    bool Keep() {
        file_.Reset();
        kept_ = MoveFileExW(path_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        return kept_;
    }

private:
    // Declared in the order they are built: path_ is made from target_, and file_ opens path_.
    std::wstring target_, path_;
    AutoCloseHandle file_;
    bool kept_ = false;
};

// Fetches the session's audio into the file until the engine says the end:
// 0, or the engine's error code (-1 when the file cannot be written).
int FetchAudio(MscSession session, HANDLE file, unsigned* dataSize) {
    for (;;) {
        unsigned length = 0;
        int status = MSC_AUDIO_MORE, error = 0;
        const void* audio = Api().audioGet(session, &length, &status, &error);
        if (error) return error;
        // An empty answer without an error means no audio is ready yet; the last piece may come
        // together with MSC_AUDIO_END, so it is written before the status is tested.
        if (audio && length) {
            if (!WriteAll(file, audio, length)) return -1;
            *dataSize += length;
        }
        if (status == MSC_AUDIO_END) return 0;
        Sleep(kAudioPollMs);
    }
}

// The login values of the engine's setting beside msc.dll.
bool ReadLogin(SpeechSettings* settings) {
    std::string folder = ModuleFolder(GetModuleHandleA("msc.dll"));
    return !folder.empty() && ReadSpeechSettingsFrom(JoinPath(folder.c_str(), "speech.ini"), settings);
}

// text_to_speech; *fileKept tells whether the new file replaced the old one
// (true also when only the session's end then failed).
int SpeakIntoFile(const char* text, const char* path, const char* params, bool* fileKept) {
    *fileKept = false;
    if (!text || !path) return -1;
    // Opened before the session starts, so an unwritable target ends the call without touching the
    // engine.
    PartialFile file(path);
    if (!file.Valid()) {
        g_LogFile.Log("speech: %s cannot be written", path);
        return -1;
    }
    int error = 0;
    MscSession session = Api().sessionBegin(params, &error);
    if (error) {
        g_LogFile.Log("speech: QTTSSessionBegin failed, error code: %d", error);
        return error;
    }
    // The length counts bytes, not characters: two Chinese characters in GBK are 4.
    error = Api().textPut(session, text, (unsigned)strlen(text), nullptr);
    if (error) {
        g_LogFile.Log("speech: QTTSTextPut failed, error code: %d", error);
        Api().sessionEnd(session, "TextPutError");
        return error;
    }
    unsigned dataSize = 0;
    error = WriteAll(file.Handle(), kWaveHeader, sizeof(kWaveHeader)) ? FetchAudio(session, file.Handle(), &dataSize) : -1;
    if (error) {
        g_LogFile.Log("speech: QTTSAudioGet failed, error code: %d", error);
        Api().sessionEnd(session, "AudioGetError");
        return error;
    }
    // One second of audio is 32000 bytes: offset 4 gets 32036, the file length less the first 8
    // bytes, and offset 40 gets 32000. Keep comes last because it closes the handle the patches
    // need.
    if (!WriteAt(file.Handle(), 4, 36 + dataSize) || !WriteAt(file.Handle(), 40, dataSize) || !file.Keep()) {
        g_LogFile.Log("speech: %s cannot be written", path);
        Api().sessionEnd(session, "Normal");
        return -1;
    }
    *fileKept = true;
    error = Api().sessionEnd(session, "Normal");
    if (error) g_LogFile.Log("speech: QTTSSessionEnd failed, error code: %d (%s is complete)", error, path);
    return error;
}

}  // namespace

const SpeechApi& RealSpeechApi() { return kRealApi; }
void SetSpeechApi(const SpeechApi* api) { g_Api = api ? api : &kRealApi; }

int text_to_speech(const char* text, const char* path, const char* params) {
    bool fileKept = false;
    return SpeakIntoFile(text, path, params, &fileKept);
}

int SynthesizeWithLogin(CString text, CString path) {
    if (text.IsEmpty()) return kSpeechFileNotMade;
    SpeechSettings login;
    if (!ReadLogin(&login)) {
        g_LogFile.Log("speech: the setting speech.ini beside msc.dll is missing or incomplete");
        return kSpeechFileNotMade;
    }
    CString params = FormatString("appid = %s, work_dir = .", login.appId.c_str());
    int error = Api().login(login.user.c_str(), login.password.c_str(), params);
    if (error) {
        g_LogFile.Log("speech: login refused, error code: %d", error);
        Api().logout();
        return kSpeechFileNotMade;
    }
    bool fileKept = false;
    error = SpeakIntoFile(text, path, kSpeechSessionParams, &fileKept);
    // Logs out before the result is looked at, so a failed synthesis ends the login just as a good
    // one does.
    Api().logout();
    if (!fileKept) return kSpeechFileNotMade;
    Sleep(500);
    // Here error can be non-zero only from the session's end, since each earlier failure returns
    // with fileKept false.
    return error ? kSpeechFileMadeEndFailed : kSpeechFileMade;
}
