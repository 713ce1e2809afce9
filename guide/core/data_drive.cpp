#include "data_drive.h"

#include <windows.h>
#include <winioctl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "scoped.h"

BOOL IsWow64()
{
    typedef BOOL(WINAPI * IsWow64ProcessFn)(HANDLE, PBOOL);
    HMODULE kernel = GetModuleHandleA("kernel32");
    IsWow64ProcessFn isWow64 = kernel ? (IsWow64ProcessFn)(void*)GetProcAddress(kernel, "IsWow64Process") : nullptr;
    if (!isWow64) return FALSE;
    BOOL wow = FALSE;
    if (!isWow64(GetCurrentProcess(), &wow)) return FALSE;
    return wow;
}

int QueryDriveBusType(char letter)
{
    char device[16];
    snprintf(device, sizeof device, "\\\\.\\%c:", letter);
    // No read or write access is needed for a property query, so a learner
    // without administrator rights gets the same answer.
    AutoCloseHandle volume(CreateFileA(device, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!volume.Valid()) return -1;

    STORAGE_PROPERTY_QUERY query = {};
    query.PropertyId = StorageDeviceProperty;
    query.QueryType = PropertyStandardQuery;
    STORAGE_DESCRIPTOR_HEADER header = {};
    DWORD returned = 0;
    if (!DeviceIoControl(volume, IOCTL_STORAGE_QUERY_PROPERTY, &query, sizeof query, &header, sizeof header, &returned, nullptr) ||
        header.Size < sizeof(STORAGE_DEVICE_DESCRIPTOR))
        return -1;

    void* buffer = calloc(1, header.Size);
    if (!buffer) return -1;
    int bus = -1;
    if (DeviceIoControl(volume, IOCTL_STORAGE_QUERY_PROPERTY, &query, sizeof query, buffer, header.Size, &returned, nullptr))
        bus = ((STORAGE_DEVICE_DESCRIPTOR*)buffer)->BusType & 0xFFFF;
    else
        fprintf(stderr, "IOCTL_STORAGE_QUERY_PROPERTY Error: %ld\n", (long)GetLastError());
    free(buffer);
    return bus;
}

int PickDataDrive(CString& letter)
{
    letter.Empty();
    char system[128] = {};
    GetSystemDirectoryA(system, sizeof system);
    CharUpperA(system);
    if (!system[0]) return 0;

    DWORD drives = GetLogicalDrives();
    for (int bit = 0; bit < 26; ++bit) {
        if (!(drives & (1u << bit))) continue;
        char ch = (char)('A' + bit);
        char name[4] = {ch, ':', 0, 0};
        if (GetDriveTypeA(name) != DRIVE_FIXED) continue;
        // An unreadable bus type is taken as a fixed, non-USB disk.
        if (QueryDriveBusType(ch) == BusTypeUsb) continue;
        if (ch == system[0]) continue;
        char root[4] = {ch, ':', '\\', 0};
        char volumeName[260] = {}, fileSystem[512] = {};
        if (!GetVolumeInformationA(root, volumeName, sizeof volumeName, nullptr, nullptr, nullptr, fileSystem, sizeof fileSystem))
            continue;
        if (strcmp(fileSystem, "NTFS") != 0) continue;
        letter.Format("%c", ch);
        return 1;
    }
    letter.Format("%c", system[0]);
    return 1;
}
