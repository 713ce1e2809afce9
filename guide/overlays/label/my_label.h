// CMyLabelUI: the skin tag "MyLabel", a label that paints its GBK text in rows
// of a fixed number of bytes (never cutting a character), one row per line
// height. The bubble windows hold their instruction text in it; a window
// whose skin may contain the tag makes it in its builder callback
// (CreateMyLabelControl).
#pragma once

#include "carray.h"
#include "cstring.h"
#include "label/label.h"

class CMyLabelUI : public KiteLib::CLabelUI {
public:
    CMyLabelUI();

    // "linecount" and "lineheight" (any case, values read like atoi); every
    // other attribute is the label's.
    void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue) override;
    void PaintText(HDC hDC) override;

    // Bytes per row; 0 or less paints the text as a plain label does.
    void SetLineCount(int bytesPerRow);
    int GetLineCount() const { return m_nLineCount; }
    void SetLineHeight(int pixels);
    int GetLineHeight() const { return m_nLineHeight; }

    // The rows of the text appended to rows; returns rows' number of entries
    // (the step bubble sizes itself by it).
    static int SplitLines(CString text, int bytesPerRow, CStringArray& rows);

private:
    int m_nLineCount;
    int m_nLineHeight;
};

// The control for a skin tag: a new CMyLabelUI for "MyLabel" (any case),
// NULL for every other class name.
KiteLib::CControlUI* CreateMyLabelControl(LPCSTR pstrClass);
