// Kill loops: the saver program (state_saver) is ended by TerminateProcess at
// a random moment of its save, again and again, and what it leaves is read
// back as the program would. Every kill must leave the old state whole, the
// new one whole, or (the snapshot) a set that the resume refuses.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>

#include <random>
#include <string>

#include "files/ini_text.h"
#include "files/whole_file.h"
#include "full_path.h"
#include "globals.h"
#include "lesson_state_fill.h"
#include "models/opened_document.h"
#include "snapshot.h"
#include "temp_tree.h"

namespace {

const int kKills = 20;

double Seconds()
{
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return (double)now.QuadPart / (double)frequency.QuadPart;
}

// One run of the saver. Kill(after) ends it that long after it set its
// event (the start of its save); Finish() lets it end and gives how long its
// save took from the event.
class Saver {
public:
    Saver(const char* mode, const CString& folder, const CString& tag)
    {
        static int runs = 0;
        event_ = FormatString("state_saver_%lu_%d", GetCurrentProcessId(), ++runs);
        ready_ = CreateEventA(nullptr, TRUE, FALSE, event_);
        std::string line = "\"" + FullPath("state_saver.exe") + "\" " + mode + " \"" + folder.GetString() + "\" " +
                           tag.GetString() + " " + event_.GetString();
        STARTUPINFOA startup = {sizeof startup};
        started_ = CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_);
        if (!started_) printf("not started (%lu): %s\n", GetLastError(), line.c_str());
    }
    ~Saver()
    {
        if (started_) {
            TerminateProcess(process_.hProcess, 3);
            WaitForSingleObject(process_.hProcess, 30000);
            CloseHandle(process_.hThread);
            CloseHandle(process_.hProcess);
        }
        CloseHandle(ready_);
    }

    // Waits for the event; false (with the saver's exit code printed) when it ended first.
    bool Ready()
    {
        HANDLE both[] = {ready_, process_.hProcess};
        if (!started_ || WaitForMultipleObjects(2, both, FALSE, 60000) != WAIT_OBJECT_0) {
            DWORD code = 0;
            GetExitCodeProcess(process_.hProcess, &code);
            printf("the saver (started %d) ended with %lu before its save\n", (int)started_, code);
            return false;
        }
        readyAt_ = Seconds();
        return true;
    }
    // Ends it `after` seconds after the event (at once when it has ended).
    void Kill(double after)
    {
        while (Seconds() - readyAt_ < after && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        }
        TerminateProcess(process_.hProcess, 3);
        WaitForSingleObject(process_.hProcess, 30000);
    }
    // Waits for its end; the save's time, or a negative value when it failed.
    double Finish()
    {
        DWORD code = 1;
        if (WaitForSingleObject(process_.hProcess, 60000) != WAIT_OBJECT_0 ||
            !GetExitCodeProcess(process_.hProcess, &code) || code != 0)
            return -1;
        return Seconds() - readyAt_;
    }

private:
    CString event_;
    HANDLE ready_ = nullptr;
    PROCESS_INFORMATION process_ = {};
    BOOL started_ = FALSE;
    double readyAt_ = 0;
};

struct Counts {
    int kills = 0, old = 0, fresh = 0, refused = 0, torn = 0;
};

void Print(const char* what, const Counts& c)
{
    printf("kill loop %s: kills %d, old %d, new %d, refused-mixed %d, torn %d\n", what, c.kills, c.old, c.fresh,
           c.refused, c.torn);
    fflush(stdout);
}

class StateKillTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetCurrentDirectoryA(MAX_PATH, working_);
        seed_ = std::random_device()();
        printf("kill moments from seed %u\n", seed_);
    }
    void TearDown() override
    {
        SetCurrentDirectoryA(working_);
        g_SnapshotDir = CString();
    }
    // A random moment of a save that takes `took` seconds, a little past its end
    // so that some saves are done.
    double Moment(double took) { return std::uniform_real_distribution<double>(0.0, took * 1.2)(random_); }

    TempTree tree_{"state_kill"};
    char working_[MAX_PATH] = {};
    unsigned seed_ = 0;
    std::mt19937 random_{seed_};
};

}  // namespace

TEST_F(StateKillTest, AKilledSnapshotSaveLeavesTheOldOrTheNewSaveOrOneTheResumeRefuses)
{
    const CString folder = tree_.MakeDir("snapshot");
    Counts counts;
    for (int i = 0; i < kKills; ++i) {
        random_.seed(seed_ + i);
        const CString old = FormatString("old%d", i), fresh = FormatString("new%d", i);
        double took = 0;
        {
            Saver whole("snapshot", folder, old);
            ASSERT_TRUE(whole.Ready());
            took = whole.Finish();
            ASSERT_GE(took, 0) << "the save that is to be the old one";
        }
        {
            Saver killed("snapshot", folder, fresh);
            ASSERT_TRUE(killed.Ready());
            killed.Kill(Moment(took));
        }
        ++counts.kills;
        // Read back as the resume does, in the saver's working folder.
        ASSERT_TRUE(SetCurrentDirectoryA(folder));
        g_SnapshotDir = folder + "\\snap\\";
        if (!SnapshotIsOneGeneration()) {
            ++counts.refused;
            ASSERT_TRUE(SetCurrentDirectoryA(working_));
            continue;
        }
        FillTaggedLessonState("none");
        const int failed = RestoreSnapshotFiles();
        std::string ini;
        ReadWholeFile(".\\file_info.ini", ini);
        const CString tag = TagOfRestoredLessonState();
        const bool iniOfTag = ini.find("file_name1=" + std::string(tag.GetString()) + "\r\n") != std::string::npos;
        if (failed == 0 && tag == old && iniOfTag)
            ++counts.old;
        else if (failed == 0 && tag == fresh && iniOfTag)
            ++counts.fresh;
        else {
            ++counts.torn;
            printf("kill %d: %d files not restored, tag \"%s\", file_info.ini %s\n", i, failed, tag.GetString(),
                   ini.c_str());
        }
        ASSERT_TRUE(SetCurrentDirectoryA(working_));
    }
    Print("snapshot", counts);
    EXPECT_EQ(counts.torn, 0) << "a set the resume took was not one save's";
    EXPECT_EQ(counts.kills, counts.old + counts.fresh + counts.refused);
}

TEST_F(StateKillTest, AKilledFileInfoUpdateLeavesTheOldOrTheNewFileWhole)
{
    const CString folder = tree_.MakeDir("fileinfo");
    const CString ini = folder + "\\file_info.ini";
    const CString timing = tree_.MakeDir("fileinfo\\timing");
    Counts counts;
    // Forty documents before the loop, so that each update rewrites a file of some size.
    for (int d = 0; d < 40; ++d) WriteOpenedDocumentIni(ini, FormatString("文档%d", d));
    for (int i = 0; i < kKills; ++i) {
        random_.seed(seed_ + i);
        std::string before;
        ASSERT_EQ(ReadWholeFile(ini, before), WholeFile::Read);
        // What the update makes of it, on a copy.
        const CString copy = folder + "\\expected.ini";
        ASSERT_TRUE(ReplaceWholeFile(copy, before));
        const CString name = FormatString("新文档%d", i);
        WriteOpenedDocumentIni(copy, name);
        std::string expected;
        ASSERT_EQ(ReadWholeFile(copy, expected), WholeFile::Read);
        double took = 0;
        {
            // The same update on another copy, not killed, times the save.
            ASSERT_TRUE(ReplaceWholeFile(timing + "\\file_info.ini", before));
            Saver whole("fileinfo", timing, name);
            ASSERT_TRUE(whole.Ready());
            took = whole.Finish();
            ASSERT_GE(took, 0);
        }
        {
            Saver killed("fileinfo", folder, name);
            ASSERT_TRUE(killed.Ready());
            killed.Kill(Moment(took));
        }
        ++counts.kills;
        std::string after;
        ASSERT_EQ(ReadWholeFile(ini, after), WholeFile::Read) << "the file is gone after kill " << i;
        if (after == before)
            ++counts.old;
        else if (after == expected)
            ++counts.fresh;
        else
            ++counts.torn;
        // Whatever is left, the next document follows the names present.
        IniText text(after);
        std::string number;
        text.Get("file", "file_num", number);
        EXPECT_EQ(ListedDocumentCount(text), atoi(number.c_str())) << "kill " << i;
    }
    Print("file_info.ini", counts);
    EXPECT_EQ(counts.torn, 0) << "a kill left a file that is neither the old one nor the new one";
}

TEST(FileInfoIniTest, TheUpdateKeepsTheFormatAndTrustsNoCountPastTheNamesPresent)
{
    TempTree tree("file_info_ini");
    const CString ini = tree.Path("file_info.ini");
    WriteOpenedDocumentIni(ini, "海滩.jpg");
    WriteOpenedDocumentIni(ini, "合成");
    char value[64] = "";
    struct Key {
        const char *section, *key, *value;
    } keys[] = {{"file", "file_num", "2"},         {"file", "file_name1", "海滩.jpg"},    {"file", "file_name2", "合成"},
                {"file", "file_operating", "合成"}, {"合成", "合成_num", "1"},          {"合成", "合成_operating", "背景"},
                {"合成", "合成1", "1,背景"},        {"海滩.jpg", "海滩.jpg_num", "1"}};
    for (const Key& k : keys) {
        GetPrivateProfileStringA(k.section, k.key, "", value, sizeof value, ini);
        EXPECT_STREQ(k.value, value) << k.section << "/" << k.key;
    }

    // A file that an earlier writer cut short: its count runs past its names.
    ASSERT_TRUE(ReplaceWholeFile(ini, "[file]\r\nfile_num=272\r\nfile_name1=a\r\nfile_name2=b\r\nfile_operating=b\r\n"
                                      "[a]\r\na_num=1\r\n"));
    WriteOpenedDocumentIni(ini, "c");
    GetPrivateProfileStringA("file", "file_num", "", value, sizeof value, ini);
    EXPECT_STREQ("3", value);
    GetPrivateProfileStringA("file", "file_name3", "", value, sizeof value, ini);
    EXPECT_STREQ("c", value);
    GetPrivateProfileStringA("a", "a_num", "", value, sizeof value, ini);
    EXPECT_STREQ("1", value) << "the other sections stay";
}
