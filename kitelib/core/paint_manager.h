// CPaintManagerUI: the paint manager of a skinned window. It owns the window's
// tree of controls, turns the window's messages into control events, paints
// the tree (off screen, then to the window or as a layered window), lends the
// controls timers, capture and focus, delivers their notifications, and keeps
// the window's fonts, images, styles and parsed image descriptions.
//
// Its operations are spread over files by concern:
//   paint_manager.cpp            construction, Init, AttachDialog, destruction, Term
//   paint_manager_resources.cpp  process-wide statics: instance, skin folder and archive
//   paint_manager_settings.cpp   window settings, invalidation, option groups
//   paint_manager_notify.cpp     timers, capture, notifications, message filters
//   paint_manager_fonts.cpp      default colours, fonts, images
//   paint_manager_messages.cpp   MessageHandler
//   paint_manager_focus.cpp      focus, Tab order, lookup, keyboard pre-processing
//   paint_manager_drag.cpp       OLE drop target and dragging a control
//   paint_manager_paint.cpp      painting, layered windows, the caret
//   draw_info.cpp                parsed image descriptions and GetImageEx
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "dpi.h"
#include "drag_drop.h"
#include "kite_export.h"
#include "kite_string.h"
#include "ptr_array.h"
#include "shadow.h"
#include "skin_archive.h"
#include "string_map.h"
#include "ui_events.h"
#include "ui_resources.h"

namespace KiteLib {

class CControlUI;
class CRichEditUI;
struct tagTDrawInfo;
struct tagTImageInfo;

// The window message that runs queued work (deferred deletions and queued
// notifications) once the current message is done.
const UINT WM_KITE_QUEUED_WORK = WM_APP + 1;
// The window timer that blinks the drawn caret.
const UINT KITE_CARET_TIMER_ID = 6553;

class KITELIB_API CPaintManagerUI : public CIDropTarget {
public:
    CPaintManagerUI();
    virtual ~CPaintManagerUI();

    // --- Core ----------------------------------------------------------------
    void Init(HWND hWnd, LPCSTR pstrName = NULL);
    bool AttachDialog(CControlUI* pControl);
    static void Term();

    // The manager is a member of its window object, not a heap object that
    // OLE may free: references are counted, never used to delete it.
    STDMETHOD_(ULONG, AddRef)();
    STDMETHOD_(ULONG, Release)();

    // --- Window settings and invalidation -------------------------------------
    HWND GetPaintWindow() const;
    HDC GetPaintDC() const;
    LPCSTR GetName() const;
    CControlUI* GetRoot() const;
    POINT GetMousePos() const;
    SIZE GetInitSize();
    void SetInitSize(int cx, int cy);
    RECT& GetSizeBox();
    void SetSizeBox(RECT& rcSizeBox);
    RECT& GetCaptionRect();
    void SetCaptionRect(RECT& rcCaption);
    SIZE GetRoundCorner() const;
    void SetRoundCorner(int cx, int cy);
    SIZE GetMinInfo() const;
    void SetMinInfo(int cx, int cy);
    SIZE GetMaxInfo() const;
    void SetMaxInfo(int cx, int cy);
    bool IsShowUpdateRect() const;
    void SetShowUpdateRect(bool show);
    bool IsUseGdiplusText() const;
    void SetUseGdiplusText(bool bUse);
    int GetGdiplusTextRenderingHint() const;
    void SetGdiplusTextRenderingHint(int trh);
    int GetTooltipHoverTime() const;
    void SetTooltipHoverTime(int iTime);
    BYTE GetOpacity() const;
    void SetOpacity(BYTE nOpacity);
    bool IsLayered() const;
    void SetLayered(bool bLayered);
    void SetLayeredOpacity(BYTE nOpacity);
    CShadowUI* GetShadow();
    CDpiScale* GetDpiScale();
    void NeedUpdate();
    void Invalidate();
    void Invalidate(RECT& rcItem);

    // --- Caret -----------------------------------------------------------------
    CRichEditUI* GetCurrentCaretObject() const;
    bool CreateCaret(HBITMAP hBmp, int nWidth, int nHeight);
    bool ShowCaret(bool bShow);
    bool SetCaretPos(CRichEditUI* obj, int x, int y);
    void DrawCaret(HDC hDC, const RECT& rcPlace);

    // --- Option groups -----------------------------------------------------------
    bool AddOptionGroup(LPCSTR pStrGroupName, CControlUI* pControl);
    CStdPtrArray* GetOptionGroup(LPCSTR pStrGroupName);
    void RemoveOptionGroup(LPCSTR pStrGroupName, CControlUI* pControl);
    void RemoveAllOptionGroups();

    // --- Timers, capture, notifications and filters ------------------------------
    bool SetTimer(CControlUI* pControl, UINT nTimerID, UINT uElapse);
    bool KillTimer(CControlUI* pControl, UINT nTimerID);
    void KillTimer(CControlUI* pControl);
    void RemoveAllTimers();
    void SetCapture();
    void ReleaseCapture();
    bool IsCaptured() const;
    void SetPainting(bool bIsPainting);
    bool IsPainting() const;
    bool AddNotifier(INotifyUI* pControl);
    bool RemoveNotifier(INotifyUI* pControl);
    bool AddPreMessageFilter(IMessageFilterUI* pFilter);
    bool RemovePreMessageFilter(IMessageFilterUI* pFilter);
    bool AddMessageFilter(IMessageFilterUI* pFilter);
    bool RemoveMessageFilter(IMessageFilterUI* pFilter);
    bool AddPostPaint(CControlUI* pControl);
    bool RemovePostPaint(CControlUI* pControl);
    bool AddPaintChildWnd(HWND hChildWnd);
    bool RemovePaintChildWnd(HWND hChildWnd);
    void AddDelayedCleanup(CControlUI* pControl);
    void SendNotify(TNotifyUI& Msg, bool bAsync = false);
    void SendNotify(CControlUI* pControl, LPCSTR pstrMessage, WPARAM wParam = 0, LPARAM lParam = 0,
                    bool bAsync = false);
    void UsedVirtualWnd(bool bUsed);
    // MK_ flags of the buttons and keys held now (left 0x1, right 0x2,
    // Shift 0x4, Ctrl 0x8, Alt 0x20).
    static UINT GetKeyStateFlags();

    // --- Default colours, fonts and images ----------------------------------------
    void SetForceUseSharedRes(bool bForce);
    DWORD GetDefaultDisabledColor() const;
    void SetDefaultDisabledColor(DWORD dwColor, bool bShared = false);
    DWORD GetDefaultFontColor() const;
    void SetDefaultFontColor(DWORD dwColor, bool bShared = false);
    DWORD GetDefaultLinkFontColor() const;
    void SetDefaultLinkFontColor(DWORD dwColor, bool bShared = false);
    DWORD GetDefaultLinkHoverFontColor() const;
    void SetDefaultLinkHoverFontColor(DWORD dwColor, bool bShared = false);
    DWORD GetDefaultSelectedBkColor() const;
    void SetDefaultSelectedBkColor(DWORD dwColor, bool bShared = false);
    TFontInfo* GetDefaultFontInfo();
    void SetDefaultFont(LPCSTR pStrFontName, int nSize, bool bBold, bool bUnderline, bool bItalic,
                        bool bShared = false);
    HFONT AddFont(int id, LPCSTR pStrFontName, int nSize, bool bBold, bool bUnderline, bool bItalic,
                  bool bShared = false);
    void AddFontFile(LPCSTR pstrPath);
    HFONT GetFont(int id);
    HFONT GetFont(LPCSTR pStrFontName, int nSize, bool bBold, bool bUnderline, bool bItalic);
    TFontInfo* GetFontInfo(int id);
    TFontInfo* GetFontInfo(HFONT hFont);
    void RemoveAllFonts(bool bShared = false);
    // While held (calls nest), a font that AddFont replaces stays alive, so
    // that a drawing call can go on using it; the last release frees them.
    void HoldReplacedFonts();
    void ReleaseHeldFonts();
    const tagTImageInfo* GetImage(LPCSTR bitmap);
    const tagTImageInfo* GetImageEx(LPCSTR bitmap, LPCSTR type = NULL, DWORD mask = 0, bool bUseHSL = false,
                                    HINSTANCE instance = NULL);
    const tagTImageInfo* AddImage(LPCSTR bitmap, LPCSTR type = NULL, DWORD mask = 0, bool bUseHSL = false,
                                  bool bShared = false, HINSTANCE instance = NULL);
    void RemoveImage(LPCSTR bitmap, bool bShared = false);
    void RemoveAllImages(bool bShared = false);

    // --- Parsed image descriptions, styles and default attribute lists -------------
    const tagTDrawInfo* GetDrawInfo(LPCSTR pStrImage, LPCSTR pStrModify);
    void RemoveAllDrawInfos();
    LPCSTR GetStyle(LPCSTR pName) const;
    void AddStyle(LPCSTR pName, LPCSTR pDeclarationList, bool bShared = false);
    void RemoveAllStyle(bool bShared = false);
    LPCSTR GetDefaultAttributeList(LPCSTR pStrControlName) const;
    void AddDefaultAttributeList(LPCSTR pStrControlName, LPCSTR pStrControlAttrList, bool bShared = false);
    void RemoveAllDefaultAttributeList(bool bShared = false);

    // --- Focus, Tab order and lookup ---------------------------------------------------
    CControlUI* GetFocus() const;
    void SetFocus(CControlUI* pControl);
    void SetFocusNeeded(CControlUI* pControl);
    bool SetNextTabControl(bool bForward = true);
    CControlUI* FindControl(POINT pt) const;
    CControlUI* FindControl(LPCSTR pstrName) const;
    CControlUI* FindSubControlByName(CControlUI* pParent, LPCSTR pstrName) const;
    bool InitControls(CControlUI* pControl, CControlUI* pParent = NULL);
    void ReapObjects(CControlUI* pControl);

    // --- Messages -------------------------------------------------------------------------
    bool MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes);
    bool PreMessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes);
    bool AddTranslateAccelerator(ITranslateAccelerator* pTranslateAccelerator);
    bool RemoveTranslateAccelerator(ITranslateAccelerator* pTranslateAccelerator);
    bool TranslateAccelerator(LPMSG pMsg);
    static bool TranslateMessage(const LPMSG pMsg);
    static void MessageLoop();
    static void DeletePtr(void* ptr);

    // --- Drag and drop ----------------------------------------------------------------------
    bool InitDragDrop();
    virtual bool OnDrop(FORMATETC* pFmtEtc, STGMEDIUM& medium, DWORD* pdwEffect);

    // --- Process-wide: module, skin location, colour shift, plug-ins ---------------------------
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

    // One control timer: which control and id, on which window, under which
    // window-timer id; a killed record is kept for a restart.
    struct tagTTimerRecord {
        CControlUI* pSender;
        UINT nLocalID;
        HWND hWnd;
        UINT uWinTimer;
        bool bKilled;
    };

    CStdPtrArray* GetFoundControls();
    void KillFocusFor(CControlUI* pNewFocus);
    void RemoveWindowTables();
    static CControlUI* CALLBACK __FindControlFromNameHash(CControlUI* pThis, LPVOID pData);
    static CControlUI* CALLBACK __FindControlFromPoint(CControlUI* pThis, LPVOID pData);
    static CControlUI* CALLBACK __FindControlFromTab(CControlUI* pThis, LPVOID pData);
    static CControlUI* CALLBACK __FindControlFromShortcut(CControlUI* pThis, LPVOID pData);
    static CControlUI* CALLBACK __FindControlFromName(CControlUI* pThis, LPVOID pData);
    static CControlUI* CALLBACK __FindControlsFromUpdate(CControlUI* pThis, LPVOID pData);

    // Message handling (paint_manager_messages.cpp).
    CControlUI* HitControl(POINT pt) const;
    void SendEvent(CControlUI* pControl, int nType, const TEventUI& base);
    void DeliverQueuedWork();
    void OnMouseMove(WPARAM wParam, LPARAM lParam);
    bool OnMouseHover(WPARAM wParam, LPARAM lParam, LRESULT& lRes);
    void OnMouseLeave();
    void OnButtonPress(UINT uMsg, WPARAM wParam, LPARAM lParam);
    void OnButtonRelease(UINT uMsg, WPARAM wParam, LPARAM lParam);
    void OnWindowDestroyed();

    // Painting (paint_manager_paint.cpp).
    bool Paint();
    void LayoutAtPaint(const RECT& rcClient, bool& bNeedSizeMsg);
    void PaintLayeredChildren(const RECT& rcPaint);
    void PrintClient(HDC hDC, LPARAM lParam);
    void StopCaretBlink();
    DWORD GetCaretColor() const;

    // Drag and drop (paint_manager_drag.cpp).
    void DragControl();
    void RevokeDropTarget();

    // Notifications (paint_manager_notify.cpp).
    void Deliver(TNotifyUI& Msg);

    // Resources (paint_manager_fonts.cpp).
    HFONT CreateSkinFont(LPCSTR pStrFontName, int nSize, bool bBold, bool bUnderline, bool bItalic,
                         bool bDefaultWeightPlusBold);
    void MeasureFont(TFontInfo* pFontInfo);
    static void RemoveAllFontsOf(TResInfo& res);
    static void RemoveAllImagesOf(TResInfo& res);
    static void RemoveAllTextsOf(CStdStringPtrMap& map);

    CKiteString m_sManagerName;
    HWND m_hPaintWnd;
    HDC m_hPaintDC;
    HDC m_hOffscreenDC;
    HBITMAP m_hOffscreenBitmap;
    LPDWORD m_pOffscreenBits;
    CDpiScale* m_pDpiScale;
    bool m_bShowDirtyRects;
    bool m_bGdiplusText;
    int m_nTextRenderHint;
    ULONG_PTR m_uGdiplusToken;
    void* m_pGdiplusStartupInput;
    HWND m_hTooltipWnd;
    TOOLINFOA m_TooltipInfo;
    int m_nTooltipHoverMs;
    RECT m_rcCaret;
    bool m_bCaretBlinkOn;
    bool m_bCaretShown;
    CRichEditUI* m_pCaretOwner;
    CShadowUI m_Shadow;
    CControlUI* m_pRootControl;
    CControlUI* m_pFocusControl;
    CControlUI* m_pHoverControl;
    CControlUI* m_pClickControl;
    CControlUI* m_pKeyControl;
    POINT m_ptLastMouse;
    SIZE m_szMinTrack;
    SIZE m_szMaxTrack;
    SIZE m_szInitial;
    RECT m_rcResizeBorder;
    SIZE m_szCornerRound;
    RECT m_rcCaptionArea;
    UINT m_nTimerSeq;
    bool m_bFirstLayout;
    bool m_bRelayoutNeeded;
    bool m_bFocusNeeded;
    BYTE m_nWindowAlpha;
    bool m_bLayeredWnd;
    RECT m_rcLayeredDirty;
    bool m_bMouseTracking;
    bool m_bHasCapture;
    bool m_bInPaint;
    bool m_bNotifyVirtualWnd;
    CStdPtrArray m_aNotifyListeners;
    CStdPtrArray m_aTimerRecords;
    CStdPtrArray m_aTranslateAccelerators;
    CStdPtrArray m_aPreFilters;
    CStdPtrArray m_aMsgFilters;
    CStdPtrArray m_aPostPainters;
    CStdPtrArray m_aChildPaintWnds;
    CStdPtrArray m_aPendingDelete;
    CStdPtrArray m_aQueuedNotify;
    CStdPtrArray m_aFoundControls;
    CStdPtrArray m_aMemFonts;
    int m_nFontHolds;
    CStdPtrArray m_aHeldFonts;  // TFontInfo* replaced while held
    CStdStringPtrMap m_mControlsByName;
    CStdStringPtrMap m_mOptionGroups;
    bool m_bSharedResOnly;
    TResInfo m_WndRes;
    bool m_bDragActive;
    HBITMAP m_hDragBitmap;
    bool m_bDropRegistered;  // this window is registered with OLE as drop target

    // Every manager bound to a window, of every UI thread; guarded by a lock
    // in paint_manager.cpp, so change it only through these three.
    static CStdPtrArray m_aPreMessages;
    static void AddPreMessage(CPaintManagerUI* pManager);
    static void RemovePreMessage(CPaintManagerUI* pManager);
    static void ThisThreadsPreMessages(CStdPtrArray& aManagers);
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
    static TResInfo m_SharedResInfo;
    static PVOID m_pfnUpdateLayeredWindow;
};

}  // namespace KiteLib
