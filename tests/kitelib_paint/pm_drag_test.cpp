// Dragging a control out of its window: a press on a drag-enabled control and
// a move with the left button carry the control's picture to the drop target
// under the cursor.
#include <gtest/gtest.h>

#include <ole2.h>

#include "control_tree.h"
#include "wait_desktop.h"

using namespace KiteLib;

namespace {

// A drop target that notes what was dropped on it.
class CatchingTarget : public IDropTarget {
public:
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override
    {
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDropTarget)) {
            *ppv = static_cast<IDropTarget*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++refs; }
    STDMETHODIMP_(ULONG) Release() override { return --refs; }
    STDMETHODIMP DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override
    {
        *effect = DROPEFFECT_COPY;
        return S_OK;
    }
    STDMETHODIMP DragOver(DWORD, POINTL, DWORD* effect) override
    {
        *effect = DROPEFFECT_COPY;
        return S_OK;
    }
    STDMETHODIMP DragLeave() override { return S_OK; }
    STDMETHODIMP Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override
    {
        ++drops;
        FORMATETC f = {CF_BITMAP, nullptr, DVASPECT_CONTENT, -1, TYMED_GDI};
        STGMEDIUM m = {};
        if (data->GetData(&f, &m) == S_OK) {
            BITMAP bm = {};
            GetObject(m.hBitmap, sizeof(bm), &bm);
            width = bm.bmWidth;
            height = bm.bmHeight;
            ReleaseStgMedium(&m);
        }
        *effect = DROPEFFECT_COPY;
        return S_OK;
    }
    long refs = 1;
    int drops = 0;
    int width = 0;
    int height = 0;
};

class DragTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { WaitForDesktop(); }
    void SetUp() override { OleInitialize(nullptr); }
    void TearDown() override { OleUninitialize(); }
};

}  // namespace

TEST_F(DragTest, ADragEnabledControlIsDraggedAsItsPicture)
{
    HostWindow host;
    host.Open(0, 0, 200, 100);
    TestContainer* root = new TestContainer("root");
    RecordingControl* chip = new RecordingControl("chip");
    chip->SetBkColor(0xFF00AA00);
    chip->SetAttribute("drag", "true");
    Place(chip, 10, 10, 50, 30);
    root->Add(chip);
    host.pm.AttachDialog(root);
    PumpFrameworkUntil([&] { return !root->IsUpdateNeeded(); }, 5000);

    // A window of its own class (a static control is transparent to the hit test).
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandle(nullptr);
    wc.lpszClassName = "KiteTestDropCatcher";
    RegisterClassA(&wc);
    HWND catcher = CreateWindowA("KiteTestDropCatcher", "", WS_POPUP | WS_VISIBLE, 300, 300, 100, 100, nullptr, nullptr,
                                 GetModuleHandle(nullptr), nullptr);
    CatchingTarget target;
    ASSERT_EQ(S_OK, RegisterDragDrop(catcher, &target));
    SetWindowPos(catcher, HWND_TOPMOST, 300, 300, 100, 100, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    SetCursorPos(350, 350);  // the drop lands on the catcher

    SendMessage(host.GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
    // The first move with only the left button down starts the drag; no
    // button is really held, so OLE drops at once where the cursor is.
    SendMessage(host.GetHWND(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(30, 25));
    EXPECT_EQ(1, target.drops);
    EXPECT_EQ(50, target.width);
    EXPECT_EQ(30, target.height);
    EXPECT_EQ(0, chip->Count(EventMouseMove));  // the drag took the move
    // The drag is over: moves reach the control again.
    SendMessage(host.GetHWND(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(31, 25));
    EXPECT_EQ(1, chip->Count(EventMouseMove));
    EXPECT_EQ(1, target.drops);
    RevokeDragDrop(catcher);
    DestroyWindow(catcher);
}

// OLE holds the manager while its window takes drops, and lets go when the
// window is destroyed.
TEST_F(DragTest, TheDropTargetIsRevokedWhenTheWindowGoes)
{
    HostWindow host;
    host.Open(0, 0, 50, 50);
    const ULONG held = host.pm.AddRef();
    host.pm.Release();
    EXPECT_GE(held, 2u);
    DestroyWindow(host.GetHWND());
    EXPECT_EQ(1u, host.pm.AddRef());
    host.pm.Release();
}
