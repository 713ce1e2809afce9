// An installed product for the updater's tests: the uninstall entry, version
// 1054, the parameters, the Documents voice folder and a running stand-in
// guide client; and the local web service's update scenarios: the archives it
// serves (signed by the service) and its reply to get_up.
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
    // The archives of a normal update: the new client and two packages, the
    // second bringing a login program.
    void ServeArchives(const char* scenario) const;
    // The reply of get_up for the scenario; this process's web client is
    // pointed at it (ScenarioAddress).
    void ServeReply(const char* scenario, const CString& clientUrl, const CString& packages,
                    const char* versions = "1055,1060") const;
    static CString ScenarioAddress(const char* scenario);
    CString Packages(const char* scenario) const;
    CString InstalledVersion() const;
    bool ClientStillRuns() const { return WaitForSingleObject(client_, 0) == WAIT_TIMEOUT; }

    CString key_;
    std::string oldBytes_, newBytes_;
    HANDLE client_ = nullptr;
};
