// The teacher's pictures of an adjustment layer's properties panel
// ("OWL.FrameDrawer") beside it while the learner sets it: the page
// pictures, the guidance to the panel's drop-down, the hint threads, and the
// wait until the learner closes the pictures. The generic dialog click and
// the zone-guided dialog click both show them.
#pragma once

class LessonRunner;

// Shows the pictures for step `number` and returns once the learner has
// closed them (or the lesson stops).
void ShowAdjustmentPanelPictures(LessonRunner& runner, int number);
// Takes the pictures down (nothing when none are up).
void CloseAdjustmentPanelPictures();
