// The guided lesson of the product's road (tests/web/server.py, ROAD_STEPS),
// taken by a scripted learner with real input: each step's key presses or
// click only once the client has asked for them (a shortcut step's hint
// shows its key caps, an item's red frame stands still), and in each run of
// five steps one wrong action first, which must leave the step waiting.
#pragma once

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
