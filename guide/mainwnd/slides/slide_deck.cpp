#include "slides/slide_deck.h"

#include <windows.h>

#include "bring_photoshop.h"
#include "folders.h"
#include "globals.h"
#include "log_file.h"
#include "main_bar_messages.h"
#include "overlay_access.h"
#include "user_data_folder.h"

namespace {

bool Exists(const CString& path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

void CreateMissing(const CString& folder) {
    if (!Exists(folder)) CreateDirectoryA(folder, nullptr);
}

// The program's own pictures in its findpic folder.
CString ProgramPicture(const char* name) { return FormatString("%s\\findpic\\%s", g_AppDir.Get().GetString(), name); }

// The page appended to a deck on its first set-up, and the marker that says so.
struct ClosingPage {
    const char* picture;  // in the program's findpic folder
    const char* marker;   // in the deck's folder
};
ClosingPage ClosingPageOf(int mode) {
    if (mode == kSlidesBeforeLesson) return {"完毕.png", "完毕.PNG"};
    return {"课后总结.png", "课后总结.PNG"};
}

// The page's picture string as a thumbnail takes it.
CString ThumbnailOf(int mode, int page) { return "res='" + SlidePagePath(mode, page) + "'"; }

// Copies the closing picture to page `page` and to the marker.
void AppendClosingPage(int mode, int page) {
    ClosingPage closing = ClosingPageOf(mode);
    CString picture = ProgramPicture(closing.picture);
    CopyFileA(picture, SlidePagePath(mode, page), FALSE);
    CopyFileA(picture, SlideFolder(mode) + "\\" + closing.marker, FALSE);
}

}  // namespace

const char* SlideBadgePicture(int mode) {
    return mode == kSlidesBeforeLesson ? ".\\Skin\\Player\\imgs\\qian.png" : ".\\Skin\\Player\\imgs\\hou.png";
}

const char* SlideDeckTitle(int mode) { return mode == kSlidesBeforeLesson ? "课前说明" : "课后总结"; }

SlideDeck PrepareSlideDeck(int mode) {
    CreateMissing("D:\\Vesk");
    CreateMissing("D:\\Vesk\\PS");
    for (const CString& folder : {UserDataBaseFolder() + "\\vesk", LessonTempFolder(), SlideCacheFolder(),
                                  SlideFolder(kSlidesBeforeLesson), SlideFolder(kSlidesAfterLesson)})
        CreateMissing(folder);

    SlideDeck deck;
    CString folder = SlideFolder(mode);
    if (!Exists(SlidePagePath(mode, 2))) return deck;
    // Both decks: the after-lesson deck always opens on the program's own cover.
    CopyFileA(ProgramPicture("幻灯片1.PNG"), SlidePagePath(kSlidesAfterLesson, 1), FALSE);

    int files = CountFilesRecursive(folder);
    bool marked = Exists(folder + "\\" + ClosingPageOf(mode).marker);
    int count = marked ? files - 1 : mode == kSlidesBeforeLesson ? files + 1 : files;
    for (int page = 1; page <= count; ++page) {
        if (!marked && mode == kSlidesBeforeLesson && page == count) {
            AppendClosingPage(mode, page);
            deck.thumbnails.push_back(SlidePagePath(mode, page));
        } else {
            deck.thumbnails.push_back(ThumbnailOf(mode, page));
        }
    }
    if (!marked && mode != kSlidesBeforeLesson) {
        AppendClosingPage(mode, ++count);
        deck.thumbnails.push_back(ThumbnailOf(mode, count));
    }
    deck.pageCount = count;
    deck.firstPage = SlidePagePath(mode, 1);
    return deck;
}

SlideHandOverQuestion ChooseSlideHandOverQuestion() {
    SlideHandOverQuestion question;
    question.title = "进入引导学习";
    question.photoshopRestarts = !Exists(".//init_ps.ini") && FindWindowA("Photoshop", nullptr);
    question.text = question.photoshopRestarts ? "Vesk即将带你进入引导模式，需要重启初始化你的PS，请及时保存正在编辑中的文件"
                                               : "Vesk即将带你进入引导模式";
    return question;
}

namespace {

bool HandOverFitsMode(int mode, SlideHandOverButton button) {
    return button == SlideHandOverButton::kReplay ? mode == kSlidesAfterLesson : mode == kSlidesBeforeLesson;
}

}  // namespace

SlideHandOverEnd HandOverFromSlides(int mode, SlideHandOverButton button,
                                    const std::function<UINT(const char*, const char*)>& ask) {
    if (!HandOverFitsMode(mode, button)) return SlideHandOverEnd::kHidden;
    SlideHandOverQuestion question = ChooseSlideHandOverQuestion();
    if (question.photoshopRestarts) BringPhotoshopToFront();
    const UINT answer = ask(question.title, question.text);
    g_LogFile.Log("slide player: hand-over asked \"%s#%s\", answer %d", question.title, question.text,
                  (int)answer);
    if (answer == 1) {
        HWND bar = FindGuideMainWindow();
        if (bar) PostRestartLesson(bar);
        else g_LogFile.Log("slide player: no main bar to restart the lesson");
        return SlideHandOverEnd::kRestart;
    }
    // Kept as the product always did: a learner who will not start the lesson
    // leaves the program, and the unpacked slides go with it.
    DeleteFolderTree(SlideCacheFolder() + "\\");
    return SlideHandOverEnd::kAbandoned;
}
