// CXGWnd: the step panel, a small topmost skinned window titled "老师参考图"
// beside Photoshop during a guided step (skin "xgwnd.xml"). It shows the
// teacher's result picture of the step, opens it large in the reference-
// picture window while the cursor rests on it or when it is clicked, folds to
// its title strip and opens again, and carries the Done buttons. It reveals
// them at the learner's first action (a left-button press or an arrow key,
// anywhere on the screen; a press the mouse hook counted though it was over
// before the panel's timer came round) and then explains in the tip bubble,
// until the learner has confirmed that once, why Done must be pressed. Done
// reaches the lesson runner only through the shared flags.
//
// One panel per process (CSingleAutoRef<CXGWnd>::Instance); its window lives
// on the UI thread, and UpdateStepPanel, called by the runner and the
// watchers, queues its work for that thread and returns at once.
#pragma once

#include <windows.h>

#include "bubble/skinned_overlay.h"
#include "cstring.h"
#include "single_auto_ref.h"

class CXGWnd : public CSkinnedOverlayWnd, public CSingleAutoRef<CXGWnd> {
public:
    // Creates the window (with the parent) when there is none, sets the
    // expanded shape with the Done buttons hidden (the bottom one kept while
    // g_KeepDoneButton is set), finds the step's teacher result picture,
    // places the panel at its saved place and fills it; then hides it in a
    // teacher demonstration or shows it and sets g_StepPanelShown. The
    // picture argument is not used. Any thread: the step and the mode are
    // taken when asked.
    CXGWnd() : CSkinnedOverlayWnd(SysCommands::PassedOn) {}

    void UpdateStepPanel(HWND parent, const char* unusedPicture, const char* title, const char* stepText);

    // The picture (a file path or skin image string) in the 310 x 186 box: at
    // its own size when smaller, else fitted keeping its proportions;
    // unchanged when it cannot be loaded. UI thread.
    void SetPicture(const char* picture);
    // Non-empty texts only: the caption, and the two step labels.
    void SetTitle(const char* text);
    void SetStepTitle(const char* text);

    void OnClick(KiteLib::TNotifyUI& msg) override;

    CString m_strSection;  // the lesson script's section of the step shown
    CString m_strPicture;  // the teacher picture chosen for the step

protected:
    LPCSTR GetWindowClassName() const override { return "XGWnd"; }
    KiteLib::CKiteString GetSkinFile() override { return "xgwnd.xml"; }
    void InitWindow() override;
    // The panel keeps the framework's keys: Escape does not close it.
    LRESULT ResponseDefaultKeyEvent(WPARAM key) override;
    LRESULT OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) override;
    LRESULT HandleCustomMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) override;
    LRESULT OnTimer(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);

private:
    struct StepPanelContent {
        CString title, stepText, section, label;  // label: field 7 of the step record
        bool demonstration = false;
    };
    void Fill(HWND parent, const StepPanelContent& content);
    void SetShape(bool expanded);
    void PlaceAtSavedPosition(int height, int defaultX);
    void RevealDoneButtons();
    void ShowPreview();
    bool Visible() const { return HasWindow() && ::IsWindowVisible(GetHWND()); }

    int m_pressesSeen = 0;  // g_LeftPresses at the timer's last tick
};

// The teacher's result picture of a step label: "%s\截图\%s\%s_result.jpg"
// under the lesson data folder and the script's section.
CString StepResultPicture(const CString& label);

// The explanation the panel shows in the tip bubble beside its Done buttons.
extern const char kDoneExplanation[];
