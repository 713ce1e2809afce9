/*
 * Lays out, paints and drives a skinned scroll bar whose thumb is derived from the range, the
 * position and the bar's length. The setters for range, position and button visibility store their
 * value and run SetPos again, which recomputes the part rectangles that hit testing and painting
 * read. DoEvent records a press in the parts' state bits and starts a timer; its ticks repeat
 * steps or pages and apply a drag, while mouse moves during a drag only compute its offset. Scroll
 * actions go to the owner container if there is one, otherwise to the bar's own position.
 */
#include "scroll_bar.h"

#include <new>
#include <stdlib.h>

#include "attribute_values.h"
#include "container/container.h"
#include "paint_manager.h"
#include "render_engine.h"

namespace KiteLib {

namespace {

// Goes into whichever side of m_cxyFixed runs across the bar when that side has no size yet.
const int kDefaultBreadth = 16;
// Held presses repeat from the sixth tick (about 300 ms at 50 ms a tick).
const int kRepeatAfterTicks = 5;
// Also paces a drag: however often the mouse moves, the new position is applied once per tick.
const UINT kTimerElapse = 50;
// Outlines a button or thumb for which no image could be drawn, so that an unskinned bar is still
// visible.
const DWORD kOutlineColour = 0xFF85E4FF;

void SetBit(UINT& uState, UINT bit, bool on)
{
    if (on) uState |= bit;
    else uState &= ~bit;
}

}  // namespace

CScrollBarUI::CScrollBarUI()
    : m_bHorizontal(false),
      m_nRange(100),
      m_nScrollPos(0),
      m_nLineSize(8),
      m_pOwner(NULL),
      m_nLastScrollPos(0),
      m_nLastScrollOffset(0),
      m_nScrollRepeatDelay(0),
      m_bShowButton1(true),
      m_uButton1State(0),
      m_bShowButton2(true),
      m_uButton2State(0),
      m_uThumbState(0)
{
    // A new bar is vertical, so its breadth is the width; SetHorizontal moves it to the height.
    m_cxyFixed.cx = kDefaultBreadth;
    m_ptLastMouse.x = m_ptLastMouse.y = 0;
    ::SetRectEmpty(&m_rcButton1);
    ::SetRectEmpty(&m_rcButton2);
    ::SetRectEmpty(&m_rcThumb);
}

CScrollBarUI::~CScrollBarUI() {}

// Returns NULL when memory runs out instead of throwing, so callers must check the result.
CControlUI* CScrollBarUI::CreateControl() { return new (std::nothrow) CScrollBarUI; }

LPCSTR CScrollBarUI::GetClass() const { return "ScrollBarUI"; }

// The pointer returned for "ScrollBar" is a CScrollBarUI* turned into a void pointer, so it must
// be cast back to exactly that type. The name is matched without regard to case, and other names,
// NULL included, go to the base class.
LPVOID CScrollBarUI::GetInterface(LPCSTR pstrName)
{
    if (pstrName != NULL && _stricmp(pstrName, "ScrollBar") == 0) return this;
    return CControlUI::GetInterface(pstrName);
}

CContainerUI* CScrollBarUI::GetOwner() const { return m_pOwner; }

// The bar only borrows this pointer and never deletes it. Whoever sets it must clear it before the
// container goes away, since scrolling, focus and unhandled events are sent through it. NULL makes
// the bar free-standing.
void CScrollBarUI::SetOwner(CContainerUI* pOwner) { m_pOwner = pOwner; }

bool CScrollBarUI::IsHorizontal() const { return m_bHorizontal; }

void CScrollBarUI::SetHorizontal(bool bHorizontal)
{
    // Leaving early avoids a needless layout of the parent when a skin repeats the current
    // orientation.
    if (m_bHorizontal == bHorizontal) return;
    m_bHorizontal = bHorizontal;
    if (m_bHorizontal) {
        // The sizes change only if the new cross side is still zero. A default bar of 16 by 0
        // becomes 0 by 16, while a bar that already has a height of 20 keeps both its sizes.
        if (m_cxyFixed.cy == 0) {
            m_cxyFixed.cx = 0;
            m_cxyFixed.cy = kDefaultBreadth;
        }
    } else {
        if (m_cxyFixed.cx == 0) {
            m_cxyFixed.cx = kDefaultBreadth;
            m_cxyFixed.cy = 0;
        }
    }
    // The breadth now lies on the other axis, so the surrounding layout has to run again, not just
    // this bar's own.
    if (m_pOwner != NULL) m_pOwner->NeedUpdate();
    else NeedParentUpdate();
}

int CScrollBarUI::GetScrollRange() const { return m_nRange; }

void CScrollBarUI::SetScrollRange(int nRange)
{
    if (m_nRange == nRange) return;
    // A negative range counts as 0, which SetPos shows as a thumb filling the track.
    m_nRange = nRange < 0 ? 0 : nRange;
    // Keeps the position within 0 to range: at position 80, cutting the range from 100 to 50 moves
    // the position to 50. The field is written directly, so the parts are laid out once, by the
    // call below.
    if (m_nScrollPos > m_nRange) m_nScrollPos = m_nRange;
    SetPos(m_rcItem, true);
}

int CScrollBarUI::GetScrollPos() const { return m_nScrollPos; }

void CScrollBarUI::SetScrollPos(int nPos)
{
    if (m_nScrollPos == nPos) return;
    // Out-of-range values are clamped, not refused, so StepBack and PageForward can pass a plain
    // sum. With a range of 100, -8 becomes 0 and 250 becomes 100.
    if (nPos < 0) nPos = 0;
    if (nPos > m_nRange) nPos = m_nRange;
    m_nScrollPos = nPos;
    // Passing the unchanged rectangle recomputes the thumb from the new position. No notification
    // is sent from here; DoEvent does that for user scrolling.
    SetPos(m_rcItem, true);
}

int CScrollBarUI::GetLineSize() const { return m_nLineSize; }

// Counts only for a bar without an owner; an owner's LineUp, LineDown, LineLeft and LineRight
// choose their own distance.
void CScrollBarUI::SetLineSize(int nSize) { m_nLineSize = nSize; }

bool CScrollBarUI::GetShowButton1() const { return m_bShowButton1; }

void CScrollBarUI::SetShowButton1(bool bShow)
{
    m_bShowButton1 = bShow;
    SetPos(m_rcItem, true);
}

bool CScrollBarUI::GetShowButton2() const { return m_bShowButton2; }

void CScrollBarUI::SetShowButton2(bool bShow)
{
    m_bShowButton2 = bShow;
    SetPos(m_rcItem, true);
}

// Generates one getter and setter pair for one part and state. The getter hands out the string
// held in the array, so the pointer should not be kept across a later set of the same image; the
// setter repaints.
#define KITE_SCROLL_IMAGE(part, state, array, index)                                  \
    LPCSTR CScrollBarUI::Get##part##state##Image() const { return array[index]; }      \
    void CScrollBarUI::Set##part##state##Image(LPCSTR pStrImage)                       \
    {                                                                                  \
        array[index] = pStrImage;                                                      \
        Invalidate();                                                                  \
    }
// Expands to the four states of a part, so the five uses below define twenty pairs. The part name
// must match the declarations in the header, as it is pasted into the method names.
#define KITE_SCROLL_IMAGES(part, array)                 \
    KITE_SCROLL_IMAGE(part, Normal, array, kNormal)     \
    KITE_SCROLL_IMAGE(part, Hot, array, kHot)           \
    KITE_SCROLL_IMAGE(part, Pushed, array, kPushed)     \
    KITE_SCROLL_IMAGE(part, Disabled, array, kDisabled)
KITE_SCROLL_IMAGES(Button1, m_sButton1Images)
KITE_SCROLL_IMAGES(Button2, m_sButton2Images)
KITE_SCROLL_IMAGES(Thumb, m_sThumbImages)
KITE_SCROLL_IMAGES(Rail, m_sRailImages)
KITE_SCROLL_IMAGES(Bk, m_sBkImages)
#undef KITE_SCROLL_IMAGES
#undef KITE_SCROLL_IMAGE

void CScrollBarUI::SetVisible(bool bVisible)
{
    if (m_bVisible == bVisible) return;
    // Changes the flags alone: no layout or repaint is requested here. Focus is dropped in either
    // direction.
    m_bVisible = bVisible;
    if (m_bFocused) m_bFocused = false;
}

void CScrollBarUI::SetEnabled(bool bEnable)
{
    CControlUI::SetEnabled(bEnable);
    // Clearing the bits also ends a drag, because mouse moves and timer ticks recognise one by the
    // thumb's captured bit. The disabled bit itself is set later, by PaintPart.
    if (!IsEnabled()) {
        m_uButton1State = 0;
        m_uButton2State = 0;
        m_uThumbState = 0;
    }
}

void CScrollBarUI::SetFocus()
{
    // An owned bar never takes the focus itself, so keyboard input stays with the container being
    // scrolled.
    if (m_pOwner != NULL) m_pOwner->SetFocus();
    else CControlUI::SetFocus();
}

// --- Geometry ----------------------------------------------------------------------------

int CScrollBarUI::Length() const
{
    return m_bHorizontal ? m_rcItem.right - m_rcItem.left : m_rcItem.bottom - m_rcItem.top;
}

// Along, StartOf and EndOf pick the coordinate on the scrolling axis, so that hit testing, paging
// and dragging are written once for both orientations.
int CScrollBarUI::Along(const POINT& pt) const { return m_bHorizontal ? pt.x : pt.y; }

int CScrollBarUI::StartOf(const RECT& rc) const { return m_bHorizontal ? rc.left : rc.top; }

int CScrollBarUI::EndOf(const RECT& rc) const { return m_bHorizontal ? rc.right : rc.bottom; }

int CScrollBarUI::ConfiguredBreadth() const { return m_bHorizontal ? m_cxyFixed.cy : m_cxyFixed.cx; }

void CScrollBarUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    // The base call comes first because everything below is computed from m_rcItem, not from the
    // argument.
    CControlUI::SetPos(rc, bNeedInvalidate);
    const RECT& r = m_rcItem;
    // B is the breadth, and also the length of a button and the least length of a thumb. T is the
    // track left between the shown buttons: a bar 200 long and 16 broad with both buttons has a
    // track of 168.
    const int B = m_bHorizontal ? GetFixedHeight() : GetFixedWidth();
    const int L = Length();
    int T = L;
    if (m_bShowButton1) T -= B;
    if (m_bShowButton2) T -= B;

    // Spans along the axis, [a, b); every part starts at the same edge across it.
    const int start = m_bHorizontal ? r.left : r.top;
    const int end = m_bHorizontal ? r.right : r.bottom;
    const int across = m_bHorizontal ? r.top : r.left;
    struct Span {
        int a, b;
    };
    Span b1 = {start, start};
    Span b2 = {end, end};
    Span thumb = {0, 0};
    bool hasThumb = false;
    int buttonLength = B;
    // When the track cannot hold more than a minimal thumb, the thumb is dropped and the buttons
    // shrink to at most half the bar each, so they cannot overlap. A bar 24 long gets two buttons
    // of 12.
    if (T <= B) buttonLength = L / 2 < B ? L / 2 : B;
    if (m_bShowButton1) b1.b = start + buttonLength;
    if (m_bShowButton2) b2.a = end - buttonLength;

    if (T > B) {
        hasThumb = true;
        if (m_nRange > 0) {
            // The thumb takes the share of the track that the visible length has in the whole
            // content. With L 200, T 168 and range 100 it is 200 * 168 / 300 = 112 long. The
            // products are formed in 64 bits because a large range would overflow an int.
            LONGLONG length = static_cast<LONGLONG>(L) * T / (static_cast<LONGLONG>(m_nRange) + L);
            // A long range would leave a sliver: range 10000 gives 3, which is raised to 16 so
            // that the thumb can still be grabbed. It fits, since T is greater than B here.
            if (length < B) length = B;
            // The position is scaled to the free travel, not the whole track. In the example at
            // position 50, the thumb starts at 16 + (168 - 112) * 50 / 100 = 44 and ends at 156;
            // at position 100 it ends at 184, where button 2 begins.
            const LONGLONG a = b1.b + (static_cast<LONGLONG>(T) - length) * m_nScrollPos / m_nRange;
            thumb.a = static_cast<int>(a);
            thumb.b = static_cast<int>(a + length);
            if (thumb.b > b2.a) {
                // Moves the whole thumb back instead of cutting it, so its length is kept.
                thumb.a -= thumb.b - b2.a;
                thumb.b = b2.a;
            }
        } else {
            // With nothing to scroll, the thumb fills the track, and the division by the range is
            // avoided.
            thumb.a = b1.b;
            thumb.b = b2.a;
        }
    }

    // The hidden buttons' empty rectangles sit at the control's corners.
    const int buttonBreadth1 = m_bShowButton1 ? B : 0;
    const int buttonBreadth2 = m_bShowButton2 ? B : 0;
    if (m_bHorizontal) {
        ::SetRect(&m_rcButton1, b1.a, across, b1.b, across + buttonBreadth1);
        ::SetRect(&m_rcButton2, b2.a, across, b2.b, across + buttonBreadth2);
        if (hasThumb) ::SetRect(&m_rcThumb, thumb.a, across, thumb.b, across + B);
    } else {
        ::SetRect(&m_rcButton1, across, b1.a, across + buttonBreadth1, b1.b);
        ::SetRect(&m_rcButton2, across, b2.a, across + buttonBreadth2, b2.b);
        if (hasThumb) ::SetRect(&m_rcThumb, across, thumb.a, across + B, thumb.b);
    }
    // Four zeros mean that there is no thumb; PaintThumb and PaintRail test for exactly this.
    if (!hasThumb) ::SetRect(&m_rcThumb, 0, 0, 0, 0);
}

// --- Scroll actions ----------------------------------------------------------------------

void CScrollBarUI::StepBack()
{
    // An owner is asked to scroll itself, and the bar's own position is left alone here. The same
    // split holds for the other three actions.
    if (m_pOwner == NULL) SetScrollPos(m_nScrollPos - m_nLineSize);
    else if (m_bHorizontal) m_pOwner->LineLeft();
    else m_pOwner->LineUp();
}

void CScrollBarUI::StepForward()
{
    if (m_pOwner == NULL) SetScrollPos(m_nScrollPos + m_nLineSize);
    else if (m_bHorizontal) m_pOwner->LineRight();
    else m_pOwner->LineDown();
}

void CScrollBarUI::PageBack()
{
    // A free-standing bar pages by its own length: one 200 long at position 250 goes to 50.
    if (m_pOwner == NULL) SetScrollPos(m_nScrollPos - Length());
    else if (m_bHorizontal) m_pOwner->PageLeft();
    else m_pOwner->PageUp();
}

void CScrollBarUI::PageForward()
{
    if (m_pOwner == NULL) SetScrollPos(m_nScrollPos + Length());
    else if (m_bHorizontal) m_pOwner->PageRight();
    else m_pOwner->PageDown();
}

void CScrollBarUI::ApplyDrag()
{
    // The offset is measured from the press, not from the last tick, so applying it again on a
    // tick without movement changes nothing.
    const int nPos = m_nLastScrollPos + m_nLastScrollOffset;
    if (m_pOwner == NULL) {
        SetScrollPos(nPos);
        return;
    }
    // Reads the owner's current position first so that a drag on one axis keeps the other.
    SIZE sz = m_pOwner->GetScrollPos();
    if (m_bHorizontal) sz.cx = nPos;
    else sz.cy = nPos;
    m_pOwner->SetScrollPos(sz, true);
}

// Only a bar of its own reports its scrolling; an owner reports for its bars.
void CScrollBarUI::NotifyScroll()
{
    if (m_pManager != NULL && m_pOwner == NULL) m_pManager->SendNotify(this, "scroll");
}

// --- Events ------------------------------------------------------------------------------

void CScrollBarUI::DoEvent(TEventUI& event)
{
    // With the mouse turned off, the bar lets mouse events through to its owner, so the content
    // beneath can still react.
    if (!IsMouseEnabled() && event.nType > EventMouseBegin && event.nType < EventMouseEnd) {
        if (m_pOwner != NULL) m_pOwner->DoEvent(event);
        else CControlUI::DoEvent(event);
        return;
    }
    switch (event.nType) {
    case EventSetFocus:
    case EventKillFocus:
    case EventContextMenu:
        return;
    case EventButtonDown:
    case EventDblClick:
        if (!IsEnabled()) return;
        m_nLastScrollOffset = 0;
        m_nScrollRepeatDelay = 0;
        // The timer runs for any press, as it serves repeated steps, repeated pages and the drag
        // alike. EventButtonUp stops it.
        if (m_pManager != NULL) m_pManager->SetTimer(this, KITE_SCROLLBAR_TIMER_ID, kTimerElapse);
        if (::PtInRect(&m_rcButton1, event.ptCursor)) {
            m_uButton1State |= UISTATE_PUSHED;
            StepBack();
        } else if (::PtInRect(&m_rcButton2, event.ptCursor)) {
            m_uButton2State |= UISTATE_PUSHED;
            StepForward();
        } else if (::PtInRect(&m_rcThumb, event.ptCursor)) {
            m_uThumbState |= UISTATE_CAPTURED | UISTATE_PUSHED;
            m_ptLastMouse = event.ptCursor;
            // Remembers where the drag began; the position under the moving thumb is worked out
            // from this and the pointer's distance from m_ptLastMouse.
            m_nLastScrollPos = m_nScrollPos;
        } else if (Along(event.ptCursor) < StartOf(m_rcThumb)) {
            // Neither a button nor the thumb was hit, so this is the track: before the thumb pages
            // back, after it pages forward. No state bit is set, and the timer takes the absence
            // of bits as a held track press.
            PageBack();
        } else if (Along(event.ptCursor) > EndOf(m_rcThumb)) {
            PageForward();
        }
        NotifyScroll();
        return;
    case EventButtonUp: {
        m_nScrollRepeatDelay = 0;
        m_nLastScrollOffset = 0;
        if (m_pManager != NULL) m_pManager->KillTimer(this, KITE_SCROLLBAR_TIMER_ID);
        bool changed = true;
        // A press marks at most one part, so the chain clears just that one. Releasing a track
        // press changes no state and needs no repaint.
        if ((m_uThumbState & UISTATE_CAPTURED) != 0) m_uThumbState &= ~(UISTATE_CAPTURED | UISTATE_PUSHED);
        else if ((m_uButton1State & UISTATE_PUSHED) != 0) m_uButton1State &= ~UISTATE_PUSHED;
        else if ((m_uButton2State & UISTATE_PUSHED) != 0) m_uButton2State &= ~UISTATE_PUSHED;
        else changed = false;
        if (changed) Invalidate();
        return;
    }
    case EventMouseMove:
        if ((m_uThumbState & UISTATE_CAPTURED) != 0) {
            const int thumb = EndOf(m_rcThumb) - StartOf(m_rcThumb);
            // The pixels the thumb can travel, the inverse of the scaling in SetPos. In the
            // example there, 200 - 112 - 32 = 56, so moving 28 pixels gives 28 * 100 / 56 = 50
            // units.
            const int divisor = abs(Length() - thumb - 2 * ConfiguredBreadth());
            // A thumb without room to travel cannot be dragged, and the division below would be by
            // zero.
            if (divisor == 0) return;
            const LONGLONG moved = static_cast<LONGLONG>(Along(event.ptCursor) - Along(m_ptLastMouse));
            // Only stored here; the next timer tick applies it through ApplyDrag.
            m_nLastScrollOffset = static_cast<int>(moved * m_nRange / divisor);
        } else if ((m_uThumbState & UISTATE_HOT) != 0) {
            if (!::PtInRect(&m_rcThumb, event.ptCursor)) {
                m_uThumbState &= ~UISTATE_HOT;
                Invalidate();
            }
        } else if (IsEnabled() && ::PtInRect(&m_rcThumb, event.ptCursor)) {
            m_uThumbState |= UISTATE_HOT;
            Invalidate();
        }
        return;
    case EventTimer:
        // Timers with another id fall through to the owner or the base class at the end.
        if (event.wParam != KITE_SCROLLBAR_TIMER_ID) break;
        ++m_nScrollRepeatDelay;
        // A drag is applied on each tick from the first; the repeat delay concerns only buttons
        // and track.
        if ((m_uThumbState & UISTATE_CAPTURED) != 0) {
            ApplyDrag();
            Invalidate();
            NotifyScroll();
        } else if ((m_uButton1State & UISTATE_PUSHED) != 0) {
            if (m_nScrollRepeatDelay <= kRepeatAfterTicks) return;
            StepBack();
            NotifyScroll();
        } else if ((m_uButton2State & UISTATE_PUSHED) != 0) {
            if (m_nScrollRepeatDelay <= kRepeatAfterTicks) return;
            StepForward();
            NotifyScroll();
        } else {
            if (m_nScrollRepeatDelay <= kRepeatAfterTicks) return;
            // A timer event is not relied on for a pointer position, so the current one is fetched
            // and converted to the paint window's coordinates, in which the part rectangles are
            // kept.
            POINT pt = {0, 0};
            ::GetCursorPos(&pt);
            if (m_pManager != NULL) ::ScreenToClient(m_pManager->GetPaintWindow(), &pt);
            // Paging stops by itself once the thumb has reached the pointer, since neither test
            // holds then.
            if (Along(pt) < StartOf(m_rcThumb)) PageBack();
            else if (Along(pt) > EndOf(m_rcThumb)) PageForward();
            NotifyScroll();
        }
        return;
    case EventMouseEnter:
        if (!IsEnabled()) return;
        // Both buttons turn hot as soon as the pointer enters the bar, wherever it is; the thumb
        // does so only under the pointer.
        m_uButton1State |= UISTATE_HOT;
        m_uButton2State |= UISTATE_HOT;
        if (::PtInRect(&m_rcThumb, event.ptCursor)) m_uThumbState |= UISTATE_HOT;
        Invalidate();
        return;
    case EventMouseLeave:
        if (!IsEnabled()) return;
        m_uButton1State &= ~UISTATE_HOT;
        m_uButton2State &= ~UISTATE_HOT;
        m_uThumbState &= ~UISTATE_HOT;
        Invalidate();
        return;
    default:
        break;
    }
    if (m_pOwner != NULL) m_pOwner->DoEvent(event);
    else CControlUI::DoEvent(event);
}

// --- Attributes --------------------------------------------------------------------------

void CScrollBarUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    struct ImageAttribute {
        const char* name;
        void (CScrollBarUI::*setter)(LPCSTR);
    };
    // Maps attribute names to the generated setters, so a new image needs only a row here. Names
    // are compared without regard to case.
    static const ImageAttribute kImages[] = {
        {"button1normalimage", &CScrollBarUI::SetButton1NormalImage},
        {"button1hotimage", &CScrollBarUI::SetButton1HotImage},
        {"button1pushedimage", &CScrollBarUI::SetButton1PushedImage},
        {"button1disabledimage", &CScrollBarUI::SetButton1DisabledImage},
        {"button2normalimage", &CScrollBarUI::SetButton2NormalImage},
        {"button2hotimage", &CScrollBarUI::SetButton2HotImage},
        {"button2pushedimage", &CScrollBarUI::SetButton2PushedImage},
        {"button2disabledimage", &CScrollBarUI::SetButton2DisabledImage},
        {"thumbnormalimage", &CScrollBarUI::SetThumbNormalImage},
        {"thumbhotimage", &CScrollBarUI::SetThumbHotImage},
        {"thumbpushedimage", &CScrollBarUI::SetThumbPushedImage},
        {"thumbdisabledimage", &CScrollBarUI::SetThumbDisabledImage},
        {"railnormalimage", &CScrollBarUI::SetRailNormalImage},
        {"railhotimage", &CScrollBarUI::SetRailHotImage},
        {"railpushedimage", &CScrollBarUI::SetRailPushedImage},
        {"raildisabledimage", &CScrollBarUI::SetRailDisabledImage},
        {"bknormalimage", &CScrollBarUI::SetBkNormalImage},
        {"bkhotimage", &CScrollBarUI::SetBkHotImage},
        {"bkpushedimage", &CScrollBarUI::SetBkPushedImage},
        {"bkdisabledimage", &CScrollBarUI::SetBkDisabledImage},
    };
    for (size_t i = 0; i < sizeof(kImages) / sizeof(kImages[0]); i++) {
        if (_stricmp(pstrName, kImages[i].name) == 0) {
            (this->*kImages[i].setter)(pstrValue);
            return;
        }
    }
    // The order of attributes matters, because a position is clamped to the range known at that
    // moment. With the default range of 100, a value of 150 followed by a range of 200 leaves the
    // position at 100; the range should come first.
    if (_stricmp(pstrName, "hor") == 0) SetHorizontal(KiteIsTrue(pstrValue));
    else if (_stricmp(pstrName, "linesize") == 0) SetLineSize(atoi(pstrValue));
    else if (_stricmp(pstrName, "range") == 0) SetScrollRange(atoi(pstrValue));
    else if (_stricmp(pstrName, "value") == 0) SetScrollPos(atoi(pstrValue));
    else if (_stricmp(pstrName, "showbutton1") == 0) SetShowButton1(KiteIsTrue(pstrValue));
    else if (_stricmp(pstrName, "showbutton2") == 0) SetShowButton2(KiteIsTrue(pstrValue));
    else CControlUI::SetAttribute(pstrName, pstrValue);
}

// --- Painting ----------------------------------------------------------------------------

void CScrollBarUI::DoPaint(HDC hDC, const RECT& rcPaint)
{
    if (!::IntersectRect(&m_rcPaint, &rcPaint, &m_rcItem)) return;
    // The order sets what lies on top: the background is at the bottom and the rail is drawn over
    // the thumb.
    PaintBk(hDC);
    PaintButton1(hDC);
    PaintButton2(hDC);
    PaintThumb(hDC);
    PaintRail(hDC);
}

bool CScrollBarUI::PaintPart(HDC hDC, UINT& uState, const CKiteString* images, const RECT* prcPart)
{
    // The disabled bit is brought up to date at each paint, so no other code has to maintain it.
    SetBit(uState, UISTATE_DISABLED, !IsEnabled());
    LPCSTR pModify = NULL;
    if (prcPart != NULL) {
        m_sImageModify.Empty();
        // The image's target is given relative to the bar and scaled back by ScaledBack. Where
        // that changes nothing, a thumb from 44 to 156 in a bar 16 wide gives dest='0,44,16,156'.
        m_sImageModify.SmallFormat("dest='%d,%d,%d,%d'", ScaledBack(prcPart->left - m_rcItem.left),
                                   ScaledBack(prcPart->top - m_rcItem.top), ScaledBack(prcPart->right - m_rcItem.left),
                                   ScaledBack(prcPart->bottom - m_rcItem.top));
        // Points into m_sImageModify, which must therefore stay unchanged until the drawing below
        // is done.
        pModify = m_sImageModify;
    }
    const CKiteString* pChosen = NULL;
    // Disabled outranks pushed, and pushed outranks hot, because several bits can be set at once.
    if ((uState & UISTATE_DISABLED) != 0) pChosen = &images[kDisabled];
    else if ((uState & UISTATE_PUSHED) != 0) pChosen = &images[kPushed];
    else if ((uState & UISTATE_HOT) != 0) pChosen = &images[kHot];
    // A missing image, or one that fails to draw, falls back to the normal image. False tells the
    // caller that nothing was drawn.
    if (pChosen != NULL && !pChosen->IsEmpty() && DrawImage(hDC, *pChosen, pModify)) return true;
    if (images[kNormal].IsEmpty()) return false;
    return DrawImage(hDC, images[kNormal], pModify);
}

// The background has no state of its own and follows the thumb's; no target is passed.
void CScrollBarUI::PaintBk(HDC hDC) { PaintPart(hDC, m_uThumbState, m_sBkImages, NULL); }

void CScrollBarUI::PaintButton1(HDC hDC)
{
    if (!m_bShowButton1) return;
    if (!PaintPart(hDC, m_uButton1State, m_sButton1Images, &m_rcButton1))
        CRenderEngine::DrawRect(hDC, m_rcButton1, 2, kOutlineColour);
}

void CScrollBarUI::PaintButton2(HDC hDC)
{
    if (!m_bShowButton2) return;
    if (!PaintPart(hDC, m_uButton2State, m_sButton2Images, &m_rcButton2))
        CRenderEngine::DrawRect(hDC, m_rcButton2, 2, kOutlineColour);
}

void CScrollBarUI::PaintThumb(HDC hDC)
{
    if (m_rcThumb.left == 0 && m_rcThumb.top == 0 && m_rcThumb.right == 0 && m_rcThumb.bottom == 0) return;
    if (!PaintPart(hDC, m_uThumbState, m_sThumbImages, &m_rcThumb))
        CRenderEngine::DrawRect(hDC, m_rcThumb, 2, kOutlineColour);
}

void CScrollBarUI::PaintRail(HDC hDC)
{
    if (m_rcThumb.left == 0 && m_rcThumb.top == 0 && m_rcThumb.right == 0 && m_rcThumb.bottom == 0) return;
    const int f = ConfiguredBreadth();
    // The rail mark is a square of the bar's breadth centred on the thumb: for a thumb from 44 to
    // 156 and breadth 16, the centre is 100 and the mark runs from 92 to 108.
    const int c = (StartOf(m_rcThumb) + EndOf(m_rcThumb)) / 2;
    RECT rcRail = m_rcThumb;
    if (m_bHorizontal) {
        rcRail.left = c - f / 2;
        rcRail.right = rcRail.left + f;
    } else {
        rcRail.top = c - f / 2;
        rcRail.bottom = rcRail.top + f;
    }
    // The result is ignored: a rail without an image is simply not drawn, with no outline in its
    // place.
    PaintPart(hDC, m_uThumbState, m_sRailImages, &rcRail);
}

}  // namespace KiteLib
