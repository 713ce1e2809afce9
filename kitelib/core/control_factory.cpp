#include "control_factory.h"

#include <new>

#include "control.h"
#include "button/button.h"
#include "button/fade_button.h"
#include "container/container.h"
#include "label/label.h"
#include "label/text.h"
#include "layout/horizontal_layout.h"
#include "layout/tile_layout.h"
#include "layout/vertical_layout.h"
#include "combo/combo.h"
#include "list/list.h"
#include "list/list_element.h"
#include "list/list_ex.h"
#include "menu/menu.h"
#include "scrollbar/scroll_bar.h"
// Two-state, paging, progress and animated controls.
#include "activex/activex.h"
#include "activex/flash.h"
#include "activex/web_browser.h"
#include "animated/gif_anim.h"
#include "animated/ring.h"
#include "label/roll_text.h"
#include "layout/group_box.h"
#include "option/option.h"
#include "progress/progress.h"
#include "progress/slider.h"
#include "richedit/rich_edit.h"
#include "tab/animation_tab_layout.h"
#include "tab/tab_layout.h"
// Editors over native windows, the self-drawn address entry, the palette.
#include "edit/date_time.h"
#include "edit/edit.h"
#include "edit/hot_key.h"
#include "edit/ip_address.h"
#include "edit/ip_address_ex.h"
#include "palette/color_palette.h"
#include "tree/tree_view.h"

namespace KiteLib {

CControlFactory* CControlFactory::s_pInstance = NULL;

CControlFactory* CControlFactory::GetInstance()
{
    if (s_pInstance == NULL) s_pInstance = new (std::nothrow) CControlFactory;
    return s_pInstance;
}

// The built-in classes, registered in a fixed order; the controls that later
// parts of the framework add register here as they arrive.
CControlFactory::CControlFactory()
{
    RegistControl("CControlUI", CControlUI::CreateControl);
    RegistControl("CContainerUI", CContainerUI::CreateControl);
    RegistControl("CButtonUI", CButtonUI::CreateControl);
    RegistControl("CLabelUI", CLabelUI::CreateControl);
    RegistControl("CScrollBarUI", CScrollBarUI::CreateControl);
    RegistControl("CTextUI", CTextUI::CreateControl);
    RegistControl("CChildLayoutUI", CChildLayoutUI::CreateControl);
    RegistControl("CHorizontalLayoutUI", CHorizontalLayoutUI::CreateControl);
    RegistControl("CTileLayoutUI", CTileLayoutUI::CreateControl);
    RegistControl("CVerticalLayoutUI", CVerticalLayoutUI::CreateControl);
    RegistControl("CFadeButtonUI", CFadeButtonUI::CreateControl);
    // Two-state, paging, progress and animated controls.
    RegistControl("COptionUI", COptionUI::CreateControl);
    RegistControl("CCheckBoxUI", CCheckBoxUI::CreateControl);
    RegistControl("CTabLayoutUI", CTabLayoutUI::CreateControl);
    RegistControl("CAnimationTabLayoutUI", CAnimationTabLayoutUI::CreateControl);
    RegistControl("CProgressUI", CProgressUI::CreateControl);
    RegistControl("CSliderUI", CSliderUI::CreateControl);
    RegistControl("CRollTextUI", CRollTextUI::CreateControl);
    RegistControl("CRingUI", CRingUI::CreateControl);
    RegistControl("CGroupBoxUI", CGroupBoxUI::CreateControl);
    RegistControl("CGifAnimUI", CGifAnimUI::CreateControl);
    RegistControl("CRichEditUI", CRichEditUI::CreateControl);
    // Lists, combos and menus.
    RegistControl("CListUI", CListUI::CreateControl);
    RegistControl("CListHeaderUI", CListHeaderUI::CreateControl);
    RegistControl("CListHeaderItemUI", CListHeaderItemUI::CreateControl);
    RegistControl("CListLabelElementUI", CListLabelElementUI::CreateControl);
    RegistControl("CListTextElementUI", CListTextElementUI::CreateControl);
    RegistControl("CListContainerElementUI", CListContainerElementUI::CreateControl);
    RegistControl("CComboUI", CComboUI::CreateControl);
    RegistControl("CComboBoxUI", CComboBoxUI::CreateControl);
    RegistControl("CListExUI", CListExUI::CreateControl);
    RegistControl("CListContainerHeaderItemUI", CListContainerHeaderItemUI::CreateControl);
    RegistControl("CListTextExtElementUI", CListTextExtElementUI::CreateControl);
    RegistControl("CTreeNodeUI", CTreeNodeUI::CreateControl);
    RegistControl("CTreeViewUI", CTreeViewUI::CreateControl);
    // Editors over native windows, the self-drawn address entry, the palette.
    RegistControl("CEditUI", CEditUI::CreateControl);
    RegistControl("CDateTimeUI", CDateTimeUI::CreateControl);
    RegistControl("CIPAddressUI", CIPAddressUI::CreateControl);
    RegistControl("CIPAddressExUI", CIPAddressExUI::CreateControl);
    RegistControl("CHotKeyUI", CHotKeyUI::CreateControl);
    RegistControl("CColorPaletteUI", CColorPaletteUI::CreateControl);
    // Hosts of OLE controls.
    RegistControl("CActiveXUI", CActiveXUI::CreateControl);
    RegistControl("CFlashUI", CFlashUI::CreateControl);
    RegistControl("CWebBrowserUI", CWebBrowserUI::CreateControl);
    RegistControl("CMenuUI", CMenuUI::CreateControl);
    RegistControl("CMenuElementUI", CMenuElementUI::CreateControl);
}

CControlFactory::~CControlFactory() {}

// The installer's revision keys the registry by the lower-cased name (the C
// runtime's multibyte lower-casing); the shared library by the name as given.
CKiteString CControlFactory::Key(CKiteString strClassName)
{
#if !KITE_SHARED_REVISION
    strClassName.MakeLower();
#endif
    return strClassName;
}

CControlUI* CControlFactory::CreateControl(CKiteString strClassName)
{
    MAP_DUI_CTRATECLASS::const_iterator it = m_mapControl.find(Key(strClassName));
    if (it == m_mapControl.end()) return NULL;
    return it->second();
}

void CControlFactory::RegistControl(CKiteString strClassName, CreateClass pFunc)
{
    m_mapControl.insert(MAP_DUI_CTRATECLASS::value_type(Key(strClassName), pFunc));
}

void CControlFactory::Release()
{
    if (s_pInstance == this) s_pInstance = NULL;
    delete this;
}

}  // namespace KiteLib
