// Photoshop's History panel as the rollbacks use it: the panel's picture, the
// selected state, the history hint that points at it until the learner
// confirms, and the lesson moved back by the states the learner went back.
#pragma once

struct HistoryPlace {
    int x = -1, y = -1, height = 0;
};

// The History panel's picture (27.bmp or 27_1.bmp under findpic) in the right
// half of the screen; y < 0 when the panel is not shown.
HistoryPlace FindHistoryPanel();
// The selected state below the panel's picture (选中的历史记录位置1.bmp to
// 4.bmp); its height is one entry's. y < 0 when none shows.
HistoryPlace FindSelectedHistoryState(const HistoryPlace& panel);

// The history hint's top-left corner for a selected state: 180 px left of a
// point 213 px left of the panel's picture, 5 px above the state.
int HistoryHintX(const HistoryPlace& panel);
int HistoryHintY(const HistoryPlace& state);

enum class HistoryChoice { kConfirmed, kCancelled };

// Points the history hint at the selected state, and again each time the
// learner selects another, until the learner confirms (g_HistoryChoicePending
// becomes 0). statesBack: on entry the states already gone back from the
// newest, on return those gone back at the confirmation. Cancelled when no
// state is selected, there is no hint, the hint is closed or the guide stops.
HistoryChoice AwaitHistoryChoice(const HistoryPlace& panel, int& statesBack);

// Moves the lesson back statesBack steps from fromStep (not below step 0):
// .//history.ini gets the steps to redo, g_CurrentStep the step to go on
// from, and the hand-over files a rollback leaves stale are deleted.
void GoBackHistoryStates(int fromStep, int statesBack);
