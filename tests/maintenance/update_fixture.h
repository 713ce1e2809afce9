// An installed product for the updater's tests: the uninstall entry, version
// 1054, the parameters, an older library and picture, the Documents voice
// folder and a running stand-in guide client; and the local web service's
// update scenarios: the archives it serves (signed by the service for the role
// and version their address names) and its reply to get_up.
#pragma once

#include <windows.h>

#include <string>

#include "install_fixture.h"

class UpdateFixture : public InstallFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Files of a scenario under the service's /files/update/<scenario>/.
    CString Served(const char* scenario, const char* name) const;
    CString ServedUrl(const char* scenario, const char* name, const char* fault = nullptr) const;
    // The address of a served file whose signature ("<address>.sig") the
    // service makes for the role ("client" or "package") and the version.
    CString SignedUrl(const char* scenario, const char* name, const char* role, const char* version,
                      const char* fault = nullptr) const;
    CString ClientUrl(const char* scenario, const char* fault = nullptr) const;  // Lumora.zip, client 1060
    // The archives of a normal update: the new client (with a newer library)
    // and two packages, the first with a newer picture, the second bringing a
    // login program.
    void ServeArchives(const char* scenario) const;
    // The reply of get_up for the scenario; this process's web client is
    // pointed at it (ScenarioAddress).
    void ServeReply(const char* scenario, const CString& clientUrl, const CString& packages,
                    const char* versions = "1055,1060", const char* offered = "1060#1.0.6") const;
    static CString ScenarioAddress(const char* scenario);
    // pkg1.zip signed as package 1055 and pkg2.zip as package 1060, the
    // second with the fault.
    CString Packages(const char* scenario, const char* secondFault = nullptr) const;
    CString InstalledVersion() const;
    bool ClientStillRuns() const { return WaitForSingleObject(client_, 0) == WAIT_TIMEOUT; }

    CString key_;
    std::string oldBytes_, newBytes_;
    HANDLE client_ = nullptr;
};
