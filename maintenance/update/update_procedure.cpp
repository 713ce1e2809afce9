#include "update_procedure.h"

#include <windows.h>
#include <shellapi.h>

#include <string>

#include "downloads.h"
#include "files/whole_file.h"
#include "folder_copy.h"
#include "http_client.h"
#include "install_location.h"
#include "package_check.h"
#include "process_stop.h"
#include "shell_folders.h"
#include "text_split.h"
#include "tree_removal.h"
#include "unpack.h"
#include "url_protocol.h"
#include "web_settings.h"

namespace {

const size_t kSignatureBytes = 64;

bool IsFile(const CString& path)
{
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Downloads url into path together with its detached signature "<url>.sig";
// true only when both arrived whole and the signature verifies. Otherwise
// nothing of the download stays.
bool DownloadVerified(const CString& url, const CString& path, const CString& publicKey)
{
    DeleteFileA(path);
    if (url.IsEmpty() || !HttpDownloadToFile(url, path)) return false;
    CString signaturePath = path + ".sig";
    bool genuine = false;
    if (HttpDownloadToFile(url + ".sig", signaturePath)) {
        std::string signature;
        genuine = ReadWholeFile(signaturePath, signature, kSignatureBytes) == WholeFile::Read &&
                  signature.size() == kSignatureBytes && VerifyFileSignature(path, signature, publicKey);
    }
    DeleteFileA(signaturePath);
    if (!genuine) DeleteFileA(path);
    return genuine;
}

// The new guide client, fetched, verified and unpacked into a folder of its
// own beside the installed one; nothing installed is touched yet.
bool StageGuideClient(const CString& ps, const CString& url, const CString& publicKey, const CString& stage)
{
    DeleteTreeWhole(stage);
    return DownloadVerified(url, ps + "\\Lumora.zip", publicKey) &&
           UnzipFileToFolder(ps + "\\Lumora.zip", stage, ExistingFiles::kReplace) &&
           IsFile(stage + "\\Lumora.exe");
}

// Puts the staged program in place of the stopped one (the old one comes back
// when that fails) and adds the archive's other files that the folder lacks.
bool ReplaceGuideClient(const CString& ps, const CString& stage)
{
    CString program = ps + "\\Lumora.exe", backup = ps + "\\Lumora.exe.old";
    DeleteFileA(backup);
    bool hadProgram = IsFile(program);
    if (hadProgram && !MoveFileExA(program, backup, MOVEFILE_REPLACE_EXISTING)) return false;
    if (!MoveFileExA(stage + "\\Lumora.exe", program, MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)) {
        if (hadProgram) MoveFileExA(backup, program, MOVEFILE_REPLACE_EXISTING);
        return false;
    }
    DeleteFileA(backup);
    UnzipFileToFolder(ps + "\\Lumora.zip", ps, ExistingFiles::kKeep);
    return true;
}

// One update package: verified, its new files added to the program folder,
// its female voices copied to the Documents voice folder, and, when it brings
// a login program, its files copied over the program folder (where the
// launcher lives) and the URL protocol renewed.
bool ApplyPackage(const CString& ps, const CString& url, const CString& publicKey)
{
    CString archive = ps + "\\更新包.zip", staging = ps + "\\更新包";
    if (!DownloadVerified(url, archive, publicKey)) return false;
    if (!UnzipFileToFolder(archive, ps, ExistingFiles::kKeep)) return false;
    DeleteTreeWhole(staging);
    if (!UnzipFileToFolder(archive, staging, ExistingFiles::kReplace)) {
        DeleteTreeWhole(staging);
        return false;
    }
    char documents[1024] = {};
    if (GetDocumentsPath(documents))
        CopyFolderTree(staging + "\\voice\\女声", CString(documents) + "\\vesk\\voice\\女声");
    bool applied = true;
    if (IsFile(staging + "\\login.exe"))
        applied = CopyFolderTree(staging, ps) && RegisterUrlProtocol(ps);
    DeleteTreeWhole(staging);
    return applied;
}

// Every address the reply must give before anything is stopped.
bool ReplyIsComplete(const UpdateReply& reply)
{
    if (reply.clientUrl.IsEmpty()) return false;
    for (int i = 0; i < reply.packageCount; ++i)
        if (ListPiece(reply.packageUrls, i).IsEmpty()) return false;
    return true;
}

}  // namespace

CString ReadLocalVersion(const CString& psFolder, const char* defaultVersion)
{
    char version[1024] = {};
    GetPrivateProfileStringA("version", "version", defaultVersion, version, sizeof version, psFolder + "\\version.ini");
    return version[0] ? CString(version) : CString(defaultVersion);
}

int RequestUpdateInfo(CString version, CString& reply, CHttpClient& client)
{
    CString body;
    CHttpClient::SignRequest(RequestFields{{"version", version}}, body);
    std::string answer;
    client.HttpPost(WebServiceUrl("/api/soft/get_up"), body, answer);
    reply = CString(answer);
    return 1;
}

bool CheckForUpdate()
{
    CString ps;
    if (!GetInstallPsFolder(ps)) return false;
    CString local = ReadLocalVersion(ps, "1025");
    CHttpClient client(kWebUserAgent);
    CString reply;
    RequestUpdateInfo(local, reply, client);
    return IsNewerVersion(ParseUpdateReply(reply).version, local);
}

UpdateOutcome RunUpdate(UpdateView& view, const CString& publicKey)
{
    CString ps;
    if (!GetInstallPsFolder(ps)) return UpdateOutcome::kNoInstall;
    CString local = ReadLocalVersion(ps, "1000");
    CString text;
    {
        CHttpClient client(kWebUserAgent);
        RequestUpdateInfo(local, text, client);
    }
    UpdateReply reply = ParseUpdateReply(text);
    view.ShowVersion("Vesk" + DisplayVersion(reply.version));
    if (!IsNewerVersion(reply.version, local)) return UpdateOutcome::kNothingNewer;
    // Nothing can be verified without the key; nothing is taken unverified.
    if (publicKey.IsEmpty() || !ReplyIsComplete(reply)) return UpdateOutcome::kNotApplied;

    CString stage = ps + "\\Lumora.update";
    if (!StageGuideClient(ps, reply.clientUrl, publicKey, stage) || !KillGuideClientProcess()) {
        DeleteTreeWhole(stage);
        DeleteFileA(ps + "\\Lumora.zip");
        return UpdateOutcome::kNotApplied;
    }
    bool replaced = ReplaceGuideClient(ps, stage);
    DeleteTreeWhole(stage);
    if (!replaced) {
        LaunchGuideClient(ps);
        return UpdateOutcome::kFailedRestarted;
    }
    for (int i = 0; i < reply.packageCount; ++i) {
        view.ShowNotes(SplitNoteLines(SplitByToken(reply.notes, "#value#", i, false)));
        if (!ApplyPackage(ps, ListPiece(reply.packageUrls, i), publicKey)) {
            LaunchGuideClient(ps);
            return UpdateOutcome::kFailedRestarted;
        }
        WritePrivateProfileStringA("version", "version", ListPiece(reply.versions, i), ps + "\\version.ini");
        view.ShowProgress(ProgressPercent(ProgressAfterPass(i, reply.packageCount)));
    }
    LaunchGuideClient(ps);
    return UpdateOutcome::kUpdated;
}

bool LaunchGuideClient(const CString& psFolder)
{
    CString program = psFolder + "\\Lumora.exe";
    if (psFolder.IsEmpty() || !IsFile(program)) return false;
    char parameters[1024] = {};
    GetPrivateProfileStringA("param", "param", "", parameters, sizeof parameters, psFolder + "\\param.ini");
    // By full path, so no other program of that name is started instead.
    return (INT_PTR)ShellExecuteA(nullptr, "open", program, parameters[0] ? parameters : nullptr, psFolder,
                                  SW_SHOWNORMAL) > 32;
}
