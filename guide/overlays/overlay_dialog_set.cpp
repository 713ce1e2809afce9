#include "overlay_dialog_set.h"

#include <atomic>

#include "marks/rect_other.h"
#include "menu_frame/dia_rect_model.h"
#include "marks/round_wnd.h"
#include "overlay_owner.h"
#include "overlay_resource_ids.h"
#include "shortcut/shortcut_key.h"
#include "teacher/map_tzjb.h"
#include "teacher/teacher_pictures.h"
#include "teacher/the_ture_pic.h"
#include "trans_marker/trans_marker.h"

namespace {

// The overlays' owner: no task-bar button for them in Wine's desktop.
CWnd* Owner()
{
    return CWnd::FromHandle(OverlayOwner());
}

// Creates the dialog from its template, hides it and publishes it.
template <class Dialog>
bool CreateHidden(std::atomic<Dialog*>& global, UINT templateId)
{
    if (global.load()) return true;
    Dialog* dialog = new Dialog(nullptr);
    if (!dialog->Create(templateId, Owner())) {
        delete dialog;
        return false;
    }
    dialog->ShowWindow(SW_HIDE);
    global = dialog;
    return true;
}

void SetUpSharedPicture(CTheTurePic& picture)
{
    picture.m_strPicPath.Set(TeacherResultPicture());
    picture.m_strTitle.Set("原图");
    picture.m_bPinTopLeft = 1;
}

bool CreateSharedPicture()
{
    if (g_TheTurePicWnd.load()) return true;
    CTheTurePic* picture = new CTheTurePic(nullptr);
    SetUpSharedPicture(*picture);
    if (!picture->Create(IDD_THE_TURE_PIC, Owner())) {
        delete picture;
        return false;
    }
    // Its initialisation reads the step's pages: the shared picture keeps these.
    SetUpSharedPicture(*picture);
    picture->ShowWindow(SW_HIDE);
    g_TheTurePicWnd = picture;
    return true;
}

template <class Dialog>
void DestroyDialog(std::atomic<Dialog*>& global)
{
    Dialog* dialog = global.exchange(nullptr);
    if (!dialog) return;
    if (dialog->m_hWnd) dialog->DestroyWindow();
    delete dialog;
}

}  // namespace

std::atomic<CDiaRectModel*> g_DiaRectModelWnd{nullptr};

BOOL CreateOverlayDialogs()
{
    bool created = CreateHidden(g_DiaRectModelWnd, IDD_DIA_RECT_MODEL);
    created = CreateHidden(g_RectOtherWnd, IDD_DIA_RECT_MODEL) && created;
    created = CreateHidden(g_MapTZJBWnd, IDD_MAP_TZJB) && created;
    created = CreateHidden(g_RoundWnd, IDD_ROUND_WND) && created;
    created = CreateHidden(g_ShortcutKeyWnd, IDD_SHORTCUT_KEY) && created;
    created = CreateSharedPicture() && created;
    // Both markers from the one template (the up marker's own names another).
    created = CreateHidden(g_TransDialog, IDD_TRANS_MARKER) && created;
    created = CreateHidden(g_TransDialogUp, IDD_TRANS_MARKER) && created;
    return created ? TRUE : FALSE;
}

void DestroyOverlayDialogs()
{
    DestroyDialog(g_TransDialogUp);
    DestroyDialog(g_TransDialog);
    DestroyDialog(g_TheTurePicWnd);
    DestroyDialog(g_ShortcutKeyWnd);
    DestroyDialog(g_RoundWnd);
    DestroyDialog(g_MapTZJBWnd);
    DestroyDialog(g_RectOtherWnd);
    DestroyDialog(g_DiaRectModelWnd);
}
