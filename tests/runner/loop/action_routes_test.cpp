// The action dispatch's tables: every keyword a lesson may hold is known, in
// the first chain or in the further tests; which of them have their handler
// in this build; and an unknown or unbuilt one ends its step through the
// common tail.
#include <gtest/gtest.h>

#include "loop/runner_states.h"

TEST(ActionRoutes, EveryKeywordIsKnownAndTheBuiltOnesHaveHandlers)
{
    struct Row {
        const char* keyword;
        bool handled;
    } rows[] = {
        // The first chain.
        {"WHEEL", true}, {"LB_DI", true}, {"LJ_S", true}, {"LB_OWL", true}, {"MOVE_DI_OWL", true},
        {"M_LISHI", true}, {"S_INSERT", true}, {"S_DRAG", true}, {"S_ZHIHUAN", true}, {"GZ_BTN", true},
        {"S_DI", true}, {"YAN", true}, {"RB", true}, {"YAN_LI", true}, {"S", true},
        // The further tests, in their order.
        {"2S|S", true}, {"2S|S|TS", true}, {"JIANBIAN", true}, {"M_JUXING", true}, {"M_yanse", true},
        {"M_TOP", true}, {"M_HUABI", true}, {"KONGBAI", true}, {"M", true}, {"RECT_DIA_PIC", true},
        {"RECT_S", true}, {"RECT_E", true}, {"RECT_TC_S", true}, {"RECT_TC_E", true}, {"DIALOG_EDIT", true},
        {"DIALOG_EDIT_2", true}, {"RECT_MENU", true}, {"DRAW_MOVE", true}, {"DRAW_MOVE_SHIFT", true},
        {"DRAW_MOVE_SHIFT_befor", true}, {"DRAW_MOVE_CTRL", true}, {"DRAW_MOVE_SPACE", true},
        {"DRAW_MOVE_ALT", true}, {"DRAW_MOVE_ALT_befor", true}, {"DRAW_MOVE_ALT_SHIFT", true},
        {"DRAW_MOVE_ALT_SHIFT_befor", true}, {"DRAW_MOVE_ALT_befor_SHIFT", true},
        {"DRAW_MOVE_SHIFT_befor_ALT", true}, {"DRAW_MOVE_ALT_CTRL", true}, {"MOVE_PIC", true},
        {"MOVE_DI_STAY", true}, {"LB_M", true}, {"LB_S", true}, {"LB_LJK", true}, {"MOVE_DI", true},
        {"MOVE_DI_LEAD", true}, {"S|TS", true}, {"LB|TS", true}, {"LB", true}, {"DRAW_LEAD", true},
        {"DRAW", true}, {"CTRL+LA", true}, {"SHIFT+LA", true}, {"MOVE_DI|TS", true},
        {"MOVE_DI_POSITION", true}, {"ALT+LA", true}, {"CTRL+SEL", true}, {"CTRL+ALT", true},
        {"CTRL+SHIFT", true}, {"CTRL+ALT_CM", true}, {"CTRL+ALT_SM", true}, {"CTRL+SHIFT+ALT", true},
        {"MOVE_LA_MB", true}, {"MOVE_LA_MB_ALT", true}, {"MOVE_LA", true}, {"MOVE_LA_IN_GROUP", true},
        {"MOVE_LA_D", true}, {"MOVE_LA_C", true}, {"MOVE_LA_C_GROUP", true}, {"MOVE_LA_C_MASK", true},
        {"LS|LS", true}, {"LS|LS|LS", true}, {"LS", true}, {"RECT_RECT", true}, {"LBD", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.keyword);
        EXPECT_TRUE(ActionKnown(row.keyword));
        EXPECT_EQ(row.handled, ActionHandled(row.keyword));
    }
    // Exact, case-sensitive names only.
    for (const char* stranger : {"s", "M_YANSE", "DRAW_MOVE_SHIFT_before", "draw_move_shift", "DRAW_MOVE_SHIFT ", "K", "", "S "}) {
        SCOPED_TRACE(stranger);
        EXPECT_FALSE(ActionKnown(stranger));
        EXPECT_FALSE(ActionHandled(stranger));
    }
}
