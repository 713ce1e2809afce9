// Whether a step shows the teacher's result picture in the step panel,
// whether it waits for the panel's Done button, or whether it is skipped:
// decided from the step's tool, action and label, its neighbours and the
// result pictures that lie in the lesson's screenshot folder.
#pragma once

#include <functional>
#include <vector>

#include "cstring.h"

struct ResultPictureStep {
    int number = 1;              // the step's number (index + 1)
    CString action;              // field 1
    CString field2;              // a tool id for tool steps, with "|CTRL" or "ALT" in some
    CString label;               // field 7
    CString previousAction;      // fields 1 and 2 of the step before
    CString previousField2;
    CString nextRecord;          // the whole record of the step after
    bool guided = true;          // g_bRadio == 0
    bool shapeTool = false;      // IsShapeTool()
};

// The panel flags the decision leaves (stepVoiceOn: -1 when left alone).
struct ResultPictureFlags {
    int hasPicture = 0;   // g_StepHasResultPic
    int panelUp = 0;      // g_StepPanelShown
    int panelDone = 0;    // g_StepConfirmed
    int stepVoiceOn = -1; // g_StepVoiceOn
};

// What the decision does to the step panel, in order.
enum class PanelCall { Show, Hide, Refresh };

struct ResultPictureDecision {
    bool skipStep = false;
    const char* skipWhy = "";  // with skipStep: the rule that passes the step over, for the log
    ResultPictureFlags flags;
    std::vector<PanelCall> calls;
};

// The picture names the decision looks for, under the data folder
// ("%s\截图\%s\...") and the screenshot folder ("%s\截图\%s\", ending in '\').
struct ResultPictureFolders {
    CString dataDir;
    CString section;
    CString screenshotDir;
};

ResultPictureDecision DecideResultPicture(const ResultPictureStep& step, const ResultPictureFlags& start,
                                          const ResultPictureFolders& folders,
                                          const std::function<bool(const CString& path)>& exists);

// Carries the decision out on the process: the flags into their globals, the
// panel shown (UpdateStepPanel) or hidden. false when the step is skipped.
bool ApplyResultPictureDecision(const ResultPictureDecision& decision);
