// The product laid out as the installer does, for the programs that take
// the road's guided lesson many times over (its fault table, its soak run):
// the program folder with the stand-in editor's scene, the voice packs in
// the learner's Documents, and the client's way to its idle bar.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class InstallFolder;

// Where the client keeps its voice packs: Documents\vesk\voice.
std::string VoiceFolder();

// The install folder laid out, the editor's scene written into it (its
// scenario in scenario), Photoshop counted as prepared, the voice packs put
// where the installer puts them, the course data root set. "" or what failed.
std::string LayOutRoadProduct(const InstallFolder& install, std::string& scenario);

// The course's folder in the data root.
std::string CourseFolder();
// Before a start of the client: the course's slides archive goes, so the
// start fetches it again and lays out the before-class slides. (A start
// that finds it keeps the slides in the course folder only, and the go
// button then starts the lesson at once.)
void FetchSlidesAtNextStart();
// The lesson's record list as the running client unpacked it (its temporary
// folder, which goes when the client closes).
std::string RoadScriptPath();

// After the client's start (its log from logStart): the course ready and the
// main bar painted. "" or what did not come.
std::string AwaitIdleBar(size_t logStart);

// The main bar brought back by its task-bar button, as the learner does:
// in Wine's desktop a click on its button there (nullptr when the button
// does not bring it); on a screen without a task bar restored and put in
// front, the shell's part played here. Then painted whole. The bar, or
// nullptr when there is none.
HWND BarFromTaskBar();

// The lesson's end message confirmed by the learner (a screenshot of it
// under shotName when given), the after-class slides it opens looked at and
// closed, and the bar's go button back for the next lesson. "" or what did
// not come.
std::string ConfirmLessonEnd(std::vector<std::string>& shots, const char* shotName);
