// The tables from step type and from "M" action to their handlers. The order
// is the order of the comparisons: the first equal name wins. A handler
// lands here as one line; a null entry is a known name without its handler
// in this build, which ends its step through the common tail, logged.
#include "runner_states.h"

#include "action_s/action_s.h"
#include "modifier_drags/alt_drag.h"
#include "options_bar/brush_preset.h"
#include "panels/brush_value_steps.h"
#include "canvas_drag/canvas_drag.h"
#include "modifier_drags/ctrl_space_drag.h"
#include "options_bar/drop_down_step.h"
#include "teacher_screenshot/effect_dialog_steps.h"
#include "options_bar/field_value_step.h"
#include "panels/filter_slider_step.h"
#include "layers/layer_clicks.h"
#include "layers/layer_drags.h"
#include "layers/layer_visibility.h"
#include "panels/layers_blend_mode_step.h"
#include "left_click_step.h"
#include "dialogs/dialog_confirm_step.h"
#include "teacher_screenshot/dialog_drag_steps.h"
#include "dialogs/dialog_edit_step.h"
#include "teacher_screenshot/dialog_steps.h"
#include "log_file.h"
#include "file_dialogs/material_steps.h"
#include "options_bar/option_bar_click.h"
#include "options_bar/options_bar_menu.h"
#include "panels/panel_pick_steps.h"
#include "panels/periphery_actions.h"
#include "picture_click/picture_click.h"
#include "canvas_click/point_clicks.h"
#include "panels/property_steps.h"
#include "canvas_click/right_click_step.h"
#include "teacher_screenshot/screenshot_dialog_steps.h"
#include "options_bar/shape_preset_click.h"
#include "modifier_drags/shift_drag_entry.h"
#include "shortcuts/shortcut_steps.h"
#include "idioms/step_idioms.h"
#include "action_s/two_level_menu.h"

namespace {

const StepRoute kStepTypeRoutes[] = {
    {"BOX_NAME_VALUE2", RunBrushValueOcrStep},
    {"BOX_NAME_VALUE", RunBrushValueBoxesStep},
    {"LB_MOVE_DI", RunFilterSliderStep},
    {"K", RunShortcutStep},
    {"HUABI_EDIT_PROPER_1", RunBrushPropertyStep},
    {"HUABI_EDIT_PROPER_2", RunBrushPropertyStep},
    {"HUABI_EDIT_PROPER_3", RunBrushPropertyStep},
    {"HUABI_EDIT_PROPER_6", RunBrushPropertyStep},
    {"HUABI_EDIT_PROPER_7", RunBrushPropertyStep},
    {"TEXT_EDIT_PROPER", RunTypePropertyStep},  // one handler for both text types
    {"TEXT_EDIT_PROPER_DUAN", RunTypePropertyStep},
    {"M", DispatchAction},
};

// The first chain of actions, then the further action tests in their order.
const StepRoute kActionRoutes[] = {
    {"WHEEL", RunWheelStep},
    {"LB_DI", RunFilterButtonStep},
    {"LJ_S", RunFilterListStep},
    {"LB_OWL", RunFloatingPanelClick},
    {"MOVE_DI_OWL", RunFloatingPanelDrag},
    {"M_LISHI", RunHistoryBrushSourceAction},
    {"S_INSERT", RunPlaceMaterialStep},
    {"S_DRAG", RunDragToOtherDocument},
    {"S_ZHIHUAN", RunDisplaceMapStep},
    {"GZ_BTN", RunLightingStep},
    {"S_DI", RunDialogConfirmStep},
    {"YAN", RunLayerVisibility},
    {"RB", RunRightClickStep},
    {"YAN_LI", RunItemVisibility},
    {"S", RunActionS},
};

// The further action tests, after the first chain, in their order: every
// action keyword a lesson may hold. An unknown one ends through the common
// tail like one whose handler is not part of this build.
const StepRoute kMoreActionRoutes[] = {
    {"2S|S", RunTwoLevelMenuStep},      // two-level menu command (both keywords)
    {"2S|S|TS", RunTwoLevelMenuStep},
    {"JIANBIAN", RunGradientPresetStep},  // gradient preset
    {"M_JUXING", RunShapePresetClick},  // shape pop-up preset
    {"M_yanse", RunSwatchStep},         // colour swatch of a small pop-up panel
    {"M_TOP", RunOptionBarClick},       // options-bar button
    {"M_HUABI", RunBrushPreset},        // brush preset
    {"KONGBAI", RunPathsBlankStep},     // empty place of the Paths panel
    {"M", RunPictureClick},             // picture click
    {"RECT_DIA_PIC", RunDropDownStep},  // options-bar dialog button and drop-down (both)
    {"RECT_S", RunDropDownStep},
    {"RECT_E", RunFieldValueStep},      // options-bar field value
    {"RECT_TC_S", RunLayersBlendStep},  // Layers panel's blend mode and value (both)
    {"RECT_TC_E", RunLayersBlendStep},
    {"DIALOG_EDIT", RunDialogEdit},     // geometry pop-up edits
    {"DIALOG_EDIT_2", RunDialogEdit2},  // radius or sides
    {"RECT_MENU", RunOptionsBarMenu},   // options-bar menu
    {"DRAW_MOVE", RunCanvasDrag},       // canvas drags, plain and with modifiers
    {"DRAW_MOVE_SHIFT", RunShiftDragEntry},
    {"DRAW_MOVE_SHIFT_befor", RunShiftDragEntry},
    {"DRAW_MOVE_CTRL", RunCtrlDrag},
    {"DRAW_MOVE_SPACE", RunSpaceDrag},
    {"DRAW_MOVE_ALT", RunAltDrag},
    {"DRAW_MOVE_ALT_befor", RunAltDrag},
    {"DRAW_MOVE_ALT_SHIFT", RunAltShiftDrag},
    {"DRAW_MOVE_ALT_SHIFT_befor", RunAltShiftDrag},
    {"DRAW_MOVE_ALT_befor_SHIFT", RunAltShiftDrag},
    {"DRAW_MOVE_SHIFT_befor_ALT", RunAltShiftDrag},
    {"DRAW_MOVE_ALT_CTRL", RunCtrlAltDrag},
    {"MOVE_PIC", RunPictureMove},       // picture move
    {"MOVE_DI_STAY", RunDialogPressHold},  // press and hold in a dialog
    {"LB_M", RunGalleryLayerButton},    // filter gallery
    {"LB_S", RunGalleryTextClick},
    {"LB_LJK", RunGalleryFilterChoice},
    {"MOVE_DI", RunDialogDrag},         // dialog drag, Save As and Open (both)
    {"MOVE_DI_LEAD", RunDialogDragLead},
    {"S|TS", RunMenuDialogAfterTeacher},  // dialogs after the teacher's screenshot
    {"LB|TS", RunClickDialogAfterTeacher},
    {"LB", RunLeftClickStep},           // left click: dialog, zone or canvas tool
    {"DRAW_LEAD", RunGuidedColourSample},  // colour sampling
    {"DRAW", RunColourSample},
    {"CTRL+LA", RunCtrlLayerClick},     // layer clicks with a modifier
    {"SHIFT+LA", RunShiftLayerClick},
    {"MOVE_DI|TS", RunDialogSetAfterScreenshot},  // dialog set after the teacher's screenshot
    {"MOVE_DI_POSITION", RunDialogDragByOffset},  // dialog drag by an offset
    {"ALT+LA", RunAltLayerClick},
    {"CTRL+SEL", RunLayerSelectionClick},  // selection and clipping-mask clicks
    {"CTRL+ALT", RunLayerSelectionClick},
    {"CTRL+SHIFT", RunLayerSelectionClick},
    {"CTRL+ALT_CM", RunLayerSelectionClick},
    {"CTRL+ALT_SM", RunLayerSelectionClick},
    {"CTRL+SHIFT+ALT", RunSelectionIntersectClick},  // selection intersect
    {"MOVE_LA_MB", RunLayerMaskDrag},   // Layers-panel drags: a mask, a row, onto a button
    {"MOVE_LA_MB_ALT", RunLayerMaskDrag},
    {"MOVE_LA", RunLayerReorderDrag},
    {"MOVE_LA_IN_GROUP", RunLayerReorderDrag},
    {"MOVE_LA_D", RunLayerButtonDrag},
    {"MOVE_LA_C", RunLayerButtonDrag},
    {"MOVE_LA_C_GROUP", RunLayerButtonDrag},
    {"MOVE_LA_C_MASK", RunLayerButtonDrag},
    {"LS|LS", RunLayerRename},          // layer rename (both)
    {"LS|LS|LS", RunLayerRename},
    {"LS", RunLayerDoubleClick},        // layer double-click
    {"RECT_RECT", RunToolboxSwatchClick},  // the toolbox's colour swatch
    {"LBD", RunOffsetDoubleClick},        // double-click at a window offset (the last test)
};

// The option steps the option replay plays again, each by its handler.
struct OptionReplayRoute {
    const char* name;
    bool (*apply)(int step);
};
const OptionReplayRoute kOptionReplayRoutes[] = {
    {"M_TOP", ApplyOptionBarStep},
    {"RECT_E", ApplyValueStep},
    {"RECT_S", ApplyDropDownStep},
    {"RECT_DIA_PIC", ApplyDropDownStep},
};

template <int N>
StepHandler Find(const StepRoute (&routes)[N], const CString& name)
{
    return FindStepRoute(routes, N, name);
}

}  // namespace

template <int N>
bool Lists(const StepRoute (&routes)[N], const CString& name)
{
    for (const StepRoute& route : routes)
        if (name == route.name) return true;
    return false;
}

bool ActionKnown(const CString& keyword) { return Lists(kActionRoutes, keyword) || Lists(kMoreActionRoutes, keyword); }

bool ActionHandled(const CString& keyword)
{
    return Find(kActionRoutes, keyword) != nullptr || Find(kMoreActionRoutes, keyword) != nullptr;
}

StepHandler FindStepRoute(const StepRoute* routes, int count, const CString& name)
{
    for (int i = 0; i < count; ++i)
        if (name == routes[i].name) return routes[i].handler;
    return nullptr;
}

RunnerState DispatchStepType(LessonRunner& runner)
{
    runner.step_dispatched = true;
    g_LogFile.Log("step %d runs: type \"%s\", action \"%s\"", runner.step_index + 1, runner.step_type.GetString(),
                  StepField(runner.step_index + 1, 1).GetString());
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
    if (!handler) return DispatchMoreActions(runner);
    return handler(runner);
}

RunnerState DispatchMoreActions(LessonRunner& runner)
{
    StepHandler handler = Find(kMoreActionRoutes, runner.step_field);
    if (!handler) {
        // A first-chain action that did its part and handed the step on is
        // not missing anything: only the further tests had none for it.
        if (Find(kActionRoutes, runner.step_field))
            g_LogFile.Log("step %d: action \"%s\" is done; it ends through the common tail", runner.step_index + 1,
                          runner.step_field.GetString());
        else
            g_LogFile.Log("step %d: action \"%s\" has no handler in this build; it ends through the common tail",
                          runner.step_index + 1, runner.step_field.GetString());
        return RunnerState::CommonStepTail;
    }
    return handler(runner);
}

bool ApplyOptionStepAgain(const CString& action, int step)
{
    for (const OptionReplayRoute& route : kOptionReplayRoutes)
        if (action == route.name) return route.apply(step);
    return false;
}
