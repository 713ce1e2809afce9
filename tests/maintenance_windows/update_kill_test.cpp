// Update killed for real at random moments while it applies a signed update
// of 302 files: after every kill the program's name finds a whole program,
// and the next start (the updater's, with nothing newer offered, or the guide
// client's start-up repair) leaves the program folder one version whole, old
// or new, with the version record that belongs to it. The loop prints its
// counts and the seed of its moments.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "folder_copy.h"
#include "maintenance_programs.h"
#include "maintenance_test_support.h"
#include "process_stop.h"
#include "staged_files.h"
#include "tree_removal.h"
#include "update_fixture.h"
#include "zip_maker.h"

namespace {

const int kLibraries = 300;  // with the program and one new file: 302 files
const int kKills = 12;

std::string LibraryName(int n) { return FormatString("lib%03d.dll", n).str(); }

enum class Whole { kOld, kNew, kTorn };

class UpdateKillTest : public UpdateFixture {
protected:
    void SetUp() override
    {
        UpdateFixture::SetUp();
        ASSERT_TRUE(PlaceProgram("Update_testkey.exe", Program(), "Update.exe"));
        ASSERT_TRUE(CopyDirectoryTree(Beside("Skin\\update").c_str(), Program("Skin\\update")));
        ServeArchives("kill");
        std::vector<ZipItem> entries{{"Lumora.exe", newBytes_},
                                                                 {"新文件.txt", "added by the client archive"}};
        for (int n = 0; n < kLibraries; ++n) entries.push_back({LibraryName(n), FormatString("new %d", n).str(), false});
        ASSERT_TRUE(MakeZipFile(Served("kill", "Lumora.zip").str(), entries));
        // The stand-in client would restart after a finished update; these
        // runs are ended before that, and the repairs start nothing.
        TerminateProcess(client_, 0);
        WaitForSingleObject(client_, 10000);
        WriteWebServiceIni(Program(), ScenarioAddress("kill"));
    }

    // The installed product at 1054, nothing of an earlier run left.
    void InstallOld()
    {
        KillProcessByName("Lumora.exe");  // a run that got to its end started the new client
        for (const char* name : {"Lumora.update", "更新包", "update.backup"}) DeleteTreeWhole(Program(name));
        for (const char* name : {"update.backup.journal", "Lumora.zip", "更新包.zip", "新文件.txt",
                                 "voice\\女声\\2.wav"})
            DeleteFileA(Program(name));
        WriteBytes(Program("Lumora.exe"), oldBytes_);
        for (int n = 0; n < kLibraries; ++n)
            WriteText(Program(LibraryName(n).c_str()), FormatString("old %d", n));
        WriteText(Program("findpic\\1.bmp"), "old picture");
        WriteText(Program("version.ini"), "[version]\r\nversion=1054\r\n");
    }

    void OfferUpdate() { ServeReply("kill", ClientUrl("kill"), SignedUrl("kill", "pkg1.zip", "package", "1055"), "1055"); }
    void OfferNothingNewer() { ServeReply("kill", "", "", "1000", "1000#1.0.0"); }

    // The client's files all of one version, the package's all of one, and
    // the record naming the newest that is in.
    Whole FolderState(std::string& why) const
    {
        const std::string program = ReadFileBytes(Program("Lumora.exe"));
        const bool newClient = program == newBytes_;
        if (!newClient && program != oldBytes_) return why = "Lumora.exe is missing or torn", Whole::kTorn;
        for (int n = 0; n < kLibraries; ++n)
            if (ReadText(Program(LibraryName(n).c_str())) != FormatString(newClient ? "new %d" : "old %d", n))
                return why = LibraryName(n) + " is not of the program's version", Whole::kTorn;
        if (IsPlainFile(Program("新文件.txt")) != newClient) return why = "新文件.txt", Whole::kTorn;
        const bool newPackage = IsPlainFile(Program("voice\\女声\\2.wav"));
        if (ReadText(Program("findpic\\1.bmp")) != (newPackage ? "picture" : "old picture"))
            return why = "the package is half in", Whole::kTorn;
        if (newPackage && !newClient) return why = "a package over the old client", Whole::kTorn;
        if (InstalledVersion() != (newClient ? "1060" : "1054")) return why = "version " + InstalledVersion().str(), Whole::kTorn;
        if (IsFolder(Program("update.backup")) || IsPlainFile(Program("update.backup.journal")))
            return why = "the replace's backup or journal stays", Whole::kTorn;
        return newClient ? Whole::kNew : Whole::kOld;
    }

    // The moments of a whole run: from the start to the client's replace, and
    // to its end.
    void Calibrate(DWORD& toReplace, DWORD& replaceMs)
    {
        InstallOld();
        OfferUpdate();
        const DWORD start = GetTickCount();
        HANDLE updater = StartProgram(Program("Update.exe"));
        ASSERT_NE(updater, nullptr);
        // The replace keeps the files it replaces in update.backup while it runs.
        const CString backup = Program("update.backup");
        ASSERT_TRUE(SpinUntil([&] { return IsFolder(backup); })) << "the replace never began";
        toReplace = GetTickCount() - start;
        ASSERT_TRUE(SpinUntil([&] { return !IsFolder(backup); }));
        replaceMs = GetTickCount() - start - toReplace;
        TerminateProcess(updater, 0);
        WaitForSingleObject(updater, 10000);
        CloseHandle(updater);
    }

    // Polled as fast as the disk answers, for moments shorter than a poll.
    template <class Condition>
    static bool SpinUntil(Condition holds, DWORD timeoutMs = 120000)
    {
        const DWORD start = GetTickCount();
        while (!holds())
            if (GetTickCount() - start > timeoutMs) return false;
        return true;
    }
};

TEST_F(UpdateKillTest, AKillAtAnyMomentLeavesOneVersionWholeAfterTheNextStart)
{
    DWORD toReplace = 0, replaceMs = 0;
    ASSERT_NO_FATAL_FAILURE(Calibrate(toReplace, replaceMs));
    const unsigned seed = (unsigned)std::chrono::steady_clock::now().time_since_epoch().count();
    std::mt19937 random(seed);
    printf("kill loop: seed %u, the replace began after %lu ms, the client's replace took %lu ms\n", seed, toReplace, replaceMs);

    int oldState = 0, newState = 0, repaired = 0, byUpdater = 0, byClient = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        InstallOld();
        OfferUpdate();
        HANDLE updater = StartProgram(Program("Update.exe"));
        ASSERT_NE(updater, nullptr);
        // Every other kill lands inside the client's replace, timed from its
        // beginning; the others anywhere in the run, timed from the start.
        const bool inReplace = kill % 2 == 0;
        const DWORD span = inReplace ? replaceMs + replaceMs / 4 + 1 : toReplace + 2 * replaceMs + 200;
        const DWORD delay = std::uniform_int_distribution<DWORD>(0, span)(random);
        if (inReplace) ASSERT_TRUE(SpinUntil([&] { return IsFolder(Program("update.backup")); }));
        Sleep(delay);
        TerminateProcess(updater, 1);
        ASSERT_EQ(WaitForSingleObject(updater, 30000), WAIT_OBJECT_0);
        CloseHandle(updater);

        const std::string program = ReadFileBytes(Program("Lumora.exe"));
        EXPECT_TRUE(program == oldBytes_ || program == newBytes_) << "kill " << kill << ": Lumora.exe is not whole";
        const bool interrupted = IsPlainFile(Program("update.backup.journal"));

        // The next start: the updater (told nothing is newer) or the client's start-up.
        const bool updaterRepairs = kill % 4 < 2;
        if (updaterRepairs) {
            OfferNothingNewer();
            HANDLE next = StartProgram(Program("Update.exe"));
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(WaitForSingleObject(next, 60000), WAIT_OBJECT_0) << "the next updater ends, nothing newer";
            CloseHandle(next);
        } else {
            EXPECT_NE(FinishInterruptedUpdate(Program()), ReplaceRepair::kFailed) << "kill " << kill;
        }
        std::string why;
        const Whole state = FolderState(why);
        EXPECT_NE(state, Whole::kTorn) << "kill " << kill << " after " << delay << " ms"
                                       << (inReplace ? " in the replace" : "") << ": " << why;
        oldState += state == Whole::kOld;
        newState += state == Whole::kNew;
        if (interrupted && state != Whole::kTorn) {
            ++repaired;
            (updaterRepairs ? byUpdater : byClient) += 1;
        }
    }
    printf("kill loop: kills %d, old-state %d, new-state %d, repaired %d (by the updater %d, by the client's "
           "start-up %d)\n",
           kKills, oldState, newState, repaired, byUpdater, byClient);
    EXPECT_EQ(oldState + newState, kKills);
}

}  // namespace
