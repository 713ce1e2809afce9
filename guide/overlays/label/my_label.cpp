/*
 * Paints a label's text either as a plain label or as rows cut by byte count. Skin attributes set
 * the row width and height, each setter requests a repaint, and PaintText splits the current text
 * anew every time.
 */
#include "label/my_label.h"

#include <cstdlib>
#include <cstring>

#include "label/label_lines.h"
#include "paint_manager.h"
#include "render_engine.h"

// A count of 0 means plain painting until a row width is set.
CMyLabelUI::CMyLabelUI() : m_nLineCount(0), m_nLineHeight(22) {}

void CMyLabelUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "linecount") == 0)
        SetLineCount(atoi(pstrValue));
    else if (_stricmp(pstrName, "lineheight") == 0)
        SetLineHeight(atoi(pstrValue));
    else
        CLabelUI::SetAttribute(pstrName, pstrValue);
}

void CMyLabelUI::SetLineCount(int bytesPerRow)
{
    m_nLineCount = bytesPerRow;
    Invalidate();
}

void CMyLabelUI::SetLineHeight(int pixels)
{
    m_nLineHeight = pixels;
    Invalidate();
}

int CMyLabelUI::SplitLines(CString text, int bytesPerRow, CStringArray& rows)
{
    return SplitLabelLines(text, bytesPerRow, rows);
}

void CMyLabelUI::PaintText(HDC hDC)
{
    // Only the normal colour is used, so only it takes the window's default.
    if (m_dwTextColor == 0 && m_pManager != NULL) m_dwTextColor = m_pManager->GetDefaultFontColor();
    RECT rcText = TextRect();
    const CString text = GetText().GetData();
    if (text.IsEmpty()) return;

    CStringArray rows;
    // The split is skipped when the count is not positive. With 10 bytes per row, 6 bytes of text
    // give (6 + 10 + 3) / 10 = 1 row and plain painting, while 7 bytes give 2 rows, the second
    // empty.
    if (m_nLineCount <= 0 || SplitLines(text, m_nLineCount, rows) <= 1) {
        KiteLib::CRenderEngine::DrawText(hDC, m_pManager, rcText, text, m_dwTextColor, m_iFont, m_uTextStyle);
        return;
    }
    const int last = (int)rows.GetSize() - 1;
    for (int i = 0; i <= last; ++i) {
        RECT rcRow = rcText;
        // Rows are not limited to rcText.bottom: at height 22, row 2 spans 44 to 66 below the top.
        rcRow.top = rcText.top + i * m_nLineHeight;
        rcRow.bottom = rcRow.top + m_nLineHeight;
        const UINT style = m_uTextStyle | DT_SINGLELINE | (i == last ? DT_END_ELLIPSIS : 0);
        KiteLib::CRenderEngine::DrawText(hDC, m_pManager, rcRow, rows[i], m_dwTextColor, m_iFont, style);
    }
}

KiteLib::CControlUI* CreateMyLabelControl(LPCSTR pstrClass)
{
    if (pstrClass != NULL && _stricmp(pstrClass, "MyLabel") == 0) return new CMyLabelUI;
    return NULL;
}
