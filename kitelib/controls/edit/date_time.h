// CDateTimeUI: a label showing a date as "yyyy-mm-dd" that lays the system's
// date-and-time picker (CDateTimeWnd over "SysDateTimePick32") over itself
// while it has the focus. Every change in the picker is written into the
// control's date and text at once; Escape restores the date it opened with.
#pragma once

#include "edit/native_host.h"

namespace KiteLib {

class CDateTimeUI;

class KITELIB_API CDateTimeWnd : public CNativeEditorWnd {
public:
    explicit CDateTimeWnd(CDateTimeUI* pOwner);

    virtual bool Init();
    RECT CalPos();

protected:
    virtual LPCSTR GetWindowClassName() const;
    virtual LPCSTR GetSuperClassName() const;
    virtual LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam);

    CDateTimeUI* Owner() const;
    // The picker's date into the owner's date and text.
    void TakeDate();

    bool m_bDropOpen;
    SYSTEMTIME m_oldSysTime;
};

class KITELIB_API CDateTimeUI : public CNativeHostUI {
    friend class CDateTimeWnd;

public:
    CDateTimeUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);

    SYSTEMTIME& GetTime();
    void SetTime(SYSTEMTIME* pst);
    // With update flag 1 the text becomes the date, with 2 it is emptied.
    void UpdateText();

protected:
    virtual CNativeEditorWnd* NewNativeWindow();
    virtual void OpenOnFocus();
    virtual void OnPress(TEventUI& event);
    virtual bool TracksHotState() const;
    // Binds the existing (or a new) picker again and shows it focused.
    void ShowPicker();

    SYSTEMTIME m_sysTime;
    int m_nDTUpdateFlag;
};

}  // namespace KiteLib
