// Bitmap buttons driven by the learner's real mouse: the picture of each
// state and display mode on the screen, the clicks and double clicks the
// owner receives, and the owner's switches (painting on, picture set).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bitmap_buttons/state_bitmap_button.h"
#include "dialog.h"
#include "message_pump.h"
#include "overlay_test_ids.h"
#include "prerequisite.h"
#include "screen_capture.h"
#include "standin_client.h"

namespace {

const UINT kLzId = 1601;
const UINT kTwoTypeId = 1623;
// Slot colours, 0x00RRGGBB: one per picture file.
const DWORD kSlot[7] = {0, 0xC00000, 0x00C000, 0x0000C0, 0xC0C000, 0x00C0C0, 0xC000C0};

std::string SlotFile(const char* button, int slot)
{
    CreateDirectoryA("res", nullptr);
    CreateDirectoryA("res\\按钮", nullptr);
    return std::string("res\\按钮\\") + button + "_" + std::to_string(slot) + ".bmp";
}

// The teacher-picture dialogs' part: creates the buttons and takes their commands.
class ButtonHost : public CDialogEx {
public:
    ButtonHost() : CDialogEx(IDD_TEST_BUTTON_HOST) {}

    CButtonLZ lz;
    CButton_two_type twoType;
    std::vector<WPARAM> commands;  // wParam of every WM_COMMAND from a button

    BOOL OnInitDialog() override
    {
        CDialogEx::OnInitDialog();
        std::string f[7];
        for (int i = 1; i <= 6; ++i) f[i] = SlotFile("lz", i);
        lz.SetStateBitmaps(f[1].c_str(), f[2].c_str(), f[3].c_str(), f[4].c_str(), f[5].c_str(), 1);
        lz.Create("按钮", WS_VISIBLE | BS_FLAT, CRect(10, 10, 94, 40), this, kLzId);
        for (int i = 1; i <= 6; ++i) f[i] = SlotFile("two", i);
        twoType.SetStateBitmaps(f[1].c_str(), f[2].c_str(), f[3].c_str(), f[4].c_str(), f[5].c_str(),
                                f[6].c_str());
        twoType.Create("按钮", WS_VISIBLE | BS_FLAT, CRect(150, 10, 168, 31), this, kTwoTypeId);
        SetWindowPos(&wndTopMost, 300, 300, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
        return TRUE;
    }

    int Count(UINT id, int code) const
    {
        int n = 0;
        for (WPARAM w : commands) n += (LOWORD(w) == id && HIWORD(w) == code);
        return n;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND && (LOWORD(wParam) == kLzId || LOWORD(wParam) == kTwoTypeId)) {
            commands.push_back(wParam);
        }
        return CDialogEx::WindowProc(message, wParam, lParam);
    }
};

class BitmapButtons : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
        for (int i = 1; i <= 5; ++i) ASSERT_TRUE(WriteSolidBmp(SlotFile("lz", i), 84, 30, kSlot[i]));
        for (int i = 1; i <= 6; ++i) ASSERT_TRUE(WriteSolidBmp(SlotFile("two", i), 18, 21, kSlot[i]));
        ASSERT_TRUE(host_.Create(IDD_TEST_BUTTON_HOST));
        host_.ShowWindow(SW_SHOWNOACTIVATE);
        MouseAway();
    }

    // Moves the learner's pointer and waits until the system has it there.
    bool MouseTo(const CPoint& p)
    {
        LearnerInput("mousemove " + std::to_string(p.x) + " " + std::to_string(p.y));
        return PumpClassLibraryUntil([&] {
            POINT now;
            GetCursorPos(&now);
            return now.x == p.x && now.y == p.y;
        });
    }
    // A point of the host outside the buttons: the pointer stays over the
    // program's windows, as over Photoshop, so every move is seen.
    bool MouseAway()
    {
        CRect r;
        host_.GetWindowRect(&r);
        return MouseTo(CPoint(r.right - 20, r.bottom - 20));
    }
    bool MouseOnto(const CWnd& button)
    {
        CRect r;
        button.GetWindowRect(&r);
        return MouseTo(r.CenterPoint());
    }
    // Presses or releases the left button and waits until the system saw it.
    bool Button(bool down)
    {
        LearnerInput(down ? "mousedown 1" : "mouseup 1");
        return PumpClassLibraryUntil([&] { return ((GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0) == down; });
    }

    // The colour at the centre of a button, once it shows the expected one.
    DWORD CentreColour(const CWnd& button) const
    {
        CRect r;
        button.GetWindowRect(&r);
        CPoint c = r.CenterPoint();
        return ScreenArea(CRect(c.x, c.y, c.x + 1, c.y + 1)).At(c.x, c.y);
    }
    bool Shows(const CWnd& button, DWORD colour)
    {
        return PumpClassLibraryUntil([&] { return CentreColour(button) == colour; });
    }
    void Screenshot(const char* name)
    {
        CRect r;
        host_.GetWindowRect(&r);
        SaveScreenshot(name, r);
    }

    ButtonHost host_;
};

}  // namespace

TEST_F(BitmapButtons, PictureButtonFollowsTheMouseAndReportsOneClick)
{
    CButtonLZ& lz = host_.lz;
    PumpClassLibraryFor(200);
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_NE(kSlot[slot], CentreColour(lz)) << "painting is off: no picture, slot " << slot;
    }

    lz.m_bPaintingOn = 1;  // the owner turns painting on and repaints
    lz.InvalidateRect(nullptr, TRUE);
    ASSERT_TRUE(Shows(lz, kSlot[2])) << "mode 2, normal";

    ASSERT_TRUE(MouseOnto(lz));
    ASSERT_TRUE(Shows(lz, kSlot[5])) << "hover";
    Screenshot("bitmap_button_hover");
    ASSERT_TRUE(Button(true));
    ASSERT_TRUE(Shows(lz, kSlot[4])) << "pressed";
    Screenshot("bitmap_button_pressed");
    ASSERT_TRUE(Button(false));
    ASSERT_TRUE(Shows(lz, kSlot[5])) << "released inside: hover again";
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return host_.Count(kLzId, BN_CLICKED) == 1; }));

    ASSERT_TRUE(MouseAway());
    ASSERT_TRUE(Shows(lz, kSlot[2])) << "left: normal";
    // Leave tracking was armed again: the next entry shows the hover picture.
    ASSERT_TRUE(MouseOnto(lz));
    ASSERT_TRUE(Shows(lz, kSlot[5]));

    // Pressed, dragged out and released outside: normal, and no click.
    ASSERT_TRUE(Button(true));
    ASSERT_TRUE(Shows(lz, kSlot[4]));
    ASSERT_TRUE(MouseAway());
    ASSERT_TRUE(Button(false));
    ASSERT_TRUE(Shows(lz, kSlot[2]));
    PumpClassLibraryFor(200);
    EXPECT_EQ(1, host_.Count(kLzId, BN_CLICKED));
}

TEST_F(BitmapButtons, DisplayModesChooseThePictures)
{
    CButtonLZ& lz = host_.lz;
    lz.m_bPaintingOn = 1;
    lz.m_nDisplayMode = 1;
    lz.InvalidateRect(nullptr, TRUE);
    ASSERT_TRUE(Shows(lz, kSlot[1]));

    lz.m_nDisplayMode = 3;  // the selected look, whatever the mouse does
    lz.InvalidateRect(nullptr, TRUE);
    ASSERT_TRUE(Shows(lz, kSlot[3]));
    ASSERT_TRUE(MouseOnto(lz));
    PumpClassLibraryFor(200);
    EXPECT_EQ(kSlot[3], CentreColour(lz));
    ASSERT_TRUE(Button(true));
    PumpClassLibraryFor(200);
    EXPECT_EQ(kSlot[3], CentreColour(lz));
    Screenshot("bitmap_button_selected");
    ASSERT_TRUE(Button(false));
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return host_.Count(kLzId, BN_CLICKED) == 1; }));
}

TEST_F(BitmapButtons, DoubleClickPostsItsOwnNotification)
{
    CButtonLZ& lz = host_.lz;
    lz.m_bPaintingOn = 1;
    lz.InvalidateRect(nullptr, TRUE);
    ASSERT_TRUE(MouseOnto(lz));
    ASSERT_TRUE(Shows(lz, kSlot[5]));
    LearnerInput("click --repeat 2 --delay 80 1");
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return host_.Count(kLzId, BN_DOUBLECLICKED) >= 1; }));
    EXPECT_TRUE(Shows(lz, kSlot[5]));
}

TEST_F(BitmapButtons, ToggleSwitchesPictureSetsWithoutLosingTheMouseState)
{
    CButton_two_type& toggle = host_.twoType;
    ASSERT_TRUE(Shows(toggle, kSlot[1])) << "first set, normal";
    toggle.m_bFirstSet = 0;
    toggle.InvalidateRect(nullptr, TRUE);
    ASSERT_TRUE(Shows(toggle, kSlot[4])) << "second set, normal";

    ASSERT_TRUE(MouseOnto(toggle));
    ASSERT_TRUE(Shows(toggle, kSlot[6])) << "second set, hover";
    toggle.m_bFirstSet = 1;
    toggle.InvalidateRect(nullptr, TRUE);
    ASSERT_TRUE(Shows(toggle, kSlot[3])) << "first set, still hover";
    ASSERT_TRUE(Button(true));
    ASSERT_TRUE(Shows(toggle, kSlot[2])) << "first set, pressed";
    ASSERT_TRUE(Button(false));
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return host_.Count(kTwoTypeId, BN_CLICKED) == 1; }));
    Screenshot("bitmap_button_toggle");
}
