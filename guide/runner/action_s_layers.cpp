// Action S in the Layers, Channels and Paths panels: a layer found by its
// number, the scroll hint for a row out of view, a layer's mask, a row, and
// the expanders of groups and layer styles.
#include "action_s.h"

#include "log_file.h"

RunnerState ActionSLayerByNumber(ActionS& s)
{
    g_LogFile.Log("step %d: a layer by its number is not handled yet", s.number);
    return ActionSNotFound(s);
}

ScrollHintEnd ActionSScrollHint(ActionS&) { return ScrollHintEnd::NoDirection; }

RunnerState ActionSLayerMask(ActionS& s) { return ActionSFoundItemTail(s); }

RunnerState ActionSLayerRow(ActionS& s) { return ActionSFoundItemTail(s); }

RunnerState ActionSExpander(ActionS& s) { return ActionSFoundItemTail(s); }
