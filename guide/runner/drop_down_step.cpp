/*
 * Logs the step number and returns false, without touching the screen.
 */
#include "drop_down_step.h"

#include "log_file.h"

bool ApplyDropDownStep(int number)
{
    g_LogFile.Log("option replay: drop-down step %d cannot be played again yet", number);
    return false;
}
