// Where the current lesson lives on disk, below the user data base folder
// (UserDataBaseFolder): the unpacked lesson in "<base>\vesk\temp" and its
// slide decks in "<base>\vesk\temp\ppt", one folder per deck ("ppt前" before
// the lesson, "ppt后" after it) with one picture per page ("幻灯片<n>.PNG").
// The slides archive has the same deck folders at its root, which the
// course's own copy keeps too (SlideFolderIn).
#pragma once

#include "cstring.h"

enum SlideMode {
    kSlidesBeforeLesson = 1,  // "课前说明": ends on the page that hands over to the guided lesson
    kSlidesAfterLesson = 2,   // "课后总结": ends on the summary page that offers the lesson again
};

// "<Documents>\vesk\temp", or "C:\Program Files (x86)\vesk\temp" when the
// Documents folder cannot be found.
CString LessonTempFolder();
// "<lesson temp folder>\ppt", the whole slide cache.
CString SlideCacheFolder();
// The deck's folder below a slides root: "<root>\ppt前" or "<root>\ppt后".
CString SlideFolderIn(const CString& slidesRoot, int mode);
// The deck's folder in the cache: "<cache>\ppt前" or "<cache>\ppt后".
CString SlideFolder(int mode);
// "<deck folder>\幻灯片<page>.PNG", page counted from 1.
CString SlidePagePath(int mode, int page);
