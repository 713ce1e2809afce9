// Update run for real in an installed product's program folder, as the guide
// client starts it: a signed update from the local web service shown with its
// version, notes and progress and applied with the key built into the
// program, the new client started; a badly signed one refused with the
// window's message, the old client untouched and running, and messages from
// another program with wild pointers in them changing nothing; the window
// closed at each stage of an update, ending it at its next safe point with the
// guide client running; nothing newer: no window at all.
#include <gtest/gtest.h>

#include <windows.h>

#include "folder_copy.h"
#include "maintenance_programs.h"
#include "maintenance_test_support.h"
#include "program_window.h"
#include "skin_mirror.h"
#include "standin_client.h"
#include "update_fixture.h"
#include "update_messages.h"
#include "update_procedure.h"
#include "web_test_support.h"

namespace {

const DWORD kBarColour = 0x0065E2;  // the progress bar's fore picture

class UpdateWindowTest : public UpdateFixture {
protected:
    void SetUp() override
    {
        UpdateFixture::SetUp();
        // The updater as the installer places it: beside the guide client, with
        // its skin folder and the service's address. The tests' build of it has
        // their key built in, as the release build has the release key.
        PlaceUpdater("Update_testkey.exe");
        ASSERT_TRUE(CopyDirectoryTree(Beside("Skin\\update").c_str(), Program("Skin\\update")));
    }

    void PlaceUpdater(const char* builtName) { ASSERT_TRUE(PlaceProgram(builtName, Program(), "Update.exe")); }

    static bool WaitForTitle(HWND window, const char* text, DWORD milliseconds = 60000)
    {
        return WaitUntil([&] {
            char title[256] = {};
            GetWindowTextA(window, title, sizeof title);
            return lstrcmpA(title, text) == 0;
        }, milliseconds);
    }

    // A point of the progress bar at the given share of its width.
    static POINT BarPoint(int percent)
    {
        SkinMirror layout(Beside("Skin\\update"), "main.xml", 580, 400);
        const RECT bar = layout.Place("Wizard_InstallProgress");
        return {bar.left + (bar.right - bar.left) * percent / 100, (bar.top + bar.bottom) / 2};
    }

    void ClickCloseButton(HWND window)
    {
        if (LearnerInputAvailable()) {
            SkinMirror layout(Beside("Skin\\update"), "main.xml", 580, 400);
            ASSERT_TRUE(WaitForPaint(window, POINT{5, 392}, 0xFFFFFF));
            ASSERT_TRUE(ClickAt(ScreenCentre(window, layout.Place("closebtn"))));
        } else {
            PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
    }
};

TEST_F(UpdateWindowTest, ASignedUpdateIsAppliedWithTheKeyBuiltIn)
{
    // No key lies beside the program: the one built into it verifies. The
    // second package comes slowly: the window shows the first one done.
    ServeArchives("window_good");
    ServeReply("window_good", ClientUrl("window_good"), Packages("window_good", "slow"));
    WriteWebServiceIni(Program(), ScenarioAddress("window_good"));

    ProgramRun run(Program("Update.exe").str(), Program().str());
    HWND window = run.WaitForWindow("MainWndInstall");
    ASSERT_NE(window, nullptr) << "an update shows the window";
    const POINT half = BarPoint(45);
    EXPECT_TRUE(WaitUntil([&] { return ColourAt(window, half) == kBarColour; }, 60000)) << "the bar at 50%";
    ShootWindow(window, "update_notes_and_progress", half, kBarColour);
    DWORD code = 1;
    ASSERT_TRUE(run.WaitForExit(code, 120000)) << "the updater ends once the update is applied";
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(InstalledVersion(), "1060");
    EXPECT_TRUE(ReadFileBytes(Program("Lumora.exe")) == newBytes_);
    EXPECT_FALSE(IsPlainFile(Program("Lumora.zip")));
    EXPECT_FALSE(IsPlainFile(Program("更新包.zip")));
    EXPECT_TRUE(WaitUntil([this] { return StandinStarts(Program()).size() == 2; })) << "the new client was started";
}

TEST_F(UpdateWindowTest, TheReleaseUpdaterTrustsNoKeyBesideIt)
{
    // The release build has the release key built in; a key planted beside it
    // (the tests' own, which signed this update) counts for nothing.
    PlaceUpdater("Update.exe");
    WriteText(Program("update.ini"), "[Update]\r\nPublicKey=" + key_ + "\r\n");
    ServeArchives("window_release");
    ServeReply("window_release", ClientUrl("window_release"), Packages("window_release"));
    WriteWebServiceIni(Program(), ScenarioAddress("window_release"));

    ProgramRun run(Program("Update.exe").str(), Program().str());
    HWND window = run.WaitForWindow("MainWndInstall");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(WaitForTitle(window, kUpdateNotAppliedText));
    EXPECT_TRUE(ClientStillRuns());
    EXPECT_TRUE(ReadFileBytes(Program("Lumora.exe")) == oldBytes_);
    EXPECT_EQ(InstalledVersion(), "1054");
    PostMessageA(window, WM_CLOSE, 0, 0);
    DWORD code = 1;
    ASSERT_TRUE(run.WaitForExit(code));
    EXPECT_EQ(code, 0u);
}

TEST_F(UpdateWindowTest, ABadlySignedUpdateIsRefusedWithItsMessage)
{
    ServeArchives("window_bad");
    WriteFileBytes(Served("window_bad", "Lumora.zip.sig"), std::string(64, '\x5a'));
    ServeReply("window_bad", ClientUrl("window_bad"), Packages("window_bad"));
    WriteWebServiceIni(Program(), ScenarioAddress("window_bad"));

    ProgramRun run(Program("Update.exe").str(), Program().str());
    HWND window = run.WaitForWindow("MainWndInstall");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitForTitle(window, kUpdateNotAppliedText)) << "the window says why";
    ShootWindow(window, "update_refused", POINT{5, 392}, 0xFFFFFF);
    EXPECT_TRUE(ClientStillRuns());
    EXPECT_TRUE(ReadFileBytes(Program("Lumora.exe")) == oldBytes_);
    EXPECT_EQ(InstalledVersion(), "1054");
    EXPECT_FALSE(IsPlainFile(Program("Lumora.zip")));

    // Another program sends the window's messages with wild values: nothing is
    // read at those addresses, no percentage outside 0 to 100 is shown, and the
    // update's end is not taken from a stranger.
    const struct {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    } wild[] = {
        {kShowVersionMessage, 0, (LPARAM)0x41414141},   {kShowNotesMessage, 0, (LPARAM)0x41414141},
        {kShowVersionMessage, (WPARAM)0x41414141, -1},  {kShowNotesMessage, (WPARAM)0x41414141, -1},
        {kShowProgressMessage, 100, (LPARAM)0x41414141}, {kShowProgressMessage, (WPARAM)-5, 0},
        {kShowProgressMessage, 0x7FFFFFFF, 0},         {kUpdateDoneMessage, (WPARAM)UpdateOutcome::kUpdated, 0},
    };
    for (const auto& m : wild) {
        DWORD_PTR answer = 0;
        SendMessageTimeoutA(window, m.message, m.wParam, m.lParam, SMTO_ABORTIFHUNG, 10000, &answer);
    }
    DWORD code = 0;
    EXPECT_FALSE(run.WaitForExit(code, 2000)) << "the updater still runs, exit code " << code;
    char title[256] = {};
    GetWindowTextA(window, title, sizeof title);
    EXPECT_STREQ(title, kUpdateNotAppliedText);
    EXPECT_NE(ColourAt(window, BarPoint(95)), kBarColour) << "the bar does not jump to a stranger's 100%";

    // The learner closes it.
    ClickCloseButton(window);
    code = 1;
    ASSERT_TRUE(run.WaitForExit(code));
    EXPECT_EQ(code, 0u);
}

TEST_F(UpdateWindowTest, NothingNewerEndsWithoutAWindow)
{
    WriteText(Program("version.ini"), "[version]\r\nversion=1060#1.0.6\r\n");
    ServeReply("window_same", "", "", "1060");
    WriteWebServiceIni(Program(), ScenarioAddress("window_same"));
    ProgramRun run(Program("Update.exe").str(), Program().str());
    DWORD code = 1;
    ASSERT_TRUE(run.WaitForExit(code));
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(run.FindWindowOf("MainWndInstall"), nullptr);
}

// The learner (or another program) closes the window while the update runs.
// The download that comes next is held at the service (a gate) until the
// window says it is stopping, so the close always lands at the stage named.
enum class Stage {
    kClientDownload,   // the new client is being downloaded: nothing is stopped yet
    kClientReplaced,   // the old client was stopped: its files are being replaced
    kPackageApplied,   // the first package's files are being put in place
    kBetweenPackages,  // the first package is recorded, the second one is coming
};
enum class CloseBy { kCloseButton, kCloseMessage, kSystemClose, kQuitMessage };

struct CloseCase {
    const char* why;
    Stage stage;
    CloseBy by;
    const char* heldArchive;  // gated at the service until the close is seen
    bool firstApplied;        // the first package is in place at the end
    const char* version;      // recorded at the end
};

class UpdateCloseTest : public UpdateWindowTest, public ::testing::WithParamInterface<CloseCase> {
protected:
    bool ReachStage(Stage stage)
    {
        switch (stage) {
        case Stage::kClientDownload:
            return true;
        case Stage::kClientReplaced:
            return WaitForSingleObject(client_, 60000) == WAIT_OBJECT_0;
        case Stage::kPackageApplied:
            return WaitUntil([this] { return IsPlainFile(Program("voice\\女声\\2.wav")); }, 60000);
        case Stage::kBetweenPackages:
            // The first package's replace is over once its journal is gone.
            return WaitUntil([this] {
                return IsPlainFile(Program("voice\\女声\\2.wav")) && !IsPlainFile(Program("update.backup.journal"));
            }, 60000);
        }
        return false;
    }

    void Close(HWND window, CloseBy by)
    {
        switch (by) {
        case CloseBy::kCloseButton: ClickCloseButton(window); break;
        case CloseBy::kCloseMessage: PostMessageA(window, WM_CLOSE, 0, 0); break;
        case CloseBy::kSystemClose: PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0); break;
        case CloseBy::kQuitMessage: PostMessageA(window, WM_QUIT, 0, 0); break;
        }
    }
};

TEST_P(UpdateCloseTest, EndsAtTheNextSafePointWithTheClientRunning)
{
    const CloseCase& c = GetParam();
    ServeArchives("window_close");
    ServeReply("window_close", ClientUrl("window_close", "gate"),
               SignedUrl("window_close", "pkg1.zip", "package", "1055", "gate") + "," +
                   SignedUrl("window_close", "pkg2.zip", "package", "1060", "gate"));
    const CString gate = Served("window_close", c.heldArchive) + ".gate";
    WriteText(gate, "held");
    WriteWebServiceIni(Program(), ScenarioAddress("window_close"));

    ProgramRun run(Program("Update.exe").str(), Program().str());
    HWND window = run.WaitForWindow("MainWndInstall");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(ReachStage(c.stage)) << c.why;
    Close(window, c.by);
    const bool stopping = WaitForTitle(window, kUpdateStoppingText);
    if (c.stage == Stage::kClientDownload) ShootWindow(window, "update_stopping", POINT{5, 392}, 0xFFFFFF);
    DeleteFileA(gate);
    ASSERT_TRUE(stopping) << "the window says it stops: " << c.why;

    DWORD code = 1;
    ASSERT_TRUE(run.WaitForExit(code, 120000)) << "the updater ends with its worker: " << c.why;
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(InstalledVersion(), c.version) << c.why;
    EXPECT_EQ(IsPlainFile(Program("voice\\女声\\2.wav")), c.firstApplied) << c.why;
    EXPECT_EQ(ReadText(Program("findpic\\1.bmp")), c.firstApplied ? "picture" : "old picture") << c.why;
    EXPECT_EQ(ReadText(Program("login.exe")), "old login") << "the second package is never applied: " << c.why;
    for (const char* name : {"Lumora.zip", "更新包.zip", "Lumora.update", "更新包", "update.backup",
                             "update.backup.journal"})
        EXPECT_EQ(GetFileAttributesA(Program(name)), INVALID_FILE_ATTRIBUTES) << name << ": " << c.why;
    if (c.stage == Stage::kClientDownload) {
        EXPECT_TRUE(ClientStillRuns()) << "never stopped";
        EXPECT_TRUE(ReadFileBytes(Program("Lumora.exe")) == oldBytes_);
        EXPECT_EQ(StandinStarts(Program()).size(), 1u);
    } else {
        EXPECT_TRUE(ReadFileBytes(Program("Lumora.exe")) == newBytes_) << c.why;
        EXPECT_TRUE(WaitUntil([this] { return StandinStarts(Program()).size() == 2; })) << "restarted: " << c.why;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stages, UpdateCloseTest,
    ::testing::Values(
        CloseCase{"close button during the client's download", Stage::kClientDownload, CloseBy::kCloseButton,
                  "Lumora.zip", false, "1054"},
        CloseCase{"another program's close while the client is replaced", Stage::kClientReplaced,
                  CloseBy::kCloseMessage, "pkg1.zip", false, "1060"},
        CloseCase{"Alt+F4 while the first package is put in place", Stage::kPackageApplied, CloseBy::kSystemClose,
                  "pkg2.zip", true, "1060"},
        CloseCase{"another program's quit message between the packages", Stage::kBetweenPackages,
                  CloseBy::kQuitMessage, "pkg2.zip", true, "1060"}));

}  // namespace
