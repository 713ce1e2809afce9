// CMarkup and CMarkupNode: the small non-validating XML reader behind every
// skin layout and resource description. A document is one text buffer in the
// ANSI code page, parsed in place; elements live in one flat table.
#pragma once

#include <windows.h>

#include "kite_export.h"

namespace KiteLib {

enum {
    XMLFILE_ENCODING_UTF8 = 0,
    XMLFILE_ENCODING_UNICODE = 1,
    XMLFILE_ENCODING_ASNI = 2,
};

class CMarkup;

class KITELIB_API CMarkupNode {
    friend class CMarkup;

private:
    CMarkupNode();
    CMarkupNode(CMarkup* owner, int pos);

public:
    bool IsValid() const;

    CMarkupNode GetSibling();
    CMarkupNode GetChild();
    bool HasChildren() const;

    const char* GetName() const;

    bool HasAttributes();
    int GetAttributeCount();
    const char* GetAttributeName(int index);
    const char* GetAttributeValue(int index);
    bool GetAttributeValue(const char* name, char* value, SIZE_T size);

#if KITE_SHARED_REVISION
    CMarkupNode GetParent();
    CMarkupNode GetChild(const char* name);
    bool HasSiblings() const;
    const char* GetValue() const;
    bool HasAttribute(const char* name);
    const char* GetAttributeValue(const char* name);
    bool GetAttributeValue(int index, char* value, SIZE_T size);
#endif

private:
    void _MapAttributes();
    int _FindAttribute(const char* name);

    enum { MAX_XML_ATTRIBUTES = 64 };

    typedef struct {
        ULONG iName;
        ULONG iValue;
    } XMLATTRIBUTE;

    int m_iPos;
    int m_nAttributes;
    XMLATTRIBUTE m_aAttributes[MAX_XML_ATTRIBUTES];
    CMarkup* m_pOwner;
};

class KITELIB_API CMarkup {
    friend class CMarkupNode;
    friend struct CMarkupInspector;  // reads the error texts in tests of both builds

public:
    CMarkup(const char* xml = NULL);
    ~CMarkup();

    bool Load(const char* xml);
    bool LoadFromMem(BYTE* data, DWORD size, int encoding = XMLFILE_ENCODING_UTF8);
    bool LoadFromFile(const char* file, int encoding = XMLFILE_ENCODING_UTF8);
    void Release();

    CMarkupNode GetRoot();

#if KITE_SHARED_REVISION
    bool IsValid() const;
    void SetPreserveWhitespace(bool preserve = true);
    void GetLastErrorMessage(char* message, SIZE_T size) const;
    void GetLastErrorLocation(char* source, SIZE_T size) const;
#endif

    // Deepest nesting of elements a document may have; deeper documents fail
    // with "Nesting too deep" rather than exhaust the stack.
    enum { MAX_NESTING = 256 };

private:
    typedef struct tagXMLELEMENT {
        ULONG iStart;
        ULONG iChild;
        ULONG iNext;
        ULONG iParent;
        ULONG iData;
    } XMLELEMENT;

    CMarkup(const CMarkup&);             // not copyable
    CMarkup& operator=(const CMarkup&);  // not assignable

    bool _Parse();
    bool _Parse(char*& text, ULONG parent);
    XMLELEMENT* _ReserveElement();
    void _SkipWhitespace(char*& text) const;
    void _SkipWhitespace(const char*& text) const;
    void _SkipIdentifier(char*& text) const;
    bool _ParseData(char*& text, char*& dest, char end);
    void _ParseMetaChar(char*& text, char*& dest);
    bool _ParseAttributes(char*& text);
    bool _Failed(const char* error, const char* location = NULL);

    char* m_pstrXML;
    XMLELEMENT* m_pElements;
    ULONG m_nElements;
    ULONG m_nReservedElements;
    char m_szErrorMsg[100];
    char m_szErrorXML[50];
    bool m_bPreserveWhitespace;
    int m_nDepth;
};

// Copies at most size bytes of a multibyte text: a double-byte character whose
// second byte would not fit becomes a NUL, a shorter text is padded with NULs,
// and a text of size bytes or more leaves the buffer unterminated.
KITELIB_API void KiteBoundedCopy(char* dest, const char* src, SIZE_T size);

}  // namespace KiteLib
