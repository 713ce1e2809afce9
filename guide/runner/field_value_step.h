// Action "RECT_E" of type "M": a value typed into an options-bar field.
#pragma once

// Plays value step `number` ("RECT_E") again for the option replay. false
// when it could not be applied (logged why).
bool ApplyValueStep(int number);
