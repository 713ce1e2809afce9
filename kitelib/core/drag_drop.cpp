#include "drag_drop.h"

#include <new>

namespace KiteLib {

// --- Drop source ------------------------------------------------------------

CIDropSource::CIDropSource() : m_cRefCount(0), m_bDropped(false) {}

CIDropSource::~CIDropSource() {}

STDMETHODIMP CIDropSource::QueryInterface(REFIID riid, void** ppvObject)
{
    if (ppvObject == NULL) return E_POINTER;
    *ppvObject = NULL;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDropSource)) {
        *ppvObject = static_cast<IDropSource*>(this);
        AddRef();
        return S_OK;
    }
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) CIDropSource::AddRef()
{
    return ++m_cRefCount;
}

STDMETHODIMP_(ULONG) CIDropSource::Release()
{
    long nTemp = --m_cRefCount;
    if (nTemp == 0) delete this;
    return nTemp;
}

STDMETHODIMP CIDropSource::QueryContinueDrag(BOOL fEscapePressed, DWORD grfKeyState)
{
    if (fEscapePressed) return DRAGDROP_S_CANCEL;
    if (!(grfKeyState & (MK_LBUTTON | MK_RBUTTON))) {
        m_bDropped = true;
        return DRAGDROP_S_DROP;
    }
    return S_OK;
}

STDMETHODIMP CIDropSource::GiveFeedback(DWORD /*dwEffect*/)
{
    return DRAGDROP_S_USEDEFAULTCURSORS;
}

// --- Data object ------------------------------------------------------------

CIDataObject::CIDataObject(CIDropSource* pDropSource)
    : m_pDropSource(pDropSource), m_cRefCount(0)
{
}

CIDataObject::~CIDataObject()
{
    for (int i = 0; i < m_StgMedium.GetSize(); ++i) {
        STGMEDIUM* medium = static_cast<STGMEDIUM*>(m_StgMedium.GetAt(i));
        if (medium) {
            ReleaseStgMedium(medium);
            delete medium;
        }
    }
    for (int j = 0; j < m_ArrFormatEtc.GetSize(); ++j)
        delete static_cast<FORMATETC*>(m_ArrFormatEtc.GetAt(j));
}

STDMETHODIMP CIDataObject::QueryInterface(REFIID riid, void** ppvObject)
{
    if (ppvObject == NULL) return E_POINTER;
    *ppvObject = NULL;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDataObject)) {
        *ppvObject = static_cast<IDataObject*>(this);
        AddRef();
        return S_OK;
    }
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) CIDataObject::AddRef()
{
    return ++m_cRefCount;
}

STDMETHODIMP_(ULONG) CIDataObject::Release()
{
    long nTemp = --m_cRefCount;
    if (nTemp == 0) delete this;
    return nTemp;
}

STDMETHODIMP CIDataObject::GetData(FORMATETC* pformatetcIn, STGMEDIUM* pmedium)
{
    if (pformatetcIn == NULL || pmedium == NULL) return E_INVALIDARG;
    pmedium->hGlobal = NULL;
    for (int i = 0; i < m_ArrFormatEtc.GetSize(); ++i) {
        FORMATETC* held = static_cast<FORMATETC*>(m_ArrFormatEtc.GetAt(i));
        if ((pformatetcIn->tymed & held->tymed) && pformatetcIn->dwAspect == held->dwAspect &&
            pformatetcIn->cfFormat == held->cfFormat) {
            CopyMedium(pmedium, static_cast<STGMEDIUM*>(m_StgMedium.GetAt(i)), held);
            return S_OK;
        }
    }
    return DV_E_FORMATETC;
}

STDMETHODIMP CIDataObject::GetDataHere(FORMATETC*, STGMEDIUM*)
{
    return E_NOTIMPL;
}

STDMETHODIMP CIDataObject::QueryGetData(FORMATETC* pformatetc)
{
    if (pformatetc == NULL) return E_INVALIDARG;
    if (!(DVASPECT_CONTENT & pformatetc->dwAspect)) return DV_E_DVASPECT;
    HRESULT hr = DV_E_TYMED;
    for (int i = 0; i < m_ArrFormatEtc.GetSize(); ++i) {
        FORMATETC* held = static_cast<FORMATETC*>(m_ArrFormatEtc.GetAt(i));
        if (pformatetc->tymed & held->tymed) {
            if (pformatetc->cfFormat == held->cfFormat) return S_OK;
            hr = DV_E_CLIPFORMAT;
        } else {
            hr = DV_E_TYMED;
        }
    }
    return hr;
}

STDMETHODIMP CIDataObject::GetCanonicalFormatEtc(FORMATETC*, FORMATETC* pformatetcOut)
{
    if (pformatetcOut == NULL) return E_INVALIDARG;
    return DATA_S_SAMEFORMATETC;
}

STDMETHODIMP CIDataObject::SetData(FORMATETC* pformatetc, STGMEDIUM* pmedium, BOOL fRelease)
{
    if (pformatetc == NULL || pmedium == NULL) return E_INVALIDARG;

    FORMATETC* format = new (std::nothrow) FORMATETC();
    STGMEDIUM* medium = new (std::nothrow) STGMEDIUM();
    if (format == NULL || medium == NULL) {
        delete format;
        delete medium;
        return E_OUTOFMEMORY;
    }
    *format = *pformatetc;
    m_ArrFormatEtc.Add(format);
    if (fRelease)
        *medium = *pmedium;
    else
        CopyMedium(medium, pmedium, pformatetc);
    m_StgMedium.Add(medium);
    return S_OK;
}

void CIDataObject::CopyMedium(STGMEDIUM* pMedDest, STGMEDIUM* pMedSrc, FORMATETC* pFmtSrc)
{
    switch (pMedSrc->tymed) {
    case TYMED_HGLOBAL:
        pMedDest->hGlobal = static_cast<HGLOBAL>(OleDuplicateData(pMedSrc->hGlobal, pFmtSrc->cfFormat, 0));
        break;
    case TYMED_GDI:
        pMedDest->hBitmap = static_cast<HBITMAP>(OleDuplicateData(pMedSrc->hBitmap, pFmtSrc->cfFormat, 0));
        break;
    case TYMED_MFPICT:
        pMedDest->hMetaFilePict = static_cast<HMETAFILEPICT>(OleDuplicateData(pMedSrc->hMetaFilePict, pFmtSrc->cfFormat, 0));
        break;
    case TYMED_ENHMF:
        pMedDest->hEnhMetaFile = static_cast<HENHMETAFILE>(OleDuplicateData(pMedSrc->hEnhMetaFile, pFmtSrc->cfFormat, 0));
        break;
    case TYMED_FILE:
        pMedDest->lpszFileName = static_cast<LPOLESTR>(OleDuplicateData(pMedSrc->lpszFileName, pFmtSrc->cfFormat, 0));
        break;
    case TYMED_ISTREAM:
        pMedDest->pstm = pMedSrc->pstm;
        pMedSrc->pstm->AddRef();
        break;
    case TYMED_ISTORAGE:
        pMedDest->pstg = pMedSrc->pstg;
        pMedSrc->pstg->AddRef();
        break;
    default:
        break;
    }
    pMedDest->tymed = pMedSrc->tymed;
    pMedDest->pUnkForRelease = NULL;
    if (pMedSrc->pUnkForRelease != NULL) {
        pMedDest->pUnkForRelease = pMedSrc->pUnkForRelease;
        pMedSrc->pUnkForRelease->AddRef();
    }
}

STDMETHODIMP CIDataObject::EnumFormatEtc(DWORD dwDirection, IEnumFORMATETC** ppenumFormatEtc)
{
    if (ppenumFormatEtc == NULL) return E_POINTER;
    *ppenumFormatEtc = NULL;
    if (dwDirection != DATADIR_GET) return E_NOTIMPL;
    CEnumFormatEtc* pEnum = new (std::nothrow) CEnumFormatEtc(m_ArrFormatEtc);
    if (pEnum == NULL) return E_OUTOFMEMORY;
    pEnum->AddRef();
    *ppenumFormatEtc = pEnum;
    return S_OK;
}

STDMETHODIMP CIDataObject::DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*)
{
    return OLE_E_ADVISENOTSUPPORTED;
}

STDMETHODIMP CIDataObject::DUnadvise(DWORD)
{
    return E_NOTIMPL;
}

STDMETHODIMP CIDataObject::EnumDAdvise(IEnumSTATDATA**)
{
    return OLE_E_ADVISENOTSUPPORTED;
}

// --- Format enumerator ------------------------------------------------------

CEnumFormatEtc::CEnumFormatEtc(const FORMATETC* formats, int count)
    : m_cRefCount(0), m_pFmtEtc(NULL), m_nCount(0), m_iCur(0)
{
    if (count > 0) {
        m_pFmtEtc = new FORMATETC[count];
        for (int i = 0; i < count; ++i) m_pFmtEtc[i] = formats[i];
        m_nCount = count;
    }
}

CEnumFormatEtc::CEnumFormatEtc(const CStdPtrArray& formats)
    : m_cRefCount(0), m_pFmtEtc(NULL), m_nCount(0), m_iCur(0)
{
    const int count = formats.GetSize();
    if (count > 0) {
        m_pFmtEtc = new FORMATETC[count];
        for (int i = 0; i < count; ++i)
            m_pFmtEtc[i] = *static_cast<FORMATETC*>(formats.GetAt(i));
        m_nCount = count;
    }
}

CEnumFormatEtc::~CEnumFormatEtc()
{
    delete[] m_pFmtEtc;
}

STDMETHODIMP CEnumFormatEtc::QueryInterface(REFIID riid, void** ppvObject)
{
    if (ppvObject == NULL) return E_POINTER;
    *ppvObject = NULL;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IEnumFORMATETC)) {
        *ppvObject = static_cast<IEnumFORMATETC*>(this);
        AddRef();
        return S_OK;
    }
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) CEnumFormatEtc::AddRef()
{
    return ++m_cRefCount;
}

STDMETHODIMP_(ULONG) CEnumFormatEtc::Release()
{
    long nTemp = --m_cRefCount;
    if (nTemp == 0) delete this;
    return nTemp;
}

STDMETHODIMP CEnumFormatEtc::Next(ULONG celt, LPFORMATETC lpFormatEtc, ULONG* pceltFetched)
{
    if (pceltFetched != NULL) *pceltFetched = 0;
    if (celt == 0 || lpFormatEtc == NULL || m_iCur >= m_nCount) return S_FALSE;
    if (pceltFetched == NULL && celt != 1) return S_FALSE;
    ULONG cReturn = celt;
    while (m_iCur < m_nCount && cReturn > 0) {
        *lpFormatEtc++ = m_pFmtEtc[m_iCur++];
        --cReturn;
    }
    if (pceltFetched != NULL) *pceltFetched = celt - cReturn;
    return cReturn == 0 ? S_OK : S_FALSE;
}

STDMETHODIMP CEnumFormatEtc::Skip(ULONG celt)
{
    if (m_iCur + celt > m_nCount) return S_FALSE;
    m_iCur += celt;
    return S_OK;
}

STDMETHODIMP CEnumFormatEtc::Reset()
{
    m_iCur = 0;
    return S_OK;
}

STDMETHODIMP CEnumFormatEtc::Clone(IEnumFORMATETC** ppCloneEnumFormatEtc)
{
    if (ppCloneEnumFormatEtc == NULL) return E_POINTER;
    CEnumFormatEtc* newEnum = new (std::nothrow) CEnumFormatEtc(m_pFmtEtc, static_cast<int>(m_nCount));
    if (newEnum == NULL) return E_OUTOFMEMORY;
    newEnum->AddRef();
    newEnum->m_iCur = m_iCur;
    *ppCloneEnumFormatEtc = newEnum;
    return S_OK;
}

// --- Drop target ------------------------------------------------------------

CIDropTarget::CIDropTarget(HWND hTargetWnd)
    : m_cRefCount(0), m_bAllowDrop(false), m_pDropTargetHelper(NULL), m_pSupportedFrmt(NULL),
      m_hTargetWnd(hTargetWnd)
{
    if (FAILED(CoCreateInstance(CLSID_DragDropHelper, NULL, CLSCTX_INPROC_SERVER,
                                IID_IDropTargetHelper, reinterpret_cast<void**>(&m_pDropTargetHelper))))
        m_pDropTargetHelper = NULL;
}

CIDropTarget::~CIDropTarget()
{
    if (m_pDropTargetHelper != NULL) {
        m_pDropTargetHelper->Release();
        m_pDropTargetHelper = NULL;
    }
    for (int i = 0; i < m_formatetc.GetSize(); ++i)
        delete static_cast<FORMATETC*>(m_formatetc.GetAt(i));
}

STDMETHODIMP CIDropTarget::QueryInterface(REFIID riid, void** ppvObject)
{
    if (ppvObject == NULL) return E_POINTER;
    *ppvObject = NULL;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDropTarget)) {
        *ppvObject = static_cast<IDropTarget*>(this);
        AddRef();
        return S_OK;
    }
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) CIDropTarget::AddRef()
{
    return ++m_cRefCount;
}

STDMETHODIMP_(ULONG) CIDropTarget::Release()
{
    long nTemp = --m_cRefCount;
    if (nTemp == 0) delete this;
    return nTemp;
}

void CIDropTarget::AddSuportedFormat(FORMATETC& ftetc)
{
    m_formatetc.Add(new FORMATETC(ftetc));
}

bool CIDropTarget::QueryDrop(DWORD grfKeyState, LPDWORD pdwEffect)
{
    const DWORD dwOKEffects = *pdwEffect;
    if (!m_bAllowDrop) {
        *pdwEffect = DROPEFFECT_NONE;
        return false;
    }
    *pdwEffect = (grfKeyState & MK_CONTROL)
                     ? ((grfKeyState & MK_SHIFT) ? DROPEFFECT_LINK : DROPEFFECT_COPY)
                     : ((grfKeyState & MK_SHIFT) ? DROPEFFECT_MOVE : DROPEFFECT_NONE);
    if (*pdwEffect == DROPEFFECT_NONE) {
        if (dwOKEffects & DROPEFFECT_COPY) *pdwEffect = DROPEFFECT_COPY;
        else if (dwOKEffects & DROPEFFECT_MOVE) *pdwEffect = DROPEFFECT_MOVE;
        else if (dwOKEffects & DROPEFFECT_LINK) *pdwEffect = DROPEFFECT_LINK;
        else *pdwEffect = DROPEFFECT_NONE;
    } else if (!(*pdwEffect & dwOKEffects)) {
        *pdwEffect = DROPEFFECT_NONE;
    }
    return *pdwEffect != DROPEFFECT_NONE;
}

STDMETHODIMP CIDropTarget::DragEnter(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect)
{
    if (pDataObj == NULL) return E_INVALIDARG;
    if (m_pDropTargetHelper) {
        POINT point = {pt.x, pt.y};
        m_pDropTargetHelper->DragEnter(m_hTargetWnd, pDataObj, &point, *pdwEffect);
    }
    m_pSupportedFrmt = NULL;
    for (int i = 0; i < m_formatetc.GetSize(); ++i) {
        FORMATETC* format = static_cast<FORMATETC*>(m_formatetc.GetAt(i));
        m_bAllowDrop = pDataObj->QueryGetData(format) == S_OK;
        if (m_bAllowDrop) {
            m_pSupportedFrmt = format;
            break;
        }
    }
    QueryDrop(grfKeyState, pdwEffect);
    return S_OK;
}

STDMETHODIMP CIDropTarget::DragOver(DWORD grfKeyState, POINTL pt, DWORD* pdwEffect)
{
    if (m_pDropTargetHelper) {
        POINT point = {pt.x, pt.y};
        m_pDropTargetHelper->DragOver(&point, *pdwEffect);
    }
    QueryDrop(grfKeyState, pdwEffect);
    return S_OK;
}

STDMETHODIMP CIDropTarget::DragLeave()
{
    if (m_pDropTargetHelper) m_pDropTargetHelper->DragLeave();
    m_bAllowDrop = false;
    m_pSupportedFrmt = NULL;
    return S_OK;
}

STDMETHODIMP CIDropTarget::Drop(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect)
{
    if (pDataObj == NULL) return E_INVALIDARG;
    if (m_pDropTargetHelper) {
        POINT point = {pt.x, pt.y};
        m_pDropTargetHelper->Drop(pDataObj, &point, *pdwEffect);
    }
    if (QueryDrop(grfKeyState, pdwEffect) && m_bAllowDrop && m_pSupportedFrmt != NULL) {
        STGMEDIUM medium;
        ZeroMemory(&medium, sizeof(medium));
        if (pDataObj->GetData(m_pSupportedFrmt, &medium) == S_OK) {
            if (OnDrop(m_pSupportedFrmt, medium, pdwEffect)) ReleaseStgMedium(&medium);
        }
    }
    m_bAllowDrop = false;
    *pdwEffect = DROPEFFECT_NONE;
    m_pSupportedFrmt = NULL;
    return S_OK;
}

// --- Drag image helper ------------------------------------------------------

CDragSourceHelper::CDragSourceHelper() : m_pDragSourceHelper(NULL)
{
    if (FAILED(CoCreateInstance(CLSID_DragDropHelper, NULL, CLSCTX_INPROC_SERVER,
                                IID_IDragSourceHelper, reinterpret_cast<void**>(&m_pDragSourceHelper))))
        m_pDragSourceHelper = NULL;
}

CDragSourceHelper::~CDragSourceHelper()
{
    if (m_pDragSourceHelper != NULL) {
        m_pDragSourceHelper->Release();
        m_pDragSourceHelper = NULL;
    }
}

HRESULT CDragSourceHelper::InitializeFromBitmap(HBITMAP hBitmap, POINT& pt, RECT& rc,
                                                IDataObject* pDataObject, COLORREF crColorKey)
{
    if (m_pDragSourceHelper == NULL) return E_FAIL;
    SHDRAGIMAGE di;
    ZeroMemory(&di, sizeof(di));
    BITMAP bm;
    ZeroMemory(&bm, sizeof(bm));
    ::GetObject(hBitmap, sizeof(bm), &bm);
    di.sizeDragImage.cx = bm.bmWidth;
    di.sizeDragImage.cy = bm.bmHeight;
    di.hbmpDragImage = hBitmap;
    di.crColorKey = crColorKey;
    di.ptOffset.x = pt.x - rc.left;
    di.ptOffset.y = pt.y - rc.top;
    return m_pDragSourceHelper->InitializeFromBitmap(&di, pDataObject);
}

}  // namespace KiteLib
