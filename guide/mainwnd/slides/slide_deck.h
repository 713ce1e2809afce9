// The lesson's slide decks as the slide player shows them: the pictures the
// course preparation unpacked into "<base>\vesk\temp\ppt\ppt前" (before the
// lesson) and "...\ppt后" (after it), base being the user's Documents folder
// (UserDataBaseFolder), each deck closed by a page of the program's own.
//
// The first set-up of a deck appends that closing page as the next
// "幻灯片<n>.PNG" and leaves a marker file beside it ("完毕.PNG" before the
// lesson, "课后总结.PNG" after it), so a later set-up of the same folder (the
// player's window made again) finds the same pages and adds none.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "cstring.h"
#include "lesson_folders.h"

// The badge the player puts on its "lefttn" button.
const char* SlideBadgePicture(int mode);
// The player's title for the deck: "课前说明" or "课后总结".
const char* SlideDeckTitle(int mode);

struct SlideDeck {
    // Page count N; 0 when the deck has no page 2 and the player stays empty.
    int pageCount = 0;
    // Picture string of each page's thumbnail, page 1 first.
    std::vector<CString> thumbnails;
    // The picture of page 1, which the first tab shows; empty with no pages.
    CString firstPage;
};

// Lays out the deck's folders and pages as the player's window does once it is
// made: creates the cache folders (and "D:\Vesk\PS"), puts the program's cover
// over page 1 of the after-lesson deck, and on a first set-up copies the
// closing page and writes the marker. Failures to create or copy are ignored:
// a page whose picture is missing shows blank.
SlideDeck PrepareSlideDeck(int mode);

// The ways a learner leaves the player that hand over to a lesson.
enum class SlideHandOverButton {
    kClose,   // "closebtn": before the lesson, closing means starting it
    kGuide,   // "yindaobtn" on the last page before the lesson
    kReplay,  // "yindaobtn_again" on the summary page after the lesson
};

enum class SlideHandOverEnd {
    kHidden,     // the button does not hand over in this mode: only hidden
    kRestart,    // confirmed: WM_RESTART_LESSON posted to the main bar
    kAbandoned,  // refused: the slide cache is deleted, the program must end with code 0
};

// The question the player asks before it hands over: the long form when
// Photoshop runs and has not been prepared for the guide yet (no
// ".//init_ps.ini"), since the hand-over restarts it.
struct SlideHandOverQuestion {
    bool photoshopRestarts = false;  // bring Photoshop to the front first
    const char* title = nullptr;
    const char* text = nullptr;
};
SlideHandOverQuestion ChooseSlideHandOverQuestion();

// The hand-over once the player is hidden. ask shows the question in the
// modal message box and gives its result (1 = confirmed). Does not end the
// program itself: on kAbandoned the caller does.
SlideHandOverEnd HandOverFromSlides(int mode, SlideHandOverButton button,
                                    const std::function<UINT(const char* title, const char* text)>& ask);
