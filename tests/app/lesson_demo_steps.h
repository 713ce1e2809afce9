// The sample lesson's steps as the main job follows them: for each step its
// type, action and item, and what the stand-in editor must receive while it
// runs (the teacher's keys and clicks, or the learner's where the step has no
// demonstration). The job watches the client's log for each step's start,
// notes how far the editor's input log had come then, plays the learner's
// part in the steps that have no demonstration, shoots the
// screen while a step's overlay is up, and afterwards gives each step the
// editor's input between its start and the next step's.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class EditorStandin;

// A pause a demonstration keeps between two of the lines it brings about
// (indexes into DemoStep::received), checked against the times the editor
// logged them at, within a margin a loaded machine keeps.
struct DemoPace {
    int from, to;
    int askedMs;
};

// The learner's part the job plays where a step has no demonstration: the
// two-level menu command (the pointer rests on the framed parent, then
// clicks the framed item), or a click on the middle of the red frame once it
// stands still (the history brush's source box, the filter gallery's
// buttons and lines), or on two red frames one after the other (the
// gallery's category, then its filter). The dialog steps that wait for the
// learner: the displace map's file opened in the dialog the step pointed at
// the material folder, the lighting filter's dialog confirmed beside the
// teacher's pictures, a dialog confirmed beside the teacher's screenshot (its
// OK button's picture pressed).
enum LearnerPart {
    kNoLearnerPart,
    kTwoLevelMenu,
    kFramedClick,
    kTwoFramedClicks,
    kDisplaceFile,
    kLightingConfirm,
    kConfirmAfterTeacher
};

struct DemoStep {
    const char* type;       // field 0 of the record
    const char* action;     // field 1
    const char* item;       // field 2, or a word for the printout
    // The editor's log lines the step must bring about, in this order (each
    // one a part of a line); none for a kind without its handler.
    std::vector<std::string> received;
    // A screenshot's name, taken once the step's overlay is up ("" for none):
    // the key caps of a shortcut step (keys: their count), or the red frame.
    std::string shot;
    int keys;               // key caps of a shortcut step's hint; 0 for a frame
    LearnerPart learnerPlays;  // the learner's part (no demonstration), played by the job
    // A record the step before takes in (the options-bar menu's entry): it
    // never runs itself, and its input comes with that step's.
    bool runsWithPrevious = false;
    std::vector<DemoPace> paces = {};
    // The screenshot is taken once the first of the received lines has come
    // (an overlay that stands over a held press), not when a frame shows.
    bool shotOnInput = false;
    // The step places a picture by a drag from Explorer, which it does only
    // while the install holds no Open-dialog marker (.\open_pic.ini).
    bool placesFromExplorer = false;
};

// The sample course's folders under the course data root (tests/web/server.py,
// DEMO_COURSE and FIRST_COURSE), and a course's material folder, which the
// file-dialog steps open from and save into (the data root as the client
// picks it).
const char kDemoCourseFolder[] = "demo";
const char kFirstCourseFolder[] = "first";
std::string CourseFolder(const char* course);
std::string MaterialFolder(const char* course);
std::string DemoMaterialFolder();
// The picture the lesson's Open step opens from the material folder, and the
// file its Save As step saves there.
const char kDemoMaterialPicture[] = "海滩.jpg";
const char kDemoSavedFile[] = "成品.psd";

// The steps of the showcase lesson (tests/web/server.py, DEMO_STEPS), in order.
const std::vector<DemoStep>& DemoSteps();
// The steps of the course's first lesson (tests/web/server.py, FIRST_STEPS):
// steps of the showcase over the same scene, in an order whose scene
// reactions still bring each step's control. Both tables are made on their
// first call, which comes once the course data root is set: their file
// dialogs' lines name the material folder.
const std::vector<DemoStep>& FirstLessonSteps();

// The stand-in editor's scenario for the sample lesson, with the template
// pictures it paints written into the install's findpic folder, and the menu
// list the two-level menu command looks positions up in. The first lesson's
// scene adds the boxes its own steps type into, and its document switch and
// gradient preset bring what the showcase's steps between them bring.
enum class DemoScene { Showcase, FirstLesson };
bool WriteDemoScene(const std::string& installFolder, std::string& scenario, DemoScene scene = DemoScene::Showcase);

// Follows the running lesson from the client's log (from lessonLogStart) until
// its end (or timeoutMs). For each step: where the editor's log stood at its
// start, and its screenshot's file once taken. The learner's part of the
// steps without a demonstration is played on the way. Returns "" or what went wrong.
struct StepRecord {
    bool started = false;
    size_t editorLines = 0;  // the editor's log lines when the step started
    std::string shot;
};
// shortcutHintPainted: a shortcut step's hint shows its caps; shoot: saves a
// screenshot and gives its file; screenProblem: what is wrong on the screen
// during a step ("" for nothing), looked at once each step is under way.
struct LessonWatch {
    bool (*shortcutHintPainted)(int keys);
    std::string (*shoot)(const char* name);
    std::string (*screenProblem)();
    // Takes the install's Open-dialog marker away (the earlier Open step
    // needed it), as the step before a placing from Explorer starts.
    void (*leaveOpenDialogWay)();
};
std::string FollowLesson(const std::vector<DemoStep>& lesson, size_t lessonLogStart, const EditorStandin& editor,
                         std::vector<StepRecord>& steps, DWORD timeoutMs, const LessonWatch& watch);

// The first of the lines wanted (parts of lines, in this order) that the
// editor's log from `from` to `to` lacks; "" when all came, with `found` the
// log line each one matched.
std::string FirstMissing(const std::vector<std::string>& wanted, const std::vector<std::string>& editorLog, size_t from,
                         size_t to, std::vector<size_t>& found);

// The printout of each step and whether the editor received what each needs:
// "" when every step's input arrived, else the first missing one.
// Each step's time and the runner's own work in it, from the client's log of
// the lesson; printed per step, and afterwards the median and the worst.
std::string ReportSteps(const std::vector<DemoStep>& lesson, const std::vector<StepRecord>& steps,
                        const std::vector<std::string>& editorLog, const std::vector<DWORD>& logTimes,
                        const std::string& lessonLog);
void ReportStepCosts(const std::vector<DemoStep>& lesson, const std::string& lessonLog);
// The editor's log lines without the tick counts the scene asks it to end
// each line with (" @<ticks>"), and those counts (0 where a line has none).
std::vector<DWORD> SplitLogTimes(std::vector<std::string>& editorLog);
// Whether one of the editor's log lines from `from` on (without its tick
// count) holds `part`.
bool EditorLogShows(const EditorStandin& editor, size_t from, const std::string& part);
