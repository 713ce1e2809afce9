// What the step bubble's buttons do. The bubble's click notification hands
// the sending control's name here with its native window and the text it
// shows; the commands keep no state of their own.
//
//   xiaobaibtn      novice switch: saves the lesson and hands over to login_noob.exe
//   next_step_line  hides the bubble (the runner waits on its visibility)
//   edit_message    voice-prompt editor for the current step, then the step again
//   step_back_btn   rewind through Photoshop's History panel
//   closebtn        hides the bubble
//
// All of them run on the UI thread: the modal boxes they open pump its
// messages, while the runner polls the flags they set.
#pragma once

#include <windows.h>

#include "cstring.h"

enum class LineTipCommand { None, NoviceSwitch, NextStep, EditVoicePrompt, StepBack, Close };

// The command of a control name, compared without regard to case; None for
// any other control.
LineTipCommand LineTipCommandFor(const CString& controlName);

// Runs the command for the bubble's native window, which shows text.
// The novice switch ends the process (exit code 0) once the novice program
// has started; when it cannot be started the lesson goes on.
void RunLineTipCommand(LineTipCommand command, HWND bubble, const CString& text);

// Saves the lesson state into g_SnapshotDir and starts the novice program
// (StartNoviceProgram) with g_NoobLesson + "#Noob". TRUE when it started.
BOOL StartNoobLesson();

// The layer style or adjustment that the editor's prompts belong to, from
// Photoshop's open dialogs (see the .cpp); g_strYangShiName is set from it.
void DeriveYangShiName();
