// The update procedure against the local web service with a real, running
// stand-in guide client: an update applied end to end; every way a download
// can be bad, and every reply that would roll the client back, leaving the
// installed client untouched and running or the version record unforged; and
// a stop requested at each stage ending the update at its next safe point.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>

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

class UpdateTest : public UpdateFixture {
protected:
    UpdateOutcome Run(UpdateView& view, const CString& key)
    {
        std::atomic<bool> stop{false};
        return RunUpdate(view, key, stop);
    }
    UpdateOutcome Run(UpdateView& view) { return Run(view, key_); }

    // Nothing of an update stays in the program folder, whatever its end.
    void ExpectNoLeftovers(const char* why) const
    {
        for (const char* name : {"Lumora.zip", "Lumora.zip.sig", "更新包.zip", "更新包.zip.sig", "Lumora.exe.old"})
            EXPECT_FALSE(IsPlainFile(Program(name))) << name << ": " << why;
        for (const char* name : {"Lumora.update", "更新包", "update.backup"})
            EXPECT_FALSE(IsFolder(Program(name))) << name << ": " << why;
    }
    // The installed client as it was, still running and never started again.
    void ExpectUntouchedAndRunning(const char* why) const
    {
        EXPECT_TRUE(ClientStillRuns()) << why;
        EXPECT_TRUE(ReadFileBytes(Program("Lumora.exe")) == oldBytes_) << why;
        EXPECT_EQ(ReadText(Program("xldl.dll")), "old library") << why;
        EXPECT_FALSE(IsPlainFile(Program("新文件.txt"))) << why;
        EXPECT_EQ(StandinStarts(Program()).size(), 1u) << why;
    }
    // The new client in place with its library, and started in place of the old one.
    void ExpectNewClientRestarted(const char* why) const
    {
        EXPECT_EQ(WaitForSingleObject(client_, 0), WAIT_OBJECT_0) << "the old client was stopped: " << why;
        EXPECT_TRUE(ReadFileBytes(Program("Lumora.exe")) == newBytes_) << why;
        EXPECT_EQ(ReadText(Program("xldl.dll")), "new library") << why;
        EXPECT_TRUE(WaitUntil([this] { return StandinStarts(Program()).size() == 2; })) << "started again: " << why;
    }
};

TEST_F(UpdateTest, AnUpdateIsAppliedEndToEnd)
{
    ServeArchives("good");
    ServeReply("good", ClientUrl("good"), Packages("good"));
    ASSERT_TRUE(CheckForUpdate());

    RecordingView view;
    ASSERT_EQ(Run(view), UpdateOutcome::kUpdated);
    ExpectNewClientRestarted("updated");
    std::string started = StandinStarts(Program())[1];
    EXPECT_NE(started.find(FormatString("|%u|", (unsigned)newBytes_.size()).str()), std::string::npos) << started;
    EXPECT_NE(started.find("35/1011/38/1022"), std::string::npos) << started;

    EXPECT_EQ(InstalledVersion(), "1060");
    EXPECT_EQ(ReadText(Program("新文件.txt")), "added by the client archive");
    EXPECT_EQ(ReadText(Program("findpic\\1.bmp")), "picture") << "a package's newer picture replaces the old one";
    EXPECT_EQ(ReadText(Program("voice\\女声\\2.wav")), "voice of package 1");
    EXPECT_EQ(ReadText(DocumentsFolder() + "\\vesk\\voice\\女声\\2.wav"), "voice of package 1");
    EXPECT_EQ(ReadText(DocumentsFolder() + "\\vesk\\voice\\女声\\3.wav"), "voice of package 2");
    EXPECT_EQ(ReadText(Program("login.exe")), "new login") << "the login package renews the launcher";
    EXPECT_EQ(RegText(HKEY_CLASSES_ROOT, "zidado\\shell\\open\\command", nullptr),
              "\"" + Program("login.exe") + "\" \"%1\"");
    ExpectNoLeftovers("updated");

    EXPECT_EQ(view.version, "Vesk1.0.6");
    EXPECT_EQ(view.progress, (std::vector<int>{50, 100}));
    ASSERT_EQ(view.notes.size(), 2u);
    EXPECT_EQ(view.notes[0].line[1], "提升速度");
    EXPECT_EQ(view.notes[1].line[0], "新增课程");

    // "1060#1.0.6" offered again to version 1060: nothing newer.
    EXPECT_FALSE(CheckForUpdate());
    RecordingView again;
    EXPECT_EQ(Run(again), UpdateOutcome::kNothingNewer);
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
    } cases[] = {
        {ClientUrl("bad"), key_, "a wrong signature"},
        {ServedUrl("bad", "Lumora.zip"), key_, "no signature at all"},
        {ClientUrl("bad", "truncate"), key_, "a truncated archive"},
        {SignedUrl("bad", "missing.zip", "client", "1060"), key_, "a 404"},
        {SignedUrl("bad", "empty.zip", "client", "1060"), key_, "an archive without a client"},
        {ClientUrl("bad"), "", "no key"},
        {"", key_, "no address for the client"},
    };
    for (const auto& c : cases) {
        // The service signs empty.zip; the wrong signature lies beside Lumora.zip.
        ServeReply("bad", c.clientUrl, Packages("bad"));
        RecordingView view;
        EXPECT_EQ(Run(view, c.key), UpdateOutcome::kNotApplied) << c.why;
        ExpectUntouchedAndRunning(c.why);
        EXPECT_EQ(InstalledVersion(), "1054") << c.why;
        ExpectNoLeftovers(c.why);
        EXPECT_TRUE(view.progress.empty()) << c.why;
    }

    // The service out of reach: nothing newer is known, nothing is done.
    WebServiceSettings settings;
    settings.address = "http://127.0.0.1:1";
    settings.timeoutMs = 3000;
    SetWebServiceSettings(settings);
    RecordingView view;
    EXPECT_EQ(Run(view), UpdateOutcome::kNothingNewer);
    EXPECT_FALSE(CheckForUpdate());
    ExpectUntouchedAndRunning("no service");
}

// Replies that offer genuinely signed archives under another version or in
// another role: the signature covers both, so none is installed as offered
// and the version record never takes a version that no signature covered.
struct RollbackCase {
    const char* why;
    const char* offered;     // the reply's version
    const char* client[2];   // the client archive's signature: role, version
    const char* versions;    // the reply's package versions
    const char* package[2];  // pkg1's signature: role, version
    UpdateOutcome outcome;
    const char* recorded;    // the version record at the end
};

class RollbackReplyTest : public UpdateTest, public ::testing::WithParamInterface<RollbackCase> {};

TEST_P(RollbackReplyTest, IsRefused)
{
    const RollbackCase& c = GetParam();
    ServeArchives("rollback");
    // The installed client's own archive, genuinely signed for its version.
    ASSERT_TRUE(MakeZipFile(Served("rollback", "old.zip").str(), {{"Lumora.exe", oldBytes_}}));
    const char* clientArchive = CString(c.client[1]) == "1054" ? "old.zip" : "Lumora.zip";
    ServeReply("rollback", SignedUrl("rollback", clientArchive, c.client[0], c.client[1]),
               SignedUrl("rollback", "pkg1.zip", c.package[0], c.package[1]), c.versions, c.offered);

    RecordingView view;
    EXPECT_EQ(Run(view), c.outcome);
    EXPECT_EQ(InstalledVersion(), c.recorded) << "the version record holds only what a signature brought: " << c.why;
    EXPECT_FALSE(IsPlainFile(Program("voice\\女声\\2.wav"))) << "the package is not applied";
    ExpectNoLeftovers(c.why);
    if (c.outcome == UpdateOutcome::kNotApplied)
        ExpectUntouchedAndRunning(c.why);
    else
        ExpectNewClientRestarted(c.why);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, RollbackReplyTest,
    ::testing::Values(
        RollbackCase{"the installed client offered as 9999", "9999", {"client", "1054"}, "99999999",
                     {"package", "1055"}, UpdateOutcome::kNotApplied, "1054"},
        RollbackCase{"a package's version raised to 99999999", "1060#1.0.6", {"client", "1060"}, "99999999",
                     {"package", "1055"}, UpdateOutcome::kFailedRestarted, "1060"},
        RollbackCase{"a package offered as the client", "1060#1.0.6", {"package", "1060"}, "1055",
                     {"package", "1055"}, UpdateOutcome::kNotApplied, "1054"},
        RollbackCase{"the client offered as a package", "1060#1.0.6", {"client", "1060"}, "1055",
                     {"client", "1055"}, UpdateOutcome::kFailedRestarted, "1060"},
        RollbackCase{"a genuine package older than the installed version", "1060#1.0.6", {"client", "1060"}, "1050",
                     {"package", "1050"}, UpdateOutcome::kFailedRestarted, "1060"}));

TEST_F(UpdateTest, UpdatingStopsAtTheFirstPackageThatFails)
{
    ServeArchives("stop");
    WriteFileBytes(Served("stop", "pkg2.zip.sig"), std::string(64, '\x11'));
    ServeReply("stop", ClientUrl("stop"), Packages("stop"));
    RecordingView view;
    EXPECT_EQ(Run(view), UpdateOutcome::kFailedRestarted);
    EXPECT_EQ(InstalledVersion(), "1060") << "the client's signed version, recorded once it was in place";
    EXPECT_EQ(ReadText(Program("login.exe")), "old login");
    EXPECT_FALSE(IsPlainFile(DocumentsFolder() + "\\vesk\\voice\\女声\\3.wav"));
    EXPECT_EQ(view.progress, std::vector<int>{50});
    ExpectNewClientRestarted("a package failed");
    ExpectNoLeftovers("a package failed");
}

// The new client is in place but no package is (its download fails, or the
// package brings another version than it is signed for): the record holds
// the client's version, so a genuine older release offered next, signed for
// its own role and version, is not taken and the client stays the new one.
TEST_F(UpdateTest, AnOlderReleaseIsNotTakenAfterAPackageFailed)
{
    ServeArchives("older");
    ASSERT_TRUE(MakeZipFile(Served("older", "old1055.zip").str(), {{"Lumora.exe", oldBytes_ + "1055"}}));
    const struct {
        const char* why;
        CString packages;
    } cases[] = {
        {"the package's download fails", SignedUrl("older", "missing.zip", "package", "1055") + "," +
                                             SignedUrl("older", "pkg2.zip", "package", "1060")},
        {"the package is signed for another version", SignedUrl("older", "pkg1.zip", "package", "1056") + "," +
                                                          SignedUrl("older", "pkg2.zip", "package", "1060")},
    };
    for (const auto& c : cases) {
        WriteText(Program("version.ini"), "[version]\r\nversion=1054\r\n");
        ServeReply("older", ClientUrl("older"), c.packages);
        RecordingView view;
        EXPECT_EQ(Run(view), UpdateOutcome::kFailedRestarted) << c.why;
        EXPECT_TRUE(ReadFileBytes(Program("Lumora.exe")) == newBytes_) << c.why;
        EXPECT_EQ(InstalledVersion(), "1060") << c.why;

        ServeReply("older", SignedUrl("older", "old1055.zip", "client", "1055"),
                   SignedUrl("older", "pkg1.zip", "package", "1055"), "1055", "1055#1.0.5");
        EXPECT_FALSE(CheckForUpdate()) << c.why;
        RecordingView again;
        EXPECT_EQ(Run(again), UpdateOutcome::kNothingNewer) << c.why;
        EXPECT_TRUE(ReadFileBytes(Program("Lumora.exe")) == newBytes_) << "no step back to 1055: " << c.why;
        EXPECT_EQ(InstalledVersion(), "1060") << c.why;
        ExpectNoLeftovers(c.why);
    }
}

// A stop requested (the window closed) when the view is told something: the
// update ends at the next safe point after it.
enum class StopAt { kVersionShown, kFirstNotesShown, kFirstProgressShown };

class StoppingView : public RecordingView {
public:
    explicit StoppingView(StopAt at) : at_(at) {}
    void ShowVersion(const CString& text) override
    {
        RecordingView::ShowVersion(text);
        if (at_ == StopAt::kVersionShown) stop = true;
    }
    void ShowNotes(const NoteLines& lines) override
    {
        RecordingView::ShowNotes(lines);
        if (at_ == StopAt::kFirstNotesShown) stop = true;
    }
    void ShowProgress(int percent) override
    {
        RecordingView::ShowProgress(percent);
        if (at_ == StopAt::kFirstProgressShown) stop = true;
    }
    std::atomic<bool> stop{false};

private:
    StopAt at_;
};

struct StopCase {
    const char* why;
    StopAt at;
    bool clientReplaced;
    bool firstApplied;    // the first package is in place
    const char* version;  // recorded at the end
};

class UpdateStopTest : public UpdateTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(UpdateStopTest, EndsAtTheNextSafePointWithTheClientRunning)
{
    const StopCase& c = GetParam();
    ServeArchives("halt");
    ServeReply("halt", ClientUrl("halt"), Packages("halt"));
    StoppingView view(c.at);
    EXPECT_EQ(RunUpdate(view, key_, view.stop), UpdateOutcome::kCancelled);
    EXPECT_EQ(InstalledVersion(), c.version);
    if (c.clientReplaced)
        ExpectNewClientRestarted(c.why);
    else
        ExpectUntouchedAndRunning(c.why);
    // A package is there whole or not at all.
    EXPECT_EQ(IsPlainFile(Program("voice\\女声\\2.wav")), c.firstApplied) << c.why;
    EXPECT_EQ(ReadText(Program("findpic\\1.bmp")), c.firstApplied ? "picture" : "old picture") << c.why;
    EXPECT_EQ(ReadText(Program("login.exe")), "old login") << "the second package is never applied: " << c.why;
    ExpectNoLeftovers(c.why);
}

INSTANTIATE_TEST_SUITE_P(Stages, UpdateStopTest,
                         ::testing::Values(StopCase{"before anything", StopAt::kVersionShown, false, false, "1054"},
                                           StopCase{"after the client", StopAt::kFirstNotesShown, true, false, "1060"},
                                           StopCase{"after the first package", StopAt::kFirstProgressShown, true,
                                                    true, "1060"}));

TEST_F(UpdateTest, NothingIsDoneWithoutAWellFormedInstallLocation)
{
    for (const char* location : {"", "C:\\", "C:\\Windows"}) {
        if (*location)
            WriteRegString(HKEY_LOCAL_MACHINE, UninstallKeyPath(), "InstallLocation", location);
        else
            DeleteUninstallEntry();
        RecordingView view;
        EXPECT_EQ(Run(view), UpdateOutcome::kNoInstall) << location;
        EXPECT_FALSE(CheckForUpdate()) << location;
    }
    EXPECT_TRUE(ClientStillRuns());
}

}  // namespace
