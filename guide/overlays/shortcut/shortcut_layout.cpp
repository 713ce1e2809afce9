#include "shortcut/shortcut_layout.h"

#include "count_char.h"

namespace {

double UsableScale(double scalePercent)
{
    return scalePercent > 0 ? scalePercent : 100.0;
}

// How far a key's label starts into its cap, by the length of its name.
int LabelOffset(int keyCount, int nameBytes)
{
    if (keyCount == 2) return nameBytes <= 2 ? 30 : nameBytes <= 5 ? 15 : 10;
    if (nameBytes <= 1) return 20;
    if (nameBytes == 2) return 10;
    return nameBytes <= 5 ? 15 : 10;
}

}  // namespace

ShortcutText SplitShortcutText(const CString& text)
{
    ShortcutText out;
    const int length = text.GetLength();
    const int open = text.Find('(');
    if (open >= 0) out.title = text.Left(open);
    const int firstPlus = text.Find('+');
    out.plusCount = CountChar(text, '+');
    if (firstPlus < 1) {
        out.keyCount = 1;
        out.names[0] = text.Right(length - open - 1);
        out.names[0].TrimRight(')');
        return out;
    }
    if (out.plusCount >= 4) return out;
    out.keyCount = out.plusCount + 1;
    int start = open + 1;
    int plus = firstPlus;
    for (int i = 0; i < out.plusCount; ++i) {
        out.names[i] = text.Mid(start, plus - start);
        start = plus + 1;
        plus = text.Find('+', start);
    }
    out.names[out.plusCount] = text.Mid(start);
    out.names[out.plusCount].TrimRight(')');
    return out;
}

ShortcutLayout LayOutShortcut(const ShortcutText& text)
{
    ShortcutLayout l;
    const int titleBytes = text.title.GetLength();
    l.titleX = titleBytes <= 8 ? 20 : titleBytes <= 13 ? 10 : 0;
    l.titleY = 98;
    const int k = (int)(titleBytes * 12.5 + 50);
    l.keyOrigin = k;
    for (int i = 0; i < 4; ++i) l.capX[i] = k + 130 * i;
    for (int j = 0; j < 3; ++j) l.plusX[j] = k + 90 + 130 * j;
    l.labelX[0] = k + 22;
    if (text.keyCount == 1) {
        const CString& name = text.names[0];
        if (name == "Delete" || name == "空格键" || name == "Space") l.labelX[0] = k + 10;
    }
    for (int i = 1; i < text.keyCount && i < 4; ++i) {
        l.labelX[i] = l.capX[i] + LabelOffset(text.keyCount, text.names[i].GetLength());
    }
    l.badgeX = k + 82 * text.plusCount;
    l.badgeY = 15;
    l.countX = l.badgeX + 22;
    l.countY = 18;
    return l;
}

int ShortcutLabelPointTenths(double scalePercent)
{
    double s = UsableScale(scalePercent);
    return s > 100 ? (int)(150 - (s - 100) / 25 * 30) : 150;
}

int ShortcutBadgePointTenths(double scalePercent)
{
    double s = UsableScale(scalePercent);
    return s > 100 ? (int)(220 - (s - 100) / 25 * 35) : 220;
}

float ShortcutTitlePoints(double scalePercent)
{
    return (float)(1600 / UsableScale(scalePercent));
}
