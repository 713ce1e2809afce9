// Controls that lay a native Windows control over themselves while the user
// edits (the edit box, the date-time picker, the IP address entry and the
// hot-key field), and the window object of that native control.
//
// The pattern, in one place:
//  - the control holds at most one window object (m_pNativeWnd, NULL while
//    none exists) and creates it from its events (set-focus, a click while
//    focused); the object's Init creates the Win32 window once, as a
//    superclass of the system class, over the control, and shows and
//    focuses it;
//  - the object owns itself: when its Win32 window ends it clears the
//    control's pointer and deletes itself; the control never deletes it;
//  - a control destroyed while its window is open detaches the object and
//    destroys the window, so the window never writes to a dead control;
//  - a window that cannot be created leaves nothing attached;
//  - in a layered host the window is registered as a paint child of the
//    manager (by the kinds that draw into the layered picture) and always
//    unregistered when it ends;
//  - the manager reflects the window's WM_COMMAND, WM_NOTIFY and colour
//    messages back to it as OCM_ messages (the message number plus 0x2000).
#pragma once

#include "label/label.h"
#include "window_wnd.h"

namespace KiteLib {

class CNativeHostUI;

// Messages the host window's manager reflects back to the native window.
const UINT KITE_OCM_COMMAND = WM_COMMAND + 0x2000;
const UINT KITE_OCM_NOTIFY = WM_NOTIFY + 0x2000;
const UINT KITE_OCM_CTLCOLOREDIT = WM_CTLCOLOREDIT + 0x2000;
const UINT KITE_OCM_CTLCOLORSTATIC = WM_CTLCOLORSTATIC + 0x2000;

class KITELIB_API CNativeEditorWnd : public CWindowWnd {
public:
    explicit CNativeEditorWnd(CNativeHostUI* pOwner);
    virtual ~CNativeEditorWnd();

    // Binds the object to its owner: creates the Win32 window when there is
    // none, then shows and focuses it. False when no window exists afterwards.
    virtual bool Init() = 0;

    // The owner is going away: the object forgets it and its window ends now
    // (the object deletes itself with it).
    void Detach();

protected:
    CPaintManagerUI* HostManager() const;
    bool InLayeredHost() const;
    // Creates the window over the host's paint window (as parent, or as owner
    // for a popup).
    bool CreateOver(const RECT& rc, DWORD dwStyle);
    // The owner's rectangle cut by the client rectangles of its ancestors;
    // empty when an ancestor is hidden or nothing is left.
    RECT ClipToAncestors(RECT rc) const;
    // The rectangle made one line of the owner's font high and centred
    // vertically, when the font is lower than the rectangle.
    RECT CentreOnFontLine(RECT rc) const;
    // The handle of the owner's font in the host's manager.
    HFONT OwnerFont() const;

    // The window ended: frees what the kind holds. The owner is still set
    // unless it detached.
    virtual void OnWindowEnded();
    virtual void OnFinalMessage(HWND hWnd);

    CNativeHostUI* m_pOwner;
};

// The control side of the pattern: a label that opens its window object on
// focus or on a click while focused, and closes it by taking the focus away.
class KITELIB_API CNativeHostUI : public CLabelUI {
    friend class CNativeEditorWnd;

public:
    CNativeHostUI();
    virtual ~CNativeHostUI();

    virtual void SetVisible(bool bVisible = true);
    virtual void SetInternVisible(bool bVisible = true);
    virtual void DoEvent(TEventUI& event);

    // The open (or, for the IP address entry, hidden) native window's handle.
    HWND GetNativeWindow() const;
    bool IsNativeWindowOpen() const;
    // The rectangle inset by the text padding (scaled for the window's DPI
    // or as stored).
    RECT PaddedRect(bool bScaled) const;

    // State images (the edit box and the hot-key field use them).
    LPCSTR GetNormalImage() const;
    void SetNormalImage(LPCSTR pStrImage);
    LPCSTR GetHotImage() const;
    void SetHotImage(LPCSTR pStrImage);
    LPCSTR GetFocusedImage() const;
    void SetFocusedImage(LPCSTR pStrImage);
    LPCSTR GetDisabledImage() const;
    void SetDisabledImage(LPCSTR pStrImage);

protected:
    // A new window object of the control's kind.
    virtual CNativeEditorWnd* NewNativeWindow() = 0;
    // Set-focus of an enabled control with no window object: open one.
    virtual void OpenOnFocus();
    // Button-down, double-click or right-button-down of an enabled control,
    // after the capture was released.
    virtual void OnPress(TEventUI& event);
    // Mouse-enter and mouse-leave set the hot bit (the edit box and the
    // hot-key field) or are swallowed.
    virtual bool TracksHotState() const;

    // Creates, stores and binds a window object; nothing stays attached when
    // its window cannot be created. False then.
    bool OpenNativeWindow();
    // Takes the keyboard focus from an open window, which closes (or hides) it.
    void DropNativeFocus();
    // The four state images by case-sensitive or case-blind name; false for
    // another name.
    bool SetStateImageAttribute(LPCSTR pstrName, LPCSTR pstrValue, bool bCaseSensitive);
    // The disabled, focused or hot image for the state, else the normal one.
    void PaintStateImages(HDC hDC);
    // The text drawn single-line in the rectangle, in the given colour while
    // enabled and in the disabled colour otherwise.
    void PaintSingleLine(HDC hDC, LPCSTR pstrText, DWORD dwEnabledColour, const RECT& rcText);
    // The fixed width and the font's height plus 6 when no height is fixed.
    SIZE EstimateOneLine(SIZE szAvailable);

    CNativeEditorWnd* m_pNativeWnd;
    UINT m_uButtonState;
    CKiteString m_sNormalImage;
    CKiteString m_sHotImage;
    CKiteString m_sFocusedImage;
    CKiteString m_sDisabledImage;
};

// A colour from an ARGB value for GDI: alpha dropped, red and blue swapped.
inline COLORREF KiteArgbToColorRef(DWORD argb)
{
    return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

}  // namespace KiteLib
