#include "field_value_step.h"

#include "log_file.h"

bool ApplyValueStep(int number)
{
    g_LogFile.Log("option replay: value step %d cannot be played again yet", number);
    return false;
}
