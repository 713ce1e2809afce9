// CPaintManagerUI: the paint manager of a skinned window. This header holds its
// process-wide part: the module instances, the skin folder and the skin
// archive, the resource type, the colour shift and the control plug-ins, which
// every skin reader consults to locate its files. Per window (paint_manager.cpp):
// the binding to the window, the DPI object, the drop-target side of OLE drag
// and drop, and the keyboard pre-processing of the message loop.
#pragma once

#include <windows.h>

#include "dpi.h"
#include "drag_drop.h"
#include "kite_export.h"
#include "kite_string.h"
#include "ptr_array.h"
#include "skin_archive.h"

namespace KiteLib {

class CControlUI;

// A control notification.
typedef struct KITELIB_API tagTNotifyUI {
    CKiteString sType;
    CKiteString sVirtualWnd;
    CControlUI* pSender;
    DWORD dwTimestamp;
    POINT ptMouse;
    WPARAM wParam;
    LPARAM lParam;
} TNotifyUI;

// Sees window messages; setting bHandled ends their processing.
class KITELIB_API IMessageFilterUI {
public:
    virtual LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) = 0;
};

// Translates keyboard messages; 0 (S_OK) means the message was translated.
// (The system headers turn TranslateAccelerator into TranslateAcceleratorA.)
class KITELIB_API ITranslateAccelerator {
public:
    virtual LRESULT TranslateAccelerator(MSG* pMsg) = 0;
};

class KITELIB_API CPaintManagerUI : public CIDropTarget {
public:
    CPaintManagerUI();
    virtual ~CPaintManagerUI();

    void Init(HWND hWnd, LPCSTR pstrName = NULL);
    HWND GetPaintWindow() const;
    HDC GetPaintDC() const;
    LPCSTR GetName() const;
    CDpiScale* GetDpiScale();

    // Drop side of OLE drag and drop.
    bool InitDragDrop();
    virtual bool OnDrop(FORMATETC* pFmtEtc, STGMEDIUM& medium, DWORD* pdwEffect);

    // Keyboard pre-processing in the message loop.
    bool AddPreMessageFilter(IMessageFilterUI* pFilter);
    bool RemovePreMessageFilter(IMessageFilterUI* pFilter);
    bool AddTranslateAccelerator(ITranslateAccelerator* pTranslateAccelerator);
    bool RemoveTranslateAccelerator(ITranslateAccelerator* pTranslateAccelerator);
    bool TranslateAccelerator(LPMSG pMsg);
    bool PreMessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes);
    static bool TranslateMessage(const LPMSG pMsg);
    static void MessageLoop();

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
    CPaintManagerUI(const CPaintManagerUI&);
    CPaintManagerUI& operator=(const CPaintManagerUI&);

    CKiteString m_sManagerName;
    HWND m_hPaintWnd;
    HDC m_hPaintDC;
    CDpiScale* m_pDpiScale;
    ULONG_PTR m_uGdiplusToken;
    void* m_pGdiplusStartupInput;
    bool m_bDragActive;
    HBITMAP m_hDragBitmap;
    CStdPtrArray m_aTranslateAccelerators;
    CStdPtrArray m_aPreFilters;

    static CStdPtrArray m_aPreMessages;  // every manager bound to a window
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
