// The course preparation thread against the local web service: slides,
// fonts and the package fetched, stripped and unpacked; what the bar is told;
// the service's faults each ending in "下载失败" with no package left behind.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>

#include "course_preparation/course_fonts.h"
#include "course_preparation/course_preparation.h"
#include "lesson_folders.h"
#include "downloads.h"
#include "folders.h"
#include "globals.h"
#include "recording_bar.h"
#include "test_fonts.h"
#include "web_test_support.h"

namespace {

const char* const kCourseName = "1028";

class CoursePreparationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(ServicePort("http"), 0) << "the local web service is not running";
        UseLocalService(nullptr, 2000);
        root_ = NewScratchFolder("prepare");
        course_ = root_ + "\\Vesk\\PS\\" + kCourseName;
        g_CourseDataRoot = root_;
        g_CourseName = CString(kCourseName);
        g_SlidesDownloadNeeded = 0;
        g_SlidesUrl = CString();
        g_PackageDownloadNeeded = 0;
        g_str_down_load_addr = CString();
        SetFont(0, CString(), CString());
        SetFont(1, CString(), CString());
        SetFont(2, CString(), CString());
        g_CourseUnpacked = 0;
        g_CourseUnpackResult = 0;
        lessonFolder_ = LessonTempFolder();
        DeleteDirectoryTree(lessonFolder_);
        options_.timings.pollMs = 50;
        options_.timings.engineStallMs = 3000;
        options_.timings.packageSettleMs = 0;
        options_.timings.packageAfterMs = 0;
        options_.timings.fontSettleMs = 0;
        options_.timings.fontStepMs = 0;
    }
    void TearDown() override {
        for (const CString& family : installed_) RemoveInstalledFont(family + ".ttf", family);
    }

    void SetFont(int index, const CString& url, const CString& name) {
        SharedValue<CString>* urls[] = {&g_font1_download_url, &g_font2_download_url, &g_font3_download_url};
        SharedValue<CString>* names[] = {&g_font1_name, &g_font2_name, &g_font3_name};
        *urls[index] = url;
        *names[index] = name;
    }
    // A font of a new family, as start-up names it: the address and the tail after "font/".
    CString AddFont(int index, const char* layout) {
        CString family = UniqueFontFamily();
        installed_.push_back(family);
        SetFont(index, FontArchiveUrl(family, layout), family + ".zip");
        return family;
    }

    // Runs the thread as the main bar starts it and pumps the bar until it ends.
    int Run() {
        HANDLE thread = StartCoursePreparation(bar_.Handle(), options_);
        EXPECT_NE(thread, nullptr);
        int end = bar_.PumpUntilEnded(180000);
        PumpFor(50);  // what was posted just before the end
        if (thread) {
            EXPECT_EQ(WaitForSingleObject(thread, 10000), WAIT_OBJECT_0);
            CloseHandle(thread);
        }
        return end;
    }
    bool WaitForUnpacker() {
        return PumpUntil([]() { return g_CourseUnpacked != 0; }, 60000);
    }
    std::string Served(const char* relative) {
        CString path = WebStateFolder() + "\\content\\" + relative;
        path.Replace('/', '\\');
        return ReadFileBytes(path);
    }
    size_t JournalMentions(const CString& text) {
        std::vector<JournalEntry> entries = FetchJournal();
        return std::count_if(entries.begin(), entries.end(),
                             [&](const JournalEntry& e) { return e.path.find(text.GetString()) != std::string::npos; });
    }

    CString root_, course_, lessonFolder_;
    PreparationOptions options_;
    RecordingBar bar_;
    std::vector<CString> installed_;
};

}  // namespace

TEST_F(CoursePreparationTest, PreparesACourseFromTheService) {
    g_SlidesDownloadNeeded = 1;
    g_SlidesUrl = FilesUrl("course/ppt.zip");
    CString family = AddFont(0, "flat");
    g_PackageDownloadNeeded = 1;
    g_str_down_load_addr = FilesUrl("course/VX.vesk");
    WriteFileBytes(".//init_ps.ini", "[init_ps]\r\ninit_ps=1\r\n");

    ASSERT_EQ(Run(), kPreparationUnpacking);

    // Slides: in the course folder and in the working slide folder.
    EXPECT_EQ(ReadFileBytes(course_ + "\\ppt.zip"), Served("course/ppt.zip"));
    EXPECT_EQ(ReadFileBytes(course_ + "\\ppt\\ppt前\\幻灯片1.PNG"), "\x89PNG first");
    EXPECT_EQ(ReadFileBytes(lessonFolder_ + "\\ppt\\ppt后\\幻灯片1.PNG"), "\x89PNG last");
    // The font: installed into Windows; Photoshop's start-up marker gone.
    EXPECT_TRUE(IsFontInstalled(family));
    EXPECT_EQ(FontRegistryValue(family), family + ".ttf");
    EXPECT_EQ(ReadFileBytes(WindowsFontPath(family + ".ttf")), ReadFileBytes(course_ + "\\" + family + ".ttf"));
    EXPECT_FALSE(FileExists(".//init_ps.ini"));
    // The package: downloaded whole, stripped and unpacked.
    EXPECT_EQ(ReadFileBytes(course_ + "\\VX.vesk"), Served("course/VX.vesk"));
    ASSERT_TRUE(WaitForUnpacker());
    EXPECT_EQ(g_CourseUnpackResult, 1);
    EXPECT_FALSE(FileExists(course_ + "\\VX2.vesk"));
    EXPECT_TRUE(FileExists(lessonFolder_ + "\\findpic\\90.bmp"));

    // What the bar was told, in order: the title animation around the font,
    // the downloading title, the progress up to 100, the end.
    auto at = [&](const char* event) {
        return std::find(bar_.events.begin(), bar_.events.end(), event) - bar_.events.begin();
    };
    EXPECT_LT(at("font-timer on"), at("font-timer off"));
    EXPECT_LT(at("font-timer off"), at("title"));
    EXPECT_FALSE(bar_.Saw("download-failed"));
    ASSERT_FALSE(bar_.progress.empty());
    EXPECT_EQ(bar_.progress.back(), 100);
    EXPECT_TRUE(std::is_sorted(bar_.progress.begin(), bar_.progress.end()));
    EXPECT_EQ(bar_.events.back(), "ended 1");
    EXPECT_EQ(g_FontTitlePhase, 0);
}

TEST_F(CoursePreparationTest, WithNothingToFetchItOnlyStripsAndUnpacks) {
    CreateDirectoryPath(course_ + "\\ppt\\ppt前");
    WriteFileBytes(course_ + "\\ppt\\ppt前\\幻灯片1.png", "slide");
    WriteFileBytes(course_ + "\\VX.vesk", Served("course/VX.vesk"));
    // Addresses of the course's files that only this test uses: the
    // service's journal, which every test program shares, must not mention
    // them afterwards.
    const char kOwnAddress[] = "signed/client/1028/";
    g_SlidesUrl = FilesUrl("signed/client/1028/course/ppt.zip");
    g_str_down_load_addr = FilesUrl("signed/client/1028/course/VX.vesk");

    ASSERT_EQ(Run(), kPreparationUnpacking);
    EXPECT_EQ(bar_.events, (std::vector<std::string>{"font-timer off", "ended 1"}));
    ASSERT_TRUE(WaitForUnpacker());
    EXPECT_EQ(g_CourseUnpackResult, 1);
    EXPECT_TRUE(FileExists(lessonFolder_ + "\\lesson.ini"));
    EXPECT_EQ(0u, JournalMentions(kOwnAddress));
}

TEST_F(CoursePreparationTest, ExistingSlidesArchiveIsLaidOutWhenTheFirstSlideIsMissing) {
    HttpDownloadToFile(FilesUrl("course/ppt.zip"), root_ + "\\ppt.zip");
    CreateDirectoryPath(course_);
    MoveFileA(root_ + "\\ppt.zip", course_ + "\\ppt.zip");
    WriteFileBytes(course_ + "\\VX.vesk", Served("course/VX.vesk"));

    ASSERT_EQ(Run(), kPreparationUnpacking);
    EXPECT_EQ(ReadFileBytes(course_ + "\\ppt\\ppt前\\幻灯片1.PNG"), "\x89PNG first");
    WaitForUnpacker();
}

TEST_F(CoursePreparationTest, NoPackageEndsWithDownloadFailedInsteadOfAQuietExit) {
    ASSERT_EQ(Run(), kPreparationNoPackage);  // the process is still here to tell
    EXPECT_TRUE(bar_.Saw("failed 2"));
    EXPECT_STREQ(PreparationFailureText(kPreparationNoPackage), "下载失败");
    EXPECT_NE(PreparationExitCode(kPreparationNoPackage), 0);
    EXPECT_FALSE(FileExists(course_ + "\\VX2.vesk"));
    EXPECT_EQ(g_CourseUnpacked, 0);
}

TEST_F(CoursePreparationTest, ACourseNameThatIsNoPlainFolderTouchesNothing) {
    // The courses' root and its parent hold what must survive a bad name.
    const CString courses = root_ + "\\Vesk\\PS";
    CreateDirectoryPath(courses + "\\other\\ppt");
    WriteFileBytes(courses + "\\VX.vesk", "kept");
    WriteFileBytes(courses + "\\ppt.zip", "kept");
    WriteFileBytes(root_ + "\\Vesk\\VX.vesk", "kept");
    g_SlidesDownloadNeeded = 1;
    g_SlidesUrl = FilesUrl("course/ppt.zip");
    g_PackageDownloadNeeded = 1;
    g_str_down_load_addr = FilesUrl("course/VX.vesk");
    const size_t requests = JournalMentions("course/");
    for (const char* name : {"...", ". .", "..\x81", "CON", "", "a\x1f"}) {
        g_CourseName = CString(name);
        EXPECT_EQ(Run(), kPreparationNoPackage) << name;
        EXPECT_EQ(ReadFileBytes(courses + "\\VX.vesk"), "kept") << name;
        EXPECT_EQ(ReadFileBytes(courses + "\\ppt.zip"), "kept") << name;
        EXPECT_EQ(ReadFileBytes(root_ + "\\Vesk\\VX.vesk"), "kept") << name;
        EXPECT_FALSE(FileExists(courses + "\\VX2.vesk")) << name;
        EXPECT_FALSE(FileExists(courses + "\\ppt\\ppt前")) << name;
    }
    EXPECT_EQ(JournalMentions("course/"), requests) << "nothing was downloaded";
}

TEST_F(CoursePreparationTest, ServiceFaultsEndInDownloadFailedWithNoPackageLeftBehind) {
    struct Case {
        const char* name;
        CString url;
    } cases[] = {
        {"404", FilesUrl("course/VX.vesk", "404")},
        {"truncate", FilesUrl("course/VX.vesk", "truncate")},
        {"stall", FilesUrl("course/VX.vesk", "stall")},
        {"refused", "http://127.0.0.1:1/files/course/VX.vesk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar_.events.clear();
        bar_.ended = -1;
        CreateDirectoryPath(course_);
        WriteFileBytes(course_ + "\\VX.vesk", "an outdated package");
        g_PackageDownloadNeeded = 1;
        g_str_down_load_addr = c.url;

        EXPECT_EQ(Run(), kPreparationNoPackage);
        EXPECT_EQ(bar_.Count("download-failed"), 1u);  // the engine's failure, waited for
        EXPECT_TRUE(bar_.Saw("failed 2"));
        for (const char* left : {"\\VX.vesk", "\\VX2.vesk", "\\VX.vesk.download"})
            EXPECT_FALSE(FileExists(course_ + left)) << left;
        EXPECT_EQ(g_CourseUnpacked, 0);
    }
}

TEST_F(CoursePreparationTest, WithoutTheEngineThePlainDownloadFetchesThePackage) {
    options_.engineLibrary = "no_such_engine.dll";
    g_PackageDownloadNeeded = 1;
    g_str_down_load_addr = FilesUrl("course/VX.vesk");

    ASSERT_EQ(Run(), kPreparationUnpacking);
    EXPECT_FALSE(bar_.Saw("download-failed"));
    EXPECT_EQ(bar_.progress, std::vector<int>{100});
    EXPECT_EQ(ReadFileBytes(course_ + "\\VX.vesk"), Served("course/VX.vesk"));
    ASSERT_TRUE(WaitForUnpacker());
    EXPECT_EQ(g_CourseUnpackResult, 1);
}

TEST_F(CoursePreparationTest, FontsAlreadyThereAreSkippedAndOnlyTheFirstAnimatesTheTitle) {
    // The first font is installed already: neither fetched nor animated.
    CString present = UniqueFontFamily();
    installed_.push_back(present);
    ASSERT_EQ(InstallFont(FetchFontFile(root_, present)), 1);
    SetFont(0, FontArchiveUrl(present), present + ".zip");
    // The second lies in a folder of its own inside its archive; the third
    // archive holds no font file at all.
    CString inFolder = AddFont(1, "sub");
    CString noFont = AddFont(2, "text");
    CreateDirectoryPath(course_);
    WriteFileBytes(course_ + "\\VX.vesk", Served("course/VX.vesk"));
    size_t presentRequests = JournalMentions(present);
    WriteFileBytes(".//init_ps.ini", "[init_ps]\r\ninit_ps=1\r\n");

    ASSERT_EQ(Run(), kPreparationUnpacking);
    EXPECT_FALSE(bar_.Saw("font-timer on"));
    EXPECT_EQ(JournalMentions(present), presentRequests);
    EXPECT_TRUE(IsFontInstalled(inFolder));
    EXPECT_EQ(FontRegistryValue(inFolder), inFolder + ".ttf");
    EXPECT_FALSE(IsFontInstalled(noFont));
    EXPECT_EQ(FontRegistryValue(noFont), "");
    EXPECT_FALSE(FileExists(".//init_ps.ini"));
    WaitForUnpacker();
}

TEST_F(CoursePreparationTest, AFontNameThatIsNotAPlainFileNameIsNotFetched) {
    CString family = UniqueFontFamily();
    SetFont(0, FontArchiveUrl(family), "..\\..\\" + family + ".zip");
    CreateDirectoryPath(course_);
    WriteFileBytes(course_ + "\\VX.vesk", Served("course/VX.vesk"));
    size_t requests = JournalMentions(family);

    ASSERT_EQ(Run(), kPreparationUnpacking);
    EXPECT_EQ(JournalMentions(family), requests);
    EXPECT_FALSE(FileExists(root_ + "\\Vesk\\" + family + ".zip"));
    WaitForUnpacker();
}

TEST_F(CoursePreparationTest, APackageThatCannotBeStrippedIsNotUnpacked) {
    CreateDirectoryPath(course_);
    WriteFileBytes(course_ + "\\VX.vesk", Served("course/VX.vesk"));
    CreateDirectoryPath(course_ + "\\VX2.vesk");  // the copy cannot be made

    ASSERT_EQ(Run(), kPreparationBadPackage);
    EXPECT_TRUE(bar_.Saw("failed 3"));
    EXPECT_NE(PreparationExitCode(kPreparationBadPackage), 0);
    PumpFor(500);
    EXPECT_EQ(g_CourseUnpacked, 0);
}
