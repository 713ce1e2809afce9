#include "markup.h"

#include <stdlib.h>
#include <string.h>
#include <string>

#include "kite_string.h"
#include "paint_manager.h"
#include "skin_archive.h"
#include "files/whole_file.h"
#include "text/code_page.h"

namespace KiteLib {

namespace {

// Files and archive entries above this size are refused before reading.
const DWORD kMaxSkinFileSize = 4 * 1024 * 1024;

bool IsXmlWhitespace(unsigned char c) { return c >= 0x01 && c <= 0x20; }

bool IsIdentifierChar(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '_' || c == ':';
}

// Lengths of a character: two bytes for a lead byte followed by a trail byte.
int CharBytes(const char* p)
{
    return (IsDBCSLeadByte((BYTE)p[0]) && p[1] != '\0') ? 2 : 1;
}

// Turns wide text into a new NUL-terminated buffer in the ANSI code page.
char* WideToAnsi(const WCHAR* wide, int count)
{
    std::string ansi = WideToMultiByte(wide, count);
    if (count > 0 && ansi.empty()) return NULL;
    char* text = static_cast<char*>(malloc(ansi.size() + 1));
    if (text != NULL) memcpy(text, ansi.c_str(), ansi.size() + 1);
    return text;
}

// Releases the archive a reader opened for itself; a kept archive stays open.
class OwnedArchive {
public:
    OwnedArchive(HKITEZIP zip, bool owned) : zip_(zip), owned_(owned) {}
    ~OwnedArchive() { if (owned_ && zip_ != NULL) KiteZipClose(zip_); }
    OwnedArchive(const OwnedArchive&) = delete;
    OwnedArchive& operator=(const OwnedArchive&) = delete;
    operator HKITEZIP() const { return zip_; }

private:
    HKITEZIP zip_;
    bool owned_;
};

class MallocBuffer {
public:
    explicit MallocBuffer(size_t size) : data_(static_cast<BYTE*>(malloc(size ? size : 1))) {}
    ~MallocBuffer() { free(data_); }
    MallocBuffer(const MallocBuffer&) = delete;
    MallocBuffer& operator=(const MallocBuffer&) = delete;
    BYTE* Get() const { return data_; }

private:
    BYTE* data_;
};

}  // namespace

void KiteBoundedCopy(char* dest, const char* src, SIZE_T size)
{
    SIZE_T i = 0;
    while (i < size && src[i] != '\0') {
        if (CharBytes(src + i) == 2) {
            if (i + 1 >= size) {
                dest[i++] = '\0';  // the second byte would not fit
                break;
            }
            dest[i] = src[i];
            dest[i + 1] = src[i + 1];
            i += 2;
        } else {
            dest[i] = src[i];
            ++i;
        }
    }
    while (i < size) dest[i++] = '\0';
}

// ---------------------------------------------------------------------------
// CMarkupNode

CMarkupNode::CMarkupNode() : m_iPos(0), m_nAttributes(0), m_pOwner(NULL) {}

CMarkupNode::CMarkupNode(CMarkup* owner, int pos) : m_iPos(pos), m_nAttributes(0), m_pOwner(owner) {}

bool CMarkupNode::IsValid() const { return m_pOwner != NULL; }

CMarkupNode CMarkupNode::GetSibling()
{
    if (m_pOwner == NULL) return CMarkupNode();
    ULONG pos = m_pOwner->m_pElements[m_iPos].iNext;
    if (pos == 0) return CMarkupNode();
    return CMarkupNode(m_pOwner, pos);
}

CMarkupNode CMarkupNode::GetChild()
{
    if (m_pOwner == NULL) return CMarkupNode();
    ULONG pos = m_pOwner->m_pElements[m_iPos].iChild;
    if (pos == 0) return CMarkupNode();
    return CMarkupNode(m_pOwner, pos);
}

bool CMarkupNode::HasChildren() const
{
    if (m_pOwner == NULL) return false;
    return m_pOwner->m_pElements[m_iPos].iChild != 0;
}

const char* CMarkupNode::GetName() const
{
    if (m_pOwner == NULL) return NULL;
    return m_pOwner->m_pstrXML + m_pOwner->m_pElements[m_iPos].iStart;
}

bool CMarkupNode::HasAttributes()
{
    if (m_pOwner == NULL) return false;
    if (m_nAttributes == 0) _MapAttributes();
    return m_nAttributes > 0;
}

int CMarkupNode::GetAttributeCount()
{
    if (m_pOwner == NULL) return 0;
    if (m_nAttributes == 0) _MapAttributes();
    return m_nAttributes;
}

const char* CMarkupNode::GetAttributeName(int index)
{
    if (m_pOwner == NULL) return NULL;
    if (m_nAttributes == 0) _MapAttributes();
    if (index < 0 || index >= m_nAttributes) return "";
    return m_pOwner->m_pstrXML + m_aAttributes[index].iName;
}

const char* CMarkupNode::GetAttributeValue(int index)
{
    if (m_pOwner == NULL) return NULL;
    if (m_nAttributes == 0) _MapAttributes();
    if (index < 0 || index >= m_nAttributes) return "";
    return m_pOwner->m_pstrXML + m_aAttributes[index].iValue;
}

int CMarkupNode::_FindAttribute(const char* name)
{
    if (m_nAttributes == 0) _MapAttributes();
    if (name == NULL) return -1;
    for (int i = 0; i < m_nAttributes; i++) {
        if (_stricmp(m_pOwner->m_pstrXML + m_aAttributes[i].iName, name) == 0) return i;
    }
    return -1;
}

bool CMarkupNode::GetAttributeValue(const char* name, char* value, SIZE_T size)
{
    if (m_pOwner == NULL) return false;
    int index = _FindAttribute(name);
    if (index < 0) return false;
    KiteBoundedCopy(value, m_pOwner->m_pstrXML + m_aAttributes[index].iValue, size);
    return true;
}

#if KITE_SHARED_REVISION
CMarkupNode CMarkupNode::GetParent()
{
    if (m_pOwner == NULL) return CMarkupNode();
    ULONG pos = m_pOwner->m_pElements[m_iPos].iParent;
    if (pos == 0) return CMarkupNode();
    return CMarkupNode(m_pOwner, pos);
}

CMarkupNode CMarkupNode::GetChild(const char* name)
{
    if (m_pOwner == NULL || name == NULL) return CMarkupNode();
    ULONG pos = m_pOwner->m_pElements[m_iPos].iChild;
    while (pos != 0) {
        if (_stricmp(m_pOwner->m_pstrXML + m_pOwner->m_pElements[pos].iStart, name) == 0)
            return CMarkupNode(m_pOwner, pos);
        pos = m_pOwner->m_pElements[pos].iNext;
    }
    return CMarkupNode();
}

bool CMarkupNode::HasSiblings() const
{
    if (m_pOwner == NULL) return false;
    return m_pOwner->m_pElements[m_iPos].iNext != 0;
}

const char* CMarkupNode::GetValue() const
{
    if (m_pOwner == NULL) return NULL;
    return m_pOwner->m_pstrXML + m_pOwner->m_pElements[m_iPos].iData;
}

bool CMarkupNode::HasAttribute(const char* name)
{
    if (m_pOwner == NULL) return false;
    return _FindAttribute(name) >= 0;
}

const char* CMarkupNode::GetAttributeValue(const char* name)
{
    if (m_pOwner == NULL) return NULL;
    int index = _FindAttribute(name);
    if (index < 0) return "";
    return m_pOwner->m_pstrXML + m_aAttributes[index].iValue;
}

bool CMarkupNode::GetAttributeValue(int index, char* value, SIZE_T size)
{
    if (m_pOwner == NULL) return false;
    if (m_nAttributes == 0) _MapAttributes();
    if (index < 0 || index >= m_nAttributes) return false;
    KiteBoundedCopy(value, m_pOwner->m_pstrXML + m_aAttributes[index].iValue, size);
    return true;
}
#endif

// Finds the attributes again in the stretch between the element's name and its
// data: name NUL, blanks, quote, value NUL, for each one. Every step stays
// inside that stretch.
void CMarkupNode::_MapAttributes()
{
    m_nAttributes = 0;
    const char* text = m_pOwner->m_pstrXML;
    const char* p = text + m_pOwner->m_pElements[m_iPos].iStart;
    const char* end = text + m_pOwner->m_pElements[m_iPos].iData;
    auto skipPastNul = [&](const char*& q) {
        while (q < end && *q != '\0') ++q;
        if (q >= end) return false;
        ++q;
        return true;
    };
    auto skipBlanks = [&](const char*& q) {
        while (q < end && IsXmlWhitespace((unsigned char)*q)) ++q;
    };
    if (!skipPastNul(p)) return;
    while (p < end) {
        skipBlanks(p);
        if (p >= end) break;
        const char* name = p;
        if (!skipPastNul(p)) break;
        skipBlanks(p);
        if (p >= end || *p != '"') break;
        ++p;
        m_aAttributes[m_nAttributes].iName = (ULONG)(name - text);
        m_aAttributes[m_nAttributes].iValue = (ULONG)(p - text);
        ++m_nAttributes;
        if (m_nAttributes >= MAX_XML_ATTRIBUTES) break;
        if (!skipPastNul(p)) break;
    }
}

// ---------------------------------------------------------------------------
// CMarkup

CMarkup::CMarkup(const char* xml)
    : m_pstrXML(NULL), m_pElements(NULL), m_nElements(0), m_nReservedElements(0),
      m_bPreserveWhitespace(true), m_nDepth(0)
{
    memset(m_szErrorMsg, 0, sizeof(m_szErrorMsg));
    memset(m_szErrorXML, 0, sizeof(m_szErrorXML));
    if (xml != NULL) Load(xml);
}

CMarkup::~CMarkup() { Release(); }

#if KITE_SHARED_REVISION
bool CMarkup::IsValid() const { return m_pElements != NULL; }

void CMarkup::SetPreserveWhitespace(bool preserve) { m_bPreserveWhitespace = preserve; }

void CMarkup::GetLastErrorMessage(char* message, SIZE_T size) const
{
    KiteBoundedCopy(message, m_szErrorMsg, size);
}

void CMarkup::GetLastErrorLocation(char* source, SIZE_T size) const
{
    KiteBoundedCopy(source, m_szErrorXML, size);
}
#endif

bool CMarkup::Load(const char* xml)
{
    Release();
    if (xml == NULL) return _Failed("No text given");
    size_t length = strlen(xml);
    m_pstrXML = static_cast<char*>(malloc(length + 1));
    if (m_pstrXML == NULL) return _Failed("Out of memory");
    memcpy(m_pstrXML, xml, length + 1);
    bool ok = _Parse();
    if (!ok) Release();
    return ok;
}

bool CMarkup::LoadFromMem(BYTE* data, DWORD size, int encoding)
{
    Release();
    if (data == NULL && size > 0) return _Failed("No text given");
    if (encoding == XMLFILE_ENCODING_UTF8) {
        if (size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) {
            data += 3;
            size -= 3;
        }
        if (size == 0) {
            m_pstrXML = static_cast<char*>(calloc(1, 1));
        } else {
            std::wstring wide = MultiByteToWide((LPCSTR)data, (int)size, CP_UTF8);
            if (wide.empty()) return _Failed("Could not convert text");
            m_pstrXML = WideToAnsi(wide.data(), (int)wide.size());
        }
    } else if (encoding == XMLFILE_ENCODING_UNICODE) {
        if (size < 2 || !((data[0] == 0xFE && data[1] == 0xFF) || (data[0] == 0xFF && data[1] == 0xFE)))
            return _Failed("Could not convert text");
        bool bigEndian = data[0] == 0xFE;
        DWORD count = size / 2 - 1;
        // Taken into an aligned copy (swapped there for big-endian input); the
        // caller's bytes stay as they are.
        WCHAR* wbuf = static_cast<WCHAR*>(malloc((count + 1) * sizeof(WCHAR)));
        if (wbuf == NULL) return _Failed("Out of memory");
        for (DWORD i = 0; i < count; i++) {
            BYTE lo = data[2 + 2 * i], hi = data[3 + 2 * i];
            if (bigEndian) { BYTE t = lo; lo = hi; hi = t; }
            wbuf[i] = (WCHAR)(lo | (hi << 8));
        }
        wbuf[count] = 0;
        m_pstrXML = WideToAnsi(wbuf, (int)count);
        free(wbuf);
    } else {
        m_pstrXML = static_cast<char*>(malloc(size + 1));
        if (m_pstrXML != NULL) {
            if (size > 0) memcpy(m_pstrXML, data, size);
            m_pstrXML[size] = '\0';
        }
    }
    if (m_pstrXML == NULL) return _Failed("Could not convert text");
    bool ok = _Parse();
    if (!ok) Release();
    return ok;
}

bool CMarkup::LoadFromFile(const char* file, int encoding)
{
    Release();
    if (file == NULL) return _Failed("Error opening file");
    CKiteString path = CPaintManagerUI::GetResourcePath();
    if (CPaintManagerUI::GetResourceZip().IsEmpty()) {
        path += file;
        std::string bytes;
        switch (ReadWholeFile(path.GetData(), bytes, kMaxSkinFileSize)) {
        case WholeFile::Read: break;
        case WholeFile::CannotOpen: return _Failed("Error opening file");
        case WholeFile::TooLarge: return _Failed("File too large");
        default: return _Failed("Could not read file");
        }
        if (bytes.empty()) return _Failed("File is empty");
        return LoadFromMem(reinterpret_cast<BYTE*>(&bytes[0]), (DWORD)bytes.size(), encoding);
    }

    path += CPaintManagerUI::GetResourceZip();
    bool cached = CPaintManagerUI::IsCachedResourceZip();
    HKITEZIP opened = NULL;
    if (cached) {
        opened = CPaintManagerUI::GetResourceZipHandle();
    } else {
#if KITE_SHARED_REVISION
        opened = KiteZipOpenFile(path.GetData(), NULL);
#else
        opened = KiteZipOpenFile(path.GetData(), CPaintManagerUI::GetResourceZipPassword().GetData());
#endif
    }
    OwnedArchive zip(opened, !cached);
    if (zip == NULL) return _Failed("Error opening zip file");
    CKiteString entryName(file);
    entryName.Replace("\\", "/");
    int index = -1;
    unsigned size = 0;
    if (KiteZipFindItem(zip, entryName.GetData(), &index, &size) != KITEZIP_OK)
        return _Failed("Could not find ziped file");
    if (size == 0) return _Failed("File is empty");
    if (size > kMaxSkinFileSize) return _Failed("File too large");
    MallocBuffer buffer(size);
    if (buffer.Get() == NULL) return _Failed("Out of memory");
    DWORD result = KiteZipUnzipItem(zip, index, buffer.Get(), size);
    if (result != KITEZIP_OK && result != KITEZIP_MORE) return _Failed("Could not unzip file");
    return LoadFromMem(buffer.Get(), size, encoding);
}

void CMarkup::Release()
{
    free(m_pstrXML);
    free(m_pElements);
    m_pstrXML = NULL;
    m_pElements = NULL;
    m_nElements = 0;
}

CMarkupNode CMarkup::GetRoot()
{
    if (m_nElements <= 1) return CMarkupNode();
    return CMarkupNode(this, 1);
}

bool CMarkup::_Failed(const char* error, const char* location)
{
    KiteBoundedCopy(m_szErrorMsg, error, sizeof(m_szErrorMsg) - 1);
    KiteBoundedCopy(m_szErrorXML, location != NULL ? location : "", sizeof(m_szErrorXML) - 1);
    return false;
}

CMarkup::XMLELEMENT* CMarkup::_ReserveElement()
{
    if (m_nElements == 0) m_nReservedElements = 0;
    if (m_nElements >= m_nReservedElements) {
        ULONG reserved = m_nReservedElements + m_nReservedElements / 2 + 500;
        XMLELEMENT* grown =
            static_cast<XMLELEMENT*>(realloc(m_pElements, reserved * sizeof(XMLELEMENT)));
        if (grown == NULL) return NULL;
        m_pElements = grown;
        m_nReservedElements = reserved;
    }
    return &m_pElements[m_nElements++];
}

void CMarkup::_SkipWhitespace(char*& text) const
{
    while (IsXmlWhitespace((unsigned char)*text)) ++text;
}

void CMarkup::_SkipWhitespace(const char*& text) const
{
    while (IsXmlWhitespace((unsigned char)*text)) ++text;
}

void CMarkup::_SkipIdentifier(char*& text) const
{
    while (IsIdentifierChar((unsigned char)*text)) ++text;
}

bool CMarkup::_Parse()
{
    if (_ReserveElement() == NULL) return _Failed("Out of memory");  // record 0
    memset(m_szErrorMsg, 0, sizeof(m_szErrorMsg));
    memset(m_szErrorXML, 0, sizeof(m_szErrorXML));
    m_nDepth = 0;
    char* text = m_pstrXML;
    return _Parse(text, 0);
}

bool CMarkup::_Parse(char*& p, ULONG parent)
{
    struct DepthGuard {
        int& depth;
        explicit DepthGuard(int& d) : depth(d) { ++depth; }
        ~DepthGuard() { --depth; }
    } guard(m_nDepth);
    if (m_nDepth > MAX_NESTING) return _Failed("Nesting too deep", p);

    ULONG previous = 0;
    for (;;) {
        _SkipWhitespace(p);
        if (*p == '\0' && parent <= 1) return true;
        _SkipWhitespace(p);
        if (*p != '<') return _Failed("Expected start tag", p);
        if (p[1] == '/') {
            // An end tag closes this level; its element checks the name. At
            // the top level no element is open, so it cannot match.
            if (parent == 0) return _Failed("Unmatched closing tag", p + 2);
            return true;
        }
        *p++ = '\0';
        _SkipWhitespace(p);
        // Comments and processing instructions are skipped.
        if (*p == '!' || *p == '?') {
            char closing = *p == '!' ? '-' : '?';
            while (*p != '\0' && !(p[0] == closing && p[1] == '>')) p += CharBytes(p);
            if (*p != '\0') p += 2;
            _SkipWhitespace(p);
            continue;
        }
        _SkipWhitespace(p);
        XMLELEMENT* element = _ReserveElement();
        if (element == NULL) return _Failed("Out of memory");
        ULONG pos = (ULONG)(element - m_pElements);
        element->iStart = (ULONG)(p - m_pstrXML);
        element->iParent = parent;
        element->iNext = element->iChild = 0;
        if (previous != 0)
            m_pElements[previous].iNext = pos;
        else if (parent > 0)
            m_pElements[parent].iChild = pos;
        previous = pos;

        const char* name = p;
        _SkipIdentifier(p);
        char* nameEnd = p;
        if (*p == '\0') return _Failed("Error parsing element name");
        if (!_ParseAttributes(p)) return false;
        _SkipWhitespace(p);
        if (p[0] == '/' && p[1] == '>') {
            m_pElements[pos].iData = (ULONG)(p - m_pstrXML);
            *p = '\0';
            p += 2;
        } else {
            if (*p != '>') return _Failed("Expected start-tag closing", p);
            ++p;
            m_pElements[pos].iData = (ULONG)(p - m_pstrXML);
            char* dest = p;
            if (!_ParseData(p, dest, '<')) return false;
            if (*p == '\0' && parent <= 1) {
                // The text ends inside this element: close its name and data.
                *dest = '\0';
                *nameEnd = '\0';
                return true;
            }
            if (*p != '<') return _Failed("Expected end-tag start", p);
            if (p[0] == '<' && p[1] != '/') {
                if (!_Parse(p, pos)) return false;
            }
            if (p[0] == '<' && p[1] == '/') {
                *dest = '\0';
                *p = '\0';
                p += 2;
                _SkipWhitespace(p);
                size_t nameLength = nameEnd - name;
                if (strncmp(p, name, nameLength) != 0) return _Failed("Unmatched closing tag", p);
                p += nameLength;
                _SkipWhitespace(p);
                if (*p == '\0') return _Failed("Unmatched closing tag", p);
                if (*p++ != '>') return _Failed("Unmatched closing tag", p);
            }
        }
        *nameEnd = '\0';
        _SkipWhitespace(p);
    }
}

bool CMarkup::_ParseAttributes(char*& p)
{
    if (*p == '>') return true;
    if (p[0] == '/' && p[1] == '>') return true;
    *p = '\0';
    for (;;) {
        ++p;
        _SkipWhitespace(p);
        if (*p == '\0' || *p == '>' || *p == '/') return true;
        char* nameEnd;
        _SkipIdentifier(p);
        nameEnd = p;
        _SkipWhitespace(p);
        if (*p != '=') return _Failed("Error while parsing attributes", p);
        *p++ = ' ';
        *nameEnd = '\0';
        _SkipWhitespace(p);
        // The byte after '=' must open the value; at the end of the text the
        // cursor stays on the terminator.
        if (*p == '\0') return _Failed("Expected attribute value", p);
        if (*p++ != '"') return _Failed("Expected attribute value", p);
        char* dest = p;
        if (!_ParseData(p, dest, '"')) return false;
        if (*p == '\0') return _Failed("Error while parsing attribute string");
        *dest = '\0';
        if (p != dest) *p = ' ';
    }
}

bool CMarkup::_ParseData(char*& p, char*& dest, char end)
{
    while (*p != '\0' && *p != end) {
        if (*p == '&') {
            while (*p == '&') {
                ++p;
                _ParseMetaChar(p, dest);
            }
        } else if (*p == ' ') {
            *dest++ = *p++;
            if (!m_bPreserveWhitespace) _SkipWhitespace(p);
        } else {
            int bytes = CharBytes(p);
            while (bytes-- > 0) *dest++ = *p++;
        }
    }
    // What decoding saved between the end of the data and the cursor becomes
    // blanks; the byte at the destination is the caller's to terminate.
    for (char* q = dest + 1; q < p; ++q) *q = ' ';
    return true;
}

void CMarkup::_ParseMetaChar(char*& p, char*& dest)
{
    if (p[0] == 'a' && p[1] == 'm' && p[2] == 'p' && p[3] == ';') {
        *dest++ = '&';
        p += 4;
    } else if (p[0] == 'l' && p[1] == 't' && p[2] == ';') {
        *dest++ = '<';
        p += 3;
    } else if (p[0] == 'g' && p[1] == 't' && p[2] == ';') {
        *dest++ = '>';
        p += 3;
    } else if (p[0] == 'q' && p[1] == 'u' && p[2] == 'o' && p[3] == 't' && p[4] == ';') {
        *dest++ = '"';
        p += 5;
    } else if (p[0] == 'a' && p[1] == 'p' && p[2] == 'o' && p[3] == 's' && p[4] == ';') {
        *dest++ = '\'';
        p += 5;
    } else {
        *dest++ = '&';
    }
}

}  // namespace KiteLib
