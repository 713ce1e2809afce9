// The main bar's "snap_panel": a row of snapshot buttons with a progress line
// drawn through the snapshots reached so far, and a label after them. The
// layout tag "SnapshotLayout" makes it; it keeps the horizontal layout's
// class name and interfaces. Nothing fills it yet, so it stays an empty,
// hidden row; AddSnapButton and MarkReached are there for the lesson side.
#pragma once

#include "kitelib.h"

class CSnapshotLayout : public KiteLib::CHorizontalLayoutUI {
public:
    CSnapshotLayout();
    ~CSnapshotLayout() override;

    void DoInit() override;
    void PaintBkImage(HDC hDC) override;

    // Adds a snapshot button to the inner row; it gets "btnstyle_snap" at
    // initialisation. The row owns it.
    void AddSnapButton(KiteLib::CControlUI* button);
    // Lets the progress line run through the snapshot (not owned).
    void MarkReached(KiteLib::CControlUI* snapshot);

    KiteLib::CHorizontalLayoutUI* SnapRow() const { return m_pSnapRow; }
    KiteLib::CLabelUI* SnapLabel() const { return m_pSnapLabel; }

    // The progress line's rectangle, relative to the layout's top-left corner,
    // for snapshots from first to last and an inner row of rowHeight. Empty
    // (all zero) without snapshots.
    static RECT ProgressLine(const RECT& first, const RECT& last, int rowHeight);

private:
    KiteLib::CHorizontalLayoutUI* m_pSnapRow;
    KiteLib::CLabelUI* m_pSnapLabel;
    KiteLib::CStdPtrArray m_aSnapButtons;
    KiteLib::CStdPtrArray m_aReachedSnaps;
};
