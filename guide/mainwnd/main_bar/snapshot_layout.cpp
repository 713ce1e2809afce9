#include "main_bar/snapshot_layout.h"

using namespace KiteLib;

CSnapshotLayout::CSnapshotLayout() : m_pSnapRow(new CHorizontalLayoutUI), m_pSnapLabel(new CLabelUI)
{
    m_pSnapRow->SetChildVAlign(DT_VCENTER);
    m_pSnapRow->SetChildPadding(12);
    Add(m_pSnapRow);
    m_pSnapLabel->SetTextColor(0xFFFFFFFF);
    m_pSnapLabel->SetFixedWidth(49);
    m_pSnapLabel->SetTextStyle(DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    Add(m_pSnapLabel);
}

// The children belong to the container; the lists only point at them.
CSnapshotLayout::~CSnapshotLayout() = default;

void CSnapshotLayout::DoInit()
{
    for (int i = 0; i < m_aSnapButtons.GetSize(); ++i) {
        static_cast<CControlUI*>(m_aSnapButtons[i])->SetAttribute("style", "btnstyle_snap");
    }
}

void CSnapshotLayout::AddSnapButton(CControlUI* button)
{
    if (!button) return;
    m_pSnapRow->Add(button);
    m_aSnapButtons.Add(button);
}

void CSnapshotLayout::MarkReached(CControlUI* snapshot)
{
    if (!snapshot) return;
    m_aReachedSnaps.Add(snapshot);
    Invalidate();
}

RECT CSnapshotLayout::ProgressLine(const RECT& first, const RECT& last, int rowHeight)
{
    const int middle = last.right - (last.right - last.left) / 2;
    RECT line;
    line.left = 0;
    line.top = (rowHeight - 2) / 2;
    line.right = middle - first.left;
    line.bottom = line.top + 2;
    return line;
}

void CSnapshotLayout::PaintBkImage(HDC hDC)
{
    if (m_aReachedSnaps.GetSize() > 0) {
        const RECT& first = static_cast<CControlUI*>(m_aReachedSnaps[0])->GetPos();
        const RECT& last = static_cast<CControlUI*>(m_aReachedSnaps[m_aReachedSnaps.GetSize() - 1])->GetPos();
        const RECT& row = m_pSnapRow->GetPos();
        RECT line = ProgressLine(first, last, row.bottom - row.top);
        OffsetRect(&line, m_rcItem.left, m_rcItem.top);
        CRenderEngine::DrawColor(hDC, line, 0xFF5693DE);
    }
    CControlUI::PaintBkImage(hDC);
}
