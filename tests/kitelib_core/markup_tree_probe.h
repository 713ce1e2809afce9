// Reads a markup document's last error texts in both builds (the installer's
// build has no public accessors for them).
#pragma once

#include <string>

#include "markup.h"

namespace KiteLib {

struct CMarkupInspector {
    static std::string Error(const CMarkup& markup) { return markup.m_szErrorMsg; }
    static std::string Location(const CMarkup& markup) { return markup.m_szErrorXML; }
    // The document text and its element count (record 0 included).
    static const char* Text(const CMarkup& markup) { return markup.m_pstrXML; }
    static unsigned long Elements(const CMarkup& markup) { return markup.m_nElements; }
};

}  // namespace KiteLib
