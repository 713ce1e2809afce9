#include "lesson_folders.h"

#include "user_data_folder.h"

CString LessonTempFolder() { return UserDataBaseFolder() + "\\vesk\\temp"; }

CString SlideCacheFolder() { return LessonTempFolder() + "\\ppt"; }

CString SlideFolderIn(const CString& slidesRoot, int mode) {
    return slidesRoot + (mode == kSlidesBeforeLesson ? "\\ppt前" : "\\ppt后");
}

CString SlideFolder(int mode) { return SlideFolderIn(SlideCacheFolder(), mode); }

CString SlidePagePath(int mode, int page) {
    return FormatString("%s\\幻灯片%d.PNG", SlideFolder(mode).GetString(), page);
}
