#include "road_lesson.h"

#include <windows.h>

#include <stdio.h>

#include <algorithm>

#include "learner_start.h"
#include "learner_view.h"
#include "lesson_demo_steps.h"
#include "program_install.h"
#include "screen_capture.h"
#include "standin_client.h"

const char kRoadCourse[] = "35/1011/38/road";
const char kRoadLessonName[] = "引导练习";

namespace {

const DWORD kStepMs = 60000;      // a step starts, and asks, well within this on a loaded machine
// How long a wrong action is given to (wrongly) end its step: the client
// checks the learner's input every few milliseconds.
const DWORD kWrongActionMs = 2500;

// What the learner does in a step: presses the keys the hint shows, or
// clicks the middle of the red frame.
enum class Ask { kKeys, kFrame };

struct GuidedStep {
    const char* what;       // for the printout: the record's kind and item
    Ask ask;
    const char* keys;       // xdotool keys of a kKeys step
    int caps;               // the key caps its hint shows
    // The wrong action done first ("" for none): other keys, or a click on
    // the editor's empty face away from the frame ("click").
    const char* wrong;
    const char* wrongReceived;  // what the editor logs of the wrong action
    std::vector<std::string> received;  // the editor's lines of the right action, in order
};

// The lesson's steps (tests/web/server.py, ROAD_STEPS), in order. One wrong
// action in each five: Ctrl+Z where Ctrl+S is asked, a click beside the
// frame of a layer row.
const std::vector<GuidedStep>& RoadSteps()
{
    static const std::vector<GuidedStep> steps = {
        {"K 存储(Ctrl+S)", Ask::kKeys, "keydown ctrl keydown s sleep 0.15 keyup s keyup ctrl", 2,
         "keydown ctrl keydown z sleep 0.15 keyup z keyup ctrl", "keydown 90", {"keydown 17", "keydown 83"}},
        {"M S 编辑 (menu title)", Ask::kFrame, "", 0, "", "", {"menubar 1 编辑"}},
        {"M S 粘贴 (menu item)", Ask::kFrame, "", 0, "", "", {"menu 2 粘贴"}},
        {"K Down", Ask::kKeys, "keydown Down sleep 0.15 keyup Down", 1, "", "", {"keydown 40"}},
        {"M S 移动工具 (tool)", Ask::kFrame, "", 0, "", "", {"lbuttondown"}},
        {"M S 图层1 (layer row)", Ask::kFrame, "", 0, "click", "lbuttondown", {"select 2"}},
        {"M M 37 (toolbox tool picture)", Ask::kFrame, "", 0, "", "", {"lbuttondown", "effect show"}},
        {"M S 组1 (group expander)", Ask::kFrame, "", 0, "", "", {"unfold 0"}},
        {"M S 图层2 (layer row)", Ask::kFrame, "", 0, "", "", {"select 1"}},
        {"M S 图层1 (layer row)", Ask::kFrame, "", 0, "", "", {"select 2"}},
    };
    return steps;
}

std::string StepRuns(size_t number) { return "step " + std::to_string(number) + " runs:"; }

// The step after `number` has started, or the lesson has ended.
bool Advanced(size_t lessonLogStart, size_t number)
{
    const std::string log = LumoraLogSince(lessonLogStart);
    return log.find(StepRuns(number + 1)) != std::string::npos || log.find("lesson finished") != std::string::npos;
}

// A place of the editor's empty face for a wrong click: a square of its grey
// only, well away from the frame.
bool EmptyPlace(const RECT& frame, POINT& at)
{
    const int side = 24;
    RECT avoid = frame;
    InflateRect(&avoid, 60, 60);
    for (int y = 160; y < 900; y += 70)
        for (int x = 220; x < 900; x += 70) {
            const RECT square = {x, y, x + side, y + side};
            RECT overlap;
            if (IntersectRect(&overlap, &square, &avoid)) continue;
            if (ScreenArea(square).Count(kEditorGrey, square) != side * side) continue;
            at = {x + side / 2, y + side / 2};
            return true;
        }
    return false;
}

// The editor's lines since `from`, without their tick counts.
std::vector<std::string> EditorLinesSince(const EditorStandin& editor, size_t from)
{
    std::vector<std::string> lines = editor.LogLines();
    SplitLogTimes(lines);
    lines.erase(lines.begin(), lines.begin() + (std::min)(from, lines.size()));
    return lines;
}

bool EditorReceived(const EditorStandin& editor, size_t from, const std::string& line)
{
    return WaitUntil([&] {
        for (const std::string& seen : EditorLinesSince(editor, from))
            if (seen.find(line) != std::string::npos) return true;
        return false;
    }, kStepMs);
}

// Waits until the step asks: its hint's caps painted, or its frame standing still.
bool Asked(const GuidedStep& step, RECT& frame)
{
    if (step.ask == Ask::kKeys) return WaitUntil([&] { return ShortcutHintPainted(step.caps); }, kStepMs);
    return SettledFrame(frame, nullptr, kStepMs);
}

bool StillAsks(const GuidedStep& step)
{
    RECT frame;
    return step.ask == Ask::kKeys ? ShortcutHintPainted(step.caps) : FrameShown(frame);
}

// The wrong action, and that it left the step waiting: "" or what went wrong.
std::string WrongAction(const GuidedStep& step, const RECT& frame, size_t lessonLogStart, size_t number,
                        const EditorStandin& editor)
{
    const size_t editorFrom = editor.LogLines().size();
    std::string did = step.wrong;
    if (step.ask == Ask::kFrame) {
        POINT at;
        if (!EmptyPlace(frame, at)) return "no empty place of the editor for the wrong click";
        if (!LearnerInput("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " click 1"))
            return "the wrong click could not be sent (xdotool)";
        did = "a click at " + std::to_string(at.x) + "," + std::to_string(at.y);
    } else if (!LearnerKeysTo(editor.MainWindow(), step.wrong)) {
        return "the wrong keys could not be sent (xdotool)";
    }
    if (!EditorReceived(editor, editorFrom, step.wrongReceived))
        return "the wrong action (" + did + ") never reached the editor";
    Sleep(kWrongActionMs);
    if (Advanced(lessonLogStart, number)) return "the wrong action (" + did + ") advanced the step";
    if (!StillAsks(step)) return "the wrong action (" + did + ") took the step's hint or frame away";
    printf("    wrong action (%s): the editor got it, the step still waits\n", did.c_str());
    return "";
}

std::string RightAction(const GuidedStep& step, const RECT& frame, const EditorStandin& editor)
{
    if (step.ask == Ask::kKeys)
        return LearnerKeysTo(editor.MainWindow(), step.keys) ? "" : "the learner's keys could not be sent (xdotool)";
    return ClickMiddle(frame) ? "" : "the learner's click did not arrive (xdotool)";
}

std::string TakeStep(size_t number, const GuidedStep& step, size_t lessonLogStart, const EditorStandin& editor,
                     std::vector<std::string>& shots)
{
    if (!WaitUntil([&] { return LumoraLogShows(lessonLogStart, StepRuns(number)); }, kStepMs))
        return "it did not start";
    const DWORD started = GetTickCount();
    const size_t editorFrom = editor.LogLines().size();
    RECT frame = {};
    if (!Asked(step, frame))
        return step.ask == Ask::kKeys ? "its hint never showed its key caps" : "no red frame stood still";
    const DWORD askedMs = GetTickCount() - started;
    Sleep(300);  // the bubble beside the frame paints
    shots.push_back(ShootScreen(("road_lesson_step" + std::to_string(number)).c_str()));
    if (Advanced(lessonLogStart, number)) return "it ended before the learner did anything";
    if (*step.wrong) {
        const std::string wrong = WrongAction(step, frame, lessonLogStart, number, editor);
        if (!wrong.empty()) return wrong;
    }
    const DWORD acted = GetTickCount();
    const std::string right = RightAction(step, frame, editor);
    if (!right.empty()) return right;
    if (!WaitUntil([&] { return Advanced(lessonLogStart, number); }, kStepMs))
        return "the learner's right action did not end it";
    const DWORD endedMs = GetTickCount() - acted;
    std::vector<std::string> lines = editor.LogLines();
    SplitLogTimes(lines);
    std::vector<size_t> found;
    const std::string missing = FirstMissing(step.received, lines, editorFrom, lines.size(), found);
    if (!missing.empty()) return "the editor did not receive \"" + missing + "\"";
    printf("    the editor received:");
    for (size_t i = editorFrom; i < lines.size(); ++i) printf("%s %s", i > editorFrom ? "," : "", lines[i].c_str());
    printf("\n    [ bench    ] start to %s: %lu ms; the learner's action to the next step: %lu ms\n",
           step.ask == Ask::kKeys ? "hint" : "frame", (unsigned long)askedMs, (unsigned long)endedMs);
    return "";
}

}  // namespace

std::string TakeGuidedLesson(size_t lessonLogStart, const EditorStandin& editor, std::vector<std::string>& shots)
{
    return TakeGuidedSteps(lessonLogStart, editor, shots, 1, RoadSteps().size());
}

std::string TakeGuidedSteps(size_t lessonLogStart, const EditorStandin& editor, std::vector<std::string>& shots,
                            size_t first, size_t last)
{
    const std::vector<GuidedStep>& steps = RoadSteps();
    for (size_t i = first - 1; i < last && i < steps.size(); ++i) {
        printf("  step %d: %s\n", (int)i + 1, steps[i].what);
        const std::string failed = TakeStep(i + 1, steps[i], lessonLogStart, editor, shots);
        if (!failed.empty()) return "step " + std::to_string(i + 1) + " (" + steps[i].what + "): " + failed;
        const std::string problem = ScreenProblemDuringLesson();
        if (!problem.empty()) return problem + " after step " + std::to_string(i + 1);
    }
    return "";
}

size_t RoadStepCount() { return RoadSteps().size(); }

std::string RoadStepRecord(const std::string& scriptPath, size_t number)
{
    char record[1024] = "";
    GetPrivateProfileStringA("vesk", ("vesk" + std::to_string(number)).c_str(), "", record, sizeof record,
                             scriptPath.c_str());
    return record;
}

size_t FirstRoadStepOfKind(const std::string& scriptPath, const char* recordStart, const char* part)
{
    for (size_t number = 1; number <= RoadSteps().size(); ++number) {
        const std::string record = RoadStepRecord(scriptPath, number);
        if (record.rfind(recordStart, 0) == 0 && record.find(part) != std::string::npos) return number;
    }
    return 0;
}

std::string AwaitRoadStepAsks(size_t lessonLogStart, size_t number, RECT& frame)
{
    if (number < 1 || number > RoadSteps().size()) return "the learner knows no step " + std::to_string(number);
    if (!WaitUntil([&] { return LumoraLogShows(lessonLogStart, StepRuns(number)); }, kStepMs))
        return "step " + std::to_string(number) + " did not start";
    if (!Asked(RoadSteps()[number - 1], frame)) return "step " + std::to_string(number) + " did not ask";
    return "";
}

bool RoadStepStillAsks(size_t number) { return StillAsks(RoadSteps()[number - 1]); }

std::string RoadStepRightAction(size_t number, const RECT& frame, const EditorStandin& editor)
{
    return RightAction(RoadSteps()[number - 1], frame, editor);
}

bool RoadStepStarted(size_t lessonLogStart, size_t number)
{
    return number <= 1 || Advanced(lessonLogStart, number - 1);
}
