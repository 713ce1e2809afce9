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
        manager_->AddRef();
        manager_->Init(wnd_, "drop");
    }
    ~DropWindow()
    {
        RevokeDragDrop(wnd_);
        DestroyWindow(wnd_);
        manager_->Release();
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
