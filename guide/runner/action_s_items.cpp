// Action S on the editor's menus, lists and tools: a main-menu title, a menu
// item, list entry or tool, and the right-click and double-click on a found
// item.
#include "action_s.h"

RunnerState ActionSMainMenuTitle(ActionS& s) { return ActionSEdgePause(s); }

RunnerState ActionSItem(ActionS& s) { return ActionSFoundItemTail(s); }

RunnerState ActionSRightClick(ActionS& s) { return ActionSEndCheck(s); }

RunnerState ActionSDoubleClick(ActionS& s) { return ActionSEndCheck(s); }
