// The eye icons of the stand-in's Layers panel: the column left of every
// layer's (and channel's) row shows the row visible; a press there hides or
// shows it. A style line ("效果" and its effects) carries a small icon of its
// own left of its text (further left on a smart object's "智能滤镜" line,
// where the filter mask's thumbnail sits between), pressed the same way.
// Every press is logged: "eye <row> hidden|shown" ("channel eye ..." on the
// Channels tab), "effect eye <row> <line> hidden|shown".
#include "standin_panels.h"

namespace standin {

namespace {

const char kSmartFilters[] = "智能滤镜";
const int kIconSlop = 2;  // a press this near the icon still hits it

const std::string& StyleLineText(const std::vector<std::string>& effects, int effect)
{
    static const std::string kEffects = "效果";
    return effect == 0 ? kEffects : effects[effect - 1];
}

}  // namespace

int LayersPanel::StyleTextX(const Row& row, int effect) const
{
    return PartsOf(row).thumb + (effect == 0 ? 20 : 36);
}

int LayersPanel::StyleEyeX(const Row& row, int effect) const
{
    const int text = StyleTextX(row, effect);
    return StyleLineText(row.effects, effect) == kSmartFilters ? text - 58 : text - 17;
}

void LayersPanel::PaintStyleEye(HDC dc, POINT origin, const Row& row, int effect, int top, int height) const
{
    const bool hidden = effect < (int)row.effectsHidden.size() && row.effectsHidden[effect];
    if (!styleEye_.handle || hidden) return;
    styleEye_.Paint(dc, origin, StyleEyeX(row, effect), top + (height - styleEye_.h) / 2);
}

bool LayersPanel::PressEye(POINT pt, const Line& line)
{
    Row& row = Rows()[line.row];
    if (line.effect < 0) {
        if (tab_ == kPaths || pt.x >= rect_.left + kEyeColumn) return false;  // paths have no eye
        row.eye = !row.eye;
        Log("%seye %d %s", tab_ == kChannels ? "channel " : "", line.row, row.eye ? "shown" : "hidden");
    } else {
        const int x = StyleEyeX(row, line.effect);
        if (!styleEye_.handle || pt.x < x - kIconSlop || pt.x >= x + styleEye_.w + kIconSlop) return false;
        if ((int)row.effectsHidden.size() <= line.effect) row.effectsHidden.resize(line.effect + 1, false);
        const bool hidden = !row.effectsHidden[line.effect];
        row.effectsHidden[line.effect] = hidden;
        Log("effect eye %d %d %s", line.row, line.effect, hidden ? "hidden" : "shown");
    }
    Refresh();
    return true;
}

}  // namespace standin
