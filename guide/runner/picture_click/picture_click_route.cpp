#include "picture_click_route.h"

#include <limits.h>
#include <stdlib.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "element_labels.h"
#include "files/path_join.h"
#include "globals.h"

namespace {

// The numbers the step searches for itself: Layers-panel buttons, the
// document tab, hand and zoom, collapsed panel icons, quick mask, screen
// modes, colour buttons, the commit and close buttons, the application logo.
// Every other number is a toolbox tool.
struct Range {
    int first, last;
};
const Range kSearchedNumbers[] = {{0, 2}, {9, 9}, {22, 36}, {83, 94}};

// Pictures found by their name under the file names below (findpic
// relative, without ".bmp"); the three Layers-dock tabs also name the tab
// they open and the looks of that tab when it is active already.
struct NamedPictures {
    const char* name;
    const char* pictures[2];
    int panelTab;
    const char* activeLook[2];
};
const NamedPictures kNamedPictures[] = {
    {"图层\\12", {"图层\\12", "图层\\12_1"}, 1, {"图层\\通道", "图层\\通道1"}},
    {"图层\\13", {"图层\\13", "图层\\13_1"}, 2, {"图层\\路径", "图层\\路径1"}},
    {"图层\\11", {"图层\\11", "图层\\11_1"}, 0, {"图层\\图层", "图层\\图层1"}},
    {"文字工具\\文字工具属性按钮\\1", {"文字工具\\文字工具属性按钮\\1", "文字工具\\文字工具属性按钮\\1_1"}, -1, {}},
    {"文字工具\\文字工具属性按钮\\0", {"文字工具\\文字工具属性按钮\\0", "文字工具\\文字工具属性按钮\\0_1"}, -1, {}},
};

// The Layers-panel buttons, searched in the panel's column or the window;
// all but the new-layer button (0) are searched again in the bottom band.
const int kLayersPanelButtons[] = {0, 1, 9, 24, 25, 33, 36};
const int kBottomBandButtons[] = {1, 9, 24, 25, 33, 36};

const int kPanelColumnWidth = 700;  // the Layers panel's column at Photoshop's right edge
const int kBelowTitle = 60;         // the title bar and menu bar above the controls
const int kBelowWindow = 520;       // docked panels may reach below Photoshop's window
const int kAboveRecordedRow = 30;   // the more-options button is searched from here
const int kBottomBandHeight = 30;
const int kTabColumnWidth = 300;    // the dock's tabs at Photoshop's top right
const int kTabBandHeight = 500;
const int kTopLeftWidth = 40;       // a target there is the editor's own corner, not a control
const int kTopLeftHeight = 60;

template <size_t N>
bool OneOf(int n, const int (&set)[N])
{
    for (int x : set)
        if (x == n) return true;
    return false;
}

bool Searched(int number)
{
    for (const Range& r : kSearchedNumbers)
        if (number >= r.first && number <= r.last) return true;
    return false;
}

// The number at the start of text as atoi reads it (blanks, a sign, digits);
// out of int's range it stays at the nearest end. false when there is none.
bool LeadingNumber(const char* text, int& number)
{
    char* end = nullptr;
    long value = strtol(text, &end, 10);
    if (end == text) {
        number = 0;
        return false;
    }
    number = value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : (int)value;
    return true;
}

// A path below findpic: a backslash that is a character of its own (in GBK a
// double-byte character's second byte may be that byte).
bool HoldsPathSeparator(const CString& name)
{
    for (int i = 0; i < name.GetLength(); ++i) {
        if (name[i] == '\\') return true;
        if (IsDBCSLeadByteEx(936, (BYTE)name[i]) && i + 1 < name.GetLength()) ++i;
    }
    return false;
}

const NamedPictures* FindNamed(const CString& name)
{
    for (const NamedPictures& n : kNamedPictures)
        if (name == n.name) return &n;
    return nullptr;
}

class ListWriter {
public:
    explicit ListWriter(const CString& appDir) : findpic_(JoinPath(appDir, "findpic")) {}
    std::string Path(const char* name) const { return JoinPath(findpic_.c_str(), (std::string(name) + ".bmp").c_str()); }
    CString List(std::initializer_list<const char*> names) const
    {
        std::string list;
        for (const char* name : names) {
            if (!list.empty()) list += "|";
            list += Path(name);
        }
        return CString(list);
    }

private:
    std::string findpic_;
};

CString ListByNumber(const ListWriter& w, int number, const CString& name)
{
    switch (number) {
    case 88: return w.List({name, "88_1"});
    case 87: return w.List({"87", "87_0"});
    case 2: return w.List({"2", "2_2"});
    case 34:
    case 94: return w.List({"34", "94", "点击了蒙版标识", "快速蒙版2"});
    default: return w.List({name});
    }
}

CRect TargetArea(const PictureClickRoute& r, const CString& recordedY, const PictureClickScene& scene)
{
    const CRect& ps = scene.photoshop;
    const int n = r.pictureNumber;
    if (OneOf(n, kLayersPanelButtons)) {
        const int column = ps.right - kPanelColumnWidth;
        int y = 0;
        // A record whose y is not a number cannot place the row: the whole
        // panel column is searched, as for the other Layers-panel pictures.
        if (r.pictureName.Find("图层\\57") >= 0 && LeadingNumber(recordedY, y)) {
            y = y < SHRT_MIN ? SHRT_MIN : y > SHRT_MAX ? SHRT_MAX : y;
            return CRect(column, y - kAboveRecordedRow, ps.right, ps.bottom + kBelowWindow);
        }
        if (r.pictureName.Find("图层") >= 0) return CRect(column, ps.top + kBelowTitle, ps.right, ps.bottom + kBelowWindow);
        return CRect(ps.left, ps.top + kBelowTitle, ps.right, ps.bottom + kBelowWindow);
    }
    if (n >= 26 && n <= 32) return CRect(0, kBelowTitle, scene.screenWidth, scene.screenHeight + kBelowTitle);
    if (n >= 88 && n <= 91) return CRect(ps.left, ps.top, ps.right, ps.bottom + kBelowWindow);
    return CRect(ps.left, ps.top + kBelowTitle, ps.right, ps.bottom + kBelowWindow);
}

int PaintOnMaskFor(const CString& name)
{
    if (name == "0" || name == "0_0" || name == "0_1") return 0;
    if (name == "25" || name == "25_0") return 1;
    return -1;
}

PictureClickRoute Refuse(PictureClickRoute r, const CString& why)
{
    r.branch = PictureClickBranch::Refused;
    r.refusal = why;
    r.target.pictures.Empty();
    return r;
}

}  // namespace

PictureClickRoute RoutePictureClick(const CString& pictureName, const CString& clickKind, const CString& recordedY,
                                    const PictureClickScene& scene)
{
    PictureClickRoute r;
    r.pictureName = pictureName;
    const bool numbered = LeadingNumber(pictureName, r.pictureNumber);

    if (pictureName.IsEmpty()) return Refuse(r, "the step names no picture");
    // '|' separates the list's pictures: inside a name it would add others.
    if (pictureName.Find('|') >= 0) return Refuse(r, "the picture name holds the list separator '|'");
    // The templates are numbered or lie in folders below findpic: a bare word
    // is a broken record, and the message after its failed search would have
    // no control's name to give.
    if (!numbered && !HoldsPathSeparator(pictureName))
        return Refuse(r, FormatString("the picture name \"%s\" is no template number and no path below findpic",
                                      pictureName.Left(40).GetString()));
    ListWriter writer(scene.appDir);
    r.target.pictures = ListByNumber(writer, r.pictureNumber, pictureName);
    const int longest = (int)std::max<size_t>(writer.Path(pictureName).size(), r.target.pictures.GetLength());
    if (longest >= kPictureListBytes)
        return Refuse(r, FormatString("the picture name of %d bytes does not fit the template list (%d bytes at most)",
                                      pictureName.GetLength(), kPictureListBytes - 1));

    if (r.pictureNumber == 2 && clickKind == "LB") {
        r.target.pictures.Empty();
        r.branch = PictureClickBranch::CloseDocument;
        return r;
    }
    r.pauseRollbackWatcher = r.pictureNumber == 27;
    const NamedPictures* named = FindNamed(pictureName);
    if (named) {
        r.target.pictures = writer.List({named->pictures[0], named->pictures[1]});
        r.panelTab = named->panelTab;
    }
    if (!Searched(r.pictureNumber)) {
        r.branch = PictureClickBranch::ToolboxTool;
        return r;
    }

    ElementLabelForTemplate(pictureName, r.elementLabel);
    r.target.area = TargetArea(r, recordedY, scene);
    const CRect& ps = scene.photoshop;
    r.bottomBandSearch = OneOf(r.pictureNumber, kBottomBandButtons) || pictureName == "0";
    if (r.bottomBandSearch) r.bottomBand = CRect(ps.left, ps.bottom - kBottomBandHeight, ps.right, ps.bottom + kBelowWindow);
    r.paintOnMask = PaintOnMaskFor(pictureName);

    r.branch = PictureClickBranch::Search;
    if (named && named->activeLook[0]) {
        r.branch = PictureClickBranch::TabCheckThenSearch;
        r.activeTab.pictures = writer.List({named->activeLook[0], named->activeLook[1]});
        r.activeTab.area = CRect(ps.right - kTabColumnWidth, ps.top, ps.right, ps.top + kTabBandHeight);
        r.activeTab.delta = "000000";
    }
    return r;
}

PictureClickScene CurrentPictureClickScene()
{
    PictureClickScene scene;
    scene.appDir = g_AppDir;
    scene.photoshop = g_PhotoshopRect;
    scene.screenWidth = g_ScreenWidth;
    scene.screenHeight = g_ScreenHeight;
    return scene;
}

void ApplyFlagsBeforeSearch(const PictureClickRoute& route)
{
    if (route.pauseRollbackWatcher) g_RollbackWatcherPaused = 1;
    if (route.panelTab >= 0) g_PanelTab = route.panelTab;
}

void ApplyFlagsAfterFind(const PictureClickRoute& route)
{
    if (route.paintOnMask >= 0) g_PaintOnMask = route.paintOnMask;
}

PictureClickAfterFind RouteAfterFind(const CString& clickKind, int hitX, int hitY)
{
    PictureClickAfterFind a;
    int number = 0;
    LeadingNumber(clickKind, number);
    a.leftClickRoad = clickKind == "LB" || clickKind == "LB|ALT" || number > 0;
    a.holdAltHint = clickKind == "LB|ALT";
    a.endsAtTopLeft = a.leftClickRoad && hitX < kTopLeftWidth && hitY < kTopLeftHeight;
    return a;
}
