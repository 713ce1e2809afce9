// The update procedure against the local web service with a real, running
// stand-in guide client: an update applied end to end, and every way a
// download can be bad leaving the installed client untouched and running.
#include <gtest/gtest.h>

#include <windows.h>

#include "install_location.h"
#include "product_removal.h"
#include "registry_keys.h"
#include "text/code_page.h"
#include "update_fixture.h"
#include "update_procedure.h"
#include "web_settings.h"
#include "web_test_support.h"
#include "zip_maker.h"

namespace {

class RecordingView : public UpdateView {
public:
    void ShowVersion(const CString& text) override { version = text; }
    void ShowNotes(const NoteLines& lines) override { notes.push_back(lines); }
    void ShowProgress(int percent) override { progress.push_back(percent); }
    CString version;
    std::vector<NoteLines> notes;
    std::vector<int> progress;
};

using UpdateTest = UpdateFixture;

TEST_F(UpdateTest, AnUpdateIsAppliedEndToEnd)
{
    ServeArchives("good");
    ServeReply("good", ServedUrl("good", "Lumora.zip"), Packages("good"));
    ASSERT_TRUE(CheckForUpdate());

    RecordingView view;
    ASSERT_EQ(RunUpdate(view, key_), UpdateOutcome::kUpdated);
    EXPECT_EQ(WaitForSingleObject(client_, 0), WAIT_OBJECT_0) << "the old client was stopped";
    EXPECT_TRUE(ReadFileBytes(Program("Lumora.exe")) == newBytes_) << "the new client replaced it";
    EXPECT_FALSE(IsPlainFile(Program("Lumora.exe.old")));
    EXPECT_FALSE(IsFolder(Program("Lumora.update")));
    ASSERT_TRUE(WaitUntil([this] { return StandinStarts(Program()).size() == 2; })) << "the new client was started";
    std::string started = StandinStarts(Program())[1];
    EXPECT_NE(started.find(FormatString("|%u|", (unsigned)newBytes_.size()).str()), std::string::npos) << started;
    EXPECT_NE(started.find("35/1011/38/1022"), std::string::npos) << started;

    EXPECT_EQ(InstalledVersion(), "1060");
    EXPECT_EQ(ReadText(Program("新文件.txt")), "added by the client archive");
    EXPECT_EQ(ReadText(Program("findpic\\1.bmp")), "picture");
    EXPECT_EQ(ReadText(DocumentsFolder() + "\\vesk\\voice\\女声\\2.wav"), "voice of package 1");
    EXPECT_EQ(ReadText(DocumentsFolder() + "\\vesk\\voice\\女声\\3.wav"), "voice of package 2");
    EXPECT_EQ(ReadText(Program("login.exe")), "new login") << "the login package renews the launcher";
    EXPECT_EQ(RegText(HKEY_CLASSES_ROOT, "zidado\\shell\\open\\command", nullptr),
              "\"" + Program("login.exe") + "\" \"%1\"");
    EXPECT_FALSE(IsFolder(Program("更新包")));

    EXPECT_EQ(view.version, "Vesk1.0.6");
    EXPECT_EQ(view.progress, (std::vector<int>{50, 100}));
    ASSERT_EQ(view.notes.size(), 2u);
    EXPECT_EQ(view.notes[0].line[1], "提升速度");
    EXPECT_EQ(view.notes[1].line[0], "新增课程");

    // "1060#1.0.6" offered again to version 1060: nothing newer.
    EXPECT_FALSE(CheckForUpdate());
    RecordingView again;
    EXPECT_EQ(RunUpdate(again, key_), UpdateOutcome::kNothingNewer);
}

TEST_F(UpdateTest, ABadDownloadLeavesTheInstalledClientUntouchedAndRunning)
{
    ServeArchives("bad");
    WriteFileBytes(Served("bad", "Lumora.zip.sig"), std::string(64, '\x5a'));
    ASSERT_TRUE(MakeZipFile(Served("bad", "empty.zip").str(), {{"readme.txt", "no client in here"}}));
    struct {
        CString clientUrl;
        CString key;
        const char* why;
        UpdateOutcome outcome;
    } cases[] = {
        {ServedUrl("bad", "Lumora.zip"), key_, "a wrong signature", UpdateOutcome::kNotApplied},
        {ServedUrl("bad", "Lumora.zip", "truncate"), key_, "a truncated archive", UpdateOutcome::kNotApplied},
        {ServedUrl("bad", "missing.zip"), key_, "a 404", UpdateOutcome::kNotApplied},
        {ServedUrl("bad", "empty.zip"), key_, "an archive without a client", UpdateOutcome::kNotApplied},
        {ServedUrl("bad", "Lumora.zip"), "", "no key in the setting", UpdateOutcome::kNotApplied},
        {"", key_, "no address for the client", UpdateOutcome::kNotApplied},
    };
    for (const auto& c : cases) {
        // A signature for empty.zip is made by the service; the wrong one lies beside Lumora.zip.
        ServeReply("bad", c.clientUrl, Packages("bad"));
        RecordingView view;
        EXPECT_EQ(RunUpdate(view, c.key), c.outcome) << c.why;
        EXPECT_TRUE(ClientStillRuns()) << c.why;
        EXPECT_TRUE(ReadFileBytes(Program("Lumora.exe")) == oldBytes_) << c.why;
        EXPECT_EQ(InstalledVersion(), "1054") << c.why;
        EXPECT_FALSE(IsPlainFile(Program("Lumora.zip"))) << c.why;
        EXPECT_FALSE(IsPlainFile(Program("新文件.txt"))) << c.why;
        EXPECT_TRUE(view.progress.empty()) << c.why;
    }

    // The service out of reach: nothing newer is known, nothing is done.
    WebServiceSettings settings;
    settings.address = "http://127.0.0.1:1";
    settings.timeoutMs = 3000;
    SetWebServiceSettings(settings);
    RecordingView view;
    EXPECT_EQ(RunUpdate(view, key_), UpdateOutcome::kNothingNewer);
    EXPECT_FALSE(CheckForUpdate());
    EXPECT_TRUE(ClientStillRuns());
    EXPECT_EQ(StandinStarts(Program()).size(), 1u);
}

TEST_F(UpdateTest, UpdatingStopsAtTheFirstPackageThatFails)
{
    ServeArchives("stop");
    WriteFileBytes(Served("stop", "pkg2.zip.sig"), std::string(64, '\x11'));
    ServeReply("stop", ServedUrl("stop", "Lumora.zip"), Packages("stop"));
    RecordingView view;
    EXPECT_EQ(RunUpdate(view, key_), UpdateOutcome::kFailedRestarted);
    EXPECT_EQ(InstalledVersion(), "1055") << "only the applied package's version is recorded";
    EXPECT_EQ(ReadText(Program("login.exe")), "old login");
    EXPECT_FALSE(IsPlainFile(DocumentsFolder() + "\\vesk\\voice\\女声\\3.wav"));
    EXPECT_EQ(view.progress, std::vector<int>{50});
    EXPECT_TRUE(WaitUntil([this] { return StandinStarts(Program()).size() == 2; })) << "the client runs again";
}

TEST_F(UpdateTest, NothingIsDoneWithoutAWellFormedInstallLocation)
{
    for (const char* location : {"", "C:\\", "C:\\Windows"}) {
        if (*location)
            WriteRegString(HKEY_LOCAL_MACHINE, UninstallKeyPath(), "InstallLocation", location);
        else
            DeleteUninstallEntry();
        RecordingView view;
        EXPECT_EQ(RunUpdate(view, key_), UpdateOutcome::kNoInstall) << location;
        EXPECT_FALSE(CheckForUpdate()) << location;
    }
    EXPECT_TRUE(ClientStillRuns());
}

}  // namespace
