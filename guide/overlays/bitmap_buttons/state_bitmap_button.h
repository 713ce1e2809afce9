// Push buttons that paint a bitmap file in place of the system's face and
// follow the mouse to show a hover and a pressed picture.
//
// CStateBitmapButton holds what both kinds share: the control id, the mouse
// state (normal, pressed, hover) with leave tracking, the pictures, and the
// painting. Every mouse message still reaches the system's button procedure
// (except moves while pressed or hovering, and the leave), so clicks become
// BN_CLICKED as usual; a double click also posts BN_DOUBLECLICKED.
//
// CButtonLZ: five pictures chosen by the mouse state and the owner's display
// mode; it paints only while the owner has turned painting on.
// CButton_two_type: six pictures in two sets of three; the owner's first-set
// flag chooses the set.
#pragma once

#include "controls.h"
#include "cstring.h"

class CStateBitmapButton : public CButton {
public:
    enum MouseState { kNormal = 0, kPressed = 1, kHover = 2 };

    // Stores the id for the notifications, then creates the push button.
    BOOL Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) override;
    // Posts WM_COMMAND (id, code) from this button to its parent.
    virtual BOOL PostCommand(int code);
    // Copies the chosen picture unscaled to the client area's top-left corner.
    virtual void DrawStateBitmap(CDC* dc);

protected:
    explicit CStateBitmapButton(int slots) : m_nSlots(slots) {}
    // Loads each file into its slot (1-based), replacing a picture it held; a
    // file that cannot be read leaves its slot empty.
    void LoadSlots(const CString* paths);
    // The slot of the picture for the current state, 0 for none.
    virtual int ChosenSlot() const = 0;
    virtual bool PaintsPicture() const { return true; }

    void OnPaint();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnMouseLeave();
    DECLARE_MESSAGE_MAP()

    UINT m_nCtrlId = 0;
    int m_nMouseState = kNormal;
    CBitmap m_bitmaps[6];
    TRACKMOUSEEVENT m_trackRequest = {};
    int m_bTrackArmed = 1;  // a leave notification must still be requested

private:
    void SetMouseState(int state);
    int m_nSlots;
};

class CButtonLZ : public CStateBitmapButton {
public:
    CButtonLZ() : CStateBitmapButton(5) {}
    // Slots 1 to 5 from the files; nothing is loaded when load is 0.
    virtual void SetStateBitmaps(CString normal1, CString normal2, CString always3, CString pressed4,
                                 CString hover5, int load);

    int m_nDisplayMode = 2;  // 1 or 2: that slot when normal; 3: slot 3 whatever the mouse does
    int m_bPaintingOn = 0;   // the picture is painted only while not 0

protected:
    int ChosenSlot() const override;
    bool PaintsPicture() const override { return m_bPaintingOn != 0; }
};

class CButton_two_type : public CStateBitmapButton {
public:
    CButton_two_type() : CStateBitmapButton(6) {}
    // Slots 1 to 3 (normal, pressed, hover) of the first set, 4 to 6 of the second.
    virtual void SetStateBitmaps(CString normal1, CString pressed2, CString hover3, CString normal4,
                                 CString pressed5, CString hover6);

    int m_bFirstSet = 1;  // not 0: pictures 1 to 3; 0: pictures 4 to 6

protected:
    int ChosenSlot() const override;
};
