// CTileLayoutUI arranges its children in rows of equal-width tiles, each tile
// centring its child; CChildLayoutUI takes its content from a second skin
// file, built when the layout is initialised.
#pragma once

#include "container/container.h"

namespace KiteLib {

class KITELIB_API CTileLayoutUI : public CContainerUI {
public:
    CTileLayoutUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual void SetPos(RECT rc, bool bNeedInvalidate = true);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);

    SIZE GetItemSize() const;
    void SetItemSize(SIZE szItem);
    int GetColumns() const;
    void SetColumns(int nCols);

protected:
    SIZE m_szItem;
    int m_nColumns;
};

class KITELIB_API CChildLayoutUI : public CContainerUI {
public:
    CChildLayoutUI();
    virtual ~CChildLayoutUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual void Init();
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);

    void SetChildLayoutXML(CKiteString pXML);
    CKiteString GetChildLayoutXML();

private:
    CKiteString m_pstrXMLFile;
};

}  // namespace KiteLib
