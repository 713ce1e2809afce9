#include "document_close_button.h"

#include "bubble_placers.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/step_idioms.h"
#include "material_screen.h"

bool FrameDocumentCloseButton()
{
    int x = 0, y = 0;
    if (!FindProgramPictureOnScreen("关闭按钮活动.bmp", x, y)) return false;
    g_KeepTipOnClick = 1;
    WriteMenuRectBmp8(x, y, 27, 20);
    ShowLineTipType1(x + 50, y, "点击红框提示按钮，关闭文件", "关闭文件");
    g_GuidedVoiceOn = 1;
    SpeakPhrases({"点击红框提示", "按钮"});
    StepPause(g_PromptPauseMs);
    SpeakPhrases({"关闭文件"});
    return true;
}
