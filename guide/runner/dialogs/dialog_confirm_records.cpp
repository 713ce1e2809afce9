// How "S_DI" reads its records and the records around it: the unit entry,
// the keys a demonstration types, the canvas-size check's label and its
// retreat, the confirmation dialogs, and the teacher's pictures.
#include "dialog_confirm_step.h"

#include <shlwapi.h>
#include <stdlib.h>
#include <string.h>

#include "globals.h"

namespace {

const struct {
    const char* unit;
    int top;
} kUnitEntries[] = {{"像素", 159}, {"英寸", 175}, {"厘米", 190}};

const char* const kConfirmationDialogs[] = {"创建矩形", "创建圆角矩形", "创建椭圆", "创建多边形",
                                            "创建自定形状", "画笔名称", "图案名称"};

// The dialogs whose picture is named by the record of their kind (field 6).
const struct {
    const char* kind;
    const char* picture;
} kDialogKinds[] = {{"10", "拾色器"}, {"7", "快速蒙版选项"}, {"6", "变形文字"}};

const char kLayerStyleTitle[] = "图层样式";

// The first record in first..last with field 1 "S_DI" and field 6 `kind`; 0 when none.
int FindDialogKind(int first, int last, const char* kind)
{
    for (int key = first; key <= last; ++key)
        if (key >= 1 && StepField(key, 1) == "S_DI" && StepField(key, 6) == kind) return key;
    return 0;
}

CString KindPicture(const CString& folder, int key, const char* picture)
{
    return FormatString("%s%d.%s_compare.jpg", folder.GetString(), key, picture);
}

// The Layer Style dialog's page: the record that opened the dialog, from
// `from` down to the first; an "M" click on picture 36 names it in the record
// after it, a double click on a layer's style ("LS" with "L|LBD|YS") in its
// own field 3. The page name is field 2 of the record read.
void LayerStylePage(int from, CString& page, CString& pageName)
{
    for (int key = from; key >= 1; --key) {
        if (StepField(key, 1) == "M" && StepField(key, 2) == "36") {
            page = StepField(key + 1, 2);
            pageName = page;
            return;
        }
        if (StepField(key, 1) == "LS" && StepField(key, 6) == "L|LBD|YS") {
            page = StepField(key, 3);
            pageName = StepField(key, 2);
            return;
        }
    }
}

}  // namespace

int UnitEntryTop(const CString& unit)
{
    for (const auto& entry : kUnitEntries)
        if (unit == entry.unit) return entry.top;
    return 0;
}

bool TypableByKeys(const CString& text, CString& why)
{
    if (text.GetLength() > kMaxTypedBytes) {
        why = FormatString("the text to type is %d bytes long, more than a size", text.GetLength());
        return false;
    }
    for (int i = 0; i < text.GetLength(); ++i) {
        const unsigned char c = (unsigned char)text[i];
        if (c < 0x80 && (isalnum(c) || c == '.' || c == '-')) continue;
        why = FormatString("the text to type \"%s\" holds a character no key gives", text.GetString());
        return false;
    }
    return true;
}

long KeyForByte(char c)
{
    if (c == '.') return VK_DECIMAL;
    if (c == '-') return VK_SUBTRACT;
    return toupper((unsigned char)c);
}

bool ChecksCanvasSize(const CString& label)
{
    return label.Find("新建") >= 0 && label.GetLength() <= 6;
}

bool NewDocumentRetreat(int stepIndex, int& retreatIndex)
{
    bool found = false;
    for (int key = stepIndex; key >= 1; --key) {
        if (StepField(key, 1) == "S" && StepField(key, 2) == "新建") {
            retreatIndex = key - 2;
            found = true;
        }
    }
    return found;
}

bool IsConfirmationDialog(const CString& title)
{
    for (const char* name : kConfirmationDialogs)
        if (title == name) return true;
    return false;
}

bool MakesShape(const CString& title) { return IsConfirmationDialog(title) && title.Find("创建") == 0; }

CString TeacherPictureLabel(int stepIndex, int stepCount, bool strokeDialog)
{
    if (strokeDialog) return StepField(stepIndex + 1, 4);
    for (int key = stepIndex < 1 ? 1 : stepIndex; key <= stepCount; ++key) {
        const CString label = StepField(key, 7);
        if (!label.IsEmpty()) return label;
    }
    return CString();
}

TeacherShot ChooseTeacherShot(int stepIndex, int stepCount, const CString& folder, const CString& label,
                              const CString& dialogTitle)
{
    TeacherShot shot;
    shot.number = atoi(label);
    shot.picture = FormatString("%s%s_compare.jpg", folder.GetString(), label.GetString());
    // The page name of the other dialogs: what the step before worked on.
    shot.pageName = StepField(stepIndex, 2);
    if (dialogTitle == kLayerStyleTitle) {
        CString page;
        shot.pageName.Empty();
        LayerStylePage(stepIndex, page, shot.pageName);
        shot.picture = KindPicture(folder, shot.number, page);
        shot.styleList = 1;
    }
    if (StepField(stepIndex + 1, 7).IsEmpty()) {
        if (int key = FindDialogKind(stepIndex, stepCount, kDialogKinds[0].kind))
            shot.picture = KindPicture(folder, key, kDialogKinds[0].picture);
    }
    if (!PathFileExistsA(shot.picture)) {
        for (int key = stepIndex < 1 ? 1 : stepIndex; key <= stepCount; ++key) {
            if (StepField(key, 1) != "S_DI") continue;
            const CString kind = StepField(key, 6);
            const char* picture = kind == kDialogKinds[1].kind   ? kDialogKinds[1].picture
                                  : kind == kDialogKinds[2].kind ? kDialogKinds[2].picture
                                                                 : nullptr;
            if (!picture) continue;
            shot.picture = KindPicture(folder, key, picture);
            shot.kindPictureFound = PathFileExistsA(shot.picture) != FALSE;
            break;
        }
    }
    return shot;
}
