// The menus' observer and receiver parts, and the records of the items'
// checked states in the application's check-info map.
#include "menu/menu.h"

#include <string.h>

#include <mutex>
#include <new>
#include <set>

#include "markup.h"

namespace KiteLib {

namespace {

// The click records posted and not yet taken (menus may run on several UI threads).
std::mutex g_clickRecordsLock;
std::set<const void*> g_clickRecords;

}  // namespace

bool KitePostMenuItemClick(HWND hWnd, MenuItemClickInfo* pInfo, LPARAM lParam)
{
    {
        std::lock_guard<std::mutex> hold(g_clickRecordsLock);
        g_clickRecords.insert(pInfo);
    }
    if (::PostMessage(hWnd, WM_MENU_ITEM_CLICK, reinterpret_cast<WPARAM>(pInfo), lParam)) return true;
    std::lock_guard<std::mutex> hold(g_clickRecordsLock);
    g_clickRecords.erase(pInfo);
    return false;
}

MenuItemClickInfo* KiteTakeMenuItemClick(WPARAM wParam)
{
    MenuItemClickInfo* pInfo = reinterpret_cast<MenuItemClickInfo*>(wParam);
    std::lock_guard<std::mutex> hold(g_clickRecordsLock);
    return g_clickRecords.erase(pInfo) != 0 ? pInfo : NULL;
}

MenuObserverImpl::MenuObserverImpl()
    : m_pReceivers(new CStdPtrArray), m_pMainManager(NULL), m_pMenuCheckInfo(NULL)
{
}

MenuObserverImpl::~MenuObserverImpl() { delete m_pReceivers; }

void MenuObserverImpl::AddReceiver(MenuMenuReceiverImplBase* pReceiver)
{
    if (pReceiver == NULL) return;
    m_pReceivers->Add(pReceiver);
    pReceiver->AddObserver(this);
}

void MenuObserverImpl::RemoveReceiver(MenuMenuReceiverImplBase* pReceiver)
{
    if (pReceiver == NULL) return;
    const int at = m_pReceivers->Find(pReceiver);
    if (at >= 0) m_pReceivers->Remove(at);
}

BOOL MenuObserverImpl::RBroadcast(ContextMenuParam param)
{
    // A receiver may leave (its window destroyed) while it is told: walk a
    // copy and skip the ones that are gone by the time their turn comes.
    CStdPtrArray receivers(*m_pReceivers);
    for (int i = receivers.GetSize() - 1; i >= 0; i--) {
        MenuMenuReceiverImplBase* pReceiver = static_cast<MenuMenuReceiverImplBase*>(receivers[i]);
        if (m_pReceivers->Find(pReceiver) < 0) continue;
        pReceiver->Receive(param);
    }
    return FALSE;
}

void MenuObserverImpl::SetManger(CPaintManagerUI* pManager)
{
    if (pManager != NULL) m_pMainManager = pManager;
}

CPaintManagerUI* MenuObserverImpl::GetManager() const { return m_pMainManager; }
void MenuObserverImpl::SetMenuCheckInfo(CStdStringPtrMap* pInfo) { m_pMenuCheckInfo = pInfo; }
CStdStringPtrMap* MenuObserverImpl::GetMenuCheckInfo() const { return m_pMenuCheckInfo; }
int MenuObserverImpl::GetReceiverCount() const { return m_pReceivers->GetSize(); }

MenuMenuReceiverImplBase* MenuObserverImpl::GetReceiverAt(int iIndex) const
{
    return static_cast<MenuMenuReceiverImplBase*>(m_pReceivers->GetAt(iIndex));
}

MenuReceiverImpl::MenuReceiverImpl() : m_pObservers(new CStdPtrArray) {}

MenuReceiverImpl::~MenuReceiverImpl() { delete m_pObservers; }

void MenuReceiverImpl::AddObserver(MenuMenuObserverImplBase* pObserver) { m_pObservers->Add(pObserver); }

void MenuReceiverImpl::RemoveObserver()
{
    for (int i = 0; i < m_pObservers->GetSize(); i++)
        static_cast<MenuMenuObserverImplBase*>(m_pObservers->GetAt(i))->RemoveReceiver(this);
}

BOOL MenuReceiverImpl::Receive(ContextMenuParam) { return FALSE; }

MenuItemInfo* KiteRecordMenuItemState(LPCSTR pstrName, bool bChecked)
{
    if (pstrName == NULL || pstrName[0] == '\0') return NULL;
    CStdStringPtrMap* pInfo = CMenuWnd::GetGlobalContextMenuObserver().GetMenuCheckInfo();
    if (pInfo == NULL) return NULL;
    MenuItemInfo* pRecord = static_cast<MenuItemInfo*>(pInfo->Find(pstrName));
    if (pRecord != NULL) {
        pRecord->bChecked = bChecked;
        return pRecord;
    }
    // A name longer than the record's field is cut at a character boundary;
    // the map keeps the whole name as its key.
    pRecord = new (std::nothrow) MenuItemInfo;
    if (pRecord == NULL) return NULL;
    ::ZeroMemory(pRecord, sizeof(*pRecord));
    KiteBoundedCopy(pRecord->szName, pstrName, sizeof(pRecord->szName) - 1);
    pRecord->bChecked = bChecked;
    pInfo->Insert(pstrName, pRecord);
    return pRecord;
}

}  // namespace KiteLib
