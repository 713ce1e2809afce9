#include "install_fixture.h"

#include "install_location.h"
#include "installer_settings.h"
#include "process_stop.h"
#include "product_removal.h"
#include "registry_keys.h"
#include "tree_removal.h"

void InstallFixture::SetUp()
{
    ClearProductTraces();
    base_.reset(new ScratchFolder("base"));
    g_InstallBase = base_->Path() + "\\Program Files (x86)";
    g_DataDrive = "C";
    g_PhotoshopZipName = "Photoshop CS6";
}

void InstallFixture::TearDown()
{
    ClearProductTraces();
    base_.reset();
}

CString InstallFixture::Program(const char* relative) const
{
    CString path = Base() + "\\Program Files (x86)\\vesk\\PS";
    return relative ? path + "\\" + relative : path;
}

CString InstallFixture::Data(const char* relative) const
{
    return relative ? CString("C:\\Vesk\\") + relative : CString("C:\\Vesk");
}

void InstallFixture::ClearProductTraces()
{
    KillProcessByName("Lumora.exe");
    KillProcessByName("Vesk.exe");
    RemoveOldShortcuts();
    RemoveProgramsGroup();
    RemoveUrlProtocol();
    DeleteUninstallEntry();
    DeleteRegistryTree(HKEY_CLASSES_ROOT, ".vesk");
    DeleteRegistryTree(HKEY_CLASSES_ROOT, "veskfile");
    DeleteTreeWhole(DocumentsFolder() + "\\vesk");
    // A program that ran in the data folder may hold it a moment longer.
    WaitUntil([] { return DeleteTreeWhole("C:\\Vesk"); }, 10000);
}
