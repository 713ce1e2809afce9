#include "dialogs/mode_wnd.h"

#include "control.h"
#include "globals.h"
#include "option/option.h"

using namespace KiteLib;

namespace {

const LessonModeChoice kChoices[] = {
    {"op_yindao", 0, -1},
    {"op_youtishi", 1, 1},
    {"op_wutishi", 1, 0},
    {"op_moji", 0, 0},
};

}  // namespace

const LessonModeChoice* FindLessonModeChoice(const char* name)
{
    for (const LessonModeChoice& choice : kChoices)
        if (name && _stricmp(name, choice.option) == 0) return &choice;
    return nullptr;
}

void CModeWnd::InitWindow()
{
    // Memorise mode is never shown as the current one: it writes g_bRadio 0,
    // which reads back as guided mode.
    const char* current = g_bRadio == 0 ? "op_yindao" : g_HintsEnabled != 0 ? "op_youtishi" : "op_wutishi";
    for (const LessonModeChoice& choice : kChoices) {
        // A skin without one of the options simply offers fewer.
        if (auto* option = dynamic_cast<COptionUI*>(m_Manager.FindControl(choice.option)))
            option->Selected(strcmp(choice.option, current) == 0);
    }
    m_pCloseBtn = m_Manager.FindControl("closebtn");
}

void CModeWnd::OnClick(TNotifyUI& msg)
{
    CKiteString name;
    if (AnswerCommonClick(msg, m_pCloseBtn, name)) return;
    if (const LessonModeChoice* choice = FindLessonModeChoice(name.GetData())) {
        g_bRadio = choice->radio;
        if (choice->hints >= 0) g_HintsEnabled = choice->hints;
    }
}

void CModeWnd::SetMessageTitle(const char* text) { SetTextIfGiven("MessageTitle", text); }

void CModeWnd::SetMessageText(const char* text) { SetTextIfGiven("MessageText", text); }

void ShowModeChooser(HWND parent, const char* title, const char* text)
{
    RunCentredDialog<CModeWnd>(parent, "modewnd", WS_POPUP | WS_CLIPCHILDREN, WS_EX_TOOLWINDOW, 0,
                               [&](CModeWnd& chooser) {
                                   chooser.SetMessageTitle(title);
                                   chooser.SetMessageText(text);
                               });
}
