// One synthesis session: its parameters, its text, the worker that speaks it and
// the audio waiting to be fetched in pieces.
#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "session_params.h"

class TtsSession {
public:
    static const unsigned kMaxTextBytes = 8192;
    static const unsigned kPieceBytes = 16000;  // half a second of audio per answer

    explicit TtsSession(const SessionParams& params);
    ~TtsSession();  // stops the worker and waits for it
    TtsSession(const TtsSession&) = delete;
    TtsSession& operator=(const TtsSession&) = delete;

    // Asks the worker to stop at its next samples; the destructor waits for it.
    void RequestStop() { stop_ = true; }

    // Takes the text (textLen bytes in the session's encoding) and starts speaking it.
    int PutText(const char* text, unsigned textLen);

    // The next piece of audio. The first answer after the text is always "none
    // ready yet"; then pieces of what is made, the last with MSC_AUDIO_END.
    const void* NextAudio(unsigned* audioLen, int* status, int* error);

    unsigned long long BytesDelivered();

private:
    class Sink;
    static DWORD WINAPI WorkerMain(void* session);
    void Speak();

    SessionParams params_;
    std::string utf8_;          // the text, given to the worker
    HANDLE worker_ = nullptr;
    HMODULE workerModule_ = nullptr;
    std::atomic<bool> stop_{false};

    std::mutex audioLock_;  // guards everything below; the worker appends, callers take
    std::vector<char> ready_;     // made and not yet handed out
    std::vector<char> handedOut_; // the last piece handed out, valid until the next call
    bool textGiven_ = false;
    bool answeredNotReady_ = false;
    bool spoken_ = false;         // the worker has finished
    bool failed_ = false;
    bool endDelivered_ = false;
    unsigned long long delivered_ = 0;
};
