// Marked-up text: the text is walked token by token (tags, escapes, single
// spaces, runs of plain characters). When drawing, each line is walked twice:
// a measuring pass finds the line's height and where it wraps, then a drawing
// pass outputs it on that height. Links are recorded in the measuring pass.
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "paint_manager.h"
#include "render_engine.h"

namespace KiteLib {

namespace {

// Every font a tag has to create is kept under this id.
const int kTagFontId = 30000;

bool IsBlank(char ch) { return ch > '\0' && ch <= ' '; }
bool IsTagEnd(char ch) { return ch == '>' || ch == '}'; }
// Takes the last n characters off a run of cchChars characters.
void DropLast(const char* pStart, int& cchChars, int& cchBytes, int n)
{
    for (; n > 0 && cchChars > 0; n--) {
        const char* prev = ::CharPrevA(pStart, pStart + cchBytes);
        cchBytes = static_cast<int>(prev - pStart);
        cchChars--;
    }
}

bool IsAsciiLetter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }
COLORREF GdiColour(DWORD argb) { return RGB(GetBValue(argb), GetGValue(argb), GetRValue(argb)); }

// The raw-mode terminators: "</r>", "{/r}", "</r}", "{/r>".
bool IsRawEnd(const char* p)
{
    return (p[0] == '<' || p[0] == '{') && p[1] == '/' && p[2] == 'r' && IsTagEnd(p[3]);
}

// The state of one line start, restored when the drawing pass of a line
// follows its measuring pass.
struct LineState {
    std::vector<TFontInfo*> fonts;
    std::vector<DWORD> colours;
    std::vector<int> paragraphs;
    const char* text;
    bool inRaw;
    bool inSelected;
    TFontInfo* emptyFont;
};

class HtmlText {
public:
    HtmlText(HDC hDC, CPaintManagerUI* pManager, RECT& rc, const char* text, DWORD colour, RECT* pLinks,
             CKiteString* sLinks, int& nLinks, int iFont, UINT uStyle);
    void Run();

private:
    // Fonts and the line height.
    TFontInfo* CurrentFont() const { return m_fonts.empty() ? m_pEmptyFont : m_fonts.back(); }
    int LineStartHeight() const;
    void RaiseLineHeight();
    void SelectCurrentFont();
    void PushFontVariant(bool bold, bool underline, bool italic);
    void PushFont(TFontInfo* pFont);
    void PopFont();
    void PopColour();
    void SetColour(DWORD colour);

    void SkipBlanks() { while (IsBlank(*m_p)) m_p++; }
    void SkipPastTag();
    bool Drawing() const { return m_bDraw && m_bLineDraw; }

    void Prepare();
    void AlignByMeasuring();
    void FindHoverLink();
    bool LineEnd();
    void OpeningTag();
    bool PictureTag(const char* pTagStart);
    void FontTag();
    void ClosingTag();
    void SingleCharacter(const char* pChar);
    void TextChunk();
    void AfterStep();
    void SaveLineStart();
    void RestoreLineStart();
    void Finish();

    HDC m_hDC;
    CPaintManagerUI* m_pManager;
    RECT& m_rc;
    const char* m_p;
    DWORD m_dwColour;
    RECT* m_pLinks;
    CKiteString* m_sLinks;
    int& m_nLinks;
    const int m_nLinkSlots;
    int m_iFont;
    UINT m_uStyle;
    bool m_bDraw;

    TFontInfo* m_pBaseFont;
    TFontInfo* m_pEmptyFont;  // the font used while the font stack is empty
    std::vector<TFontInfo*> m_fonts;
    std::vector<DWORD> m_colours;
    std::vector<int> m_paragraphs;
    LineState m_line;

    POINT m_pt;
    int m_cyLine;
    int m_cyLineDraw;
    int m_cxMax;
    int m_cyImageBottom;
    bool m_bLineEnd;
    bool m_bInRaw;
    bool m_bInLink;
    bool m_bInSelected;
    bool m_bLineDraw;
    int m_iLink;
    int m_iLineLink;
    bool m_bLineInLink;
    POINT m_ptLinkStart;
    bool m_bHoverLink;
    CKiteString m_sHoverLink;

    HRGN m_hOldClip;
    HRGN m_hRectClip;
    HFONT m_hOldFont;
};

HtmlText::HtmlText(HDC hDC, CPaintManagerUI* pManager, RECT& rc, const char* text, DWORD colour, RECT* pLinks,
                   CKiteString* sLinks, int& nLinks, int iFont, UINT uStyle)
    : m_hDC(hDC),
      m_pManager(pManager),
      m_rc(rc),
      m_p(text),
      m_dwColour(colour),
      m_pLinks(pLinks),
      m_sLinks(sLinks),
      m_nLinks(nLinks),
      m_nLinkSlots(pLinks != NULL && sLinks != NULL && nLinks > 0 ? nLinks : 0),
      m_iFont(iFont),
      m_uStyle(uStyle),
      m_bDraw((uStyle & DT_CALCRECT) == 0),
      m_pBaseFont(NULL),
      m_pEmptyFont(NULL),
      m_cyLine(0),
      m_cyLineDraw(0),
      m_cxMax(0),
      m_cyImageBottom(0),
      m_bLineEnd(false),
      m_bInRaw(false),
      m_bInLink(false),
      m_bInSelected(false),
      m_bLineDraw(false),
      m_iLink(0),
      m_iLineLink(0),
      m_bLineInLink(false),
      m_bHoverLink(false),
      m_hOldClip(NULL),
      m_hRectClip(NULL),
      m_hOldFont(NULL)
{
    m_pt.x = m_pt.y = 0;
    m_ptLinkStart = m_pt;
}

int HtmlText::LineStartHeight() const
{
    const int paragraph = m_paragraphs.empty() ? 0 : m_paragraphs.back();
    const TEXTMETRIC& tm = CurrentFont()->tmMetrics;
    return paragraph + tm.tmHeight + tm.tmExternalLeading;
}

void HtmlText::RaiseLineHeight()
{
    const int height = LineStartHeight();
    if (height > m_cyLine) m_cyLine = height;
}

void HtmlText::SelectCurrentFont() { ::SelectObject(m_hDC, CurrentFont()->hFont); }

void HtmlText::PushFont(TFontInfo* pFont)
{
    m_fonts.push_back(pFont);
    SelectCurrentFont();
    RaiseLineHeight();
}

// The current font with a property added; nothing when it has it already.
void HtmlText::PushFontVariant(bool bold, bool underline, bool italic)
{
    TFontInfo* pCurrent = CurrentFont();
    if ((bold && pCurrent->bBold) || (underline && pCurrent->bUnderline) || (italic && pCurrent->bItalic)) return;
    const bool b = pCurrent->bBold || bold;
    const bool u = pCurrent->bUnderline || underline;
    const bool i = pCurrent->bItalic || italic;
    HFONT hFont = m_pManager->GetFont(pCurrent->sFaceName, pCurrent->nSize, b, u, i);
    if (hFont == NULL) hFont = m_pManager->AddFont(kTagFontId, pCurrent->sFaceName, pCurrent->nSize, b, u, i);
    PushFont(m_pManager->GetFontInfo(hFont));
}

// Popping an empty stack keeps it empty. Leaving italic text, the pen moves
// on by half a space so the slanted end is not overwritten.
void HtmlText::PopFont()
{
    TFontInfo* pPopped = CurrentFont();
    if (!m_fonts.empty()) m_fonts.pop_back();
#if KITE_SHARED_REVISION
    // The shared library falls back to the window's default font.
    if (m_fonts.empty()) m_pEmptyFont = m_pManager->GetDefaultFontInfo();
#endif
    TFontInfo* pNow = CurrentFont();
    if (pPopped->tmMetrics.tmItalic && !pNow->tmMetrics.tmItalic) {
        ABC abc = {0, 0, 0};
        if (::GetCharABCWidthsA(m_hDC, ' ', ' ', &abc)) m_pt.x += static_cast<int>(abc.abcB) / 2;
    }
    SelectCurrentFont();
    RaiseLineHeight();
}

void HtmlText::SetColour(DWORD colour)
{
    m_colours.push_back(colour);
    ::SetTextColor(m_hDC, GdiColour(colour));
}

void HtmlText::PopColour()
{
    if (!m_colours.empty()) m_colours.pop_back();
    ::SetTextColor(m_hDC, GdiColour(m_colours.empty() ? m_dwColour : m_colours.back()));
}

void HtmlText::SkipPastTag()
{
    while (*m_p != '\0' && !IsTagEnd(*m_p)) m_p = ::CharNextA(m_p);
    if (*m_p != '\0') m_p++;
}

// --- Set-up -------------------------------------------------------------------------------

void HtmlText::Prepare()
{
#if KITE_SHARED_REVISION
    m_pBaseFont = m_iFont > 0 ? m_pManager->GetFontInfo(m_iFont) : m_pManager->GetDefaultFontInfo();
#else
    m_pBaseFont = m_pManager->GetFontInfo(m_iFont);
#endif
    if (m_pBaseFont == NULL) m_pBaseFont = m_pManager->GetDefaultFontInfo();
    m_pEmptyFont = m_pBaseFont;

    RECT rcClip = {0, 0, 0, 0};
    ::GetClipBox(m_hDC, &rcClip);
    m_hOldClip = ::CreateRectRgnIndirect(&rcClip);
    m_hRectClip = ::CreateRectRgnIndirect(&m_rc);
    if (m_bDraw) ::ExtSelectClipRgn(m_hDC, m_hRectClip, RGN_AND);

    m_hOldFont = static_cast<HFONT>(::SelectObject(m_hDC, m_pBaseFont->hFont));
    ::SetBkMode(m_hDC, TRANSPARENT);
    ::SetTextColor(m_hDC, GdiColour(m_dwColour));
    ::SetBkColor(m_hDC, GdiColour(m_pManager->GetDefaultSelectedBkColor()));
}

// Centring and right or bottom alignment need the text's extent first.
void HtmlText::AlignByMeasuring()
{
    if (!m_bDraw || (m_uStyle & (DT_CENTER | DT_RIGHT | DT_VCENTER | DT_BOTTOM)) == 0) return;
    RECT rcMeasure = {0, 0, 9999, 100};
    int nLinks = 0;
    CRenderEngine::DrawHtmlText(m_hDC, m_pManager, rcMeasure, m_p, m_dwColour, NULL, NULL, nLinks,
                                KITE_HTML_FONT_AND_STYLE(m_iFont, m_uStyle | DT_CALCRECT));
    const int W = rcMeasure.right - rcMeasure.left;
    const int H = rcMeasure.bottom - rcMeasure.top;
    const int width = m_rc.right - m_rc.left;
    const int height = m_rc.bottom - m_rc.top;
    if ((m_uStyle & DT_SINGLELINE) != 0) {
        if ((m_uStyle & DT_CENTER) != 0) {
            m_rc.left += width / 2 - W / 2;
            m_rc.right = m_rc.left + W;
        }
        if ((m_uStyle & DT_RIGHT) != 0) m_rc.left = m_rc.right - W;
    }
    if ((m_uStyle & DT_VCENTER) != 0) {
        m_rc.top += height / 2 - H / 2;
        m_rc.bottom = m_rc.top + H;
    }
    if ((m_uStyle & DT_BOTTOM) != 0) m_rc.top = m_rc.bottom - H;
}

void HtmlText::FindHoverLink()
{
    const POINT ptMouse = m_pManager->GetMousePos();
    for (int i = 0; i < m_nLinkSlots; i++) {
        if (::PtInRect(&m_pLinks[i], ptMouse)) {
            m_sHoverLink = m_sLinks[i];
            m_bHoverLink = true;
            return;
        }
    }
}

// --- The walk -----------------------------------------------------------------------------

void HtmlText::Run()
{
    Prepare();
    AlignByMeasuring();
    FindHoverLink();
    m_pt.x = m_rc.left;
    m_pt.y = m_rc.top;
    m_ptLinkStart = m_pt;
    m_cyLine = LineStartHeight();
    m_cyLineDraw = m_cyLine;
    SaveLineStart();

    while (*m_p != '\0') {
        if (m_pt.x >= m_rc.right || *m_p == '\n' || m_bLineEnd) {
            if (!LineEnd()) break;
        } else if (m_bInRaw) {
            TextChunk();
        } else if ((*m_p == '<' || *m_p == '{') && m_p[1] >= 'a' && m_p[1] <= 'z' &&
                   (m_p[2] == ' ' || IsTagEnd(m_p[2]))) {
            OpeningTag();
        } else if ((*m_p == '<' || *m_p == '{') && m_p[1] == '/') {
            ClosingTag();
        } else if ((m_p[0] == '<' && (m_p[1] == '{' || m_p[1] == '}') && m_p[2] == '>') ||
                   (m_p[0] == '{' && (m_p[1] == '<' || m_p[1] == '>') && m_p[2] == '}')) {
            SingleCharacter(m_p + 1);
            m_p += 3;
        } else if (*m_p == ' ') {
            SingleCharacter(m_p);
            m_p++;
        } else {
            TextChunk();
        }
        AfterStep();
    }
    Finish();
}

void HtmlText::SaveLineStart()
{
    m_line.fonts = m_fonts;
    m_line.colours = m_colours;
    m_line.paragraphs = m_paragraphs;
    m_line.text = m_p;
    m_line.inRaw = m_bInRaw;
    m_line.inSelected = m_bInSelected;
    m_line.emptyFont = m_pEmptyFont;
}

void HtmlText::RestoreLineStart()
{
    m_fonts = m_line.fonts;
    m_colours = m_line.colours;
    m_paragraphs = m_line.paragraphs;
    m_p = m_line.text;
    m_bInRaw = m_line.inRaw;
    m_bInSelected = m_line.inSelected;
    m_pEmptyFont = m_line.emptyFont;
}

void HtmlText::AfterStep()
{
    if (m_pt.x >= m_rc.right || *m_p == '\n' || *m_p == '\0') m_bLineEnd = true;
    if (!m_bDraw || !m_bLineEnd) return;
    if (!m_bLineDraw) {
        // The line is measured: walk it again to draw it.
        RestoreLineStart();
        m_cyLineDraw = m_cyLine;
        ::SetTextColor(m_hDC, GdiColour(m_colours.empty() ? m_dwColour : m_colours.back()));
        SelectCurrentFont();
        if (m_bInSelected) ::SetBkMode(m_hDC, OPAQUE);
    } else {
        SaveLineStart();
    }
}

// Ends a line; false when the walk is over.
bool HtmlText::LineEnd()
{
    if (*m_p == '\n') m_p++;
    m_bLineEnd = false;
    if (!m_bLineDraw) {
        if (m_bInLink && m_iLink < m_nLinkSlots) {
            ::SetRect(&m_pLinks[m_iLink], m_ptLinkStart.x, m_ptLinkStart.y,
                      m_pt.x < m_rc.right ? m_pt.x : m_rc.right, m_pt.y + m_cyLine);
            m_iLink++;
            // A link that goes on in the next line takes the next slot too.
            if (m_iLink < m_nLinkSlots) m_sLinks[m_iLink] = m_sLinks[m_iLink - 1];
        }
        for (int i = m_iLineLink; i < m_iLink; i++) m_pLinks[i].bottom = m_pt.y + m_cyLine;
        if (m_bDraw) {
            m_bInLink = m_bLineInLink;
            m_iLink = m_iLineLink;
        } else {
            // Measuring only, the next line starts here: its rectangles, not
            // this line's, get the next line's bottom.
            m_bLineInLink = m_bInLink;
            m_iLineLink = m_iLink;
        }
    } else {
        if (m_bInLink && m_iLink < m_nLinkSlots) m_iLink++;
        m_bLineInLink = m_bInLink;
        m_iLineLink = m_iLink;
    }
    if ((m_uStyle & DT_SINGLELINE) != 0 && (!m_bDraw || m_bLineDraw)) return false;
    if (m_bDraw) m_bLineDraw = !m_bLineDraw;
    m_pt.x = m_rc.left;
    if (!m_bLineDraw) m_pt.y += m_cyLine;
    if (m_bDraw && m_pt.y > m_rc.bottom) return false;
    m_ptLinkStart = m_pt;
    m_cyLine = LineStartHeight();
    return m_pt.x < m_rc.right;
}

void HtmlText::OpeningTag()
{
    const char* pTagStart = m_p;
    const char tag = m_p[1];
    m_p += 2;
    switch (tag) {
    case 'a': {
        SkipBlanks();
        const char* pStart = m_p;
        while (*m_p != '\0' && !IsTagEnd(*m_p)) m_p = ::CharNextA(m_p);
        if (!Drawing() && m_iLink < m_nLinkSlots)
            m_sLinks[m_iLink] = CKiteString(pStart, static_cast<int>(m_p - pStart));
        DWORD colour = m_dwColour != 0 ? m_dwColour : m_pManager->GetDefaultLinkFontColor();
        if (m_bHoverLink && m_iLink < m_nLinkSlots && m_sLinks[m_iLink] == m_sHoverLink)
            colour = m_pManager->GetDefaultLinkHoverFontColor();
        SetColour(colour);
        PushFontVariant(false, true, false);
        m_ptLinkStart = m_pt;
        m_bInLink = true;
        break;
    }
    case 'b':
        PushFontVariant(true, false, false);
        break;
    case 'c': {
        SkipBlanks();
        if (*m_p == '#') m_p++;
        char* end = NULL;
        // Read unsigned: colours above 0x7FFFFFFF keep their value.
        const DWORD colour = strtoul(m_p, &end, 16);
        m_p = end;
        SetColour(colour);
        break;
    }
    case 'f':
        FontTag();
        break;
    case 'i':
        if (!PictureTag(pTagStart)) return;  // read again at the next line
        break;
    case 'n':
        if ((m_uStyle & DT_SINGLELINE) == 0) m_bLineEnd = true;
        break;
    case 'p': {
        if (m_pt.x > m_rc.left) m_bLineEnd = true;
        SkipBlanks();
        char* end = NULL;
        m_paragraphs.push_back(static_cast<int>(strtol(m_p, &end, 10)));
        m_p = end;
        RaiseLineHeight();
        break;
    }
    case 'r':
        m_bInRaw = true;
        break;
    case 's':
        m_bInSelected = !m_bInSelected;
        if (Drawing()) ::SetBkMode(m_hDC, m_bInSelected ? OPAQUE : TRANSPARENT);
        break;
    case 'u':
        PushFontVariant(false, true, false);
        break;
    case 'x': {
        SkipBlanks();
        char* end = NULL;
        m_pt.x += static_cast<int>(strtol(m_p, &end, 10));
        m_p = end;
        if (m_pt.x > m_cxMax) m_cxMax = m_pt.x;
        break;
    }
    case 'y': {
        SkipBlanks();
        char* end = NULL;
        m_cyLine = static_cast<int>(strtol(m_p, &end, 10));
        m_p = end;
        break;
    }
    default:
        break;
    }
    SkipPastTag();
}

// {f 1} or {f face [size] [bold] [underline] [italic]}.
void HtmlText::FontTag()
{
    SkipBlanks();
    char* end = NULL;
    const long id = strtol(m_p, &end, 10);
    if (end != m_p) {
        m_p = end;
        PushFont(m_pManager->GetFontInfo(static_cast<int>(id)));
        return;
    }
    const char* pFace = m_p;
    while (*m_p != '\0' && !IsTagEnd(*m_p) && *m_p != ' ') m_p = ::CharNextA(m_p);
    const CKiteString sFace(pFace, static_cast<int>(m_p - pFace));
    SkipBlanks();
    int size = 10;
    if (*m_p >= '0' && *m_p <= '9') {
        size = static_cast<int>(strtol(m_p, &end, 10));
        m_p = end;
    }
    SkipBlanks();
    const char* pWords = m_p;
    while (*m_p != '\0' && !IsTagEnd(*m_p)) m_p = ::CharNextA(m_p);
    CKiteString sWords(pWords, static_cast<int>(m_p - pWords));
    sWords.MakeLower();
    const bool bold = sWords.Find("bold") >= 0;
    const bool underline = sWords.Find("underline") >= 0;
    const bool italic = sWords.Find("italic") >= 0;
    HFONT hFont = m_pManager->GetFont(sFace, size, bold, underline, italic);
    if (hFont == NULL) hFont = m_pManager->AddFont(kTagFontId, sFace, size, bold, underline, italic);
    PushFont(m_pManager->GetFontInfo(hFont));
}

// {i name [frames] [index]} or {i file='...' restype='...'}; {i} alone is
// italic. False when the picture moves to the next line (the tag is read again).
bool HtmlText::PictureTag(const char* pTagStart)
{
    const CKiteString sSource(m_p);
    SkipBlanks();
    const char* pName = m_p;
    while (*m_p != '\0' && !IsTagEnd(*m_p) && *m_p != ' ') m_p = ::CharNextA(m_p);
    CKiteString sName(pName, static_cast<int>(m_p - pName));
    if (sName.IsEmpty()) {
        PushFontVariant(false, false, true);
        return true;
    }
    SkipBlanks();
    char* end = NULL;
    int frames = static_cast<int>(strtol(m_p, &end, 10));
    m_p = end;
    if (frames <= 0) frames = 1;
    SkipBlanks();
    int index = static_cast<int>(strtol(m_p, &end, 10));
    m_p = end;
    if (index < 0 || index >= frames) index = 0;

    CKiteString sResType;
    if (sSource.Find("file='") >= 0 || sSource.Find("res='") >= 0) {
        const char* q = sSource.GetData();
        while (*q != '\0') {
            while (IsBlank(*q)) q++;
            const char* pKey = q;
            while (*q != '\0' && *q != '=' && static_cast<unsigned char>(*q) > ' ' && static_cast<unsigned char>(*q) < 0x80) q++;
            const CKiteString sKey(pKey, static_cast<int>(q - pKey));
            while (IsBlank(*q)) q++;
            if (*q++ != '=') break;
            while (IsBlank(*q)) q++;
            if (*q++ != '\'') break;
            const char* pValue = q;
            while (*q != '\0' && *q != '\'') q = ::CharNextA(q);
            if (*q != '\'') break;
            const CKiteString sValue(pValue, static_cast<int>(q - pValue));
            q++;
            if (!sValue.IsEmpty()) {
                if (sKey == "file" || sKey == "res") sName = sValue;
                else if (sKey == "restype") sResType = sValue;
            }
            if (*q++ != ' ') break;
        }
    }
    const tagTImageInfo* pImage =
        m_pManager->GetImageEx(sName, sResType.IsEmpty() ? NULL : sResType.GetData(), 0, false, NULL);
    if (pImage == NULL) return true;

    const int cx = frames > 1 ? pImage->nWidth / frames : pImage->nWidth;
    const int cy = pImage->nHeight;
    if (m_pt.x + cx > m_rc.right && m_pt.x > m_rc.left && (m_uStyle & DT_SINGLELINE) == 0) {
        m_bLineEnd = true;
        m_p = pTagStart;
        return false;
    }
    if (Drawing()) {
        RECT rcDest = {m_pt.x, m_pt.y + m_cyLineDraw - cy, m_pt.x + cx, m_pt.y + m_cyLineDraw};
        if (cy < m_cyLineDraw) {
            rcDest.bottom -= (m_cyLineDraw - cy) / 2;
            rcDest.top = rcDest.bottom - cy;
        }
        const RECT rcSource = {index * cx, 0, (index + 1) * cx, cy};
        const RECT rcCorner = {0, 0, 0, 0};
        CRenderEngine::DrawImage(m_hDC, pImage->hBitmap, rcDest, rcDest, rcSource, rcCorner, pImage->bHasAlpha, 255);
    }
    if (cy > m_cyLine) m_cyLine = cy;
    m_pt.x += cx;
    m_cyImageBottom = m_pt.y + cy;
    if (m_pt.x > m_cxMax) m_cxMax = m_pt.x;
    return true;
}

void HtmlText::ClosingTag()
{
    const char tag = m_p[2];
    switch (tag) {
    case 'a':
        if (m_iLink < m_nLinkSlots) {
            if (!Drawing()) {
                const TEXTMETRIC& tm = CurrentFont()->tmMetrics;
                ::SetRect(&m_pLinks[m_iLink], m_ptLinkStart.x, m_ptLinkStart.y, m_pt.x,
                          m_pt.y + tm.tmHeight + tm.tmExternalLeading);
            }
            m_iLink++;
        }
        PopColour();
        m_bInLink = false;
        PopFont();
        break;
    case 'b':
    case 'f':
    case 'i':
    case 'u':
        PopFont();
        break;
    case 'c':
        PopColour();
        break;
    case 'p':
        if (m_pt.x > m_rc.left) m_bLineEnd = true;
        if (!m_paragraphs.empty()) m_paragraphs.pop_back();
        RaiseLineHeight();
        break;
    case 's':
        m_bInSelected = !m_bInSelected;
        if (Drawing()) ::SetBkMode(m_hDC, m_bInSelected ? OPAQUE : TRANSPARENT);
        break;
    default:
        break;
    }
    m_p += 2;
    SkipPastTag();
}

// An escaped bracket or a single space: drawn as it is, never wrapped.
void HtmlText::SingleCharacter(const char* pChar)
{
    SIZE szSpace = {0, 0};
    ::GetTextExtentPoint32A(m_hDC, pChar, 1, &szSpace);
    if (Drawing()) {
        const TEXTMETRIC& tm = CurrentFont()->tmMetrics;
        ::TextOutA(m_hDC, m_pt.x, m_pt.y + m_cyLineDraw - tm.tmHeight - tm.tmExternalLeading, pChar, 1);
    }
    m_pt.x += szSpace.cx;
    if (m_pt.x > m_cxMax) m_cxMax = m_pt.x;
}

// A run of plain characters, wrapped at the right edge: after the last break
// point with DT_WORDBREAK (never inside a run of Latin letters), cut short with
// "..." with DT_END_ELLIPSIS.
void HtmlText::TextChunk()
{
    const int x0 = m_pt.x;
    const TEXTMETRIC& tm = CurrentFont()->tmMetrics;
    const char* pStart = m_p;
    const char* q = m_p;
    int cchChars = 0;
    int cchBytes = 0;
    int cchBreakChars = 0;
    int cchBreakBytes = 0;
    bool bOverflow = false;
    bool bEllipsis = false;
    SIZE szText = {0, 0};

    if ((!m_bInRaw && *q == '<') || *q == '{') {
        const char* next = ::CharNextA(q);
        cchChars++;
        cchBytes += static_cast<int>(next - q);
        q = next;
    }
    while (*q != '\0' && *q != '\n') {
        if (m_bInRaw) {
            if (IsRawEnd(q)) {
                m_bInRaw = false;
                break;
            }
        } else if (*q == '<' || *q == '{') {
            break;
        }
        const char* next = ::CharNextA(q);
        cchChars++;
        cchBytes += static_cast<int>(next - q);
        const char added = *q;
        q = next;
        szText.cx = cchChars * tm.tmMaxCharWidth;
        if (x0 + szText.cx >= m_rc.right) {
            ::GetTextExtentPoint32A(m_hDC, pStart, cchBytes, &szText);
            if (x0 + szText.cx > m_rc.right) {
                bOverflow = true;
                // The overflowing character goes, unless the line would be
                // left empty.
                if (x0 != m_rc.left) DropLast(pStart, cchChars, cchBytes, 1);
                if ((m_uStyle & DT_WORDBREAK) != 0 && cchBreakChars > 0) {
                    cchChars = cchBreakChars;
                    cchBytes = cchBreakBytes;
                }
                if ((m_uStyle & DT_END_ELLIPSIS) != 0 && cchChars > 0) {
                    // Room for the dots; a line at the left edge keeps one character.
                    int drop = cchChars >= 2 ? 2 : 1;
                    if (x0 == m_rc.left && drop > cchChars - 1) drop = cchChars - 1;
                    DropLast(pStart, cchChars, cchBytes, drop);
                    bEllipsis = true;
                }
                m_bLineEnd = true;
                break;
            }
        }
        if (!IsAsciiLetter(added)) {
            cchBreakChars = cchChars;
            cchBreakBytes = cchBytes;
        }
    }

    ::GetTextExtentPoint32A(m_hDC, pStart, cchBytes, &szText);
    if (Drawing()) {
        int x = x0;
        if ((m_uStyle & DT_SINGLELINE) == 0) {
            if ((m_uStyle & DT_CENTER) != 0) x += (m_rc.right - m_rc.left - szText.cx) / 2;
            else if ((m_uStyle & DT_RIGHT) != 0) x += m_rc.right - m_rc.left - szText.cx;
        }
        const int y = m_pt.y + m_cyLineDraw - tm.tmHeight - tm.tmExternalLeading;
        ::TextOutA(m_hDC, x, y, pStart, cchBytes);
        if (bEllipsis) ::TextOutA(m_hDC, x + szText.cx, y, "...", 3);
    }
    m_pt.x += szText.cx;
    if (bEllipsis && m_pt.x < m_rc.right) m_pt.x = m_rc.right;
    if (m_pt.x > m_cxMax) m_cxMax = m_pt.x;
    m_p = pStart + cchBytes;
    // A chunk that could take nothing still moves on (a character wider than
    // the whole line stands alone in it).
    if (cchBytes == 0 && !bOverflow) m_p = q;
}

void HtmlText::Finish()
{
    m_nLinks = m_iLink < m_nLinkSlots ? m_iLink : m_nLinkSlots;
    if ((m_uStyle & DT_CALCRECT) != 0) {
        const int bottom = m_pt.y + m_cyLine;
        m_rc.bottom = m_cyImageBottom > bottom ? m_cyImageBottom : bottom;
        if (m_cxMax < m_rc.right) m_rc.right = m_cxMax;
    }
    if (m_bDraw) ::SelectClipRgn(m_hDC, m_hOldClip);
    ::DeleteObject(m_hOldClip);
    ::DeleteObject(m_hRectClip);
    ::SelectObject(m_hDC, m_hOldFont);
}

}  // namespace

#if KITE_SHARED_REVISION
void CRenderEngine::DrawHtmlText(HDC hDC, CPaintManagerUI* pManager, RECT& rc, LPCSTR pstrText, DWORD dwTextColor,
                                 RECT* pLinks, CKiteString* sLinks, int& nLinkRects, UINT uStyle, int iFont)
#else
void CRenderEngine::DrawHtmlText(HDC hDC, CPaintManagerUI* pManager, RECT& rc, LPCSTR pstrText, DWORD dwTextColor,
                                 RECT* pLinks, CKiteString* sLinks, int& nLinkRects, int iFont, UINT uStyle)
#endif
{
    if (pstrText == NULL || pManager == NULL || ::IsRectEmpty(&rc)) return;
    // Fonts that tags create replace each other under one id: the replaced
    // ones may still be on the font stack, so they stay alive until the end.
    pManager->HoldReplacedFonts();
    HtmlText text(hDC, pManager, rc, pstrText, dwTextColor, pLinks, sLinks, nLinkRects, iFont, uStyle);
    text.Run();
    pManager->ReleaseHeldFonts();
}

}  // namespace KiteLib
