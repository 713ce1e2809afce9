// The options-bar step's picture reference, the patch tool's option and the
// tool chosen before the button: the record's texts read, no screen.
#include "option_bar_reference.h"

#include <stdlib.h>

#include "element_labels.h"
#include "record_text.h"

namespace {

const char kRecordedPrefix[] = ".\\findpic2\\";
const int kRecordedPrefixLength = 11;
const int kDeletedIndex = 9;  // the 2 of findpic2
const char kTypeCommitTail[] = "文字工具\\10";

bool IsGbkLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// The index of the last '\' that is a character of its own (not the trail
// byte of a GBK character) at or after `from`; -1 when none.
int LastBackslash(const CString& text, int from)
{
    int last = -1;
    for (int i = 0; i < text.GetLength(); ++i) {
        const unsigned char c = (unsigned char)text[i];
        if (IsGbkLeadByte(c) && i + 1 < text.GetLength()) {
            ++i;
            continue;
        }
        if (c == '\\' && i >= from) last = i;
    }
    return last;
}

bool EndsWithText(const CString& text, const char* tail)
{
    const int n = (int)strlen(tail);
    return text.GetLength() >= n && text.Right(n) == tail;
}

}  // namespace

std::atomic<int> g_PatchToolMode{1};

OptionBarReference ReadOptionBarReference(const CString& field2)
{
    OptionBarReference ref;
    if (field2.IsEmpty()) {
        ref.refusal = "the step names no options-bar button";
        return ref;
    }
    if (field2.Left(kRecordedPrefixLength) != kRecordedPrefix) {
        ref.refusal.Format("the button \"%s\" does not start with .\\findpic2\\", field2.Left(40).GetString());
        return ref;
    }
    CString installed = field2;
    installed.Delete(kDeletedIndex);
    const int folderStart = kRecordedPrefixLength - 1;  // after ".\findpic\"
    const int slash = LastBackslash(installed, folderStart);
    if (slash <= folderStart) {
        ref.refusal = "the button names no tool folder";
        return ref;
    }
    ref.toolFolder = installed.Mid(folderStart, slash - folderStart);
    ref.buttonNumber = installed.Mid(slash + 1);
    if (!IsDecimalNumber(ref.buttonNumber)) {
        ref.refusal.Format("the button number \"%s\" is no number", ref.buttonNumber.Left(20).GetString());
        return ref;
    }
    if (installed.GetLength() + 7 >= MAX_PATH) {  // ".bmp", or "_0.bmp" below the program folder's "."
        ref.refusal = "the button's picture path does not fit";
        return ref;
    }
    ref.installed = installed;
    ref.typeCommit = EndsWithText(installed, kTypeCommitTail);
    ref.selectsTool = atoi(installed.Right(2)) != 10;
    ref.valid = true;
    return ref;
}

int PatchToolModeAfter(const CString& picture, int current)
{
    if (picture == ".\\findpic\\污点修复画笔工具\\21.bmp") return 2;
    if (picture == ".\\findpic\\污点修复画笔工具\\20.bmp") return 1;
    return current;
}

int ToolBeforeButton(const CString& field4, const CString& toolFolder)
{
    if (!IsDecimalNumber(field4, 3)) return 0;
    const int tool = atoi(field4);
    if (tool != 1) return tool;
    int number = 0;
    return TemplateNumberForLabel(toolFolder, number) ? number : 0;
}
