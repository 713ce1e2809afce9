#include "photoshop_setup.h"

#include <shellapi.h>

#include <atomic>
#include <string>

#include "downloads.h"
#include "folder_ops.h"
#include "installer_settings.h"
#include "package_check.h"
#include "progress_ticker.h"
#include "registry_keys.h"
#include "unpack.h"

namespace {

// Set once a checked package has been unpacked in this run of the installer.
std::atomic<bool> g_PhotoshopPackageReady(false);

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
    CString archive = PhotoshopArchivePath();
    // Checked again here: the file in the data folder may have changed since.
    if (!IsFile(archive) || !IsGenuineArchive(archive)) {
        progress.Report(kProgressUnzipFailed);
        return false;
    }
    CString destination;
    destination.Format("%s:\\%s", g_DataDrive.GetString(), g_DataFolder.GetString());
    bool unpacked;
    {
        FolderSizeTicker ticker(PhotoshopPackageFolder(), PhotoshopUnzipProgress, progress);
        // The checked archive's files replace whatever lies there, so an older
        // or altered script is never the one that runs.
        unpacked = UnzipFileToFolder(archive, destination, ExistingFiles::kReplace) != 0;
    }
    if (!unpacked || !IsFile(PhotoshopScriptPath())) {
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
    CString script = PhotoshopScriptPath();
    CString folder = script.Left(script.ReverseFind('\\'));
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
