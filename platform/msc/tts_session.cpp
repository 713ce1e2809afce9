#include "tts_session.h"

#include <windows.h>

#include <string.h>

#include <memory>

#include "espeak_engine.h"
#include "msc.h"
#include "resampler.h"
#include "text/code_page.h"

namespace {

const int kOutputRate = 16000;

// The text in UTF-8 for the voice. Bytes the code page cannot read become its
// replacement character, as everywhere in Windows.
std::string ToUtf8(const char* text, int length, unsigned codePage)
{
    std::wstring wide = MultiByteToWide(text, length, codePage);
    return WideToMultiByte(wide.data(), static_cast<int>(wide.size()), CP_UTF8);
}

}  // namespace

// Takes the voice's samples, brings them to 16 kHz and queues them as bytes.
class TtsSession::Sink : public SampleSink {
public:
    explicit Sink(TtsSession* session) : session_(session) {}

    void Start(int sampleRate) override { resampler_.reset(new Resampler(sampleRate, kOutputRate)); }

    bool Samples(const short* samples, int count) override
    {
        if (session_->stop_) return false;
        converted_.clear();
        resampler_->Push(samples, static_cast<size_t>(count), &converted_);
        Queue();
        return !session_->stop_;
    }

    void Finish()
    {
        if (!resampler_) return;
        converted_.clear();
        resampler_->Finish(&converted_);
        Queue();
    }

private:
    void Queue()
    {
        const char* bytes = reinterpret_cast<const char*>(converted_.data());
        std::lock_guard<std::mutex> hold(session_->audioLock_);
        session_->ready_.insert(session_->ready_.end(), bytes, bytes + converted_.size() * sizeof(short));
    }

    TtsSession* session_;
    std::unique_ptr<Resampler> resampler_;
    std::vector<short> converted_;
};

TtsSession::TtsSession(const SessionParams& params) : params_(params) {}

TtsSession::~TtsSession()
{
    stop_ = true;
    if (worker_) {
        WaitForSingleObject(worker_, INFINITE);
        CloseHandle(worker_);
    }
}

int TtsSession::PutText(const char* text, unsigned textLen)
{
    {
        std::lock_guard<std::mutex> hold(audioLock_);
        if (textGiven_) return MSC_ERROR_OUT_OF_ORDER;
    }
    unsigned length = static_cast<unsigned>(strnlen(text, textLen));  // the text ends at a terminator
    if (length == 0) return MSC_ERROR_NULL_ARGUMENT;
    if (length > kMaxTextBytes) return MSC_ERROR_BAD_TEXT;
    utf8_ = ToUtf8(text, static_cast<int>(length), params_.codePage);
    if (utf8_.empty()) return MSC_ERROR_BAD_TEXT;
    // The worker holds a reference to this library, so a caller that unloads it
    // without ending the session does not pull the code from under the worker.
    HMODULE self = nullptr;
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCSTR>(&WorkerMain), &self))
        return MSC_ERROR_ENGINE;
    std::lock_guard<std::mutex> hold(audioLock_);
    workerModule_ = self;
    worker_ = CreateThread(nullptr, 0, &TtsSession::WorkerMain, this, 0, nullptr);
    if (!worker_) {
        FreeLibrary(self);
        return MSC_ERROR_ENGINE;
    }
    textGiven_ = true;
    return MSC_OK;
}

DWORD WINAPI TtsSession::WorkerMain(void* param)
{
    TtsSession* session = static_cast<TtsSession*>(param);
    HMODULE module;
    {
        std::lock_guard<std::mutex> hold(session->audioLock_);
        module = session->workerModule_;
    }
    session->Speak();
    FreeLibraryAndExitThread(module, 0);
    return 0;
}

void TtsSession::Speak()
{
    Prosody prosody;
    prosody.speed = params_.speed;
    prosody.volume = params_.volume;
    prosody.pitch = params_.pitch;
    Sink sink(this);
    bool ok = stop_ || SpeakMandarin(utf8_, prosody, &sink);
    if (ok) sink.Finish();
    std::lock_guard<std::mutex> hold(audioLock_);
    failed_ = !ok;
    spoken_ = true;
}

const void* TtsSession::NextAudio(unsigned* audioLen, int* status, int* error)
{
    std::lock_guard<std::mutex> hold(audioLock_);
    *audioLen = 0;
    *status = MSC_AUDIO_MORE;
    *error = MSC_OK;
    if (!textGiven_) {
        *error = MSC_ERROR_OUT_OF_ORDER;
        return nullptr;
    }
    if (failed_) {
        *error = MSC_ERROR_ENGINE;
        return nullptr;
    }
    if (!answeredNotReady_) {  // callers are written for an engine that needs time to start
        answeredNotReady_ = true;
        return nullptr;
    }
    if (endDelivered_) {
        *status = MSC_AUDIO_END;
        return nullptr;
    }
    size_t piece = ready_.size() < kPieceBytes ? ready_.size() : kPieceBytes;
    if (spoken_ && piece == ready_.size()) {
        *status = MSC_AUDIO_END;
        endDelivered_ = true;
    }
    if (piece == 0) return nullptr;
    handedOut_.assign(ready_.begin(), ready_.begin() + piece);
    ready_.erase(ready_.begin(), ready_.begin() + piece);
    delivered_ += piece;
    *audioLen = static_cast<unsigned>(piece);
    return handedOut_.data();
}

unsigned long long TtsSession::BytesDelivered()
{
    std::lock_guard<std::mutex> hold(audioLock_);
    return delivered_;
}
