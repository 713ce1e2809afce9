#include "download_task.h"

#include <wininet.h>

#include <vector>

#include "files/file_name.h"
#include "files/long_path.h"
#include "files/path_join.h"
#include "net/internet_handle.h"
#include "scoped.h"

namespace {

const DWORD kReadPiece = 64 * 1024;

long long FileSize(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return -1;
    return ((long long)data.nFileSizeHigh << 32) | data.nFileSizeLow;
}

long long HeaderNumber(HINTERNET request, DWORD level) {
    wchar_t text[64] = {};
    DWORD size = sizeof(text);
    if (!HttpQueryInfoW(request, level, text, &size, nullptr)) return -1;
    return _wtoi64(text);
}

}  // namespace

DownloadTask::DownloadTask(const XlTaskParam& param) : param_(param) {}

DownloadTask::~DownloadTask() {
    Stop();
}

bool DownloadTask::IsPlainFileName(const wchar_t* name) { return ::IsPlainFileName(std::wstring(name)); }

std::wstring DownloadTask::TargetPath(const XlTaskParam& param) {
    return ToLongWidePath(JoinPath(param.szSavePath, param.szFilename));
}

std::wstring DownloadTask::TempPath(const XlTaskParam& param) {
    return ToLongWidePath(JoinPath(param.szSavePath, param.szFilename) + L".xltd");
}

// What a worker holds while it runs: references to its task and its attempt,
// and a pin on this library, so neither is freed under it.
struct DownloadTask::WorkerStart {
    DownloadTask* task;
    Attempt* attempt;
};

bool DownloadTask::Start() {
    CAutoLock control(controlLock_);
    if (thread_) {
        if (WaitForSingleObject(thread_, 0) == WAIT_TIMEOUT) return true;  // already running
        CloseHandle(thread_);
        thread_ = nullptr;
    }
    if (status_ == XL_TASK_COMPLETE) return true;
    if (attempt_) attempt_->Release();
    attempt_ = new Attempt;
    failCode_ = XL_FAIL_NONE;
    status_ = XL_TASK_STARTPENDING;
    AddRef();
    attempt_->AddRef();
    WorkerStart* start = new WorkerStart{this, attempt_};
    thread_ = CreateThread(nullptr, 0, ThreadProc, start, 0, nullptr);
    if (!thread_) {
        delete start;
        attempt_->Release();
        Release();  // never the last: the caller holds one
        status_ = XL_TASK_ERROR;
        return false;
    }
    return true;
}

void DownloadTask::Stop() {
    CAutoLock control(controlLock_);
    if (attempt_) {
        attempt_->RequestStop();
        attempt_->Release();
        attempt_ = nullptr;
    }
    if (!thread_) return;
    WaitForSingleObject(thread_, kStopWaitMs);
    CloseHandle(thread_);
    thread_ = nullptr;
    if (status_ != XL_TASK_COMPLETE && status_ != XL_TASK_ERROR) status_ = XL_TASK_PAUSE;
}

void DownloadTask::Query(XlTaskInfo& info) const {
    info.stat = status_;
    info.failCode = failCode_;
    wcsncpy(info.szFilename, param_.szFilename, XL_MAX_NAME - 1);
    info.szFilename[XL_MAX_NAME - 1] = L'\0';
    long long total = total_, done = done_;
    info.nTotalSize = total;
    info.nTotalDownload = done;
    if (info.stat == XL_TASK_COMPLETE)
        info.fPercent = 1.0f;
    else
        info.fPercent = total > 0 ? (float)((double)done / (double)total) : 0.0f;
}

DWORD WINAPI DownloadTask::ThreadProc(void* p) {
    WorkerStart start = *static_cast<WorkerStart*>(p);
    delete static_cast<WorkerStart*>(p);
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&ThreadProc), &self);
    DownloadTask* task = start.task;
    if (!start.attempt->Stopping()) task->status_ = XL_TASK_DOWNLOADING;
    int state = task->Transfer(*start.attempt);
    if (!start.attempt->Stopping()) task->status_ = state;  // once stopped, Stop has set the state
    start.attempt->Release();
    task->Release();
    if (self) FreeLibraryAndExitThread(self, 0);
    return 0;
}

bool DownloadTask::Attempt::OfferRequest(HINTERNET request) {
    CAutoLock hold(lock_);
    if (Stopping()) {
        InternetCloseHandle(request);
        return false;
    }
    request_ = request;
    return true;
}

void DownloadTask::Attempt::CloseRequest() {
    HINTERNET request;
    {
        CAutoLock hold(lock_);
        request = request_;
        request_ = nullptr;
    }
    if (request) InternetCloseHandle(request);
}

int DownloadTask::Transfer(Attempt& attempt) {
    std::wstring temp = TempPath(param_);
    long long offset = param_.IsResume ? FileSize(temp) : -1;
    if (offset < 0) offset = 0;

    URL_COMPONENTSW url = {sizeof(url)};
    wchar_t host[256] = {}, path[XL_MAX_URL] = {}, query[XL_MAX_URL] = {};
    url.lpszHostName = host;
    url.dwHostNameLength = ARRAYSIZE(host);
    url.lpszUrlPath = path;
    url.dwUrlPathLength = ARRAYSIZE(path);
    url.lpszExtraInfo = query;
    url.dwExtraInfoLength = ARRAYSIZE(query);
    if (!InternetCrackUrlW(param_.szTaskUrl, 0, 0, &url) ||
        (url.nScheme != INTERNET_SCHEME_HTTP && url.nScheme != INTERNET_SCHEME_HTTPS)) {
        failCode_ = XL_FAIL_CONNECT;
        return XL_TASK_ERROR;
    }

    CInternetHandle session(InternetOpenW(L"xldl", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0));
    if (!session) { failCode_ = XL_FAIL_CONNECT; return XL_TASK_ERROR; }
    DWORD connectTimeout = kConnectTimeoutMs, receiveTimeout = kReceiveTimeoutMs;
    InternetSetOptionW(session, INTERNET_OPTION_CONNECT_TIMEOUT, &connectTimeout, sizeof(connectTimeout));
    InternetSetOptionW(session, INTERNET_OPTION_SEND_TIMEOUT, &receiveTimeout, sizeof(receiveTimeout));
    InternetSetOptionW(session, INTERNET_OPTION_RECEIVE_TIMEOUT, &receiveTimeout, sizeof(receiveTimeout));
    CInternetHandle connection(InternetConnectW(session, host, url.nPort, nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0));
    if (!connection) { failCode_ = XL_FAIL_CONNECT; return XL_TASK_ERROR; }
    DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_PRAGMA_NOCACHE |
                  (url.nScheme == INTERNET_SCHEME_HTTPS ? INTERNET_FLAG_SECURE : 0);
    std::wstring object = std::wstring(path) + query;
    HINTERNET request = HttpOpenRequestW(connection, L"GET", object.c_str(), nullptr, nullptr, nullptr, flags, 0);
    if (!request) { failCode_ = XL_FAIL_CONNECT; return XL_TASK_ERROR; }
    // Set on the request itself: a request does not take every limit from its session.
    InternetSetOptionW(request, INTERNET_OPTION_SEND_TIMEOUT, &receiveTimeout, sizeof(receiveTimeout));
    InternetSetOptionW(request, INTERNET_OPTION_RECEIVE_TIMEOUT, &receiveTimeout, sizeof(receiveTimeout));
    // From here Stop may close the request to free this thread.
    if (!attempt.OfferRequest(request)) return XL_TASK_PAUSE;
    int state = Receive(attempt, request, offset);
    attempt.CloseRequest();
    return state;
}

int DownloadTask::Receive(Attempt& attempt, HINTERNET request, long long offset) {
    std::wstring headers;
    if (offset > 0) headers = L"Range: bytes=" + std::to_wstring(offset) + L"-\r\n";
    if (!HttpSendRequestW(request, headers.empty() ? nullptr : headers.c_str(), headers.empty() ? 0 : (DWORD)-1,
                          nullptr, 0)) {
        if (attempt.Stopping()) return XL_TASK_PAUSE;
        failCode_ = XL_FAIL_CONNECT;
        return XL_TASK_ERROR;
    }
    if (attempt.Stopping()) return XL_TASK_PAUSE;  // an answer that came too late
    long long status = HeaderNumber(request, HTTP_QUERY_STATUS_CODE);
    long long length = HeaderNumber(request, HTTP_QUERY_CONTENT_LENGTH);
    bool append = false;
    if (status == 206 && offset > 0) {
        append = true;
    } else if (status != 200) {
        failCode_ = XL_FAIL_HTTP_STATUS;
        return XL_TASK_ERROR;
    } else {
        offset = 0;  // the server sent the whole file
    }
    total_ = length >= 0 ? offset + length : 0;
    done_ = offset;

    std::wstring temp = TempPath(param_);
    AutoCloseHandle file(CreateFileW(temp.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, append ? OPEN_ALWAYS : CREATE_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) { failCode_ = XL_FAIL_FILE; return XL_TASK_ERROR; }
    if (append) SetFilePointer(file, 0, nullptr, FILE_END);

    std::vector<char> buffer(kReadPiece);
    for (;;) {
        if (attempt.Stopping()) return XL_TASK_PAUSE;
        DWORD read = 0;
        if (!InternetReadFile(request, buffer.data(), kReadPiece, &read)) {
            if (attempt.Stopping()) return XL_TASK_PAUSE;
            failCode_ = XL_FAIL_SHORT;
            return XL_TASK_ERROR;
        }
        if (read == 0) break;
        if (attempt.Stopping()) return XL_TASK_PAUSE;
        DWORD written = 0;
        if (!WriteFile(file, buffer.data(), read, &written, nullptr) || written != read) {
            failCode_ = XL_FAIL_FILE;
            return XL_TASK_ERROR;
        }
        done_ += read;
    }
    file.Reset();
    if (length >= 0 && done_ != total_) {
        failCode_ = XL_FAIL_SHORT;  // the temporary file stays for a resume
        return XL_TASK_ERROR;
    }
    if (!total_) total_ = done_.load();
    if (!MoveFileExW(temp.c_str(), TargetPath(param_).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)) {
        failCode_ = XL_FAIL_FILE;
        return XL_TASK_ERROR;
    }
    return XL_TASK_COMPLETE;
}
