#include "resource_manager.h"

#include <new>
#include <string.h>

#include "paint_manager.h"

namespace KiteLib {

CResourceManager::CResourceManager()
    : m_mTextResourceHashMap(83), m_pQuerypInterface(NULL), m_mImageHashMap(83), m_mXmlHashMap(83)
{
}

CResourceManager::~CResourceManager()
{
    DeleteValues(m_mImageHashMap);
    DeleteValues(m_mXmlHashMap);
    DeleteValues(m_mTextResourceHashMap);
}

void CResourceManager::DeleteValues(CStdStringPtrMap& map)
{
    // Looking each key up again reorders its chain; walking the indexes upward
    // still visits every entry once.
    for (int i = 0; i < map.GetSize(); i++) {
        const char* key = map.GetAt(i);
        if (key != NULL) delete static_cast<CKiteString*>(map.Find(key));
    }
    map.RemoveAll();
}

CResourceManager* CResourceManager::m_pInstance = NULL;

// Made on first use; a creation that failed is tried again by the next call,
// and a released manager is replaced by a new one rather than handed out again.
CResourceManager* CResourceManager::GetInstance()
{
    if (m_pInstance == NULL) m_pInstance = new (std::nothrow) CResourceManager;
    return m_pInstance;
}

void CResourceManager::Release()
{
    if (m_pInstance == this) m_pInstance = NULL;
    delete this;
}

BOOL CResourceManager::LoadResource(STRINGorID xml, const char* type)
{
    if (!xml.IsId()) {
        if (xml.m_lpstr[0] == '<') {
            if (!m_xml.Load(xml.m_lpstr)) return FALSE;
        } else {
            if (!m_xml.LoadFromFile(xml.m_lpstr)) return FALSE;
        }
    } else {
        HINSTANCE module = CPaintManagerUI::GetResourceDll();
        HRSRC resource = ::FindResourceA(module, xml.m_lpstr, type);
        if (resource == NULL) return FALSE;
        HGLOBAL global = ::LoadResource(module, resource);
        if (global == NULL) return FALSE;
        BYTE* bytes = static_cast<BYTE*>(::LockResource(global));
        DWORD size = ::SizeofResource(module, resource);
        if (bytes == NULL) return FALSE;
        if (!m_xml.LoadFromMem(bytes, size)) return FALSE;
    }
    return LoadResource(m_xml.GetRoot());
}

void CResourceManager::AddEntry(CStdStringPtrMap& map, CMarkupNode& node)
{
    const char* id = NULL;
    const char* path = NULL;
    int count = node.GetAttributeCount();
    for (int i = 0; i < count; i++) {
        const char* name = node.GetAttributeName(i);
        if (_stricmp(name, "id") == 0)
            id = node.GetAttributeValue(i);
        else if (_stricmp(name, "path") == 0)
            path = node.GetAttributeValue(i);
    }
    if (id == NULL || path == NULL) return;
    if (map.Find(id) != NULL) return;  // the first definition wins
    CKiteString* stored = new CKiteString(path);
    if (!map.Insert(id, stored)) delete stored;
}

BOOL CResourceManager::LoadResource(CMarkupNode root)
{
    if (!root.IsValid()) return FALSE;
    for (CMarkupNode node = root.GetChild(); node.IsValid(); node = node.GetSibling()) {
        if (node.HasChildren()) {
            LoadResource(node);  // a group: its children are read the same way
            continue;
        }
        const char* name = node.GetName();
        if (_stricmp(name, "Image") == 0 && node.HasAttributes())
            AddEntry(m_mImageHashMap, node);
        else if (_stricmp(name, "Xml") == 0 && node.HasAttributes())
            AddEntry(m_mXmlHashMap, node);
    }
    return TRUE;
}

const char* CResourceManager::GetImagePath(const char* name)
{
    if (name == NULL) return NULL;
    CKiteString* path = static_cast<CKiteString*>(m_mImageHashMap.Find(name));
    return path != NULL ? path->GetData() : NULL;
}

const char* CResourceManager::GetXmlPath(const char* name)
{
    if (name == NULL) return NULL;
    CKiteString* path = static_cast<CKiteString*>(m_mXmlHashMap.Find(name));
    return path != NULL ? path->GetData() : NULL;
}

void CResourceManager::SetTextQueryInterface(IQueryControlText* query) { m_pQuerypInterface = query; }

CKiteString CResourceManager::GetText(const char* id, const char* type)
{
    if (id == NULL) return CKiteString();
    CKiteString* cached = static_cast<CKiteString*>(m_mTextResourceHashMap.Find(id));
    if (cached != NULL) return *cached;
    if (m_pQuerypInterface != NULL) {
        CKiteString* text = new CKiteString(m_pQuerypInterface->QueryControlText(id, type));
        if (!m_mTextResourceHashMap.Insert(id, text)) {
            CKiteString copy(*text);
            delete text;
            return copy;
        }
        return *text;
    }
    return CKiteString(id);
}

}  // namespace KiteLib
