// The guided lesson of the product's road (tests/web/server.py, ROAD_STEPS),
// taken by a scripted learner with real input: each step's key presses or
// click only once the client has asked for them (a shortcut step's hint
// shows its key caps, an item's red frame stands still), and in each run of
// five steps one wrong action first, which must leave the step waiting.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class EditorStandin;

// The course path of the guided lesson at the local web service, and its
// lesson's name (lesson.ini), which the main bar shows.
extern const char kRoadCourse[];
extern const char kRoadLessonName[];

// Takes the lesson from its first step to its last, from the client's log
// offset where the learner started it. Prints one line per step (what was
// asked, the wrong action and the right one, what the editor received, and
// the handler's own time to its frame or hint). Screenshots of each step
// once it asks go to shots. "" when every step ended by the learner's right
// action only and brought the editor what it must; else what went wrong.
std::string TakeGuidedLesson(size_t lessonLogStart, const EditorStandin& editor, std::vector<std::string>& shots);

// The same for the steps first to last (counted from 1) only: the learner
// takes up the lesson where an earlier call (or a fault) left it.
std::string TakeGuidedSteps(size_t lessonLogStart, const EditorStandin& editor, std::vector<std::string>& shots,
                            size_t first, size_t last);

// The number of steps the scripted learner knows to take.
size_t RoadStepCount();
// The record of step `number` (from 1) in the lesson's own script (the
// client's findpic\real_designs.ini); "" past its end.
std::string RoadStepRecord(const std::string& scriptPath, size_t number);
// The first step the learner knows to take whose record starts with the
// text (its kind and action, e.g. "M,S," or "M,M,") and holds the part
// (e.g. ",L," for a layer row), or 0.
size_t FirstRoadStepOfKind(const std::string& scriptPath, const char* recordStart, const char* part = "");

// Waits until step `number` has started and asks (a key step's hint with its
// caps, a frame step's red frame standing still; its frame then in frame):
// "" then, else what did not come.
std::string AwaitRoadStepAsks(size_t lessonLogStart, size_t number, RECT& frame);
// Step `number` still asks as it did: its hint or its frame shows.
bool RoadStepStillAsks(size_t number);
// The learner's right action of step `number` on the frame it asks with.
std::string RoadStepRightAction(size_t number, const RECT& frame, const EditorStandin& editor);
// The client's log shows that step `number` has started, or that the lesson has ended past it.
bool RoadStepStarted(size_t lessonLogStart, size_t number);
