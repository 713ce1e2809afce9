// The tables from step type and from "M" action to their handlers. The order
// is the order of the comparisons: the first equal name wins. A handler
// lands here as one line; a null entry is a known name without its handler
// in this build, which ends its step through the common tail, logged.
#include "runner_states.h"

#include "log_file.h"
#include "shortcut_steps.h"
#include "two_level_menu.h"

namespace {

const StepRoute kStepTypeRoutes[] = {
    {"BOX_NAME_VALUE2", nullptr},
    {"BOX_NAME_VALUE", nullptr},
    {"LB_MOVE_DI", nullptr},
    {"K", RunShortcutStep},
    {"HUABI_EDIT_PROPER_1", nullptr},
    {"HUABI_EDIT_PROPER_2", nullptr},
    {"HUABI_EDIT_PROPER_3", nullptr},
    {"HUABI_EDIT_PROPER_6", nullptr},
    {"HUABI_EDIT_PROPER_7", nullptr},
    {"TEXT_EDIT_PROPER", nullptr},       // one handler for both text types
    {"TEXT_EDIT_PROPER_DUAN", nullptr},
    {"M", DispatchAction},
};

// The first chain of actions, then the further action tests in their order.
const StepRoute kActionRoutes[] = {
    {"2S|S", RunTwoLevelMenuStep},
    {"2S|S|TS", RunTwoLevelMenuStep},
    {"WHEEL", nullptr},
    {"LB_DI", nullptr},
    {"LJ_S", nullptr},
    {"LB_OWL", nullptr},
    {"MOVE_DI_OWL", nullptr},
    {"M_LISHI", nullptr},
    {"S_INSERT", nullptr},
    {"S_DRAG", nullptr},
    {"S_ZHIHUAN", nullptr},
    {"GZ_BTN", nullptr},
    {"S_DI", nullptr},
    {"YAN", nullptr},
    {"RB", nullptr},
    {"YAN_LI", nullptr},
    {"S", nullptr},
};

template <int N>
StepHandler Find(const StepRoute (&routes)[N], const CString& name)
{
    return FindStepRoute(routes, N, name);
}

}  // namespace

StepHandler FindStepRoute(const StepRoute* routes, int count, const CString& name)
{
    for (int i = 0; i < count; ++i)
        if (name == routes[i].name) return routes[i].handler;
    return nullptr;
}

RunnerState DispatchStepType(LessonRunner& runner)
{
    g_LogFile.Log("step %d runs: type \"%s\"", runner.step_index + 1, runner.step_type.GetString());
    StepHandler handler = Find(kStepTypeRoutes, runner.step_type);
    if (!handler) {
        g_LogFile.Log("step %d: type \"%s\" has no handler in this build; it ends through the common tail",
                      runner.step_index + 1, runner.step_type.GetString());
        return RunnerState::CommonStepTailShort;
    }
    return handler(runner);
}

RunnerState DispatchAction(LessonRunner& runner)
{
    runner.FormatStepKey(runner.step_index + 1);
    runner.step_field.Empty();
    runner.ReadStepField(runner.step_field, 1);
    StepHandler handler = Find(kActionRoutes, runner.step_field);
    if (!handler) {
        g_LogFile.Log("step %d: action \"%s\" has no handler in this build; it ends through the common tail",
                      runner.step_index + 1, runner.step_field.GetString());
        return RunnerState::CommonStepTail;
    }
    return handler(runner);
}
