// Actions "RECT_DIA_PIC" and "RECT_S" of type "M": an options-bar button that
// opens a dialog, and an options-bar drop-down with the choice of its item.
#pragma once

// Plays drop-down or dialog step `number` ("RECT_S", "RECT_DIA_PIC") again
// for the option replay. false when it could not be applied (logged why).
bool ApplyDropDownStep(int number);
