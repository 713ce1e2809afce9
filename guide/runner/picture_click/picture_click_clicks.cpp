// The pieces the picture click's roads share: the demonstration's left
// click, the settle after it, the fresh search below the menu bar, and the
// guided or demonstrated clicks of the commit button's retry and of the
// completion that clicks something in its place.
#include <atomic>
#include <functional>
#include <memory>

#include "bring_photoshop.h"
#include "bubble_placers.h"
#include "click_guidance.h"
#include "demo_takeover.h"
#include "finders.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/demo_pointer.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "overlay_access.h"
#include "overlay_requests.h"
#include "picture_click.h"
#include "simulated_input.h"

namespace {

// The screen's top-left corner, where the editor's own logo is nothing to click.
const int kCornerRight = 40, kCornerBottom = 60;
// The search below the menu bar reaches this far below the screen's height.
const int kMenuBarHeight = 60;

bool InCorner(int x, int y) { return x < kCornerRight && y < kCornerBottom; }

}  // namespace

bool DemoLeftClickToFront(POINT at, int clickArg)
{
    if (!DemoMoveTo(at.x, at.y)) return false;
    // The press goes through our mouse hook on the UI thread: a press while
    // that thread is busy may be dropped before it reaches the editor.
    UiThreadCaughtUp(kOverlaySettleMs, [] { return true; });
    if (SimulateLeftClick(clickArg) == 2) return false;
    BringPhotoshopToFront();
    return !TakenOver();
}

bool SettleAfterClick(PictureClick& c)
{
    const bool demonstration = g_bRadio != 0;
    StepPause(500);
    return !demonstration || c.PictureNumber() > 1 || MovePointerBy(0, -20);
}

CRect BelowMenuBar() { return CRect(0, kMenuBarHeight, g_ScreenWidth, g_ScreenHeight + kMenuBarHeight); }

long SearchBelowMenuBar(PictureClick& c, const CString& pictures)
{
    const CRect area = BelowMenuBar();
    long found = c.Search(pictures, area);
    if (found < 0 && c.PictureNumber() == 10) found = c.Search(AppFindpicList({"10_0.bmp"}), area);
    return found;
}

void SpeakRightClickChoice(const CString& label, const CString& item)
{
    SpeakPhrases({"右键", label});
    StepPause(g_PromptPauseMs);
    SpeakPhrases({"选择", item});
}

void FrameWithBubble(PictureClick& c, const CString& text, const CString& title)
{
    LessonRunner& r = c.runner;
    WritePictureRectBmp1(c.FoundX(), c.FoundY(), c.FoundPicture(), r.highlight_rect_text);
    const int x = r.HighlightRectField(0), y = r.HighlightRectField(1);
    if (x > g_ScreenWidth * 2 / 3)
        ShowLineTip(x, y, text, title);
    else
        ShowLineTip(x + r.HighlightRectField(2), y + r.HighlightRectField(3), text, title);
}

RetryClick GuideRetryLeftClick(PictureClick& c, const CString& label, bool redoEndsWait)
{
    g_ShowLayerPickTip = 1;
    if (InCorner(c.FoundX(), c.FoundY())) {
        g_LogFile.Log("step %d: \"%s\" found in the screen's top-left corner: nothing is clicked", c.number,
                      label.GetString());
        return RetryClick::InCorner;
    }
    FrameWithBubble(c, FormatString(" 点击 %s", label.GetString()), label);
    SpeakPhrases({"点击", label});
    if (g_bRadio) {
        WaitOverlaysSettled();
        if (!DemoLeftClickToFront(DemoTargetBeside(c.FoundX(), c.FoundY(), 3), 1)) return RetryClick::Redo;
    } else if (WaitFrameHidden(redoEndsWait ? FrameWait::BringToFrontFirst : FrameWait::WithoutRedoCheck)) {
        return RetryClick::Redo;
    } else if (!redoEndsWait) {
        BringPhotoshopToFront();
    }
    return SettleAfterClick(c) ? RetryClick::Clicked : RetryClick::Redo;
}

bool GuideRetryRightClick(PictureClick& c, const CString& pictures, const CString& label, const CString& item)
{
    if (TakenOver()) return false;
    SearchBelowMenuBar(c, pictures);
    FrameWithBubble(c, FormatString(" 右键 %s，选择 %s", label.GetString(), item.GetString()), item);
    g_ShowLayerPickTip = 0;
    SpeakRightClickChoice(label, item);
    if (g_bRadio) {
        WaitOverlaysSettled();
        const POINT at = DemoTargetBeside(c.FoundX(), c.FoundY(), 3);
        return DemoClickAt(at.x, at.y, DemoClickKind::Right, 0, c.FoundY(), false);
    }
    WaitFrameHidden(FrameWait::WithoutRedoCheck);
    return true;
}
