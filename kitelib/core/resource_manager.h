// CResourceManager: the process-wide table of a skin's named resources (image
// and layout ids from the skin's res.xml) and of resource texts.
#pragma once

#include <windows.h>

#include "kite_export.h"
#include "kite_geometry.h"
#include "kite_string.h"
#include "markup.h"
#include "string_map.h"

namespace KiteLib {

// Answers resource-text queries: the text for an id (and an optional type),
// or null.
class KITELIB_API IQueryControlText {
public:
    virtual const char* QueryControlText(const char* id, const char* type) = 0;
};

class KITELIB_API CResourceManager {
private:
    CResourceManager();
    ~CResourceManager();

public:
    // The one manager, made on first use (NULL only while it cannot be made).
    // Release deletes it; a later GetInstance makes a new, empty one.
    static CResourceManager* GetInstance();
    void Release();

    // Reads a resource description: XML text when the name starts with "<",
    // else a skin file; a resource number is read from the resource module
    // with the given type. FALSE when the description cannot be read or parsed.
    BOOL LoadResource(STRINGorID xml, const char* type = NULL);
    BOOL LoadResource(CMarkupNode root);

    const char* GetImagePath(const char* name);
    const char* GetXmlPath(const char* name);

    void SetTextQueryInterface(IQueryControlText* query);
    CKiteString GetText(const char* id, const char* type = NULL);

private:
    CResourceManager(const CResourceManager&);
    CResourceManager& operator=(const CResourceManager&);
    void AddEntry(CStdStringPtrMap& map, CMarkupNode& node);
    static void DeleteValues(CStdStringPtrMap& map);

    CStdStringPtrMap m_mTextResourceHashMap;
    IQueryControlText* m_pQuerypInterface;
    CStdStringPtrMap m_mImageHashMap;
    CStdStringPtrMap m_mXmlHashMap;
    CMarkup m_xml;

    static CResourceManager* m_pInstance;
};

}  // namespace KiteLib
