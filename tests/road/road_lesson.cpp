#include "road_lesson.h"

#include <windows.h>

#include <stdio.h>

#include <algorithm>

#include "learner_start.h"
#include "learner_view.h"
#include "lesson_demo_steps.h"
#include "program_install.h"
#include "road_scene.h"
#include "screen_capture.h"
#include "standin_client.h"

const char kRoadCourse[] = "35/1011/38/road";
const char kRoadLessonName[] = "海滩明信片";

namespace {

const DWORD kStepMs = 60000;      // a step starts, and asks, well within this on a loaded machine
// How long a wrong action is given to (wrongly) end its step: the client
// checks the learner's input every few milliseconds.
const DWORD kWrongActionMs = 2500;
const DWORD kWatcherMs = 1500;  // see RightAction

// What the learner does in a step: presses the keys the hint shows, clicks
// the middle of the red frame (with the left button or the right one), or
// sets the dialog in front after the teacher's screenshot beside it and
// clicks its OK button.
enum class Ask { kKeys, kFrame, kFrameRight, kDialogOk };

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
    // The editor's window the keys go to, by its title ("" for its main window).
    const char* keysTo = "";
    // The step shows its hint a moment and goes on by itself: it may have
    // ended by the time the learner's keys come.
    bool goesOnByItself = false;
};

const char kCtrl[] = "keydown ctrl keydown %s sleep 0.15 keyup %s keyup ctrl";
std::string CtrlKey(const char* key)
{
    char keys[80];
    snprintf(keys, sizeof keys, kCtrl, key, key);
    return keys;
}
const char kEnter[] = "keydown Return sleep 0.15 keyup Return";
const char kWrongCtrlZ[] = "keydown ctrl keydown z sleep 0.15 keyup z keyup ctrl";

// The lesson's steps (tests/web/server.py, ROAD_STEPS), in order. One wrong
// action in each five: a click beside the frame where no menu or dialog is
// open, a key the hint does not show.
const std::vector<GuidedStep>& RoadSteps()
{
    static const std::string ctrlA = CtrlKey("a"), ctrlJ = CtrlKey("j"), ctrlS = CtrlKey("s");
    static const std::vector<GuidedStep> steps = {
        {"M S 矩形选框工具 (tool)", Ask::kFrame, "", 0, "click", "lbuttondown", {"lbuttondown"}},
        {"K 全选(Ctrl+A)", Ask::kKeys, ctrlA.c_str(), 2, "", "", {"keydown 17", "keydown 65"}},
        {"K 通过拷贝的图层(Ctrl+J)", Ask::kKeys, ctrlJ.c_str(), 2, "", "", {"keydown 74", "effect addrow 0 图层1"}},
        {"M S 图层1 (layer row)", Ask::kFrame, "", 0, "", "", {"select 0"}},
        {"M M 36 (layer-style button picture)", Ask::kFrame, "", 0, "", "", {"lbuttondown", "menu open"}},
        {"M S 投影 (its menu's item)", Ask::kFrame, "", 0, "", "", {"menu 1 投影", "effect front 1"}},
        {"M LB DI 1.图层样式 (the dialog after the teacher's screenshot)", Ask::kDialogOk, "", 0, "", "",
         {"effect hidewin 1"}},
        {"M S 图像 (menu title)", Ask::kFrame, "", 0, "click", "lbuttondown", {"menubar 2 图像"}},
        {"M S 色阶 (menu item)", Ask::kFrame, "", 0, "", "", {"menu 0 色阶", "effect front 2"}},
        {"M LB DI 2.色阶 (the dialog after the teacher's screenshot)", Ask::kDialogOk, "", 0, "", "",
         {"effect hidewin 2"}},
        {"M M 0 (new-layer button picture)", Ask::kFrame, "", 0, "click", "lbuttondown",
         {"lbuttondown", "effect addrow 0 图层2"}},
        {"M S 图层2 (layer row)", Ask::kFrame, "", 0, "", "", {"select 0"}},
        {"M S 图层2 RB (row right click)", Ask::kFrameRight, "", 0, "", "", {"rbuttondown", "menu open"}},
        {"M S 删除图层 (context menu item)", Ask::kFrame, "", 0, "", "", {"menu 1 删除图层", "effect removerow 0"}},
        {"M YAN 图层1 (eye: hide)", Ask::kFrame, "", 0, "", "", {"eye 0 hidden"}},
        {"M YAN 图层1 (eye: show)", Ask::kFrame, "", 0, "click", "lbuttondown", {"eye 0 shown"}},
        {"M M 37 (toolbox tool picture)", Ask::kFrame, "", 0, "", "", {"lbuttondown", "effect show 3"}},
        {"M S 移动工具 (tool)", Ask::kFrame, "", 0, "", "", {"lbuttondown"}},
        {"M S 选择 (menu title)", Ask::kFrame, "", 0, "", "", {"menubar 5 选择"}},
        {"M S 反向 (menu item)", Ask::kFrame, "", 0, "", "", {"menu 2 反向"}},
        {"M S 滤镜 (menu title)", Ask::kFrame, "", 0, "click", "lbuttondown", {"menubar 6 滤镜"}},
        {"M S 高斯模糊 (menu item)", Ask::kFrame, "", 0, "", "", {"menu 0 高斯模糊", "effect front 3"}},
        {"M LB DI 3.高斯模糊 (the dialog after the teacher's screenshot)", Ask::kDialogOk, "", 0, "", "",
         {"effect hidewin 3"}},
        {"M S 编辑 (menu title)", Ask::kFrame, "", 0, "", "", {"menubar 1 编辑"}},
        {"M S 拷贝 (menu item)", Ask::kFrame, "", 0, "", "", {"menu 1 拷贝"}},
        // An arrow key's step shows its key a moment and goes on: the press
        // comes while it shows.
        {"K 向下(Down)", Ask::kKeys, "keydown Down sleep 0.15 keyup Down", 1, "", "", {"keydown 40"}, "", true},
        {"M S 文件 (menu title)", Ask::kFrame, "", 0, "", "", {"menubar 0 文件"}},
        {"M S 存储为 (menu item)", Ask::kFrame, "", 0, "", "", {"menu 2 存储为", "effect front 4"}},
        {"K 保存(Enter) in Save As", Ask::kKeys, kEnter, 1, "", "",
         {"savedialog save " + RoadMaterialFolder() + "\\" + kRoadSavedFile + " ok"}, "存储为"},
        {"K 存储(Ctrl+S)", Ask::kKeys, ctrlS.c_str(), 2, kWrongCtrlZ, "keydown 90", {"keydown 17", "keydown 83"}},
    };
    return steps;
}

std::string StepRuns(size_t number) { return "step " + std::to_string(number) + " runs:"; }

// How often step `number` has started.
size_t Runs(size_t lessonLogStart, size_t number)
{
    const std::string log = LumoraLogSince(lessonLogStart), runs = StepRuns(number);
    size_t count = 0;
    for (size_t at = log.find(runs); at != std::string::npos; at = log.find(runs, at + 1)) ++count;
    return count;
}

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

bool EditorReceived(const EditorStandin& editor, size_t from, const std::string& line)
{
    return WaitUntil([&] { return EditorLogShows(editor, from, line); }, kStepMs);
}

// Waits until the step asks: its hint's caps painted, its frame standing
// still, or the teacher's screenshot beside the dialog.
bool Asked(const GuidedStep& step, RECT& frame)
{
    if (step.ask == Ask::kKeys) return WaitUntil([&] { return ShortcutHintPainted(step.caps); }, kStepMs);
    if (step.ask == Ask::kDialogOk) return WaitUntil(TeacherScreenshotShown, kStepMs);
    return SettledFrame(frame, nullptr, kStepMs);
}

// The editor's window the step's keys go to.
HWND KeysWindow(const GuidedStep& step, const EditorStandin& editor)
{
    return *step.keysTo ? FindWindowA("#32770", step.keysTo) : editor.MainWindow();
}

bool StillAsks(const GuidedStep& step)
{
    RECT frame;
    if (step.ask == Ask::kDialogOk) return TeacherScreenshotShown();
    return step.ask == Ask::kKeys ? ShortcutHintPainted(step.caps) : FrameShown(frame);
}

// The wrong action, and that it left the step waiting: "" or what went wrong.
std::string WrongAction(const GuidedStep& step, const RECT& frame, size_t lessonLogStart, size_t number,
                        const EditorStandin& editor)
{
    const size_t editorFrom = editor.LogLines().size();
    std::string did = step.wrong;
    if (step.ask != Ask::kKeys) {
        POINT at;
        if (!EmptyPlace(frame, at)) return "no empty place of the editor for the wrong click";
        if (!LearnerInput("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " click 1"))
            return "the wrong click could not be sent (xdotool)";
        did = "a click at " + std::to_string(at.x) + "," + std::to_string(at.y);
    } else if (!LearnerKeysTo(KeysWindow(step, editor), step.wrong)) {
        return "the wrong keys could not be sent (xdotool)";
    }
    if (!EditorReceived(editor, editorFrom, step.wrongReceived))
        return "the wrong action (" + did + ") never reached the editor";
    const size_t runs = Runs(lessonLogStart, number);
    Sleep(kWrongActionMs);
    if (Advanced(lessonLogStart, number)) return "the wrong action (" + did + ") advanced the step";
    // Some steps answer a click elsewhere by running again: they ask anew.
    RECT again;
    const bool ranAgain = Runs(lessonLogStart, number) > runs;
    if (ranAgain && !Asked(step, again)) return "the step ran again after the wrong action (" + did + ") but never asked";
    if (!StillAsks(step)) return "the wrong action (" + did + ") took the step's hint or frame away";
    printf("    wrong action (%s): the editor got it, the step %s\n", did.c_str(),
           ranAgain ? "ran again and asks anew" : "still waits");
    return "";
}

std::string RightAction(const GuidedStep& step, RECT frame, const EditorStandin& editor)
{
    if (step.ask == Ask::kKeys) {
        // Keys for a dialog go to its first box, which the learner clicks
        // first (the hint has brought the editor's main window to the front).
        if (HWND box = *step.keysTo ? FindWindowExA(KeysWindow(step, editor), nullptr, "Edit", nullptr) : nullptr) {
            RECT r;
            if (!GetWindowRect(box, &r) || !ClickMiddle(r)) return "the learner's click into the dialog did not arrive";
            Sleep(300);
        }
        return LearnerKeysTo(KeysWindow(step, editor), step.keys) ? "" : "the learner's keys could not be sent (xdotool)";
    }
    if (step.ask == Ask::kDialogOk) {
        // The learner sets the dialog (a click on its face brings it to the
        // front, where the client's dialog watcher takes it to follow), then
        // presses its OK.
        const RECT face = {kRoadDialogFace.x - 2, kRoadDialogFace.y - 2, kRoadDialogFace.x + 2, kRoadDialogFace.y + 2};
        if (!ClickMiddle(face)) return "the learner's click on the dialog did not arrive (xdotool)";
        Sleep(kWatcherMs);
        frame = {kRoadDialogOk.x - 2, kRoadDialogOk.y - 2, kRoadDialogOk.x + 2, kRoadDialogOk.y + 2};
    }
    if (step.ask != Ask::kFrameRight) return ClickMiddle(frame) ? "" : "the learner's click did not arrive (xdotool)";
    const std::string at = std::to_string((frame.left + frame.right) / 2) + " " + std::to_string((frame.top + frame.bottom) / 2);
    return LearnerInput("mousemove " + at + " click 3") ? "" : "the learner's right click could not be sent (xdotool)";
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
        return step.ask == Ask::kKeys       ? "its hint never showed its key caps"
               : step.ask == Ask::kDialogOk ? "no teacher's screenshot beside the dialog"
                                            : "no red frame stood still";
    const DWORD askedMs = GetTickCount() - started;
    Sleep(300);  // the bubble beside the frame paints
    shots.push_back(ShootScreen(("road_lesson_step" + std::to_string(number)).c_str()));
    if (!step.goesOnByItself && Advanced(lessonLogStart, number)) return "it ended before the learner did anything";
    if (*step.wrong) {
        const std::string wrong = WrongAction(step, frame, lessonLogStart, number, editor);
        if (!wrong.empty()) return wrong;
    }
    const DWORD acted = GetTickCount();
    const size_t runs = Runs(lessonLogStart, number);
    const std::string right = RightAction(step, frame, editor);
    if (!right.empty()) return right;
    // A step that ran again meanwhile (its search started over) asks anew,
    // and the learner does it once more.
    const auto ranAgain = [&] { return Runs(lessonLogStart, number) > runs; };
    if (!WaitUntil([&] { return Advanced(lessonLogStart, number) || ranAgain(); }, kStepMs))
        return "the learner's right action did not end it";
    if (!Advanced(lessonLogStart, number)) {
        if (!Asked(step, frame)) return "it ran again while the learner acted, and never asked anew";
        printf("    the step ran again while the learner acted: the learner does it once more\n");
        const std::string again = RightAction(step, frame, editor);
        if (!again.empty()) return again;
        if (!WaitUntil([&] { return Advanced(lessonLogStart, number); }, kStepMs))
            return "the learner's right action did not end it";
    }
    const DWORD endedMs = GetTickCount() - acted;
    std::vector<std::string> lines = editor.LogLines();
    SplitLogTimes(lines);
    std::vector<size_t> found;
    const std::string missing = FirstMissing(step.received, lines, editorFrom, lines.size(), found);
    if (!missing.empty()) return "the editor did not receive \"" + missing + "\"";
    printf("    the editor received:");
    for (size_t i = editorFrom; i < lines.size(); ++i) printf("%s %s", i > editorFrom ? "," : "", lines[i].c_str());
    printf("\n    [ bench    ] start to %s: %lu ms; the learner's action to the next step: %lu ms\n",
           step.ask == Ask::kKeys ? "hint" : step.ask == Ask::kDialogOk ? "teacher's screenshot" : "frame",
           (unsigned long)askedMs, (unsigned long)endedMs);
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
        if (!failed.empty()) {
            shots.push_back(ShootScreen(("road_lesson_step" + std::to_string(i + 1) + "_failed").c_str()));
            return "step " + std::to_string(i + 1) + " (" + steps[i].what + "): " + failed;
        }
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
