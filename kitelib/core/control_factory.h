// CControlFactory: the process-wide registry that turns a control class name
// ("CButtonUI") into a new control. The dialog builder asks it for every skin
// element. The installer's revision looks names up ignoring the letter case
// of ASCII letters; the shared library's matches them exactly.
#pragma once

#include <map>

#include "kite_export.h"
#include "kite_string.h"

namespace KiteLib {

class CControlUI;

typedef CControlUI* (*CreateClass)();

class KITELIB_API CControlFactory {
public:
    static CControlFactory* GetInstance();
    CControlUI* CreateControl(CKiteString strClassName);
    // Adds a class; a name registered before keeps its first creator.
    void RegistControl(CKiteString strClassName, CreateClass pFunc);
    // Deletes the instance; a later GetInstance makes a new one.
    void Release();

private:
    CControlFactory();
    virtual ~CControlFactory();
    CControlFactory(const CControlFactory&);
    CControlFactory& operator=(const CControlFactory&);

    struct KeyLess {
        bool operator()(const CKiteString& a, const CKiteString& b) const { return a < b.GetData(); }
    };
    typedef std::map<CKiteString, CreateClass, KeyLess> MAP_DUI_CTRATECLASS;

    static CKiteString Key(CKiteString strClassName);

    MAP_DUI_CTRATECLASS m_mapControl;
    static CControlFactory* s_pInstance;
};

}  // namespace KiteLib
