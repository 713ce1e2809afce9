// OLE drag and drop: a drop source, a data object holding any number of
// format/medium pairs, its format enumerator, a window-level drop target that
// hands the first supported format to a virtual hook, and the shell's drag
// image helper for the source side.
#pragma once

#include <windows.h>
#include <ole2.h>
#include <shlobj.h>

#include "kite_export.h"
#include "ptr_array.h"

namespace KiteLib {

class KITELIB_API CIDropSource : public IDropSource {
public:
    CIDropSource();
    virtual ~CIDropSource();

    STDMETHOD(QueryInterface)(REFIID riid, void** ppvObject);
    STDMETHOD_(ULONG, AddRef)();
    STDMETHOD_(ULONG, Release)();
    STDMETHOD(QueryContinueDrag)(BOOL fEscapePressed, DWORD grfKeyState);
    STDMETHOD(GiveFeedback)(DWORD dwEffect);

    bool HasDropped() const { return m_bDropped; }

private:
    long m_cRefCount;
    bool m_bDropped;
};

class KITELIB_API CIDataObject : public IDataObject {
public:
    explicit CIDataObject(CIDropSource* pDropSource);
    virtual ~CIDataObject();

    STDMETHOD(QueryInterface)(REFIID riid, void** ppvObject);
    STDMETHOD_(ULONG, AddRef)();
    STDMETHOD_(ULONG, Release)();
    STDMETHOD(GetData)(FORMATETC* pformatetcIn, STGMEDIUM* pmedium);
    STDMETHOD(GetDataHere)(FORMATETC* pformatetc, STGMEDIUM* pmedium);
    STDMETHOD(QueryGetData)(FORMATETC* pformatetc);
    STDMETHOD(GetCanonicalFormatEtc)(FORMATETC* pformatectIn, FORMATETC* pformatetcOut);
    STDMETHOD(SetData)(FORMATETC* pformatetc, STGMEDIUM* pmedium, BOOL fRelease);
    STDMETHOD(EnumFormatEtc)(DWORD dwDirection, IEnumFORMATETC** ppenumFormatEtc);
    STDMETHOD(DAdvise)(FORMATETC* pformatetc, DWORD advf, IAdviseSink* pAdvSink, DWORD* pdwConnection);
    STDMETHOD(DUnadvise)(DWORD dwConnection);
    STDMETHOD(EnumDAdvise)(IEnumSTATDATA** ppenumAdvise);

    static void CopyMedium(STGMEDIUM* pMedDest, STGMEDIUM* pMedSrc, FORMATETC* pFmtSrc);

private:
    CIDropSource* m_pDropSource;  // not counted, not freed
    long m_cRefCount;
    CStdPtrArray m_ArrFormatEtc;  // FORMATETC*, owned
    CStdPtrArray m_StgMedium;     // STGMEDIUM*, owned, parallel to the formats
};

class KITELIB_API CEnumFormatEtc : public IEnumFORMATETC {
public:
    CEnumFormatEtc(const FORMATETC* formats, int count);
    CEnumFormatEtc(const CStdPtrArray& formats);  // of FORMATETC*
    virtual ~CEnumFormatEtc();

    STDMETHOD(QueryInterface)(REFIID riid, void** ppvObject);
    STDMETHOD_(ULONG, AddRef)();
    STDMETHOD_(ULONG, Release)();
    STDMETHOD(Next)(ULONG celt, LPFORMATETC lpFormatEtc, ULONG* pceltFetched);
    STDMETHOD(Skip)(ULONG celt);
    STDMETHOD(Reset)();
    STDMETHOD(Clone)(IEnumFORMATETC** ppCloneEnumFormatEtc);

private:
    long m_cRefCount;
    FORMATETC* m_pFmtEtc;
    ULONG m_nCount;
    ULONG m_iCur;
};

class KITELIB_API CIDropTarget : public IDropTarget {
public:
    explicit CIDropTarget(HWND hTargetWnd = NULL);
    virtual ~CIDropTarget();

    STDMETHOD(QueryInterface)(REFIID riid, void** ppvObject);
    STDMETHOD_(ULONG, AddRef)();
    STDMETHOD_(ULONG, Release)();
    STDMETHOD(DragEnter)(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect);
    STDMETHOD(DragOver)(DWORD grfKeyState, POINTL pt, DWORD* pdwEffect);
    STDMETHOD(DragLeave)();
    STDMETHOD(Drop)(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect);

    // The hook: true asks the target to release the medium, false keeps it.
    virtual bool OnDrop(FORMATETC* pFmtEtc, STGMEDIUM& medium, DWORD* pdwEffect) = 0;

    void SetTargetWnd(HWND hWnd) { m_hTargetWnd = hWnd; }
    void AddSuportedFormat(FORMATETC& ftetc);
    bool QueryDrop(DWORD grfKeyState, LPDWORD pdwEffect);

    bool IsAllowDrop() const { return m_bAllowDrop; }
    const FORMATETC* GetSupportedFormat() const { return m_pSupportedFrmt; }

protected:
    long m_cRefCount;
    bool m_bAllowDrop;
    IDropTargetHelper* m_pDropTargetHelper;
    CStdPtrArray m_formatetc;     // FORMATETC*, owned, in order of preference
    FORMATETC* m_pSupportedFrmt;  // the format found for the current drag
    HWND m_hTargetWnd;
};

// The shell's drag image on the source side.
class KITELIB_API CDragSourceHelper {
public:
    CDragSourceHelper();
    virtual ~CDragSourceHelper();
    HRESULT InitializeFromBitmap(HBITMAP hBitmap, POINT& pt, RECT& rc, IDataObject* pDataObject,
                                 COLORREF crColorKey = GetSysColor(COLOR_WINDOW));

private:
    IDragSourceHelper* m_pDragSourceHelper;
};

}  // namespace KiteLib
