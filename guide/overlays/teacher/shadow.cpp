// The comparison window's class, its creation and the choice of the picture
// for each of its messages.
#include "teacher/shadow.h"

#include <stdlib.h>
#include <string.h>

#include "finders.h"
#include "focus.h"
#include "globals.h"
#include "log_file.h"
#include "message_pointers.h"
#include "overlay_resource_ids.h"
#include "teacher/teacher_messages.h"
#include "teacher/teacher_pictures.h"

std::atomic<int> g_StylePageCounter{1};
const char kNoSettingPicture[] = ".\\res\\按钮\\无需设置.png";

namespace {

bool LayerStyleOpen()
{
    return FindWindowA(kEditorDialogClass, kLayerStyleTitle) != nullptr;
}

CString ForegroundTitle()
{
    char title[100] = "";
    if (HWND front = GetForegroundWindow()) GetWindowTextA(front, title, sizeof title);
    return title;
}

// "%d.拾色器": the colour picker's picture of a dialog step.
CString ColorPickerPicture(int step)
{
    CString base;
    base.Format("%d.拾色器", step);
    return TeacherPictureNamed(base);
}

}  // namespace

CShadow::CShadow(CWnd* parent) : CDialogEx(IDD_SHADOW, parent) {}

CShadow::~CShadow()
{
    ReleaseSurface();
}

BEGIN_MESSAGE_MAP(CShadow, CDialogEx)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_MOVE()
    ON_MESSAGE(WM_SHADOW_COLOR_PICKER, &CShadow::OnColorPicker)
    ON_MESSAGE(WM_SHADOW_COLOR_PICKER_STEP, &CShadow::OnColorPickerStep)
    ON_MESSAGE(WM_SHADOW_GRADIENT_EDITOR, &CShadow::OnGradientEditor)
    ON_MESSAGE(WM_SHADOW_LAYER_STYLE, &CShadow::OnLayerStyle)
    ON_MESSAGE(WM_SHADOW_LAYER_STYLE_PAGE, &CShadow::OnLayerStylePage)
    ON_MESSAGE(WM_SHADOW_APPLY_PICTURE, &CShadow::OnApplyPicture)
    ON_MESSAGE(WM_SHADOW_STYLE_COLOR_PICKER, &CShadow::OnStyleColorPicker)
    ON_MESSAGE(WM_SHADOW_STYLE_GRADIENT_EDITOR, &CShadow::OnStyleGradientEditor)
    ON_MESSAGE(WM_SHADOW_STYLE_CONTOUR_EDITOR, &CShadow::OnStyleContourEditor)
    ON_MESSAGE(WM_SHADOW_COLOR_PICKER_2, &CShadow::OnColorPicker)
    ON_MESSAGE(WM_SHADOW_SELECT_PAGE, &CShadow::OnSelectPage)
    ON_WM_NCHITTEST()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

int CShadow::OnCreate(LPCREATESTRUCTA)
{
    if ((int)Default() == -1) return -1;
    ResolvePicPath();
    m_strMainPicPath = m_strPicPath;
    m_pPicWnd = new CTheTurePic(this);
    m_pPicWnd->m_nStep = m_nStep;
    m_pPicWnd->Create(IDD_THE_TURE_PIC, nullptr);
    m_pPicWnd->m_strTitle = m_strTitle;
    m_pPicWnd->m_strPicPath = m_strPicPath;
    m_pPicWnd->m_bStyleList = m_bStyleList;
    m_pPicWnd->m_strPageName = m_strPageName;
    m_pPicWnd->ShowWindow(SW_SHOW);
    return 0;
}

void CShadow::ResolvePicPath()
{
    if (m_strPicPath.IsEmpty()) m_strPicPath = TeacherResultPicture();
    if (PictureLoads(m_strPicPath)) return;

    CString label;
    for (int k = g_CurrentStep; k >= 1 && label.IsEmpty(); --k) ReadStepField(k, 7, label);
    const int number = atoi(label);
    const int dot = label.Find('.');
    const CString name = dot >= 0 ? label.Mid(dot + 1) : label;
    for (int n : {number + 1, number}) {
        CString base;
        base.Format("%d.%s", n, (const char*)name);
        m_strPicPath = TeacherPictureNamed(base);
        if (PictureLoads(m_strPicPath)) return;
    }
    m_strPicPath = TeacherResultPicture();
}

void CShadow::HandOver(int styleList, bool withPageName)
{
    if (m_pPicWnd) {
        m_pPicWnd->m_strPicPath = m_strPicPath;
        m_pPicWnd->m_bStyleList = styleList;
        if (withPageName) m_pPicWnd->m_strPageName = m_strPageName;
        if (m_pPicWnd->m_hWnd) m_pPicWnd->Invalidate(TRUE);
    }
    Invalidate(TRUE);
    FocusPhotoshopPanel();
}

LRESULT CShadow::OnColorPicker(WPARAM, LPARAM)
{
    const int count = ReadStepCount();
    int found = -1;
    CString action, x, kind;
    for (int j = g_CurrentStep; j <= count; ++j) {
        ReadStepField(j, 1, action);
        ReadStepField(j, 4, x);
        ReadStepField(j, 6, kind);
        if (action == "S_DI" && kind == "10" && abs(g_GradientStopClickX - atoi(x)) <= 40) {
            found = j;
            break;
        }
    }
    if (g_ShadowRestoreMainPic) {
        g_ShadowRestoreMainPic = 0;
        m_strPicPath = m_strMainPicPath;
    } else {
        m_strPicPath = ColorPickerPicture(found);
    }
    // Only a picture that exists replaces the one shown (no step matched:
    // the window keeps its picture instead of going blank).
    if (PictureExists(m_strPicPath)) HandOver(0, false);
    return 1;
}

LRESULT CShadow::OnLayerStyle(WPARAM, LPARAM)
{
    RECT front = {};
    if (HWND dialog = GetForegroundWindow()) ::GetWindowRect(dialog, &front);
    Sleep(500);  // the dialog shows the page the learner pressed
    CString page;
    OcrRectDark(front.left + 120, front.top + 34, front.left + 220, front.top + 59, page);
    m_strPageName = page;
    if (!LayerStyleOpen()) return 1;
    CString number;
    ReadStyleField(m_nStep, 1, 1, number);
    m_strPicPath = TeacherPagePicture(atoi(number), m_strPageName);
    if (!PictureExists(m_strPicPath)) m_strPicPath = kNoSettingPicture;
    HandOver(1, true);
    return 1;
}

LRESULT CShadow::OnLayerStylePage(WPARAM, LPARAM)
{
    if (!LayerStyleOpen()) return 1;
    const int record = ++g_StylePageCounter;
    CString number, page;
    ReadStyleField(m_nStep, record, 1, number);
    ReadStyleField(m_nStep, record, 2, page);
    m_strPicPath = page.IsEmpty() ? m_strMainPicPath : TeacherPagePicture(atoi(number), page);
    m_strPageName = page;
    m_strMainPicPath = m_strPicPath;
    if (m_pPicWnd) m_pPicWnd->m_bStyleList = 1;
    if (PictureExists(m_strPicPath)) {
        g_AllStylePagesViewed = 1;
        if (m_pPicWnd) {
            m_pPicWnd->m_strPicPath = m_strPicPath;
            if (m_pPicWnd->m_hWnd) m_pPicWnd->Invalidate(TRUE);
        }
        Invalidate(TRUE);
        FocusPhotoshopPanel();
    }
    return 1;
}

LRESULT CShadow::OnApplyPicture(WPARAM, LPARAM)
{
    m_strPicPath = m_strMainPicPath;
    if (PictureExists(m_strPicPath)) HandOver(LayerStyleOpen() ? 1 : 0, true);
    return 1;
}

void CShadow::ShowStyleSubDialog(bool titlePasses, const char* subDialog)
{
    if (LayerStyleOpen() && titlePasses) {
        m_strMainPicPath = m_strPicPath;
        CString base;
        base.Format("%d.%s_%s", m_nStep, (const char*)m_strPageName, subDialog);
        m_strPicPath = TeacherPictureNamed(base);
    }
    if (PictureExists(m_strPicPath)) HandOver(0, false);
}

LRESULT CShadow::OnStyleColorPicker(WPARAM, LPARAM)
{
    ShowStyleSubDialog(strncmp(ForegroundTitle(), "拾色器", strlen("拾色器")) == 0, "拾色器");
    return 1;
}

LRESULT CShadow::OnStyleGradientEditor(WPARAM, LPARAM)
{
    ShowStyleSubDialog(ForegroundTitle() == "渐变编辑器", "渐变编辑器");
    return 1;
}

LRESULT CShadow::OnStyleContourEditor(WPARAM, LPARAM)
{
    ShowStyleSubDialog(ForegroundTitle() == "等高线编辑器", "等高线编辑器");
    return 1;
}

LRESULT CShadow::OnColorPickerStep(WPARAM, LPARAM)
{
    if (ForegroundTitle().Find("拾色器") >= 0) {
        const int count = ReadStepCount();
        int found = -1;
        CString action, button, kind;
        for (int j = g_CurrentStep; j < count; ++j) {
            ReadStepField(j, 1, action);
            ReadStepField(j, 2, button);
            ReadStepField(j, 6, kind);
            if (kind == "10" && action == "S_DI" && button == "确定") {
                found = j;
                break;
            }
        }
        m_strMainPicPath = m_strPicPath;
        m_strPicPath = ColorPickerPicture(found);
    }
    if (PictureExists(m_strPicPath)) HandOver(0, false);
    return 1;
}

LRESULT CShadow::OnGradientEditor(WPARAM, LPARAM)
{
    if (ForegroundTitle().Find("渐变编辑器") >= 0) {
        const int count = ReadStepCount();
        CString action, button, base, kind;
        for (int j = g_CurrentStep; j < count; ++j) {
            ReadStepField(j, 1, action);
            ReadStepField(j, 2, button);
            ReadStepField(j, 4, base);
            ReadStepField(j, 6, kind);
            if (kind == "9" && action == "S_DI" && button == "确定" && base.Find("渐变编辑器") >= 0) break;
        }
        m_strMainPicPath = m_strPicPath;
        m_strPicPath = TeacherPictureNamed(base);
    }
    if (PictureExists(m_strPicPath)) HandOver(0, false);
    return 1;
}

LRESULT CShadow::OnSelectPage(WPARAM wParam, LPARAM)
{
    // The page name's text is read only when the picture window of this
    // program handed it over for the send.
    const char* page = reinterpret_cast<const char*>(wParam);
    if (!IsRegisteredMessagePointer(WM_SHADOW_SELECT_PAGE, page)) {
        g_LogFile.Log("comparison window: a page name no window of this program handed over is ignored");
        return 0;
    }
    m_strPageName.Format("%s", page);
    m_strPicPath = TeacherPagePicture(m_nStep, m_strPageName);
    m_strMainPicPath = m_strPicPath;
    return 1;
}
