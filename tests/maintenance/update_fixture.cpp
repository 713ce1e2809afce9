#include "update_fixture.h"

#include "install_location.h"
#include "product_removal.h"
#include "registry_keys.h"
#include "text/code_page.h"
#include "web_settings.h"
#include "web_test_support.h"
#include "zip_maker.h"

namespace {

const char kOldClient[] = "OLD-CLIENT-1054";
const char kNewClient[] = "NEW-CLIENT-1060";

}  // namespace

void UpdateFixture::SetUp()
{
    InstallFixture::SetUp();
    ASSERT_GT(ServicePort("http"), 0) << "the local web service is not running";
    key_ = ServicePublicKey();
    ASSERT_EQ(key_.GetLength(), 128);
    // An installed product: the entry, version 1054, the parameters, the
    // Documents voice folder, and the guide client running.
    ASSERT_EQ(WriteRegString(HKEY_LOCAL_MACHINE, UninstallKeyPath(), "InstallLocation",
                             Base() + "\\Program Files (x86)\\vesk"), 1);
    WriteText(Program("version.ini"), "[version]\r\nversion=1054\r\n");
    WriteText(Program("param.ini"), "[param]\r\nparam=35/1011/38/1022\r\n");
    WriteText(Program("login.exe"), "old login");
    WriteText(Program("xldl.dll"), "old library");
    WriteText(Program("findpic\\1.bmp"), "old picture");
    WriteText(DocumentsFolder() + "\\vesk\\voice\\女声\\1.wav", "old voice");
    ASSERT_TRUE(CopyStandin(Program("Lumora.exe"), kOldClient));
    oldBytes_ = ReadFileBytes(Program("Lumora.exe"));
    client_ = StartProgram(Program("Lumora.exe"));
    ASSERT_NE(client_, nullptr);
    ASSERT_TRUE(WaitUntil([this] { return StandinStarts(Program()).size() == 1; }));
    newBytes_ = ReadFileBytes(StandinProgram()) + kNewClient;
}

void UpdateFixture::TearDown()
{
    if (client_) CloseHandle(client_);
    InstallFixture::TearDown();
}

CString UpdateFixture::Served(const char* scenario, const char* name) const
{
    CString folder = WebStateFolder() + "\\content\\update\\" + scenario;
    CreateDirectoryA(folder, nullptr);
    return folder + "\\" + name;
}

CString UpdateFixture::ServedUrl(const char* scenario, const char* name, const char* fault) const
{
    return FilesUrl(CString("update/") + scenario + "/" + name, fault);
}

CString UpdateFixture::SignedUrl(const char* scenario, const char* name, const char* role, const char* version,
                                 const char* fault) const
{
    return FilesUrl(FormatString("signed/%s/%s/update/%s/%s", role, version, scenario, name), fault);
}

CString UpdateFixture::ClientUrl(const char* scenario, const char* fault) const
{
    return SignedUrl(scenario, "Lumora.zip", "client", "1060", fault);
}

void UpdateFixture::ServeArchives(const char* scenario) const
{
    ASSERT_TRUE(MakeZipFile(Served(scenario, "Lumora.zip").str(),
                            {{"Lumora.exe", newBytes_}, {"xldl.dll", "new library"},
                             {"新文件.txt", "added by the client archive"}}));
    ASSERT_TRUE(MakeZipFile(Served(scenario, "pkg1.zip").str(),
                            {{"voice/女声/2.wav", "voice of package 1"}, {"findpic/1.bmp", "picture"}}));
    ASSERT_TRUE(MakeZipFile(Served(scenario, "pkg2.zip").str(),
                            {{"login.exe", "new login"}, {"voice/女声/3.wav", "voice of package 2"}}));
}

void UpdateFixture::ServeReply(const char* scenario, const CString& clientUrl, const CString& packages,
                               const char* versions, const char* offered) const
{
    CString reply = CString("code=0&msg=ok&version=") + offered + "&url=" + clientUrl + "&versions=" + versions +
                    "&packages=" + packages + "&notes=修复问题<br />提升速度#value#新增课程";
    CString folder = WebStateFolder() + "\\content\\get_up";
    CreateDirectoryA(folder, nullptr);
    // The service answers in UTF-8.
    WriteFileBytes(folder + "\\" + scenario + ".txt", WideToMultiByte(reply.ToWide().c_str(), -1, CP_UTF8));
    WebServiceSettings settings;
    settings.address = ScenarioAddress(scenario);
    settings.timeoutMs = 5000;
    SetWebServiceSettings(settings);
}

CString UpdateFixture::ScenarioAddress(const char* scenario) { return HttpBase() + "/scenario/" + scenario; }

CString UpdateFixture::Packages(const char* scenario, const char* secondFault) const
{
    return SignedUrl(scenario, "pkg1.zip", "package", "1055") + "," +
           SignedUrl(scenario, "pkg2.zip", "package", "1060", secondFault);
}

CString UpdateFixture::InstalledVersion() const
{
    char version[64] = {};
    GetPrivateProfileStringA("version", "version", "", version, sizeof version, Program("version.ini"));
    return version;
}
