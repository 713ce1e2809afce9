#include "animated/gif_anim.h"

#include <new>
#include <stdlib.h>

#include <objidl.h>
#include <gdiplus.h>

#include "animated/skin_picture.h"
#include "attribute_values.h"
#include "paint_manager.h"

namespace KiteLib {

namespace {
// GDI+'s frame-delay property: one 32-bit delay per frame, in 1/100 s.
const PROPID kFrameDelayTag = 0x5100;
const UINT kDefaultDelayMs = 100;
}  // namespace

CGifAnimUI::CGifAnimUI()
    : m_pGifImage(NULL),
      m_nFrameCount(0),
      m_nFramePosition(0),
      m_pPropertyItem(NULL),
      m_bIsAutoPlay(true),
      m_bIsAutoSize(false),
      m_bIsPlaying(false)
{
}

CGifAnimUI::~CGifAnimUI()
{
    DeleteGif();
    if (m_pManager != NULL) m_pManager->KillTimer(this, EVENT_TIME_ID);
}

CControlUI* CGifAnimUI::CreateControl() { return new (std::nothrow) CGifAnimUI; }

LPCSTR CGifAnimUI::GetClass() const { return "GifAnimUI"; }

LPVOID CGifAnimUI::GetInterface(LPCSTR pstrName)
{
    if (pstrName != NULL && _stricmp(pstrName, "GifAnim") == 0) return this;
    return CControlUI::GetInterface(pstrName);
}

#if KITE_SHARED_REVISION
Gdiplus::Image* CGifAnimUI::LoadGifFromFile(LPCSTR pstrGifPath) { return LoadSkinPicture(pstrGifPath); }
#endif

// --- Loading -----------------------------------------------------------------------------

void CGifAnimUI::InitGifImage()
{
#if KITE_SHARED_REVISION
    m_pGifImage = LoadGifFromFile(m_sBkImage);
#else
    m_pGifImage = LoadSkinPicture(m_sBkImage);
#endif
    if (m_pGifImage == NULL) return;

    const UINT nDimensions = m_pGifImage->GetFrameDimensionsCount();
    if (nDimensions > 0) {
        GUID* pDimensionIDs = new (std::nothrow) GUID[nDimensions];
        if (pDimensionIDs != NULL) {
            if (m_pGifImage->GetFrameDimensionsList(pDimensionIDs, nDimensions) == Gdiplus::Ok)
                m_nFrameCount = m_pGifImage->GetFrameCount(&pDimensionIDs[0]);
            delete[] pDimensionIDs;
        }
    }
    // A picture without delays (a still picture, a truncated GIF) keeps no
    // table: every frame then shows for the default delay.
    const UINT nSize = m_pGifImage->GetPropertyItemSize(kFrameDelayTag);
    if (nSize >= sizeof(Gdiplus::PropertyItem)) {
        m_pPropertyItem = static_cast<Gdiplus::PropertyItem*>(malloc(nSize));
        if (m_pPropertyItem != NULL && m_pGifImage->GetPropertyItem(kFrameDelayTag, nSize, m_pPropertyItem) != Gdiplus::Ok) {
            free(m_pPropertyItem);
            m_pPropertyItem = NULL;
        }
    }
    if (m_bIsAutoSize) {
        SetFixedWidth(static_cast<int>(m_pGifImage->GetWidth()));
        SetFixedHeight(static_cast<int>(m_pGifImage->GetHeight()));
    }
    if (m_bIsAutoPlay) PlayGif();
}

void CGifAnimUI::DeleteGif()
{
    delete m_pGifImage;
    m_pGifImage = NULL;
    free(m_pPropertyItem);
    m_pPropertyItem = NULL;
    m_nFrameCount = 0;
    m_nFramePosition = 0;
}

UINT CGifAnimUI::FrameDelay(UINT nFrame) const
{
    if (m_pPropertyItem == NULL || m_pPropertyItem->value == NULL) return kDefaultDelayMs;
    if ((static_cast<ULONGLONG>(nFrame) + 1) * sizeof(UINT) > m_pPropertyItem->length) return kDefaultDelayMs;
    const UINT nDelay = static_cast<const UINT*>(m_pPropertyItem->value)[nFrame] * 10;
    return nDelay == 0 ? kDefaultDelayMs : nDelay;
}

// --- Playing -----------------------------------------------------------------------------

// A picture whose frames cannot be counted has nothing to play.
void CGifAnimUI::PlayGif()
{
    if (m_bIsPlaying || m_pGifImage == NULL || m_nFrameCount == 0 || m_pManager == NULL) return;
    m_pManager->SetTimer(this, EVENT_TIME_ID, FrameDelay(m_nFramePosition));
    m_bIsPlaying = true;
}

void CGifAnimUI::StopGif()
{
    if (!m_bIsPlaying) return;
    if (m_pManager != NULL) m_pManager->KillTimer(this, EVENT_TIME_ID);
    m_nFramePosition = 0;
    Invalidate();
    m_bIsPlaying = false;
}

void CGifAnimUI::OnTimer(UINT_PTR idEvent)
{
    if (idEvent != EVENT_TIME_ID || m_pManager == NULL) return;
    m_pManager->KillTimer(this, EVENT_TIME_ID);
    Invalidate();
    if (m_nFrameCount == 0) {  // the picture went away under a late tick
        m_bIsPlaying = false;
        return;
    }
    m_nFramePosition = (m_nFramePosition + 1) % m_nFrameCount;
    m_pManager->SetTimer(this, EVENT_TIME_ID, FrameDelay(m_nFramePosition));
}

void CGifAnimUI::DoEvent(TEventUI& event)
{
    // Nothing else goes on: not to the control, not to the parent.
    if (event.nType == EventTimer) OnTimer(static_cast<UINT_PTR>(event.wParam));
}

void CGifAnimUI::SetVisible(bool bVisible)
{
    CControlUI::SetVisible(bVisible);
    if (bVisible) PlayGif();
    else StopGif();
}

void CGifAnimUI::DoInit() { InitGifImage(); }

// --- Painting ----------------------------------------------------------------------------

void CGifAnimUI::DoPaint(HDC hDC, const RECT& rcPaint)
{
    if (!::IntersectRect(&m_rcPaint, &rcPaint, &m_rcItem)) return;
    if (m_pGifImage == NULL) InitGifImage();
    DrawFrame(hDC);
}

// A paint shows the frame the previous paint selected; the next one is
// selected after drawing.
void CGifAnimUI::DrawFrame(HDC hDC)
{
    if (hDC == NULL || m_pGifImage == NULL) return;
    Gdiplus::Graphics graphics(hDC);
    graphics.DrawImage(m_pGifImage, static_cast<INT>(m_rcItem.left), static_cast<INT>(m_rcItem.top),
                       static_cast<INT>(m_rcItem.right - m_rcItem.left), static_cast<INT>(m_rcItem.bottom - m_rcItem.top));
    if (m_nFrameCount > 0) {
        GUID timeDimension = Gdiplus::FrameDimensionTime;
        m_pGifImage->SelectActiveFrame(&timeDimension, m_nFramePosition);
    }
}

// --- Settings ----------------------------------------------------------------------------

void CGifAnimUI::SetBkImage(LPCSTR pStrImage)
{
    if (pStrImage == NULL || m_sBkImage == pStrImage) return;
    m_sBkImage = pStrImage;
    StopGif();
    DeleteGif();
    Invalidate();
}

LPCSTR CGifAnimUI::GetBkImage() { return m_sBkImage; }
void CGifAnimUI::SetAutoPlay(bool bIsAuto) { m_bIsAutoPlay = bIsAuto; }
bool CGifAnimUI::IsAutoPlay() const { return m_bIsAutoPlay; }
void CGifAnimUI::SetAutoSize(bool bIsAuto) { m_bIsAutoSize = bIsAuto; }
bool CGifAnimUI::IsAutoSize() const { return m_bIsAutoSize; }

void CGifAnimUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "bkimage") == 0) SetBkImage(pstrValue);
    else if (_stricmp(pstrName, "autoplay") == 0) SetAutoPlay(KiteIsTrue(pstrValue));
    else if (_stricmp(pstrName, "autosize") == 0) SetAutoSize(KiteIsTrue(pstrValue));
    else CControlUI::SetAttribute(pstrName, pstrValue);
}

}  // namespace KiteLib
