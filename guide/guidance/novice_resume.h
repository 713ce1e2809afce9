// The return from a novice lesson: the guide client was started again with
// "#NoobBack" (g_NoobMode 2) after it handed the learner to the novice
// program, and picks the lesson up where it left it.
#pragma once

// Called once by the step loop head on its first pass. Returns 0 at once,
// changing nothing, unless g_NoobMode is 2. Otherwise g_NoobMode becomes 0
// and exactly one document must be open in Photoshop (counted by its tabs'
// close buttons): while more are, the learner is asked to close all but the
// first ("关闭文件"); when none is, the learner is told the lesson starts over
// ("Vesk提示" / "小白模式返回失败，该课程将重新学习") and the result is 0. So
// is the learner when the snapshot files are not all of the save that the
// generation marker names (SnapshotIsOneGeneration): nothing is restored. The
// saved step v (param.ini [Before] Step, written at the hand-over as the step
// then current minus one) must lie in 0 < v < g_StepCount, else 0. Then the
// lesson state the hand-over saved is restored from the snapshot folder (the
// documents and their layers, the selected layers, file_info.ini, the picture
// list, the tab positions and the globals of [Before]), v is stored in *step
// and the result is 1. A snapshot that cannot be read completely is no
// resume: the learner is told the lesson starts over and the result is 0.
// *step is written only when the result is 1. Each message returns when the
// learner has closed it.
int RestoreBeforeState(int* step);
