#include "course_preparation/course_preparation.h"

#include <memory>

#include "course_preparation/course_folder.h"
#include "course_preparation/course_fonts.h"
#include "course_preparation/package_strip.h"
#include "course_preparation/preparation_messages.h"
#include "course_unpacker.h"
#include "files/file_name.h"
#include "folders.h"
#include "globals.h"
#include "lesson_folders.h"
#include "downloads.h"
#include "log_file.h"
#include "unpack.h"
#include "user_data_folder.h"

namespace {

bool Exists(const CString& path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

void CreateFolders(std::initializer_list<CString> folders) {
    for (const CString& folder : folders) CreateDirectoryPath(folder);
}

// The slides archive into the course folder, unpacked into the working
// slide folders.
void FetchSlides(const CString& course, const CoursePreparationInputs& inputs) {
    CString base = UserDataBaseFolder();
    CreateFolders({base, base + "\\vesk", LessonTempFolder()});
    CString archive = course + "\\ppt.zip";
    DeleteFileA(archive);
    // The course folder first: on a course's first start it does not exist yet.
    CreateDirectoryPath(course);
    HttpDownloadToFile(inputs.slidesUrl, archive);
    CString slides = SlideCacheFolder();
    CreateFolders({slides, SlideFolder(kSlidesBeforeLesson), SlideFolder(kSlidesAfterLesson)});
    UnzipFileToFolder(archive, slides);
}

// The course's own slide folders, when the first slide is not there yet.
void LayOutCourseSlides(const CString& course) {
    CString slides = course + "\\ppt";
    CString before = SlideFolderIn(slides, kSlidesBeforeLesson);
    if (Exists(before + "\\幻灯片1.png")) return;
    CreateFolders({course, slides, before, SlideFolderIn(slides, kSlidesAfterLesson)});
    UnzipFileToFolder(course + "\\ppt.zip", slides);
}

void FetchFont(HWND bar, const CString& course, const CString& url, const CString& name, bool first,
               const PreparationOptions& options) {
    CString stem = name.GetLength() >= 4 ? name.Left(name.GetLength() - 4) : CString();
    if (url.IsEmpty() || IsFontInstalled(stem)) return;
    // The name comes from the course's addresses and becomes a file of the course folder.
    if (!IsPlainFileName(name)) {
        g_LogFile.Log("font archive %s skipped: not a plain file name", name.GetString());
        return;
    }
    if (first) PostMessageA(bar, WM_PREPARATION_FONT_TIMER, 1, 0);
    CString archive = course + "\\" + name;
    if (!DownloadFont(url, course, name, options)) HttpDownloadToFile(url, archive);
    Sleep(options.timings.fontStepMs);
    UnzipFileToFolder(archive, course);
    CString found;
    FindFontFile(course, stem, found);
    Sleep(options.timings.fontStepMs);
    if (found.IsEmpty() || !InstallFont(course + "\\" + found))
        g_LogFile.Log("font %s of %s not installed", stem.GetString(), url.GetString());
    // Photoshop's start-up prepares it anew without its marker, so it sees the font.
    DeleteFileA(".//init_ps.ini");
}

void FetchPackage(HWND bar, const CString& course, const CoursePreparationInputs& inputs,
                  const PreparationOptions& options) {
    PostMessageA(bar, WM_PREPARATION_DOWNLOADING_TITLE, 0, 0);
    DeleteFileA(course + "\\VX2.vesk");
    DeleteFileA(course + "\\VX.vesk");
    CreateDirectoryPath(course);
    if (!DownloadPackage(bar, inputs.packageUrl, course, "VX.vesk", options))
        DownloadPackagePlain(bar, inputs.packageUrl, course + "\\VX.vesk");
}

PreparationEnd Prepare(HWND bar, const CoursePreparationInputs& inputs, const PreparationOptions& options) {
    // The folder below is emptied and filled: it must be one course's own.
    if (!IsPlainFileName(inputs.courseName.GetString())) {
        g_LogFile.Log("course preparation refused: the course name is not a plain folder name");
        return kPreparationNoPackage;
    }
    CString course = CourseFolder(inputs.dataRoot, inputs.courseName);
    if (inputs.slidesNeeded) FetchSlides(course, inputs);
    LayOutCourseSlides(course);
    for (int i = 0; i < 3; ++i) FetchFont(bar, course, inputs.fontUrls[i], inputs.fontNames[i], i == 0, options);
    PostMessageA(bar, WM_PREPARATION_FONT_TIMER, 0, 0);
    if (inputs.packageNeeded) FetchPackage(bar, course, inputs, options);

    if (!Exists(course + "\\VX.vesk")) {
        g_LogFile.Log("no course package in %s", course.GetString());
        return kPreparationNoPackage;
    }
    if (!StripPackageHeader(course)) return kPreparationBadPackage;
    std::unique_ptr<CDuxiyong> unpacker(new CDuxiyong());
    unpacker->StartUnpack(course + "\\VX2.vesk", course + "\\vx");
    return kPreparationUnpacking;
}

struct Job {
    HWND bar;
    CoursePreparationInputs inputs;
    PreparationOptions options;
};

DWORD WINAPI CoursePreparationThread(LPVOID param) {
    std::unique_ptr<Job> job(static_cast<Job*>(param));
    return PrepareCourse(job->bar, job->inputs, job->options) == kPreparationUnpacking ? 1 : 0;
}

}  // namespace

CoursePreparationInputs ReadCoursePreparationInputs() {
    CoursePreparationInputs inputs;
    inputs.dataRoot = g_CourseDataRoot;
    inputs.courseName = g_CourseName;
    inputs.slidesNeeded = g_SlidesDownloadNeeded != 0;
    inputs.slidesUrl = g_SlidesUrl;
    inputs.fontUrls[0] = g_font1_download_url;
    inputs.fontUrls[1] = g_font2_download_url;
    inputs.fontUrls[2] = g_font3_download_url;
    inputs.fontNames[0] = g_font1_name;
    inputs.fontNames[1] = g_font2_name;
    inputs.fontNames[2] = g_font3_name;
    inputs.packageNeeded = g_PackageDownloadNeeded != 0;
    inputs.packageUrl = g_str_down_load_addr;
    return inputs;
}

int PrepareCourse(HWND bar, const CoursePreparationInputs& inputs, const PreparationOptions& options) {
    PreparationEnd end = Prepare(bar, inputs, options);
    PostMessageA(bar, WM_PREPARATION_ENDED, end, 0);
    return end;
}

HANDLE StartCoursePreparation(HWND bar, const PreparationOptions& options) {
    Job* job = new Job{bar, ReadCoursePreparationInputs(), options};
    HANDLE thread = CreateThread(nullptr, 0, CoursePreparationThread, job, 0, nullptr);
    if (!thread) {
        g_LogFile.Log("the course preparation thread cannot be started");
        delete job;
    }
    return thread;
}
