// The message loop's keyboard pre-processing: which manager sees a queued
// message, and what its accelerator translators and pre-message filters say.
#include <gtest/gtest.h>

#include "paint_manager.h"
#include "wait_desktop.h"

using KiteLib::CPaintManagerUI;

namespace {

struct CountingTranslator : KiteLib::ITranslateAccelerator {
    int calls = 0;
    LRESULT answer = S_FALSE;
    LRESULT TranslateAccelerator(MSG*) override
    {
        ++calls;
        return answer;
    }
};

struct CountingFilter : KiteLib::IMessageFilterUI {
    int calls = 0;
    bool handle = false;
    LRESULT MessageHandler(UINT, WPARAM, LPARAM, bool& handled) override
    {
        ++calls;
        handled = handle;
        return 0;
    }
};

MSG KeyFor(HWND hwnd)
{
    MSG msg = {};
    msg.hwnd = hwnd;
    msg.message = WM_KEYDOWN;
    msg.wParam = 'K';
    return msg;
}

class KeyboardTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { WaitForDesktop(); }
    void SetUp() override
    {
        top_ = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
        child_ = CreateWindowA("STATIC", "", WS_CHILD, 0, 0, 10, 10, top_, nullptr, nullptr, nullptr);
        grandchild_ = CreateWindowA("STATIC", "", WS_CHILD, 0, 0, 5, 5, child_, nullptr, nullptr, nullptr);
        manager_ = new CPaintManagerUI;
        manager_->AddRef();
        manager_->Init(top_, "keys");
        manager_->AddTranslateAccelerator(&translator_);
        manager_->AddPreMessageFilter(&filter_);
    }
    void TearDown() override
    {
        manager_->RemoveTranslateAccelerator(&translator_);
        manager_->RemovePreMessageFilter(&filter_);
        DestroyWindow(top_);
        delete manager_;  // not registered with OLE here: no other reference
    }
    HWND top_, child_, grandchild_;
    CPaintManagerUI* manager_;
    CountingTranslator translator_;
    CountingFilter filter_;
};

}  // namespace

TEST_F(KeyboardTest, TopLevelWindowsManagerDecides)
{
    MSG msg = KeyFor(top_);
    EXPECT_FALSE(CPaintManagerUI::TranslateMessage(&msg));
    EXPECT_EQ(1, translator_.calls);
    EXPECT_EQ(1, filter_.calls);

    filter_.handle = true;
    EXPECT_TRUE(CPaintManagerUI::TranslateMessage(&msg));

    translator_.answer = S_OK;  // translated: the filter is not asked
    filter_.calls = 0;
    EXPECT_TRUE(CPaintManagerUI::TranslateMessage(&msg));
    EXPECT_EQ(0, filter_.calls);
}

TEST_F(KeyboardTest, ChildWindowsAreOfferedOncePerAncestorLevel)
{
    MSG msg = KeyFor(grandchild_);
    filter_.handle = true;  // a child's filter verdict is not used
    EXPECT_FALSE(CPaintManagerUI::TranslateMessage(&msg));
    EXPECT_EQ(1, filter_.calls);  // only the level where the ancestor is the paint window

    translator_.answer = S_OK;
    EXPECT_TRUE(CPaintManagerUI::TranslateMessage(&msg));
}

TEST_F(KeyboardTest, WindowsWithoutAManagerAreLeftAlone)
{
    HWND other = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    MSG msg = KeyFor(other);
    filter_.handle = true;
    EXPECT_FALSE(CPaintManagerUI::TranslateMessage(&msg));
    EXPECT_EQ(0, translator_.calls);
    DestroyWindow(other);
}

TEST_F(KeyboardTest, ADestroyedManagerLeavesTheList)
{
    MSG msg = KeyFor(top_);
    filter_.handle = true;
    manager_->RemoveTranslateAccelerator(&translator_);
    manager_->RemovePreMessageFilter(&filter_);
    delete manager_;
    manager_ = new CPaintManagerUI;  // a fresh manager, not bound to any window
    EXPECT_FALSE(CPaintManagerUI::TranslateMessage(&msg));
    EXPECT_EQ(0, filter_.calls);
}

TEST(PaintManagerDpi, EachWindowOwnsItsScaleInTheInstallerRevision)
{
    CPaintManagerUI first, second;
    KiteLib::CDpiScale* a = first.GetDpiScale();
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(a, first.GetDpiScale());  // made once
    EXPECT_EQ(100, a->GetScale());
#if KITE_SHARED_REVISION
    // The shared library keeps one scale for the whole process.
    EXPECT_EQ(a, second.GetDpiScale());
    EXPECT_EQ(KiteLib::CDpiScale::GetProcessScale(), a);
#else
    EXPECT_NE(a, second.GetDpiScale());
    a->SetScale(144);
    EXPECT_EQ(100, second.GetDpiScale()->GetScale());
#endif
}
