// The routing of a picture-click step (action "M"): from the step record's
// picture name (field 2), click kind (field 3) and recorded y (field 5) to
// the template pictures searched for, the screen regions they are searched
// in, the flags the step sets and the way it goes on. Nothing here searches
// the screen or changes a global unless asked (the Apply functions); the
// step's handler reads the route and carries it out.
//
// Picture names are a template number with an optional look suffix ("0",
// "0_1", "25_0", "88") or a path below the findpic folder without extension
// ("图层\12", "文字工具\文字工具属性按钮\1"). The number is read as atoi
// reads it, so "0_1" is 0, "25_0" is 25 and a name without leading digits
// is 0. Names are GBK: the substring and equality tests compare whole
// characters, so a character whose second byte is '\' never matches "\57".
#pragma once

#include <windows.h>

#include "cstring.h"
#include "geometry.h"

// The bytes a template list may take, its terminating zero included. A
// picture name whose own picture path or list would not fit is refused, and
// so is one that is neither a template number nor a path below findpic.
const int kPictureListBytes = 1024;

// Where the step goes after the head.
enum class PictureClickBranch {
    Refused,            // the picture name cannot be guided: the handler logs refusal and ends the step
    CloseDocument,      // picture 2 with "LB": the last document is closed instead of a click
    ToolboxTool,        // a number outside the searched set: the toolbox tool guidance
    TabCheckThenSearch, // a Layers-dock tab: already active ends the step, else the search
    Search,             // the target search
};

// One picture search: the '|'-joined template paths, the region and the
// finder's other arguments.
struct PictureSearch {
    CString pictures;
    CRect area;  // (x1, y1)-(x2, y2) as the finder takes them
    const char* delta = "303030";
    double similarity = 1.0;
    int direction = 0;
};

// What the routing needs besides the record: the program folder (findpic
// lies in it), Photoshop's main window and the screen size.
struct PictureClickScene {
    CString appDir;
    CRect photoshop;
    int screenWidth = 0;
    int screenHeight = 0;
};

struct PictureClickRoute {
    PictureClickBranch branch = PictureClickBranch::Refused;
    CString refusal;       // for Refused: the reason, for the log
    CString pictureName;   // field 2 as read
    int pictureNumber = 0; // atoi of the name
    CString elementLabel;  // ElementLabelForTemplate of the name (searched branches only; 0 and 9 by g_PanelTab)

    // The target search (Search and TabCheckThenSearch). With the bottom
    // band set, a second search follows the first and its result replaces
    // the first one's, found or not.
    PictureSearch target;  // target.pictures is pic_list
    bool bottomBandSearch = false;
    CRect bottomBand;

    // TabCheckThenSearch: the tab's pictures in their active look; a find
    // means the learner is in that tab already and the step ends.
    PictureSearch activeTab;

    // Flags. Before the search: the rollback watcher paused (picture 27);
    // the Layers-dock tab in use (-1: left as it is). After a successful
    // search only: where canvas painting goes (-1: left as it is).
    bool pauseRollbackWatcher = false;
    int panelTab = -1;
    int paintOnMask = -1;
};

// The routing of one step record.
PictureClickRoute RoutePictureClick(const CString& pictureName, const CString& clickKind, const CString& recordedY,
                                    const PictureClickScene& scene);

// The scene as the lesson has it: g_AppDir, g_PhotoshopRect, g_ScreenWidth
// and g_ScreenHeight.
PictureClickScene CurrentPictureClickScene();

// The flags the route sets before its search: g_RollbackWatcherPaused and
// g_PanelTab.
void ApplyFlagsBeforeSearch(const PictureClickRoute& route);
// The flag a successful search sets: g_PaintOnMask.
void ApplyFlagsAfterFind(const PictureClickRoute& route);

// How the step goes on once its target was found at (hitX, hitY), by the
// click kind (field 3): "LB", "LB|ALT" or a leading number above 0 take the
// left-click road, "LB|ALT" with the hold-Alt hint first; any other kind
// (the right click, flyout and double-click kinds) goes its own way. On the
// left-click road a target in the screen's top-left corner (x below 40 and
// y below 60) ends the step, after the hint.
struct PictureClickAfterFind {
    bool leftClickRoad = false;
    bool holdAltHint = false;
    bool endsAtTopLeft = false;
};
PictureClickAfterFind RouteAfterFind(const CString& clickKind, int hitX, int hitY);
