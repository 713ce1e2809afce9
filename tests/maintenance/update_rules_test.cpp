// The updater's rules: splitting, the reply's fields, versions, note lines and
// the progress of the passes as tables; the archives' signatures against the
// release tool's; the staged files put in place whole or not at all, every
// installed name finding a whole file while they move, and a replace left
// part way (as a kill leaves it) finished or undone by the repair.
#include <gtest/gtest.h>

#include <windows.h>

#include <initializer_list>
#include <utility>

#include "archive_signature.h"
#include "host_path.h"
#include "maintenance_test_support.h"
#include "package_check.h"
#include "staged_files.h"
#include "text_split.h"
#include "update_reply.h"
#include "version_record.h"
#include "web_test_support.h"

namespace {

TEST(SplitByTokenTest, PiecesAsTheNotesAreSplit)
{
    struct {
        const char* text;
        const char* separator;
        int index;
        bool onlyTerminated;
        const char* piece;
    } cases[] = {
        {"a#value#b#value#c", "#value#", 0, false, "a"},
        {"a#value#b#value#c", "#value#", 1, false, "b"},
        {"a#value#b#value#c", "#value#", 2, false, "c"},
        {"a#value#b#value#c", "#value#", 5, false, "c"},
        {"a#value#b#value#c", "#value#", 1, true, "b"},
        {"a#value#b#value#c", "#value#", 2, true, ""},
        {"a#value#b#value#c", "#value#", 5, true, ""},
        {"abc", "#value#", 0, false, "abc"},
        {"abc", "#value#", 3, false, "abc"},
        {"abc", "#value#", 0, true, ""},
        {"", "#value#", 0, false, ""},
        {"abc", "#value#", -1, false, ""},
        {"#value#abc", "#value#", 0, false, ""},
        {"#value#abc", "#value#", 1, false, "abc"},
        {"a#value#value#b", "#value#", 0, false, "a"},
        {"a#value#value#b", "#value#", 1, false, ""},
        {"a#value#value#b", "#value#", 2, false, "b"},
        {"a#value#", "#value#", 1, false, ""},
        {"修复<br />提升", "<br />", 1, false, "提升"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitByToken(c.text, c.separator, c.index, c.onlyTerminated), c.piece)
            << c.text << " [" << c.index << (c.onlyTerminated ? ", terminated]" : "]");
}

TEST(SplitByTokenTest, CountsOverlappingOccurrences)
{
    EXPECT_EQ(CountSubstring("aaa", "aa"), 2);
    EXPECT_EQ(CountSubstring("abc", "x"), 0);
    EXPECT_EQ(CountSubstring("", "x"), -1);
    EXPECT_EQ(CountSubstring("abc", ""), -1);
    EXPECT_EQ(CountSubstring("1<br />2<br />3", "<br />"), 2);
}

TEST(UpdateVersionTest, NumbersBeforeTheHashAreComparedAsNumbers)
{
    struct {
        const char* offered;
        const char* installed;
        bool newer;
    } cases[] = {
        {"1060", "1054", true},
        {"1060", "1060", false},
        {"1060#1.0.6", "1060", false},  // no update for ever after
        {"1060#1.0.6", "1060#1.0.6", false},
        {"1061#1.0.6", "1060", true},
        {"999", "1000", false},
        {"1000", "999", true},
        {"1053#1.0.3", "1054", false},
        {"1055#1.0.5", "1054", true},
        {"01060", "1060", false},
        {"12345678901234567890", "12345678901234567889", true},
        {"", "1000", false},
        {"abc", "1000", false},
        {"1060", "", true},
        {"1060", "garbled", true},
        {" 1060 #x", "1059", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsNewerVersion(c.offered, c.installed), c.newer) << c.offered << " against " << c.installed;
}

TEST(UpdateReplyTest, FieldsValuesAndPackageCount)
{
    UpdateReply reply = ParseUpdateReply(
        "code=0&msg=ok&version=1060#1.0.6&url=http://h/Lumora.zip&versions=1055,1060&"
        "packages=http://h/a.zip,http://h/b.zip&notes=修复<br />提速#value#新课");
    EXPECT_EQ(reply.version, "1060#1.0.6");
    EXPECT_EQ(reply.clientUrl, "http://h/Lumora.zip");
    EXPECT_EQ(reply.packageCount, 2);
    EXPECT_EQ(ListPiece(reply.packageUrls, 1), "http://h/b.zip");
    EXPECT_EQ(ListPiece(reply.versions, 0), "1055");
    EXPECT_EQ(ListPiece(reply.versions, 2), "");
    EXPECT_EQ(DisplayVersion(reply.version), "1.0.6");
    EXPECT_EQ(DisplayVersion("1060"), "1060");
    EXPECT_EQ(DisplayVersion("1060#1.0.6#x"), "1.0.6");

    UpdateReply cut = ParseUpdateReply("a=1&b=2&version=1060&url=http://h/x.zip?k=v");
    EXPECT_EQ(cut.clientUrl, "http://h/x.zip?k") << "a value ends at its second '='";
    EXPECT_EQ(cut.packageCount, 1);
    EXPECT_EQ(ParseUpdateReply("").version, "");
    EXPECT_EQ(ParseUpdateReply("a&b&noequals").version, "");
}

TEST(UpdateNotesTest, AtMostFourLinesOfANote)
{
    struct {
        const char* note;
        const char* lines[4];
    } cases[] = {
        {"", {"", "", "", ""}},
        {"one", {"one", "", "", ""}},
        {"one<br />two", {"one", "two", "", ""}},
        {"1<br />2<br />3<br />4<br />5", {"1", "2", "3", "4"}},
        {"1<br />2<br />3<br />4", {"1", "2", "3", "4"}},
    };
    for (const auto& c : cases) {
        NoteLines lines = SplitNoteLines(c.note);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(lines.line[i], c.lines[i]) << c.note << " line " << i + 1;
    }
}

TEST(UpdateProgressTest, TheUpdateEndsExactlyAfterItsLastPackage)
{
    struct {
        int passes;
        int pass;
        int percent;
    } cases[] = {
        {1, 0, 100}, {3, 0, 33}, {3, 1, 66}, {3, 2, 100}, {23, 21, 94}, {23, 22, 100}, {100, 98, 99}, {100, 99, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgressPercent(ProgressAfterPass(c.pass, c.passes)), c.percent)
            << "pass " << c.pass + 1 << " of " << c.passes;
    for (int passes : {1, 2, 3, 22, 23, 100, 150})
        for (int pass = 0; pass + 1 < passes; ++pass)
            EXPECT_LT(ProgressPercent(ProgressAfterPass(pass, passes)), 100) << pass + 1 << " of " << passes;
}

CString Fixture(const char* name)
{
    return (HostPath(SIGNATURE_FIXTURE_DIR) + "\\" + name).c_str();
}

TEST(ArchiveSignatureTest, TheReleaseToolsSignatureCoversRoleAndVersion)
{
    // The fixture: package.zip signed by scripts/release/update_signing.py as package 1055.
    const CString archive = Fixture("package.zip");
    std::string signature = ReadFileBytes(Fixture("package.zip.sig")), digest;
    const CString key = ReadText(Fixture("public.txt")), other = ReadText(Fixture("other_public.txt"));
    ASSERT_TRUE(Sha256OfFile(archive, digest));
    EXPECT_EQ(ArchiveStatement(ArchiveRole::kPackage, "1055", digest), ReadFileBytes(Fixture("statement.txt")))
        << "the updater and the release tool state an archive alike";

    EXPECT_TRUE(IsSignedArchive(archive, signature, ArchiveRole::kPackage, "1055", key));
    struct {
        ArchiveRole role;
        const char* version;
        CString key;
        const char* why;
    } refused[] = {
        {ArchiveRole::kClient, "1055", key, "another role"},
        {ArchiveRole::kPackage, "1056", key, "another version"},
        {ArchiveRole::kPackage, "99999999", key, "a raised version"},
        {ArchiveRole::kPackage, "01055", key, "the version written otherwise"},
        {ArchiveRole::kPackage, " 1055", key, "not digits only"},
        {ArchiveRole::kPackage, "", key, "no version"},
        {ArchiveRole::kPackage, "1055", other, "another key"},
        {ArchiveRole::kPackage, "1055", "", "no key"},
    };
    for (const auto& c : refused) EXPECT_FALSE(IsSignedArchive(archive, signature, c.role, c.version, c.key)) << c.why;
    EXPECT_FALSE(IsSignedArchive(archive, signature.substr(0, 63), ArchiveRole::kPackage, "1055", key));
    EXPECT_FALSE(IsSignedArchive(Fixture("missing.zip"), signature, ArchiveRole::kPackage, "1055", key));
}

// The files, by path below the folder and text.
void LayOut(const ScratchFolder& folder, std::initializer_list<std::pair<const char*, const char*>> files)
{
    for (const auto& file : files) WriteText(folder / file.first, file.second);
}

TEST(StagedFilesTest, EveryStagedFileReplacesItsOlderOne)
{
    ScratchFolder scratch("staged");
    LayOut(scratch, {{"target\\Lumora.exe", "old program"},
                     {"target\\KiteLibA.dll", "old library"},
                     {"target\\mine.txt", "the learner's"},
                     {"stage\\Lumora.exe", "new program"},
                     {"stage\\KiteLibA.dll", "new library"},
                     {"stage\\skin\\new.png", "picture"}});
    {
        StagedFiles files(scratch / "target", scratch / "backup");
        ASSERT_TRUE(files.MoveIn(scratch / "stage"));
        ASSERT_TRUE(files.Commit());
    }
    EXPECT_EQ(ReadText(scratch / "target\\Lumora.exe"), "new program");
    EXPECT_EQ(ReadText(scratch / "target\\KiteLibA.dll"), "new library");
    EXPECT_EQ(ReadText(scratch / "target\\skin\\new.png"), "picture");
    EXPECT_EQ(ReadText(scratch / "target\\mine.txt"), "the learner's");
    EXPECT_FALSE(IsFolder(scratch / "backup")) << "what was replaced is dropped";
    EXPECT_FALSE(IsPlainFile(scratch / "backup.journal"));
}

TEST(StagedFilesTest, AFileThatCannotBePlacedPutsEverythingBack)
{
    ScratchFolder scratch("staged_back");
    LayOut(scratch, {{"target\\a.txt", "old a"},
                     {"target\\z.txt\\inside.txt", "a folder where the stage has a file"},
                     {"stage\\a.txt", "new a"},
                     {"stage\\m\\n.txt", "new n"},
                     {"stage\\z.txt", "new z"}});
    {
        StagedFiles files(scratch / "target", scratch / "backup");
        ASSERT_FALSE(files.MoveIn(scratch / "stage"));
        files.Restore();
    }
    EXPECT_EQ(ReadText(scratch / "target\\a.txt"), "old a");
    EXPECT_FALSE(IsFolder(scratch / "target\\m")) << "a folder the stage brought is taken out again";
    EXPECT_EQ(ReadText(scratch / "target\\z.txt\\inside.txt"), "a folder where the stage has a file");
    EXPECT_FALSE(IsFolder(scratch / "backup"));
}

// A staged file held open by another program cannot be moved: the replace
// stops there, as a kill there would stop it.
class HeldFile {
public:
    explicit HeldFile(const char* path)
        : handle_(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr))
    {
    }
    ~HeldFile() { Let(); }
    bool Held() const { return handle_ != INVALID_HANDLE_VALUE; }
    void Let()
    {
        if (Held()) CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_;
};

void LayOutUpdate(const ScratchFolder& scratch)
{
    LayOut(scratch, {{"target\\Lumora.exe", "old program"},
                     {"target\\KiteLibA.dll", "old library"},
                     {"target\\xldl.dll", "old xldl"},
                     {"target\\version.ini", "[version]\r\nversion=1054\r\n"},
                     {"stage\\Lumora.exe", "new program"},
                     {"stage\\KiteLibA.dll", "new library"},
                     {"stage\\xldl.dll", "new xldl"},
                     {"stage\\skin\\new.png", "picture"}});
}

CString Version(const ScratchFolder& scratch) { return ReadLocalVersion(scratch / "target", ""); }

void ExpectOld(const ScratchFolder& scratch, const char* why)
{
    EXPECT_EQ(ReadText(scratch / "target\\Lumora.exe"), "old program") << why;
    EXPECT_EQ(ReadText(scratch / "target\\KiteLibA.dll"), "old library") << why;
    EXPECT_EQ(ReadText(scratch / "target\\xldl.dll"), "old xldl") << why;
    EXPECT_FALSE(IsFolder(scratch / "target\\skin")) << why;
    EXPECT_EQ(Version(scratch), "1054") << why;
}

void ExpectNew(const ScratchFolder& scratch, const char* why)
{
    EXPECT_EQ(ReadText(scratch / "target\\Lumora.exe"), "new program") << why;
    EXPECT_EQ(ReadText(scratch / "target\\KiteLibA.dll"), "new library") << why;
    EXPECT_EQ(ReadText(scratch / "target\\xldl.dll"), "new xldl") << why;
    EXPECT_EQ(ReadText(scratch / "target\\skin\\new.png"), "picture") << why;
    EXPECT_EQ(Version(scratch), "1060") << "the archive's version is recorded once it is in: " << why;
}

TEST(StagedFilesTest, EveryInstalledNameFindsAWholeFileWhileTheFilesMove)
{
    for (const char* held : {"Lumora.exe", "KiteLibA.dll", "xldl.dll"}) {
        ScratchFolder scratch("staged_whole");
        LayOutUpdate(scratch);
        HeldFile hold(scratch / "stage\\" + held);
        ASSERT_TRUE(hold.Held());
        StagedFiles files(scratch / "target", scratch / "backup");
        ASSERT_FALSE(files.MoveIn(scratch / "stage", "1060")) << held;
        // Stopped at the held file, before anything is put back.
        for (const char* name : {"Lumora.exe", "KiteLibA.dll", "xldl.dll"})
            EXPECT_TRUE(ReadText(scratch / "target\\" + name).Find("old") == 0 ||
                        ReadText(scratch / "target\\" + name).Find("new") == 0)
                << name << " is missing or torn while " << held << " is held";
        EXPECT_EQ(ReadText(scratch / "target\\" + held).Left(3), "old") << held;
        files.Restore();
        ExpectOld(scratch, held);
        EXPECT_FALSE(IsFolder(scratch / "backup")) << held;
        EXPECT_FALSE(IsPlainFile(scratch / "backup.journal")) << held;
    }
}

// The replace stopped at a held file and never put back: what a kill leaves.
// The next start's repair finishes it once the program moved (it moves first)
// and undoes it when it had not; either way the folder is one version whole.
TEST(StagedFilesTest, AReplaceLeftPartWayIsFinishedOrUndoneByTheRepair)
{
    struct {
        const char* held;
        ReplaceRepair repair;
    } cases[] = {{"KiteLibA.dll", ReplaceRepair::kFinished},
                 {"xldl.dll", ReplaceRepair::kFinished},
                 {"Lumora.exe", ReplaceRepair::kUndone}};
    for (const auto& c : cases) {
        ScratchFolder scratch("staged_repair");
        LayOutUpdate(scratch);
        {
            HeldFile hold(scratch / "stage\\" + c.held);
            StagedFiles files(scratch / "target", scratch / "backup");
            ASSERT_FALSE(files.MoveIn(scratch / "stage", "1060")) << c.held;
        }
        EXPECT_TRUE(IsPlainFile(scratch / "backup.journal")) << "the journal stays for the repair: " << c.held;
        EXPECT_TRUE(IsPlainFile(scratch / "target\\Lumora.exe")) << c.held;

        EXPECT_EQ(FinishInterruptedReplace(scratch / "target", scratch / "backup"), c.repair) << c.held;
        if (c.repair == ReplaceRepair::kFinished)
            ExpectNew(scratch, c.held);
        else
            ExpectOld(scratch, c.held);
        EXPECT_FALSE(IsFolder(scratch / "backup")) << c.held;
        EXPECT_FALSE(IsPlainFile(scratch / "backup.journal")) << c.held;
        EXPECT_FALSE(IsFolder(scratch / "stage")) << "the stage is spent: " << c.held;
        EXPECT_EQ(FinishInterruptedReplace(scratch / "target", scratch / "backup"), ReplaceRepair::kNone) << c.held;
    }
}

// A journal is taken only whole and only when it names nothing outside its
// folders: anything else is left alone, the kept files included.
TEST(StagedFilesTest, AJournalThatIsCutOffOrNamesAnotherFolderMovesNothing)
{
    const char* journals[] = {
        "lumora staged replace 1\nstate replace\nstage stage\nversion 1060\nprotocol 0\nfile 1 a.txt\n",
        "lumora staged replace 1\nstate undo\nstage ..\nversion 1060\nprotocol 0\nfile 1 a.txt\nend\n",
        "lumora staged replace 1\nstate undo\nstage stage\nversion 1060\nprotocol 0\nfile 1 ..\\outside.txt\nend\n",
        "lumora staged replace 1\nstate undo\nstage stage\nversion 1060\nprotocol 0\nfile 1 C:\\outside.txt\nend\n",
    };
    for (const char* journal : journals) {
        ScratchFolder scratch("staged_journal");
        LayOut(scratch, {{"target\\a.txt", "new a"}, {"backup\\a.txt", "old a"}, {"outside.txt", "outside"}});
        WriteText(scratch / "backup.journal", journal);
        EXPECT_EQ(FinishInterruptedReplace(scratch / "target", scratch / "backup"), ReplaceRepair::kFailed) << journal;
        EXPECT_EQ(ReadText(scratch / "target\\a.txt"), "new a") << journal;
        EXPECT_EQ(ReadText(scratch / "backup\\a.txt"), "old a") << journal;
        EXPECT_EQ(ReadText(scratch / "outside.txt"), "outside") << journal;
    }
}

}  // namespace
