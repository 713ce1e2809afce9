#include <new>
#include <vector>

#include "dialog_builder.h"
#include "layout/tile_layout.h"

namespace KiteLib {

CChildLayoutUI::CChildLayoutUI() {}

CChildLayoutUI::~CChildLayoutUI() { m_pstrXMLFile.Empty(); }

CControlUI* CChildLayoutUI::CreateControl() { return new (std::nothrow) CChildLayoutUI; }

LPCSTR CChildLayoutUI::GetClass() const { return "ChildLayoutUI"; }

// A child layout is not offered as a container: its content comes only from
// its file, never from elements nested in the skin.
LPVOID CChildLayoutUI::GetInterface(LPCSTR pstrName)
{
    if (pstrName != NULL && _stricmp(pstrName, "ChildLayout") == 0) return this;
    return CControlUI::GetInterface(pstrName);
}

namespace {
// The files whose child layouts are being built now (the outer ones first): a
// file that holds a child layout of itself, directly or not, is not built
// again inside itself.
std::vector<CKiteString> g_building;
}  // namespace

void CChildLayoutUI::Init()
{
    if (m_pstrXMLFile.IsEmpty()) return;
    for (size_t i = 0; i < g_building.size(); i++) {
        if (g_building[i].CompareNoCase(m_pstrXMLFile) == 0) return;
    }
    g_building.push_back(m_pstrXMLFile);
    CDialogBuilder builder;
    CControlUI* pChildWindow = builder.Create(m_pstrXMLFile.GetData(), static_cast<LPCSTR>(NULL), NULL, m_pManager);
    if (pChildWindow != NULL) Add(pChildWindow);
    else RemoveAll();
    g_building.pop_back();
}

void CChildLayoutUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "xmlfile") == 0) SetChildLayoutXML(pstrValue);
    else CContainerUI::SetAttribute(pstrName, pstrValue);
}

void CChildLayoutUI::SetChildLayoutXML(CKiteString pXML) { m_pstrXMLFile = pXML; }

CKiteString CChildLayoutUI::GetChildLayoutXML() { return m_pstrXMLFile; }

}  // namespace KiteLib
