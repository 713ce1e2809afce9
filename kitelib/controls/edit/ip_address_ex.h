// CIPAddressExUI: an IPv4 address entry that needs no native window. It draws
// the four numbers and three dots itself, highlights the section being
// edited and takes digits, arrows, Delete, Backspace and the wheel from the
// framework's events; its text is "%d.%d.%d.%d" of the four numbers.
#pragma once

#include "edit/edit.h"

namespace KiteLib {

class KITELIB_API CIPAddressExUI : public CEditUI {
public:
    CIPAddressExUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual void DoEvent(TEventUI& event);
    virtual void PaintText(HDC hDC);

    void UpdateText();
    void IncreaseActive();
    void DecreaseActive();
    void ApplyTypedNumber();
    void AppendDigit(BYTE bKey);

    // The number of a section, 1 to 4; the active section (0: none).
    int GetSection(int nSection) const;
    int GetActiveSection() const;

protected:
    int& Section(int nSection);
    // Leaves the active section for a neighbour, applying the digits typed.
    void MoveActive(int nTo);

    int m_nFirst;
    int m_nSecond;
    int m_nThird;
    int m_nFourth;
    int m_nActiveSection;
    char m_chNum;
    CKiteString m_strNum;
};

}  // namespace KiteLib
