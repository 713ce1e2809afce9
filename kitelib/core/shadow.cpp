#include "shadow.h"

namespace KiteLib {

bool CShadowUI::s_bHasInitialized = false;

CShadowUI::CShadowUI() : m_bIsShowShadow(false), m_hWnd(NULL), m_pManager(NULL) {}

CShadowUI::~CShadowUI()
{
    if (m_hWnd != NULL && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
}

bool CShadowUI::Initialize(HINSTANCE /*hInstance*/)
{
    // The shadow window and its class come with the shadow's drawing; until
    // then there is nothing to register.
    s_bHasInitialized = true;
    return true;
}

void CShadowUI::Create(CPaintManagerUI* pPaintManager)
{
    if (!m_bIsShowShadow) return;
    m_pManager = pPaintManager;
}

void CShadowUI::Update(HWND /*hParent*/)
{
    if (!m_bIsShowShadow || m_hWnd == NULL) return;
}

void CShadowUI::ShowShadow(bool bShow) { m_bIsShowShadow = bShow; }

bool CShadowUI::IsShowShadow() const { return m_bIsShowShadow; }

}  // namespace KiteLib
