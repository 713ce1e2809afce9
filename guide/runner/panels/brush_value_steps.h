// Types "BOX_NAME_VALUE2" and "BOX_NAME_VALUE": numbers typed into the value
// boxes of Photoshop's small brush panel (大小, 硬度, 间距, 角度, 圆度).
//
//   BOX_NAME_VALUE2,<name>|<value>[,<name>|<value>]
//   BOX_NAME_VALUE,<name>|<value>[,...]            (one to five pairs)
//
//   record refused (no pair, too many, a value that is no number or lies
//   outside its setting's range): logged, common tail
//   the panel found by its sign pictures (小面板标志1/2)
//     ├─ not found: the last earlier "RECT_DIA_PIC" step (which opens the
//     │  panel) runs again, bounded; without one, the learner is told
//     └─ bubble "设置笔刷" and voice; guided, the boxes read until they show
//        the numbers (BOX_NAME_VALUE2 by text recognition of two fixed
//        places, BOX_NAME_VALUE by the panel's Edit children in each
//        setting's height band); a demonstration types the numbers there
#pragma once

#include <vector>

#include "cstring.h"
#include "loop/runner_states.h"

// One setting of the record: its name (also its voice prompt) and value.
struct BrushValuePair {
    CString name, value;
    int number = 0;
};

struct BrushValueRecord {
    bool valid = false;
    CString refusal;  // why the record cannot be used
    std::vector<BrushValuePair> pairs;
};

// The pairs of a record's raw text: as many as it has commas, from field 1
// on, each split at its first '|'. Refused: no pair, more than maxPairs, a
// value that is no whole number, a value outside its setting's range and,
// with namedOnly, a setting the panel has no band for (it could never match).
BrushValueRecord ReadBrushValueRecord(const CString& record, int maxPairs, bool namedOnly);

// The range a setting's box takes: 大小 1..5000, 硬度 0..100, 间距 1..1000,
// 角度 -180..180, 圆度 0..100; false for another name.
bool BrushSettingRange(const CString& name, int& low, int& high);

// The bubble's text ("设置大小为25", "分别设置大小为25,硬度为80") and the
// first voice prompt ("设置", "分别设置").
struct BrushInstruction {
    CString text, firstPrompt;
};
BrushInstruction BrushValueInstruction(const std::vector<BrushValuePair>& pairs);

// Where BOX_NAME_VALUE2 reads its pairs, relative to the panel's top-left:
// box A (51,255)-(132,276) and box B (51,286)-(132,309). One pair reads box
// B unless it is "压力大小"; two pairs read A then B.
RECT BrushOcrBox(bool boxA);
bool BrushPairReadsBoxA(int pairCount, int pairIndex, const CString& name);

// The handlers.
RunnerState RunBrushValueOcrStep(LessonRunner& runner);    // "BOX_NAME_VALUE2"
RunnerState RunBrushValueBoxesStep(LessonRunner& runner);  // "BOX_NAME_VALUE"
