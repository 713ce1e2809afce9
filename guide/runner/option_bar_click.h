// The options-bar button click (action "M_TOP"): the learner is to click one
// button of the tool options bar, named by a picture reference of the tool's
// picture folder and a button number, ".\findpic2\<folder>\<n>" (one
// character more than the installed ".\findpic\<folder>\<n>"). The tool is
// selected first when it is not the current one; the button is found,
// framed, named by its label from button_name.ini and clicked or awaited.
//
//   RunOptionBarClick ── record refused: logged, common tail
//        │  the tool selected first (GuideClickElement), unless the commit tick shows
//        │  the button searched (its picture, then its "_0" look)
//        ├─ not found: the learner told (not for the type tool's commit), after tip
//        ├─ click kind other than "LB": after tip
//        ├─ found in the screen's top-left corner: done
//        └─ frame, bubble, voice; demonstration click or the learner's, after tip
//   then, after the type tool's commit button, the new layer it made recorded.
//
// ApplyOptionBarStep plays a recorded options-bar step again for the option
// replay before a step (option_replay.h).
#pragma once

#include <atomic>

#include "cstring.h"
#include "runner_states.h"

// The patch tool's option as the lesson last chose it in the options bar:
// 1 source (源), 2 destination (目标); read by the patch tool's canvas drags.
extern std::atomic<int> g_PatchToolMode;  // 1

// Field 2 of the record, read.
struct OptionBarReference {
    bool valid = false;
    CString refusal;       // why the reference cannot be used
    CString installed;     // ".\findpic\<folder>\<n>": the 2 of findpic2 deleted
    CString toolFolder;    // <folder>
    CString buttonNumber;  // <n>
    bool typeCommit = false;   // the type tool's commit button (文字工具\10)
    bool selectsTool = true;   // button 10 of any tool asks for no tool selection
};
// A reference must start with ".\findpic2\" and end in "\<n>" with a decimal
// n after a non-empty folder name; the folder may hold GBK characters whose
// trail byte is '\'. The path with ".bmp" must fit MAX_PATH.
OptionBarReference ReadOptionBarReference(const CString& field2);

// The patch tool's option after a click on the picture: 2 for its
// destination button, 1 for its source button, else current.
int PatchToolModeAfter(const CString& picture, int current);

// The tool to select before the button, from field 4: a tool number in
// decimal; "1" the tool named by the picture folder (its number in
// g_PicList, 0 when no entry bears the folder's name); 0 for none.
int ToolBeforeButton(const CString& field4, const CString& toolFolder);

// The handler of "M_TOP".
RunnerState RunOptionBarClick(LessonRunner& runner);

// The options-bar step of record `number` played again: the tool selected,
// the button searched from Photoshop's left edge + 60, framed and named with
// the bubble beside the Photoshop panel in front, clicked in a demonstration
// or awaited. true when the button was clicked (or the learner's click on it
// awaited); false for a record that is no options-bar step, a button not on
// the screen or a redo request during the wait.
bool ApplyOptionBarStep(int number);
