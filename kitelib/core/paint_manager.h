// CPaintManagerUI: the paint manager of a skinned window. This header holds its
// process-wide part: the module instances, the skin folder and the skin
// archive, the resource type, the colour shift and the control plug-ins, which
// every skin reader consults to locate its files.
#pragma once

#include <windows.h>

#include "kite_export.h"
#include "kite_string.h"
#include "ptr_array.h"
#include "skin_archive.h"

namespace KiteLib {

class KITELIB_API CPaintManagerUI {
public:
    static HINSTANCE GetInstance();
    static CKiteString GetInstancePath();
    static HINSTANCE GetResourceDll();
    static const CKiteString& GetResourcePath();
    static const CKiteString& GetResourceZip();
#if !KITE_SHARED_REVISION
    static const CKiteString& GetResourceZipPassword();
#endif
    static bool IsCachedResourceZip();
    static HKITEZIP GetResourceZipHandle();
    static void SetInstance(HINSTANCE instance);
    static void SetResourcePath(const char* path);
#if !KITE_SHARED_REVISION
    static void SetResourceZip(const void* data, unsigned size, const char* password);
#endif
    static void SetResourceZip(const void* data, unsigned size);
    // Skins packed in an archive file inside the skin folder; with cached set
    // the archive is opened now and kept, else each read opens it anew.
    // An empty name returns to plain files in the skin folder.
#if KITE_SHARED_REVISION
    static void SetResourceZipFile(const char* zipName, bool cached = false);
#else
    static void SetResourceZipFile(const char* zipName, bool cached = false,
                                   const char* password = NULL);
#endif
    static void SetResourceType(int type);
    static int GetResourceType();
    static bool GetHSL(short* h, short* s, short* l);
    static CStdPtrArray* GetPlugins();

private:
    static HINSTANCE m_hInstance;
    static HINSTANCE m_hResourceInstance;
    static CKiteString m_pStrResourcePath;
    static CKiteString m_pStrResourceZip;
#if !KITE_SHARED_REVISION
    static CKiteString m_pStrResourceZipPassword;
#endif
    static bool m_bCachedResourceZip;
    static HKITEZIP m_hResourceZip;
    static int m_nResType;
    static short m_H;
    static short m_S;
    static short m_L;
    static bool m_bUseHSL;
    static CStdPtrArray m_aPlugins;
};

}  // namespace KiteLib
