#include "download_task.h"

#include <wininet.h>

#include <vector>

#include "scoped.h"

namespace {

const DWORD kReadPiece = 64 * 1024;
const DWORD kReceiveTimeoutMs = 30000;

class Handle {
public:
    explicit Handle(HINTERNET h) : h_(h) {}
    ~Handle() { if (h_) InternetCloseHandle(h_); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    operator HINTERNET() const { return h_; }

private:
    HINTERNET h_;
};

std::wstring LongPath(std::wstring path) {
    for (wchar_t& c : path)
        if (c == L'/') c = L'\\';
    if (path.size() >= MAX_PATH - 12 && path.size() > 2 && path[1] == L':' && path[2] == L'\\')
        return L"\\\\?\\" + path;
    return path;
}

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

DownloadTask::DownloadTask(const XlTaskParam& param)
    : param_(param), stopEvent_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

DownloadTask::~DownloadTask() {
    Stop();
    CloseHandle(stopEvent_);
}

bool DownloadTask::IsPlainFileName(const wchar_t* name) {
    std::wstring text(name);
    if (text.empty() || text.find_first_of(L"\\/:*?\"<>|") != std::wstring::npos) return false;
    return text.find_first_not_of(L". ") != std::wstring::npos;
}

static std::wstring JoinedPath(const XlTaskParam& param) {
    std::wstring folder = param.szSavePath;
    if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/') folder += L'\\';
    return folder + param.szFilename;
}

std::wstring DownloadTask::TargetPath(const XlTaskParam& param) { return LongPath(JoinedPath(param)); }

std::wstring DownloadTask::TempPath(const XlTaskParam& param) { return LongPath(JoinedPath(param) + L".xltd"); }

bool DownloadTask::Start() {
    if (thread_) {
        if (WaitForSingleObject(thread_, 0) == WAIT_TIMEOUT) return true;  // already running
        CloseHandle(thread_);
        thread_ = nullptr;
    }
    if (status_ == XL_TASK_COMPLETE) return true;
    ResetEvent(stopEvent_);
    failCode_ = XL_FAIL_NONE;
    status_ = XL_TASK_STARTPENDING;
    thread_ = CreateThread(nullptr, 0, ThreadProc, this, 0, nullptr);
    if (!thread_) {
        status_ = XL_TASK_ERROR;
        return false;
    }
    return true;
}

void DownloadTask::Stop() {
    if (!thread_) return;
    if (status_ == XL_TASK_DOWNLOADING || status_ == XL_TASK_STARTPENDING) status_ = XL_TASK_STOPPENDING;
    SetEvent(stopEvent_);
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
    thread_ = nullptr;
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

DWORD WINAPI DownloadTask::ThreadProc(void* self) {
    static_cast<DownloadTask*>(self)->Run();
    return 0;
}

void DownloadTask::Run() {
    status_ = XL_TASK_DOWNLOADING;
    status_ = Transfer();
}

int DownloadTask::Transfer() {
    std::wstring temp = TempPath(param_);
    long long offset = param_.IsResume ? FileSize(temp) : -1;
    if (offset < 0) offset = 0;

    Handle session(InternetOpenW(L"xldl", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0));
    if (!session) { failCode_ = XL_FAIL_CONNECT; return XL_TASK_ERROR; }
    std::wstring headers;
    if (offset > 0) headers = L"Range: bytes=" + std::to_wstring(offset) + L"-\r\n";
    Handle request(InternetOpenUrlW(session, param_.szTaskUrl, headers.empty() ? nullptr : headers.c_str(),
                                    headers.empty() ? 0 : (DWORD)-1,
                                    INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE |
                                        INTERNET_FLAG_PRAGMA_NOCACHE | INTERNET_FLAG_TRANSFER_BINARY,
                                    0));
    if (!request) { failCode_ = XL_FAIL_CONNECT; return XL_TASK_ERROR; }
    DWORD timeout = kReceiveTimeoutMs;
    InternetSetOptionW(request, INTERNET_OPTION_RECEIVE_TIMEOUT, &timeout, sizeof(timeout));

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

    AutoCloseHandle file(CreateFileW(temp.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, append ? OPEN_ALWAYS : CREATE_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) { failCode_ = XL_FAIL_FILE; return XL_TASK_ERROR; }
    if (append) SetFilePointer(file, 0, nullptr, FILE_END);

    std::vector<char> buffer(kReadPiece);
    for (;;) {
        if (WaitForSingleObject(stopEvent_, 0) == WAIT_OBJECT_0) return XL_TASK_PAUSE;
        DWORD read = 0;
        if (!InternetReadFile(request, buffer.data(), kReadPiece, &read)) {
            failCode_ = XL_FAIL_SHORT;
            return XL_TASK_ERROR;
        }
        if (read == 0) break;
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
