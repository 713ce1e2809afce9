#include "dialog_builder.h"

#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "attribute_values.h"
#include "control.h"
#include "control_factory.h"
#include "container/container.h"
#include "paint_manager.h"
#include "resource_manager.h"
#include "shadow.h"
#include "tree/tree_view.h"

namespace KiteLib {

namespace {

// The build in progress on this UI thread (each has its own): how deep includes nest, the
// sources being included (a source met again is a loop), and what is left of
// the budget of controls.
struct BuildState {
    int depth;
    int budget;
    std::vector<std::string> includes;
};
thread_local BuildState g_build = {0, 0, std::vector<std::string>()};

// Enters one (possibly nested) build; the outermost one sets the budget.
class BuildScope {
public:
    BuildScope()
    {
        if (g_build.depth == 0) g_build.budget = CDialogBuilder::MAX_BUILD_CONTROLS;
        ++g_build.depth;
    }
    ~BuildScope() { --g_build.depth; }
};

bool SpendBudget()
{
    if (g_build.budget <= 0) return false;
    --g_build.budget;
    return true;
}

// Elements that register resources and make no control. The shared library
// knows no "Import": there it is looked up as a control like any other name.
bool IsResourceElement(LPCSTR pstrName)
{
    return _stricmp(pstrName, "Image") == 0 || _stricmp(pstrName, "Font") == 0 ||
           _stricmp(pstrName, "Default") == 0 || _stricmp(pstrName, "Style") == 0
#if !KITE_SHARED_REVISION
           || _stricmp(pstrName, "Import") == 0
#endif
        ;
}

// The registrations of one resource element, its attributes read in order.
void RegisterImage(CMarkupNode& node, CPaintManagerUI* pManager)
{
    LPCSTR pImageName = NULL;
    LPCSTR pImageResType = NULL;
    DWORD mask = 0;
    bool shared = false;
    for (int i = 0; i < node.GetAttributeCount(); i++) {
        LPCSTR name = node.GetAttributeName(i);
        LPCSTR value = node.GetAttributeValue(i);
        if (_stricmp(name, "name") == 0) pImageName = value;
        else if (_stricmp(name, "restype") == 0) pImageResType = value;
        else if (_stricmp(name, "mask") == 0) mask = KiteReadColour(value);
        else if (_stricmp(name, "shared") == 0) shared = KiteIsTrue(value);
    }
    if (pImageName != NULL) pManager->AddImage(pImageName, pImageResType, mask, false, shared);
}

void RegisterFont(CMarkupNode& node, CPaintManagerUI* pManager)
{
    int id = -1;
    LPCSTR pFontName = NULL;
    int size = 12;
    bool bold = false, underline = false, italic = false, defaultfont = false, shared = false;
    for (int i = 0; i < node.GetAttributeCount(); i++) {
        LPCSTR name = node.GetAttributeName(i);
        LPCSTR value = node.GetAttributeValue(i);
        if (_stricmp(name, "id") == 0) id = static_cast<int>(strtol(value, NULL, 10));
        else if (_stricmp(name, "name") == 0) pFontName = value;
        else if (_stricmp(name, "size") == 0) size = static_cast<int>(strtol(value, NULL, 10));
        else if (_stricmp(name, "bold") == 0) bold = KiteIsTrue(value);
        else if (_stricmp(name, "underline") == 0) underline = KiteIsTrue(value);
        else if (_stricmp(name, "italic") == 0) italic = KiteIsTrue(value);
        else if (_stricmp(name, "default") == 0) defaultfont = KiteIsTrue(value);
        else if (_stricmp(name, "shared") == 0) shared = KiteIsTrue(value);
    }
    if (id < 0) return;
    pManager->AddFont(id, pFontName, size, bold, underline, italic, shared);
    if (defaultfont) pManager->SetDefaultFont(pFontName, size, bold, underline, italic, shared);
}

// "Default" and "Style": a name and an attribute list.
void RegisterNamedList(CMarkupNode& node, CPaintManagerUI* pManager, bool bStyle)
{
    LPCSTR pName = NULL;
    LPCSTR pValue = NULL;
    bool shared = false;
    for (int i = 0; i < node.GetAttributeCount(); i++) {
        LPCSTR name = node.GetAttributeName(i);
        LPCSTR value = node.GetAttributeValue(i);
        if (_stricmp(name, "name") == 0) pName = value;
        else if (_stricmp(name, "value") == 0) pValue = value;
        else if (_stricmp(name, "shared") == 0) shared = KiteIsTrue(value);
    }
    if (pName == NULL) return;
    if (bStyle) pManager->AddStyle(pName, pValue != NULL ? pValue : "", shared);
    else pManager->AddDefaultAttributeList(pName, pValue, shared);
}

#if !KITE_SHARED_REVISION
void RegisterFontFile(CMarkupNode& node, CPaintManagerUI* pManager)
{
    LPCSTR pFontFile = NULL;
    for (int i = 0; i < node.GetAttributeCount(); i++) {
        if (_stricmp(node.GetAttributeName(i), "fontfile") == 0) pFontFile = node.GetAttributeValue(i);
    }
    if (pFontFile != NULL) pManager->AddFontFile(pFontFile);
}
#endif

}  // namespace

CDialogBuilder::CDialogBuilder() : m_pCallback(NULL), m_pstrtype(NULL), m_instance(NULL) {}

CDialogBuilder::~CDialogBuilder() {}

// --- Loading ------------------------------------------------------------------------------

bool CDialogBuilder::LoadResourceLayout(UINT nId, LPCSTR type, IDialogBuilderCallback* pCallback)
{
    HINSTANCE module = m_instance != NULL ? m_instance : CPaintManagerUI::GetResourceDll();
    HRSRC hResource = ::FindResourceA(module, MAKEINTRESOURCEA(nId), type);
    if (hResource == NULL) return false;
    HGLOBAL hGlobal = ::LoadResource(module, hResource);
    if (hGlobal == NULL) {
        ::FreeResource(hResource);
        return false;
    }
    m_pCallback = pCallback;
    const bool loaded = m_xml.LoadFromMem(static_cast<BYTE*>(::LockResource(hGlobal)),
                                          ::SizeofResource(module, hResource), XMLFILE_ENCODING_UTF8);
    ::FreeResource(hResource);
    if (!loaded) return false;
    m_pstrtype = type;
    return true;
}

CControlUI* CDialogBuilder::Create(STRINGorID xml, LPCSTR type, IDialogBuilderCallback* pCallback,
                                   CPaintManagerUI* pManager, CControlUI* pParent)
{
    if (!xml.IsId()) {
        if (xml.m_lpstr == NULL) return NULL;
        if (xml.m_lpstr[0] != '<') {
            CResourceManager* pResources = CResourceManager::GetInstance();
            LPCSTR pXmlPath = pResources != NULL ? pResources->GetXmlPath(xml.m_lpstr) : NULL;
            if (pXmlPath != NULL) xml = STRINGorID(pXmlPath);
        }
        const bool loaded = xml.m_lpstr[0] == '<' ? m_xml.Load(xml.m_lpstr)
                                                  : m_xml.LoadFromFile(xml.m_lpstr, XMLFILE_ENCODING_UTF8);
        if (!loaded) return NULL;
    } else if (!LoadResourceLayout(LOWORD(reinterpret_cast<ULONG_PTR>(xml.m_lpstr)), type, pCallback)) {
        return NULL;
    }
    return Create(pCallback, pManager, pParent);
}

CControlUI* CDialogBuilder::Create(IDialogBuilderCallback* pCallback, CPaintManagerUI* pManager, CControlUI* pParent)
{
    BuildScope scope;
    m_pCallback = pCallback;
    CMarkupNode root = m_xml.GetRoot();
    if (!root.IsValid()) return NULL;
    if (pManager != NULL) {
        RegisterResources(root, pManager);
        if (_stricmp(root.GetName(), "Window") == 0 && pManager->GetPaintWindow() != NULL)
            ApplyWindowAttributes(root, pManager);
    }
    return _Parse(&root, pParent, pManager);
}

// --- Resources and window settings ---------------------------------------------------------

void CDialogBuilder::RegisterResources(CMarkupNode& root, CPaintManagerUI* pManager)
{
    for (CMarkupNode node = root.GetChild(); node.IsValid(); node = node.GetSibling()) {
        LPCSTR pstrClass = node.GetName();
        if (_stricmp(pstrClass, "Image") == 0) RegisterImage(node, pManager);
        else if (_stricmp(pstrClass, "Font") == 0) RegisterFont(node, pManager);
        else if (_stricmp(pstrClass, "Default") == 0) RegisterNamedList(node, pManager, false);
        else if (_stricmp(pstrClass, "Style") == 0) RegisterNamedList(node, pManager, true);
#if !KITE_SHARED_REVISION
        else if (_stricmp(pstrClass, "Import") == 0) RegisterFontFile(node, pManager);
#endif
    }
}

void CDialogBuilder::ApplyWindowAttributes(CMarkupNode& root, CPaintManagerUI* pManager)
{
    CShadowUI* pShadow = pManager->GetShadow();
    for (int i = 0; i < root.GetAttributeCount(); i++) {
        LPCSTR name = root.GetAttributeName(i);
        LPCSTR value = root.GetAttributeValue(i);
        if (_stricmp(name, "size") == 0) {
            const SIZE sz = KiteReadSize(value);
            CDpiScale* pScale = pManager->GetDpiScale();
            pManager->SetInitSize(pScale->Scale(static_cast<int>(sz.cx)), pScale->Scale(static_cast<int>(sz.cy)));
        } else if (_stricmp(name, "sizebox") == 0) {
            RECT rc = KiteReadRect(value);
            pManager->SetSizeBox(rc);
        } else if (_stricmp(name, "caption") == 0) {
            RECT rc = KiteReadRect(value);
            pManager->SetCaptionRect(rc);
        } else if (_stricmp(name, "roundcorner") == 0) {
            const SIZE sz = KiteReadSize(value);
            pManager->SetRoundCorner(sz.cx, sz.cy);
        } else if (_stricmp(name, "mininfo") == 0) {
            const SIZE sz = KiteReadSize(value);
            pManager->SetMinInfo(sz.cx, sz.cy);
        } else if (_stricmp(name, "maxinfo") == 0) {
            const SIZE sz = KiteReadSize(value);
            pManager->SetMaxInfo(sz.cx, sz.cy);
        } else if (_stricmp(name, "showdirty") == 0) {
            pManager->SetShowUpdateRect(KiteIsTrue(value));
        } else if (_stricmp(name, "opacity") == 0 || _stricmp(name, "alpha") == 0) {
            pManager->SetOpacity(static_cast<BYTE>(atoi(value)));
        } else if (strcmp(name, "layeredopacity") == 0) {
            pManager->SetLayeredOpacity(static_cast<BYTE>(atoi(value)));
        } else if (strcmp(name, "layered") == 0 || strcmp(name, "bktrans") == 0) {
            pManager->SetLayered(KiteIsTrue(value));
        } else if (_stricmp(name, "disabledfontcolor") == 0) {
            pManager->SetDefaultDisabledColor(KiteReadColour(value));
        } else if (_stricmp(name, "defaultfontcolor") == 0) {
            pManager->SetDefaultFontColor(KiteReadColour(value));
        } else if (_stricmp(name, "linkfontcolor") == 0) {
            pManager->SetDefaultLinkFontColor(KiteReadColour(value));
        } else if (_stricmp(name, "linkhoverfontcolor") == 0) {
            pManager->SetDefaultLinkHoverFontColor(KiteReadColour(value));
        } else if (_stricmp(name, "selectedcolor") == 0) {
            pManager->SetDefaultSelectedBkColor(KiteReadColour(value));
        } else if (_stricmp(name, "shadowsize") == 0) {
            pShadow->SetSize(atoi(value));
        } else if (_stricmp(name, "shadowsharpness") == 0) {
            pShadow->SetSharpness(static_cast<unsigned int>(atoi(value)));
        } else if (_stricmp(name, "shadowdarkness") == 0) {
            pShadow->SetDarkness(static_cast<unsigned int>(atoi(value)));
        } else if (_stricmp(name, "shadowposition") == 0) {
            const SIZE sz = KiteReadSize(value);
            pShadow->SetPosition(sz.cx, sz.cy);
        } else if (_stricmp(name, "shadowcolor") == 0) {
            pShadow->SetColor(KiteReadColour(value));
        } else if (_stricmp(name, "shadowcorner") == 0) {
            pShadow->SetShadowCorner(KiteReadRect(value));
        } else if (_stricmp(name, "shadowimage") == 0) {
            pShadow->SetImage(value);
        } else if (_stricmp(name, "showshadow") == 0) {
            pShadow->ShowShadow(KiteIsTrue(value));
        } else if (_stricmp(name, "gdiplustext") == 0) {
            pManager->SetUseGdiplusText(KiteIsTrue(value));
        } else if (_stricmp(name, "textrenderinghint") == 0) {
            pManager->SetGdiplusTextRenderingHint(atoi(value));
        }
#if !KITE_SHARED_REVISION
        else if (_stricmp(name, "tooltiphovertime") == 0) {
            pManager->SetTooltipHoverTime(atoi(value));
        }
#endif
    }
}

// --- The tree --------------------------------------------------------------------------------

// Another layout repeated into the same parent. Its resources and window
// settings are registered too; a source already being included (a loop) is
// skipped, and every attempt spends from the build's budget.
void CDialogBuilder::BuildInclude(CMarkupNode& node, CControlUI* pParent, CPaintManagerUI* pManager)
{
    if (!node.HasAttributes()) return;
    char szValue[500] = {0};
    int count = 1;
    if (node.GetAttributeValue("count", szValue, sizeof(szValue) - 1))
        count = static_cast<int>(strtol(szValue, NULL, 10));
    ZeroMemory(szValue, sizeof(szValue));
    if (!node.GetAttributeValue("source", szValue, sizeof(szValue) - 1)) return;
    std::string source(szValue);
    for (size_t i = 0; i < source.size(); i++) source[i] = static_cast<char>(tolower(static_cast<unsigned char>(source[i])));
    if (g_build.depth > MAX_INCLUDE_DEPTH) return;
    for (size_t i = 0; i < g_build.includes.size(); i++) {
        if (g_build.includes[i] == source) return;
    }
    g_build.includes.push_back(source);
    for (int i = 0; i < count; i++) {
        if (!SpendBudget()) break;
        CDialogBuilder builder;
        if (m_pstrtype != NULL) {
            const UINT id = LOWORD(static_cast<ULONG>(strtol(szValue, NULL, 10)));
            builder.Create(STRINGorID(id), m_pstrtype, m_pCallback, pManager, pParent);
        } else {
            builder.Create(STRINGorID(szValue), static_cast<LPCSTR>(NULL), m_pCallback, pManager, pParent);
        }
    }
    g_build.includes.pop_back();
}

CControlUI* CDialogBuilder::MakeControl(LPCSTR pstrElement)
{
    CKiteString sClass;
    sClass.Format("C%sUI", pstrElement);
    CControlFactory* pFactory = CControlFactory::GetInstance();
    CControlUI* pControl = pFactory != NULL ? pFactory->CreateControl(sClass) : NULL;
    if (pControl == NULL) {
        CStdPtrArray* pPlugins = CPaintManagerUI::GetPlugins();
        for (int i = 0; i < pPlugins->GetSize() && pControl == NULL; i++) {
            typedef CControlUI* (*LPCREATECONTROL)(LPCSTR);
            LPCREATECONTROL lpCreateControl = reinterpret_cast<LPCREATECONTROL>(pPlugins->GetAt(i));
            if (lpCreateControl != NULL) pControl = lpCreateControl(pstrElement);
        }
    }
    if (pControl == NULL && m_pCallback != NULL) pControl = m_pCallback->CreateControl(pstrElement);
    return pControl;
}

CControlUI* CDialogBuilder::_Parse(CMarkupNode* pRoot, CControlUI* pParent, CPaintManagerUI* pManager)
{
    IContainerUI* pContainer = NULL;
    bool bAskedContainer = false;
    CControlUI* pReturn = NULL;
    for (CMarkupNode node = pRoot->GetChild(); node.IsValid(); node = node.GetSibling()) {
        LPCSTR pstrClass = node.GetName();
        if (IsResourceElement(pstrClass)) continue;
        if (_stricmp(pstrClass, "Include") == 0) {
            BuildInclude(node, pParent, pManager);
            continue;
        }
        if (!SpendBudget()) break;
        CControlUI* pControl = MakeControl(pstrClass);
        if (pControl == NULL) continue;  // unknown: skipped with its subtree

        if (node.HasChildren()) _Parse(&node, pControl, pManager);

        // Attach. A tree node lives in a tree node (as its child node) or in a
        // tree view (with its subtree); any other control in a tree node
        // joins the node's row. A node elsewhere belongs to nobody.
        CTreeNodeUI* pNode = TreeNodeOf(pControl);
        CTreeNodeUI* pParentNode = TreeNodeOf(pParent);
        bool bInTree = false;
        if (pNode != NULL && pParent != NULL) {
            CTreeViewUI* pView = static_cast<CTreeViewUI*>(pParent->GetInterface("TreeView"));
            bInTree = pParentNode != NULL ? pParentNode->Add(pNode) : pView != NULL && pView->Add(pNode);
            if (!bInTree) {
                delete pControl;
                continue;
            }
        } else if (pParentNode != NULL) {
            if (!pParentNode->GetTreeNodeHoriznotal()->Add(pControl)) {
                delete pControl;
                continue;
            }
        } else if (pParent != NULL) {
            if (!bAskedContainer) {
                pContainer = static_cast<IContainerUI*>(pParent->GetInterface("IContainer"));
                bAskedContainer = true;
            }
            if (pContainer == NULL) {
                delete pControl;
                return NULL;
            }
            if (!pContainer->Add(pControl)) {
                delete pControl;
                continue;
            }
        }

        if (pManager != NULL) {
            pControl->SetManager(pManager, NULL, false);
            LPCSTR pDefaultAttributes = pManager->GetDefaultAttributeList(pstrClass);
            if (pDefaultAttributes != NULL) pControl->ApplyAttributeList(pDefaultAttributes);
        }
        for (int i = 0; i < node.GetAttributeCount(); i++)
            pControl->SetAttribute(node.GetAttributeName(i), node.GetAttributeValue(i));
        // Nodes keep the manager, so that a check box checked by the skin
        // passes its state to the child nodes already linked below it.
        if (pManager != NULL && !bInTree) pControl->SetManager(NULL, NULL, false);

        if (pReturn == NULL) {
            pReturn = pControl;
        } else if (pParent == NULL) {
            // Only the first control without a parent is returned; the others
            // would belong to nobody.
            delete pControl;
        }
    }
    return pReturn;
}

#if KITE_SHARED_REVISION
CMarkup* CDialogBuilder::GetMarkup() { return &m_xml; }

void CDialogBuilder::SetInstance(HINSTANCE instance) { m_instance = instance; }

void CDialogBuilder::GetLastErrorMessage(LPSTR pstrMessage, SIZE_T cchMax) const
{
    m_xml.GetLastErrorMessage(pstrMessage, cchMax);
}

void CDialogBuilder::GetLastErrorLocation(LPSTR pstrSource, SIZE_T cchMax) const
{
    m_xml.GetLastErrorLocation(pstrSource, cchMax);
}
#endif

}  // namespace KiteLib
