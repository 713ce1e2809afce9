#include "install_procedure.h"

#include "folder_copy.h"
#include "folder_ops.h"
#include "install_location.h"
#include "install_paths.h"
#include "installer_settings.h"
#include "previous_install.h"
#include "progress_ticker.h"
#include "registration.h"
#include "scoped.h"
#include "tree_removal.h"
#include "unpack.h"
#include "url_protocol.h"

const char kPayloadResourceType[] = "ZIPRES";

int WritePayloadZip(const char* path)
{
    HRSRC resource = FindResourceA(nullptr, MAKEINTRESOURCEA(kPayloadResourceId), kPayloadResourceType);
    HGLOBAL loaded = resource ? LoadResource(nullptr, resource) : nullptr;
    DWORD size = resource ? SizeofResource(nullptr, resource) : 0;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes || size == 0) return 0;

    bool complete;
    {
        AutoCloseHandle file(CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.Valid()) return 0;
        DWORD written = 0;
        complete = WriteFile(file, bytes, size, &written, nullptr) && written == size;
    }
    if (!complete) DeleteFileA(path);
    return complete ? 1 : 0;
}

namespace {

bool UnpackPayload(InstallProgress& progress)
{
    FolderSizeTicker ticker(ProgramFolder(), PayloadProgress, progress);
    return UnzipFileToFolder(PayloadZipPath(), ProgramFolder(), ExistingFiles::kKeep) != 0;
}

bool CopyVoiceFiles(InstallProgress& progress)
{
    CString destination = DocumentsVoiceFolder();
    if (destination.IsEmpty()) return false;
    FolderSizeTicker ticker(destination, VoiceProgress, progress);
    return CopyDirectoryTree(ProgramFolder() + "\\voice", destination);
}

// The steps that the guide client, the uninstaller and the updater rely on
// (protocol, uninstall entry) decide the result; the shortcuts and the file
// type are made as far as they can be.
bool RegisterProduct()
{
    CString program = ProgramFolder();
    bool protocol = RegisterUrlProtocol(TrimmedInstallBase() + "\\vesk\\PS");
    CreateProgramsFolder();
    CreateProgramsShortcut("Vesk", program + "\\Vesk.exe");
    CreateProgramsShortcut("卸载Vesk", program + "\\UnInstall\\卸载Vesk.exe");
    CreateProgramsRootShortcut("Vesk", program + "\\Vesk.exe");
    CreateDesktopShortcut("Vesk资料", DataProgramFolder());
    bool entry = WriteUninstallKey();
    RegisterFileAssociation(program + "\\ICON\\项目3.ico", program + "\\Lumora.exe");
    return protocol && entry;
}

// Removes what a failed install wrote into the program folder, and the
// product folder when nothing else is left in it.
void RemovePartialInstall()
{
    DeleteFileA(PayloadZipPath());
    DeleteTreeWhole(ProgramFolder());
    RemoveDirectoryA(InstallLocation());
}

}  // namespace

bool RunInstall(InstallProgress& progress)
{
    if (!IsWellFormedInstallLocation(InstallLocation()) || g_DataDrive.IsEmpty()) {
        progress.Report(kProgressInstallFailed);
        return false;
    }
    RemovePreviousInstall();
    progress.Report(5);
    CreateParentFolders(ProgramFolder() + "\\");
    CreateParentFolders(DataFolder() + "\\");
    CreateParentFolders(DataProgramFolder() + "\\");
    progress.Report(6);
    bool installed = WritePayloadZip(PayloadZipPath()) != 0;
    progress.Report(7);
    if (installed) installed = UnpackPayload(progress);
    DeleteFileA(PayloadZipPath());
    if (installed) installed = CopyVoiceFiles(progress);
    if (!installed) {
        RemovePartialInstall();
        progress.Report(kProgressInstallFailed);
        return false;
    }
    SetDataFolderIcon();
    progress.Report(99);
    if (!RegisterProduct()) {
        progress.Report(kProgressInstallFailed);
        return false;
    }
    progress.Report(100);
    return true;
}

DWORD WINAPI InstallThread(LPVOID)
{
    WizardProgress progress;
    RunInstall(progress);
    return 1;
}
