// The paint manager's drop side: what a dropped picture becomes in the window.
#include <gtest/gtest.h>

#include <shlobj.h>

#include <cstring>

#include "image_files.h"
#include "wait_desktop.h"
#include "paint_manager.h"
#include "scoped.h"

using KiteLib::CPaintManagerUI;

namespace {

// A manager bound to a static picture window, the window that takes the drops.
class DropWindow {
public:
    DropWindow()
    {
        wnd_ = CreateWindowA("STATIC", "", WS_POPUP | SS_BITMAP, 0, 0, 64, 64, nullptr, nullptr, nullptr, nullptr);
        manager_ = new CPaintManagerUI;
        manager_->Init(wnd_, "drop");
    }
    ~DropWindow()
    {
        RevokeDragDrop(wnd_);
        DestroyWindow(wnd_);
        delete manager_;  // the manager's references never delete it
    }
    HBITMAP Image() const { return reinterpret_cast<HBITMAP>(SendMessage(wnd_, STM_GETIMAGE, IMAGE_BITMAP, 0)); }
    bool Drop(CLIPFORMAT cf, DWORD tymed, HANDLE data)
    {
        FORMATETC f = {cf, nullptr, DVASPECT_CONTENT, -1, tymed};
        STGMEDIUM m = {};
        m.tymed = tymed;
        m.hGlobal = static_cast<HGLOBAL>(data);
        DWORD effect = DROPEFFECT_COPY;
        return manager_->OnDrop(&f, m, &effect);
    }
    CPaintManagerUI* manager() const { return manager_; }
    HWND wnd() const { return wnd_; }

private:
    HWND wnd_;
    CPaintManagerUI* manager_;
};

SIZE SizeOf(HBITMAP bmp)
{
    BITMAP bm = {};
    if (!GetObject(bmp, sizeof(bm), &bm)) return SIZE{0, 0};
    return SIZE{bm.bmWidth, bm.bmHeight};
}

// A packed device-independent bitmap: header, then pixelBytes bytes of pixels.
HGLOBAL PackedDib(int width, int height, size_t pixelBytes)
{
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(BITMAPINFOHEADER) + pixelBytes);
    BITMAPINFOHEADER* bih = static_cast<BITMAPINFOHEADER*>(GlobalLock(h));
    bih->biSize = sizeof(BITMAPINFOHEADER);
    bih->biWidth = width;
    bih->biHeight = height;
    bih->biPlanes = 1;
    bih->biBitCount = 32;
    bih->biCompression = BI_RGB;
    GlobalUnlock(h);
    return h;
}

HGLOBAL DropFiles(const std::string& path)
{
    const size_t size = sizeof(DROPFILES) + path.size() + 2;
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    DROPFILES* df = static_cast<DROPFILES*>(GlobalLock(h));
    df->pFiles = sizeof(DROPFILES);
    memcpy(reinterpret_cast<char*>(df) + sizeof(DROPFILES), path.c_str(), path.size());
    GlobalUnlock(h);
    return h;
}

class PaintManagerDropTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { WaitForDesktop(); }
    void SetUp() override { OleInitialize(nullptr); }
    void TearDown() override { OleUninitialize(); }
};

}  // namespace

TEST_F(PaintManagerDropTest, RegistersTheWindowForThePictureFormats)
{
    DropWindow window;
    EXPECT_EQ(window.wnd(), window.manager()->GetPaintWindow());
    EXPECT_STREQ("drop", window.manager()->GetName());
    EXPECT_NE(nullptr, window.manager()->GetPaintDC());
    // Registering again for the same window is refused by OLE.
    EXPECT_EQ(DRAGDROP_E_ALREADYREGISTERED, RegisterDragDrop(window.wnd(), window.manager()));

    // A data object with only a device-independent bitmap: the second format is found.
    KiteLib::CIDataObject* data = new KiteLib::CIDataObject(nullptr);
    data->AddRef();
    FORMATETC f = {CF_DIB, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM m = {};
    m.tymed = TYMED_HGLOBAL;
    m.hGlobal = PackedDib(2, 2, 16);
    data->SetData(&f, &m, TRUE);
    DWORD effect = DROPEFFECT_COPY;
    POINTL pt = {0, 0};
    window.manager()->DragEnter(data, 0, pt, &effect);
    ASSERT_NE(nullptr, window.manager()->GetSupportedFormat());
    EXPECT_EQ(CF_DIB, window.manager()->GetSupportedFormat()->cfFormat);
    EXPECT_EQ(static_cast<DWORD>(DROPEFFECT_COPY), effect);
    window.manager()->DragLeave();
    data->Release();
}

TEST_F(PaintManagerDropTest, DroppedDibBecomesTheWindowsImage)
{
    DropWindow window;
    HGLOBAL dib = PackedDib(3, 2, 3 * 2 * 4);
    EXPECT_TRUE(window.Drop(CF_DIB, TYMED_HGLOBAL, dib));
    HBITMAP image = window.Image();
    ASSERT_NE(nullptr, image);
    EXPECT_EQ(3, SizeOf(image).cx);
    EXPECT_EQ(2, SizeOf(image).cy);

    // A second drop replaces the image and deletes the one it replaces.
    HGLOBAL second = PackedDib(4, 4, 4 * 4 * 4);
    EXPECT_TRUE(window.Drop(CF_DIB, TYMED_HGLOBAL, second));
    EXPECT_EQ(4, SizeOf(window.Image()).cx);
    EXPECT_EQ(0, SizeOf(image).cx);
    GlobalFree(dib);
    GlobalFree(second);
}

TEST_F(PaintManagerDropTest, ShortOrOversizedDibIsNotRead)
{
    DropWindow window;
    struct { int width, height; size_t bytes; } cases[] = {
        {4, 4, 0},               // pixels missing
        {4, 4, 4 * 4 * 4 - 1},   // one byte short
        {100000, 100000, 16},    // header claims far more than the block holds
        {0, 4, 64},              // no width
    };
    for (const auto& c : cases) {
        HGLOBAL dib = PackedDib(c.width, c.height, c.bytes);
        EXPECT_TRUE(window.Drop(CF_DIB, TYMED_HGLOBAL, dib));
        EXPECT_EQ(nullptr, window.Image()) << c.width << "x" << c.height << " " << c.bytes;
        GlobalFree(dib);
    }
    HGLOBAL tiny = GlobalAlloc(GMEM_MOVEABLE, 4);  // smaller than any header
    EXPECT_TRUE(window.Drop(CF_DIB, TYMED_HGLOBAL, tiny));
    EXPECT_EQ(nullptr, window.Image());
    GlobalFree(tiny);
}

TEST_F(PaintManagerDropTest, DroppedBitmapIsKeptByTheWindow)
{
    DropWindow window;
    HBITMAP bmp = CreateBitmap(5, 6, 1, 32, nullptr);
    EXPECT_FALSE(window.Drop(CF_BITMAP, TYMED_GDI, bmp));  // the medium stays with the window
    EXPECT_EQ(bmp, window.Image());
}

TEST_F(PaintManagerDropTest, DroppedFileAndMetafileBecomeBitmaps)
{
    DropWindow window;
    CreateDirectoryA("kite_images", nullptr);
    std::vector<unsigned char> rgba(7 * 3 * 4, 0xFF);
    ASSERT_TRUE(WritePicture("kite_images\\dropped.bmp", "bmp", 7, 3, rgba));
    HGLOBAL files = DropFiles(FullPath("kite_images\\dropped.bmp"));
    EXPECT_TRUE(window.Drop(CF_HDROP, TYMED_HGLOBAL, files));
    EXPECT_EQ(7, SizeOf(window.Image()).cx);
    GlobalFree(files);

    HDC meta = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    Rectangle(meta, 0, 0, 20, 10);
    HENHMETAFILE emf = CloseEnhMetaFile(meta);
    EXPECT_TRUE(window.Drop(CF_ENHMETAFILE, TYMED_ENHMF, emf));
    EXPECT_GT(SizeOf(window.Image()).cx, 0);
    DeleteEnhMetaFile(emf);
}

namespace {

// Counts the references a drop medium's owner gets back.
struct ReleaseOwner : IUnknown {
    long refs = 1;
    STDMETHODIMP QueryInterface(REFIID, void** ppv) override
    {
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++refs; }
    STDMETHODIMP_(ULONG) Release() override { return --refs; }
};

// Notes where the synthetic button-up of a drop lands.
LPARAM g_buttonUpAt = -1;
WNDPROC g_staticProc = nullptr;
LRESULT CALLBACK NoteButtonUp(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_LBUTTONUP) g_buttonUpAt = lParam;
    return CallWindowProc(g_staticProc, hwnd, msg, wParam, lParam);
}

// A manager whose destructor can be observed.
struct ObservedManager : CPaintManagerUI {
    static int destroyed;
    ~ObservedManager() override { ++destroyed; }
};
int ObservedManager::destroyed = 0;

}  // namespace

// A bitmap whose medium names an owner stays the owner's: the window gets a
// copy and the medium is released, which hands the reference back.
TEST_F(PaintManagerDropTest, DroppedBitmapWithAnOwnerIsCopied)
{
    DropWindow window;
    HBITMAP bmp = CreateBitmap(5, 6, 1, 32, nullptr);
    ReleaseOwner owner;
    FORMATETC f = {CF_BITMAP, nullptr, DVASPECT_CONTENT, -1, TYMED_GDI};
    STGMEDIUM m = {};
    m.tymed = TYMED_GDI;
    m.hBitmap = bmp;
    m.pUnkForRelease = &owner;
    owner.AddRef();
    DWORD effect = DROPEFFECT_COPY;
    EXPECT_TRUE(window.manager()->OnDrop(&f, m, &effect));  // the caller releases the medium
    ReleaseStgMedium(&m);
    EXPECT_EQ(1, owner.refs);
    HBITMAP shown = window.Image();
    ASSERT_NE(nullptr, shown);
    EXPECT_NE(bmp, shown);
    EXPECT_EQ(5, SizeOf(shown).cx);
    EXPECT_EQ(6, SizeOf(bmp).cy);  // the owner's bitmap is untouched
    DeleteObject(bmp);
}

// The button-up that ends the drop carries the cursor's place in the window.
TEST_F(PaintManagerDropTest, DropButtonUpIsInClientCoordinates)
{
    DropWindow window;
    SetWindowPos(window.wnd(), nullptr, 200, 150, 64, 64, SWP_NOZORDER | SWP_NOACTIVATE);
    g_staticProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(window.wnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(NoteButtonUp)));
    SetCursorPos(210, 170);
    POINT expected = {210, 170};
    ScreenToClient(window.wnd(), &expected);
    HGLOBAL dib = PackedDib(2, 2, 16);
    window.Drop(CF_DIB, TYMED_HGLOBAL, dib);
    EXPECT_EQ(expected.x, static_cast<short>(LOWORD(g_buttonUpAt)));
    EXPECT_EQ(expected.y, static_cast<short>(HIWORD(g_buttonUpAt)));
    SetWindowLongPtr(window.wnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_staticProc));
    GlobalFree(dib);
}

// The manager is a member of its window object: COM references are counted,
// never used to delete it.
TEST_F(PaintManagerDropTest, ReleaseNeverDeletesTheManager)
{
    ObservedManager::destroyed = 0;
    {
        ObservedManager manager;
        manager.AddRef();
        EXPECT_EQ(0u, manager.Release());
        EXPECT_EQ(0u, manager.Release());  // below zero stays zero
        EXPECT_EQ(0, ObservedManager::destroyed);
    }
    EXPECT_EQ(1, ObservedManager::destroyed);
}

// Binding twice to one window keeps one registration and one DC; binding to
// another window lets go of the first (it can be registered again by others).
TEST_F(PaintManagerDropTest, InitAgainIsIdempotentAndMovingLetsGo)
{
    HWND first = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    HWND second = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    CPaintManagerUI manager;
    manager.Init(first, "one");
    HDC dc = manager.GetPaintDC();
    manager.Init(first, "two");
    EXPECT_EQ(dc, manager.GetPaintDC());
    EXPECT_STREQ("two", manager.GetName());
    manager.Init(second, "three");
    EXPECT_EQ(second, manager.GetPaintWindow());
    struct Plain : KiteLib::CIDropTarget {
        STDMETHODIMP_(ULONG) AddRef() override { return 1; }
        STDMETHODIMP_(ULONG) Release() override { return 1; }
        bool OnDrop(FORMATETC*, STGMEDIUM&, DWORD*) override { return true; }
    } other;
    EXPECT_EQ(S_OK, RegisterDragDrop(first, &other));  // the first window is free again
    RevokeDragDrop(first);
    // Listed once: a key for the second window reaches the manager's filter once.
    struct Counting : KiteLib::IMessageFilterUI {
        int calls = 0;
        LRESULT MessageHandler(UINT, WPARAM, LPARAM, bool&) override
        {
            ++calls;
            return 0;
        }
    } filter;
    manager.AddPreMessageFilter(&filter);
    manager.Init(second, "four");
    MSG msg = {};
    msg.hwnd = second;
    msg.message = WM_KEYUP;
    CPaintManagerUI::TranslateMessage(&msg);
    EXPECT_EQ(1, filter.calls);
    manager.RemovePreMessageFilter(&filter);
    DestroyWindow(first);
    DestroyWindow(second);
}
