#include "update_procedure.h"

#include <windows.h>
#include <shellapi.h>

#include <string>

#include "archive_signature.h"
#include "downloads.h"
#include "files/whole_file.h"
#include "folder_copy.h"
#include "http_client.h"
#include "install_location.h"
#include "process_stop.h"
#include "shell_folders.h"
#include "staged_files.h"
#include "text_split.h"
#include "tree_removal.h"
#include "unpack.h"
#include "url_protocol.h"
#include "web_settings.h"

namespace {

bool IsFile(const CString& path)
{
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Every address and version the reply must give before anything is stopped.
bool ReplyIsComplete(const UpdateReply& reply)
{
    if (reply.clientUrl.IsEmpty() || !IsVersionNumber(VersionNumber(reply.version))) return false;
    for (int i = 0; i < reply.packageCount; ++i)
        if (ListPiece(reply.packageUrls, i).IsEmpty() || !IsVersionNumber(ListPiece(reply.versions, i))) return false;
    return true;
}

// One update from the reply on: its downloads and staged folders in the
// program folder, which no ending leaves behind, and the guide client, which
// every ending leaves running.
class UpdateRun {
public:
    UpdateRun(UpdateView& view, const CString& publicKey, const std::atomic<bool>& stop, const CString& ps,
              const UpdateReply& reply)
        : view_(view), publicKey_(publicKey), stop_(stop), ps_(ps), reply_(reply),
          clientArchive_(ps + "\\Lumora.zip"), packageArchive_(ps + "\\更新包.zip"),
          clientStage_(ps + "\\Lumora.update"), packageStage_(ps + "\\更新包"), backup_(ps + "\\" + kUpdateBackupName)
    {
    }

    UpdateOutcome Run(const CString& installedVersion);

private:
    bool FetchSigned(const CString& url, const CString& path, ArchiveRole role, const CString& version);
    bool StageClient();
    bool ReplaceClient();
    bool ApplyPackage(const CString& version);
    // The end of the update, whatever it is: nothing of it stays in the
    // program folder, and a stopped guide client is started again.
    UpdateOutcome End(UpdateOutcome outcome);

    UpdateView& view_;
    const CString publicKey_;
    const std::atomic<bool>& stop_;
    const CString ps_;
    const UpdateReply& reply_;
    const CString clientArchive_, packageArchive_, clientStage_, packageStage_, backup_;
    bool clientStopped_ = false;
};

UpdateOutcome UpdateRun::Run(const CString& installedVersion)
{
    // Nothing can be verified without the key; nothing is taken unverified.
    if (publicKey_.IsEmpty() || !ReplyIsComplete(reply_)) return End(UpdateOutcome::kNotApplied);
    if (stop_) return End(UpdateOutcome::kCancelled);
    if (!StageClient()) return End(stop_ ? UpdateOutcome::kCancelled : UpdateOutcome::kNotApplied);
    if (stop_) return End(UpdateOutcome::kCancelled);
    if (!KillGuideClientProcess()) return End(UpdateOutcome::kNotApplied);
    clientStopped_ = true;
    if (!ReplaceClient()) return End(UpdateOutcome::kFailedRestarted);

    // The packages bring the product on from the installed version, each
    // past the one before; the record already holds the client's version.
    CString reached = installedVersion;
    for (int i = 0; i < reply_.packageCount; ++i) {
        if (stop_) return End(UpdateOutcome::kCancelled);
        view_.ShowNotes(SplitNoteLines(SplitByToken(reply_.notes, "#value#", i, false)));
        CString version = ListPiece(reply_.versions, i);
        if (!IsNewerVersion(version, reached)) return End(UpdateOutcome::kFailedRestarted);
        if (!FetchSigned(ListPiece(reply_.packageUrls, i), packageArchive_, ArchiveRole::kPackage, version))
            return End(stop_ ? UpdateOutcome::kCancelled : UpdateOutcome::kFailedRestarted);
        if (!ApplyPackage(version)) return End(UpdateOutcome::kFailedRestarted);
        reached = version;
        view_.ShowProgress(ProgressPercent(ProgressAfterPass(i, reply_.packageCount)));
    }
    return End(UpdateOutcome::kUpdated);
}

// Downloads url into path together with its detached signature "<url>.sig";
// true only when both arrived whole and the signature covers the archive in
// this role and version. Otherwise nothing of the download stays.
bool UpdateRun::FetchSigned(const CString& url, const CString& path, ArchiveRole role, const CString& version)
{
    DownloadOptions options;
    options.cancel = &stop_;
    CString signaturePath = path + ".sig";
    DeleteFileA(path);
    bool genuine = false;
    if (!url.IsEmpty() && HttpDownloadToFile(url, path, options) &&
        HttpDownloadToFile(url + ".sig", signaturePath, options)) {
        std::string signature;
        genuine = ReadWholeFile(signaturePath, signature, kArchiveSignatureBytes) == WholeFile::Read &&
                  IsSignedArchive(path, signature, role, version, publicKey_);
    }
    DeleteFileA(signaturePath);
    if (!genuine) DeleteFileA(path);
    return genuine;
}

// The new guide client, fetched, verified and unpacked into a folder of its
// own beside the installed one; nothing installed is touched yet.
bool UpdateRun::StageClient()
{
    DeleteTreeWhole(clientStage_);
    return FetchSigned(reply_.clientUrl, clientArchive_, ArchiveRole::kClient, VersionNumber(reply_.version)) &&
           UnzipFileToFolder(clientArchive_, clientStage_, ExistingFiles::kReplace) &&
           IsFile(clientStage_ + "\\Lumora.exe");
}

// The stopped client's files replaced by the archive's, its libraries with
// it; all of them or, when one cannot be replaced, none. Once they are in,
// the record holds the client's signed version.
bool UpdateRun::ReplaceClient()
{
    StagedFiles files(ps_, backup_);
    if (files.MoveIn(clientStage_, VersionNumber(reply_.version)) && IsFile(ps_ + "\\Lumora.exe") && files.Commit())
        return true;
    files.Restore();
    return false;
}

// One verified package: its female voices copied to the Documents voice
// folder, its files put in place over the program folder (where the launcher
// lives too), and, when it brings a login program, the URL protocol renewed;
// then the record holds its version, unless it holds a higher one.
bool UpdateRun::ApplyPackage(const CString& version)
{
    DeleteTreeWhole(packageStage_);
    if (!UnzipFileToFolder(packageArchive_, packageStage_, ExistingFiles::kReplace)) return false;
    char documents[1024] = {};
    if (GetDocumentsPath(documents))
        CopyFolderTree(packageStage_ + "\\voice\\女声", CString(documents) + "\\vesk\\voice\\女声");
    const bool bringsLogin = IsFile(packageStage_ + "\\login.exe");
    StagedFiles files(ps_, backup_);
    if (!files.MoveIn(packageStage_, version, bringsLogin) || (bringsLogin && !RegisterUrlProtocol(ps_)) ||
        !files.Commit()) {
        files.Restore();
        return false;
    }
    return true;
}

UpdateOutcome UpdateRun::End(UpdateOutcome outcome)
{
    for (const CString& archive : {clientArchive_, packageArchive_}) {
        DeleteFileA(archive);
        DeleteFileA(archive + ".sig");
    }
    // The backup folder is the replace's own: it goes once its journal says
    // the replace is over.
    for (const CString& folder : {clientStage_, packageStage_}) DeleteTreeWhole(folder);
    if (clientStopped_) LaunchGuideClient(ps_);
    return outcome;
}

// Before anything else: an update killed part way is taken to its end (the
// program folder whole, old or new), and what it downloaded and staged goes.
bool FinishEarlierUpdate(const CString& ps)
{
    ReplaceRepair repair = FinishInterruptedUpdate(ps);
    if (repair == ReplaceRepair::kBusy || repair == ReplaceRepair::kFailed) return false;
    for (const char* name : {"Lumora.zip", "Lumora.zip.sig", "更新包.zip", "更新包.zip.sig"})
        DeleteFileA(ps + "\\" + name);
    for (const char* name : {"Lumora.update", "更新包"}) DeleteTreeWhole(ps + "\\" + name);
    return true;
}

}  // namespace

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
    if (!GetInstallPsFolder(ps) || !FinishEarlierUpdate(ps)) return false;
    CString local = ReadLocalVersion(ps, "1025");
    CHttpClient client(kWebUserAgent);
    CString reply;
    RequestUpdateInfo(local, reply, client);
    return IsNewerVersion(ParseUpdateReply(reply).version, local);
}

UpdateOutcome RunUpdate(UpdateView& view, const CString& publicKey, const std::atomic<bool>& stop)
{
    CString ps;
    if (!GetInstallPsFolder(ps)) return UpdateOutcome::kNoInstall;
    if (!FinishEarlierUpdate(ps)) return UpdateOutcome::kNotApplied;
    CString local = ReadLocalVersion(ps, "1000");
    CString text;
    {
        CHttpClient client(kWebUserAgent);
        RequestUpdateInfo(local, text, client);
    }
    UpdateReply reply = ParseUpdateReply(text);
    view.ShowVersion("Vesk" + DisplayVersion(reply.version));
    if (!IsNewerVersion(reply.version, local)) return UpdateOutcome::kNothingNewer;
    return UpdateRun(view, publicKey, stop, ps, reply).Run(local);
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
