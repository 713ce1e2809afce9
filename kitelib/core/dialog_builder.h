// CDialogBuilder: turns a skin layout into a tree of controls. It loads the
// layout (inline XML, a skin file named directly or through the skin's file
// ids, or a module resource), registers the layout's images, fonts, default
// attribute lists and styles and, for a "Window" root, the window settings
// with the window's paint manager, then makes a control for every element
// (control factory, plug-ins, the caller's callback), children first, each
// attached to its parent and given its default and own attributes.
//
// A skin is outside input: an element nobody knows is skipped with its
// subtree, includes that loop are skipped, and one build makes a bounded
// number of controls.
#pragma once

#include <windows.h>

#include "kite_export.h"
#include "kite_geometry.h"
#include "markup.h"

namespace KiteLib {

class CControlUI;
class CPaintManagerUI;

// A window makes controls for element names the framework does not know.
class KITELIB_API IDialogBuilderCallback {
public:
    virtual CControlUI* CreateControl(LPCSTR pstrClass) = 0;
};

class KITELIB_API CDialogBuilder {
public:
    // Most controls one outermost build makes (includes and include attempts
    // counted): a skin cannot make the program build for ever.
    enum { MAX_BUILD_CONTROLS = 20000, MAX_INCLUDE_DEPTH = 16 };

    CDialogBuilder();
    ~CDialogBuilder();

    CControlUI* Create(STRINGorID xml, LPCSTR type = NULL, IDialogBuilderCallback* pCallback = NULL,
                       CPaintManagerUI* pManager = NULL, CControlUI* pParent = NULL);
    CControlUI* Create(IDialogBuilderCallback* pCallback = NULL, CPaintManagerUI* pManager = NULL,
                       CControlUI* pParent = NULL);

#if KITE_SHARED_REVISION
    CMarkup* GetMarkup();
    void SetInstance(HINSTANCE instance);
    void GetLastErrorMessage(LPSTR pstrMessage, SIZE_T cchMax) const;
    void GetLastErrorLocation(LPSTR pstrSource, SIZE_T cchMax) const;
#endif

private:
    CDialogBuilder(const CDialogBuilder&);
    CDialogBuilder& operator=(const CDialogBuilder&);

    CControlUI* _Parse(CMarkupNode* parent, CControlUI* pParent = NULL, CPaintManagerUI* pManager = NULL);
    bool LoadResourceLayout(UINT nId, LPCSTR type, IDialogBuilderCallback* pCallback);
    void RegisterResources(CMarkupNode& root, CPaintManagerUI* pManager);
    void ApplyWindowAttributes(CMarkupNode& root, CPaintManagerUI* pManager);
    void BuildInclude(CMarkupNode& node, CControlUI* pParent, CPaintManagerUI* pManager);
    CControlUI* MakeControl(LPCSTR pstrElement);

    CMarkup m_xml;
    IDialogBuilderCallback* m_pCallback;
    LPCSTR m_pstrtype;
    HINSTANCE m_instance;
};

}  // namespace KiteLib
