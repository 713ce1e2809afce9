// The paint manager's process-wide resources: module instances, skin folder and
// skin archive (a zip file in the skin folder or a zip image in memory).
#include "paint_manager.h"

#include "files/module_folder.h"
#include "files/path_join.h"

namespace KiteLib {

HINSTANCE CPaintManagerUI::m_hInstance = NULL;
HINSTANCE CPaintManagerUI::m_hResourceInstance = NULL;
CKiteString CPaintManagerUI::m_pStrResourcePath;
CKiteString CPaintManagerUI::m_pStrResourceZip;
#if !KITE_SHARED_REVISION
CKiteString CPaintManagerUI::m_pStrResourceZipPassword;
#endif
bool CPaintManagerUI::m_bCachedResourceZip = true;
HKITEZIP CPaintManagerUI::m_hResourceZip = NULL;
int CPaintManagerUI::m_nResType = 1;
short CPaintManagerUI::m_H = 180;
short CPaintManagerUI::m_S = 100;
short CPaintManagerUI::m_L = 100;
bool CPaintManagerUI::m_bUseHSL = false;
CStdPtrArray CPaintManagerUI::m_aPlugins;

namespace {
const char kMemoryArchiveName[] = "membuffer";
}

HINSTANCE CPaintManagerUI::GetInstance() { return m_hInstance; }

CKiteString CPaintManagerUI::GetInstancePath()
{
    if (m_hInstance == NULL) return CKiteString();
    return CKiteString(JoinPath(ModuleFolder(m_hInstance).c_str(), "").c_str());
}

HINSTANCE CPaintManagerUI::GetResourceDll()
{
    return m_hResourceInstance != NULL ? m_hResourceInstance : m_hInstance;
}

const CKiteString& CPaintManagerUI::GetResourcePath() { return m_pStrResourcePath; }

const CKiteString& CPaintManagerUI::GetResourceZip() { return m_pStrResourceZip; }

#if !KITE_SHARED_REVISION
const CKiteString& CPaintManagerUI::GetResourceZipPassword() { return m_pStrResourceZipPassword; }
#endif

bool CPaintManagerUI::IsCachedResourceZip() { return m_bCachedResourceZip; }

HKITEZIP CPaintManagerUI::GetResourceZipHandle() { return m_hResourceZip; }

void CPaintManagerUI::SetInstance(HINSTANCE instance) { m_hInstance = instance; }

void CPaintManagerUI::SetResourcePath(const char* path)
{
    m_pStrResourcePath = path;
    if (m_pStrResourcePath.IsEmpty()) return;
    if (!EndsWithPathSeparator(m_pStrResourcePath.GetData())) m_pStrResourcePath += '\\';
}

#if !KITE_SHARED_REVISION
void CPaintManagerUI::SetResourceZip(const void* data, unsigned size, const char* password)
{
    if (m_pStrResourceZip == kMemoryArchiveName) return;  // the first image stays
    if (m_bCachedResourceZip && m_hResourceZip != NULL) {
        KiteZipClose(m_hResourceZip);
        m_hResourceZip = NULL;
    }
    m_pStrResourceZip = kMemoryArchiveName;
    m_bCachedResourceZip = true;
    m_pStrResourceZipPassword = password;
    m_hResourceZip = KiteZipOpenMemory(data, size, password);
}
#endif

void CPaintManagerUI::SetResourceZip(const void* data, unsigned size)
{
    if (m_pStrResourceZip == kMemoryArchiveName) return;  // the first image stays
    if (m_bCachedResourceZip && m_hResourceZip != NULL) {
        KiteZipClose(m_hResourceZip);
        m_hResourceZip = NULL;
    }
    m_pStrResourceZip = kMemoryArchiveName;
#if !KITE_SHARED_REVISION
    m_pStrResourceZipPassword.Empty();
#endif
    if (m_bCachedResourceZip) m_hResourceZip = KiteZipOpenMemory(data, size, NULL);
}

#if KITE_SHARED_REVISION
void CPaintManagerUI::SetResourceZipFile(const char* zipName, bool cached)
#else
void CPaintManagerUI::SetResourceZipFile(const char* zipName, bool cached, const char* password)
#endif
{
    if (m_pStrResourceZip == kMemoryArchiveName) return;  // a memory image stays
    if (m_hResourceZip != NULL) {
        KiteZipClose(m_hResourceZip);
        m_hResourceZip = NULL;
    }
    m_pStrResourceZip = zipName;
    m_bCachedResourceZip = cached;
#if !KITE_SHARED_REVISION
    m_pStrResourceZipPassword = password;
#endif
    if (cached && !m_pStrResourceZip.IsEmpty()) {
        CKiteString path = m_pStrResourcePath + m_pStrResourceZip;
#if KITE_SHARED_REVISION
        m_hResourceZip = KiteZipOpenFile(path.GetData(), NULL);
#else
        m_hResourceZip = KiteZipOpenFile(path.GetData(), m_pStrResourceZipPassword.GetData());
#endif
    }
}

void CPaintManagerUI::SetResourceType(int type) { m_nResType = type; }

int CPaintManagerUI::GetResourceType() { return m_nResType; }

bool CPaintManagerUI::GetHSL(short* h, short* s, short* l)
{
    *h = m_H;
    *s = m_S;
    *l = m_L;
    return m_bUseHSL;
}

CStdPtrArray* CPaintManagerUI::GetPlugins() { return &m_aPlugins; }

}  // namespace KiteLib
