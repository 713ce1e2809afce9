#include "guided_learner.h"

#include <algorithm>

#include "standin_client.h"

namespace {

// None at present: every kind is taken by one of the coverage lessons.
const std::vector<UntakenKind> kUntaken = {};

}  // namespace

namespace {

// xdotool's key names of plain letters and digits, one after the other
// (its "type" takes every word after it as text: nothing could follow it).
std::string KeyNames(const std::string& typed)
{
    std::string names;
    for (char c : typed) names += std::string(names.empty() ? "" : " ") + c;
    return names;
}

std::string MoveTo(ScreenPoint p) { return "mousemove " + std::to_string(p.x) + " " + std::to_string(p.y); }

}  // namespace

std::string RenameInput(int x, int y, const std::string& typed, bool atOnce)
{
    const std::string to = "mousemove " + std::to_string(x) + " " + std::to_string(y);
    if (atOnce) return to + " click --repeat 2 --delay 40 1 key --delay 20 " + KeyNames(typed) + " Return";
    return to + " sleep 0.3 click --repeat 2 --delay 80 1 sleep 0.6 key --delay 120 " + KeyNames(typed) +
           " sleep 0.4 keydown Return sleep 0.15 keyup Return";
}

std::string RightClickInput(int x, int y, bool atOnce)
{
    return MoveTo({x, y}) + (atOnce ? " click 3" : " sleep 0.3 click 3");
}

namespace {

// Each field clicked, emptied and its value typed, `after` (key names) after
// each field's value but the last's, `last` after the last's.
std::string TypedFields(const std::vector<ScreenPoint>& fields, const std::vector<std::string>& values, bool atOnce,
                        const std::string& after = "", const std::string& last = "")
{
    // A field's value is at most three digits: four backspaces from its end empty it.
    const std::string empty = "End BackSpace BackSpace BackSpace BackSpace ";
    std::string input;
    const size_t n = std::min(fields.size(), values.size());
    for (size_t i = 0; i < n; ++i) {
        if (i) input += atOnce ? " " : " sleep 0.4 ";
        const std::string& then = i + 1 < n ? after : last;
        input += MoveTo(fields[i]) + (atOnce ? " click 1 key --delay 10 " : " sleep 0.3 click 1 sleep 0.3 key --delay 120 ") +
                 empty + KeyNames(values[i]) + (then.empty() ? "" : " " + then);
    }
    return input;
}

}  // namespace

std::string FieldsInput(const std::vector<ScreenPoint>& fields, const std::vector<std::string>& values, bool atOnce)
{
    return TypedFields(fields, values, atOnce);
}

std::string FillFieldsInput(const std::vector<ScreenPoint>& fields, const std::vector<std::string>& values,
                            ScreenPoint confirm, bool atOnce)
{
    return FieldsInput(fields, values, atOnce) + " " + MoveTo(confirm) + " click 1";  // right after the last key
}

std::string ValueBoxesInput(const std::vector<ScreenPoint>& boxes, const std::vector<std::string>& values, bool atOnce)
{
    return TypedFields(boxes, values, atOnce, "Tab", "Return");
}

std::string DragInput(ScreenPoint from, ScreenPoint to, bool atOnce)
{
    std::string drag = MoveTo(from) + (atOnce ? " mousedown 1" : " sleep 0.3 mousedown 1");
    const int steps = 6;
    for (int i = 1; i <= steps; ++i)
        drag += std::string(atOnce ? " sleep 0.02 " : " sleep 0.08 ") +
                MoveTo({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    return drag + (atOnce ? " mouseup 1" : " sleep 0.3 mouseup 1");
}

std::string Holding(const std::string& keys, const std::string& input)
{
    return keys.empty() ? input : "keydown " + keys + " " + input + " keyup " + keys;
}

// The test screen has no window manager: X gives the keys to the window
// under the pointer, which after a click on the step panel's Done is the
// panel's. The editor then never sees the key go down and knows it only
// from the system's key state, which quick hands have let go again by the
// time it handles the press. The keyboard's focus goes to the editor first.
bool InputToEditor(HWND editor, const std::string& input)
{
    return LearnerKeysTo(editor, input) || LearnerInput(input);
}

std::string WrongFieldInput(ScreenPoint field) { return MoveTo(field) + " click 1 key 0"; }

std::string DoubleClickInput(ScreenPoint at, bool atOnce)
{
    return atOnce ? MoveTo(at) + " click --repeat 2 --delay 40 1" : "sleep 0.3 " + MoveTo(at) + " click --repeat 2 --delay 80 1";
}

const std::vector<UntakenKind>& UntakenKinds() { return kUntaken; }

const char* UntakenReason(const std::string& kind)
{
    for (const UntakenKind& u : kUntaken)
        if (kind == u.kind) return u.reason;
    return nullptr;
}
