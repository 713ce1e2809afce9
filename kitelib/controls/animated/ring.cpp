#include "animated/ring.h"

#include <new>
#include <string.h>

#include <objidl.h>
#include <gdiplus.h>

#include "animated/skin_picture.h"
#include "paint_manager.h"

namespace KiteLib {

CRingUI::CRingUI() : m_fCurAngle(0.0f), m_pBkimage(NULL) {}

CRingUI::~CRingUI()
{
    if (m_pManager != NULL) m_pManager->KillTimer(this, RING_TIMERID);
    DeleteImage();
}

CControlUI* CRingUI::CreateControl() { return new (std::nothrow) CRingUI; }

LPCSTR CRingUI::GetClass() const { return "RingUI"; }

LPVOID CRingUI::GetInterface(LPCSTR pstrName)
{
    if (pstrName != NULL && strcmp(pstrName, "Ring") == 0) return this;
    return CLabelUI::GetInterface(pstrName);
}

void CRingUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (strcmp(pstrName, "bkimage") == 0) SetBkImage(pstrValue);
    else CLabelUI::SetAttribute(pstrName, pstrValue);
}

void CRingUI::SetBkImage(LPCSTR pStrImage)
{
    if (pStrImage == NULL || m_sBkImage == pStrImage) return;
    m_sBkImage = pStrImage;
    DeleteImage();
    Invalidate();
}

void CRingUI::InitImage()
{
    m_pBkimage = LoadSkinPicture(m_sBkImage);
    if (m_pBkimage != NULL && m_pManager != NULL) m_pManager->SetTimer(this, RING_TIMERID, 100);
}

void CRingUI::DeleteImage()
{
    delete m_pBkimage;
    m_pBkimage = NULL;
}

void CRingUI::DoEvent(TEventUI& event)
{
    if (event.nType == EventTimer && event.wParam == RING_TIMERID) {
        if (m_fCurAngle > 359.0f) m_fCurAngle = 0.0f;
        m_fCurAngle += 36.0f;
        Invalidate();
        return;
    }
    CLabelUI::DoEvent(event);
}

// A missing picture is looked for again at every painting.
void CRingUI::PaintBkImage(HDC hDC)
{
    if (m_pBkimage == NULL) InitImage();
    if (m_pBkimage == NULL) return;
    const int w = m_rcItem.right - m_rcItem.left;
    const int h = m_rcItem.bottom - m_rcItem.top;
    const Gdiplus::REAL cx = static_cast<Gdiplus::REAL>(m_rcItem.left + w / 2);
    const Gdiplus::REAL cy = static_cast<Gdiplus::REAL>(m_rcItem.top + h / 2);
    Gdiplus::Graphics graphics(hDC);
    graphics.TranslateTransform(cx, cy);
    graphics.RotateTransform(m_fCurAngle);
    graphics.TranslateTransform(-cx, -cy);
    graphics.DrawImage(m_pBkimage, static_cast<INT>(m_rcItem.left), static_cast<INT>(m_rcItem.top), w, h);
}

}  // namespace KiteLib
