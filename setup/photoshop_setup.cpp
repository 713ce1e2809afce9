#include "photoshop_setup.h"

#include <sddl.h>
#include <shellapi.h>

#include <atomic>
#include <string>

#include "downloads.h"
#include "folder_ops.h"
#include "installer_settings.h"
#include "package_check.h"
#include "progress_ticker.h"
#include "registry_keys.h"
#include "scoped.h"
#include "tree_removal.h"
#include "unpack.h"

const char kPackageFolderAccess[] = "D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)";

namespace {

// Set once a checked package has been unpacked in this run of the installer,
// with the digest its script had when it was unpacked.
std::atomic<bool> g_PhotoshopPackageReady(false);
std::string g_PhotoshopScriptDigest;

bool IsFile(const CString& path)
{
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsGenuineArchive(const CString& path)
{
    std::string digest;
    return Sha256OfFile(path, digest) && DigestInList(digest, g_PhotoshopSha256);
}

CString ArchivePathFor(const CString& baseName)
{
    CString path;
    path.Format("%s:\\%s\\%s.zip", g_DataDrive.GetString(), g_DataFolder.GetString(), baseName.GetString());
    return path;
}

// Downloads from one source; true when a genuine archive landed at path. A
// download that is not genuine does not stay.
bool DownloadGenuine(const CString& url, const CString& path, InstallProgress& progress)
{
    if (url.IsEmpty() || !DownloadUrlToFile(url, path, progress)) return false;
    if (IsGenuineArchive(path)) return true;
    DeleteFileA(path);
    return false;
}

// Opens the file for reading with writing, renaming and deleting denied to
// everyone else for as long as the handle lives.
HANDLE HoldFile(const CString& path)
{
    return CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The folder, opened so that it cannot be renamed or deleted while held.
HANDLE HoldFolder(const CString& path)
{
    return CreateFileA(path, FILE_LIST_DIRECTORY | SYNCHRONIZE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

bool IsGenuineHeldArchive(HANDLE archive)
{
    std::string digest;
    return Sha256OfOpenFile(archive, digest) && DigestInList(digest, g_PhotoshopSha256);
}

// A new package folder that only administrators can change: whatever lay
// there (an earlier unpacking, or a folder someone else made) goes first.
bool CreatePackageFolder(const CString& folder)
{
    if (!DeleteTreeWhole(folder)) return false;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorA(kPackageFolderAccess, SDDL_REVISION_1, &descriptor,
                                                              nullptr))
        return false;
    SECURITY_ATTRIBUTES attributes = {sizeof attributes, descriptor, FALSE};
    const bool created = CreateDirectoryA(folder, &attributes) != 0;
    LocalFree(descriptor);
    return created;
}

}  // namespace

CString PhotoshopArchivePath()
{
    return ArchivePathFor(g_PhotoshopZipName);
}

CString PhotoshopPackageFolder()
{
    CString path;
    path.Format("%s:\\%s\\PhotoshopCS6_Extended_yh", g_DataDrive.GetString(), g_DataFolder.GetString());
    return path;
}

CString PhotoshopScriptPath()
{
    return PhotoshopPackageFolder() + "\\命令行示例\\静默安装.cmd";
}

int DownloadUrlToFile(CString url, CString path, InstallProgress& progress)
{
    DownloadOptions options;
    options.systemProxy = true;
    options.progress = [&progress](long long received, long long announced) {
        // Without a length there is no percentage to give (and nothing to divide by).
        if (announced <= 0) return;
        long long percent = received * 100 / announced;
        progress.Report((int)(percent < 99 ? percent : 99));
    };
    return HttpDownloadToFile(url, path, options) ? 1 : 0;
}

bool RunPhotoshopDownload(InstallProgress& progress)
{
    // Nothing can be checked without a digest to check against: nothing is fetched.
    if (CString(g_PhotoshopSha256).Trim().IsEmpty() || g_DataDrive.IsEmpty()) {
        progress.Report(kProgressDownloadFailed);
        return false;
    }
    CString path = PhotoshopArchivePath();
    if (IsFile(path) && IsGenuineArchive(path)) {
        progress.Report(100);
        return true;
    }
    CString base = g_PhotoshopZipName;
    int number = 1;
    while (IsFile(path)) {
        ++number;
        path.Format("%s:\\%s\\%s_%d.zip", g_DataDrive.GetString(), g_DataFolder.GetString(), base.GetString(), number);
    }
    if (number != 1) g_PhotoshopZipName.Format("%s_%d", base.GetString(), number);
    CreateParentFolders(path);

    if (DownloadGenuine(g_PhotoshopUrl, path, progress) || DownloadGenuine(g_PhotoshopMirrorUrl, path, progress)) {
        progress.Report(100);
        return true;
    }
    progress.Report(kProgressDownloadFailed);
    return false;
}

bool RunPhotoshopUnzip(InstallProgress& progress)
{
    g_PhotoshopPackageReady = false;
    const CString archive = PhotoshopArchivePath();
    const CString package = PhotoshopPackageFolder();
    // The archive is checked again here (the file in the data folder may have
    // changed since) and held with writing denied until it is unpacked, so
    // the bytes unpacked are the bytes checked.
    AutoCloseHandle heldArchive(HoldFile(archive));
    bool unpacked = heldArchive.Valid() && IsGenuineHeldArchive(heldArchive) && CreatePackageFolder(package);
    if (unpacked) {
        AutoCloseHandle heldFolder(HoldFolder(package));
        FolderSizeTicker ticker(package, PhotoshopUnzipProgress, progress);
        CString destination;
        destination.Format("%s:\\%s", g_DataDrive.GetString(), g_DataFolder.GetString());
        unpacked = heldFolder.Valid() && UnzipFileToFolder(archive, destination, ExistingFiles::kReplace) != 0 &&
                   Sha256OfFile(PhotoshopScriptPath(), g_PhotoshopScriptDigest);
    }
    if (!unpacked) {
        progress.Report(kProgressUnzipFailed);
        return false;
    }
    g_PhotoshopPackageReady = true;
    progress.Report(100);
    return true;
}

bool StartPhotoshopSilentInstall()
{
    if (!g_PhotoshopPackageReady) return false;
    const CString script = PhotoshopScriptPath();
    const CString folder = script.Left(script.ReverseFind('\\'));
    // The script is checked right before it starts, held with writing denied
    // while the command processor is started on it.
    AutoCloseHandle heldFolder(HoldFolder(PhotoshopPackageFolder()));
    AutoCloseHandle heldScript(HoldFile(script));
    std::string digest;
    if (!heldFolder.Valid() || !heldScript.Valid() || !Sha256OfOpenFile(heldScript, digest) ||
        digest != g_PhotoshopScriptDigest)
        return false;
    return (INT_PTR)ShellExecuteA(nullptr, "open", script, nullptr, folder, SW_HIDE) > 32;
}

DWORD WINAPI PhotoshopDownloadThread(LPVOID)
{
    WizardProgress progress;
    RunPhotoshopDownload(progress);
    return 1;
}

DWORD WINAPI PhotoshopUnzipThread(LPVOID)
{
    WizardProgress progress;
    RunPhotoshopUnzip(progress);
    return 1;
}
