// What the Photoshop start-up and the watchers ask of the windows around them
// (the main bar, the history hint, the step panel). The main bar may install a
// host of its own; the default one talks to those windows by class, title and
// message, so it works as soon as they exist. Tests install their own.
#pragma once

#include <windows.h>

class GuideHost {
public:
    virtual ~GuideHost() = default;

    // A message box with only its confirm button; returns when the learner
    // has closed it, or at once when the calling thread's lesson is asked to
    // stop (GuideStopRequested). Default: WM_SHOW_TITLED_MESSAGE
    // ("title#text") sent to the main bar ("MainWnd" / "Lumora"), which hands
    // back the question's number (TitledQuestion...); logged when there is no
    // bar. Gives this box's answer: 1 confirmed, 2 closed (or stopped, or the
    // bar gone), 0 when it was not shown (another box is open, or no bar).
    virtual UINT ShowMessage(const char* title, const char* text);

    // Photoshop CS6 is not set up here: offer its installation. true when the
    // learner accepted (the host then starts it). Default: tells the learner
    // to install it and gives false.
    virtual bool OfferPhotoshopInstall();

    // Shows the history hint with its top-left corner at (x, y), as
    // CLishiWnd::ShowAt does. false when there is no hint window. Default:
    // moves and shows the window "LishiWnd" without activating it, then gives
    // Photoshop the focus back.
    virtual bool ShowHistoryHint(int x, int y);

    // Photoshop's window came back: the step panel is to be filled and shown
    // again (UpdateStepPanel). Default: nothing.
    virtual void RerunStepPanel() {}
};

// The host in use: the one installed last, or the default. Installing null
// puts the default back. The host must outlive the guide's threads.
void SetGuideHost(GuideHost* host);
GuideHost& CurrentGuideHost();

// The main bar's titled questions. The bar answers WM_SHOW_TITLED_MESSAGE at
// once with the number of the question it opens (0: none) and keeps its box
// open; the asking thread waits for that number to be answered or for its
// lesson's stop, so closing the program never waits for the learner.
int OpenTitledQuestion();  // the bar: the next number
// The bar: its box has closed with the box's result (1 confirmed; anything
// else counts as closed, 2; 0 when no box could be made).
void AnswerTitledQuestion(int question, int result);
bool TitledQuestionAnswered(int question);  // any thread
// The answer of an answered question: its box's result, or 2 (closed) when a
// later question's answer has come since.
UINT TitledQuestionResult(int question);
