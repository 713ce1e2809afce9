// The layer-style picture's initialisation (its page buttons, first size and
// place, timers and spoken hint) and the spoken hint itself.
#include <stdlib.h>

#include "globals.h"
#include "image.h"
#include "ini_fields.h"
#include "overlay_services.h"
#include "teacher/slide_aside.h"
#include "teacher/teacher_pictures.h"
#include "teacher/the_ture_pic.h"

namespace {

CString ButtonPicture(const char* stem, const char* suffix)
{
    CString path;
    path.Format("res\\按钮\\%s%s.bmp", stem, suffix);
    return path;
}

}  // namespace

void CTheTurePic::CreatePageButtons()
{
    const int step = m_nStep;
    for (int i = 0; i < kStylePageCount; ++i) {
        CString page;
        ReadStyleField(step, i + 1, 2, page);
        if (page.IsEmpty()) break;
        const StylePage* known = StylePageByName(page);
        if (!known) continue;  // this row of the column stays empty
        CButtonLZ& button = m_btnPage[i];
        button.m_nDisplayMode = i == 0 ? 3 : 2;
        button.SetStateBitmaps(ButtonPicture(known->stem, "_n"), ButtonPicture(known->stem, "_no"),
                               ButtonPicture(known->stem, "_on"), ButtonPicture(known->stem, "_d"),
                               ButtonPicture(known->stem, "_h"), TRUE);
        button.Create("按钮", WS_VISIBLE | BS_FLAT, CRect(known->left, 147 + 42 * i, 134, 177 + 42 * i), this,
                      known->id);
    }
}

void CTheTurePic::CreateExpandButton()
{
    CreateSlideAsideButton(this, m_btnExpand, kExpandButtonId);
}

BOOL CTheTurePic::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    m_hBgBrush.CreateSolidBrush(RGB(237, 237, 237));
    // The frequent repaints erase the background: never over the page buttons.
    ModifyStyle(0, WS_CLIPCHILDREN);
    m_nStyleCount = ReadStyleCount(m_nStep);
    g_TeacherPicStyleCount = (int)m_nStyleCount;
    g_TeacherPicStyleList = (int)m_bStyleList;
    CreatePageButtons();
    ::SetForegroundWindow(m_hWnd);
    SetWindowText(m_bPinTopLeft ? "3" : "参考");
    const int cyFull = GetSystemMetrics(SM_CYFULLSCREEN);

    if (CString(m_strPicPath).IsEmpty()) m_strPicPath = TeacherResultPicture();
    CImage picture;
    if (SUCCEEDED(picture.Load(m_strPicPath.Get()))) {
        const int margin = m_bStyleList ? 160 : 20;
        m_nWidth = picture.GetWidth() + margin;
        m_nHeight = picture.GetHeight() + (m_bStyleList ? 50 : 20);
        SetWindowPos(&wndTopMost, 0, 0, m_nWidth, m_nHeight, SWP_NOACTIVATE);
        MoveWindow(0, cyFull / 3 + 100, m_nWidth, m_nHeight, TRUE);
    }
    CreateExpandButton();

    g_ComparePicturePath = m_strPicPath.Get();
    g_TeacherPicInitWidth = (int)m_nWidth;
    if (m_bStyleList) SetTimer(kRefreshTimer, 200);
    if (!m_bPinTopLeft) {
        SetTimer(kBobTimer, 50);
        HANDLE hint = CreateThread(nullptr, 0, LayerStyleHintThread, nullptr, 0, nullptr);
        if (hint) CloseHandle(hint);
    }
    ShowWindow(SW_SHOWNOACTIVATE);
    return FALSE;  // no focus given: the dialog would take the foreground from the editor
}

namespace {

// Says a prompt; false when the learner cut it short (the hint then ends).
bool Say(const char* prompt)
{
    PlayOverlayVoicePromptCc(prompt);
    if (!g_VoiceCutShort) return true;
    g_VoiceCutShort = 0;
    return false;
}

}  // namespace

DWORD WINAPI LayerStyleHintThread(LPVOID)
{
    Sleep(500);
    CString confirmField;
    ReadStepField(g_CurrentStep, 5, confirmField);

    if (g_TeacherPicStyleList && g_TeacherPicStyleCount > 1) {
        g_GuidedVoiceOn = 1;
        if (!Say("此步骤需要设置如下样式")) return 0;
        Sleep(500);
        if (!Say("点击下面按钮")) return 0;
        Say("可以切换至对应截屏");
        return 0;
    }

    CString middlePrompt, key;
    key.Format("_vesk%d中", (int)g_CurrentStep + 1);
    ReadIniStarField(g_CourseIniPath.Get(), "vesk", key, middlePrompt, 7);
    if (!middlePrompt.IsEmpty() && g_NewbieMode) return 0;

    g_GuidedVoiceOn = 1;
    if (CString(g_ComparePicturePath).Find("拾色器") >= 0 && g_TeacherPicInitWidth < 300) {
        if (!Say("参照老师缩略图")) return 0;
        Sleep(500);
        if (!Say("在画布相应位置")) return 0;
        if (!Say("点击")) return 0;
        Say("吸取与缩略图中相近的颜色");
        return 0;
    }
    if (!Say("参照屏幕左侧老师截屏")) return 0;
    Sleep(500);
    if (!Say("设置红框标注参数")) return 0;
    if (confirmField == "3") return 0;
    Sleep(500);
    Say("然后点确定按钮");
    return 0;
}
