// The options-bar step's picture reference, the patch tool's option and the
// tool chosen before the button, as the record's texts say them; read by the
// options-bar click and by the canvas steps that look at an options-bar step
// near them.
#pragma once

#include <atomic>

#include "cstring.h"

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
