// The ActiveX host with the stand-in OLE control in a real window: the
// windowless control (from its module file) drawn by the host and fed the
// learner's click and keys, the windowed control (through COM) in the site's
// child window, sizing, showing and hiding, release with every reference
// back; the creation rules and their failures; and the Flash control.
#include <gtest/gtest.h>

#include <string>

#include "activex/activex.h"
#include "activex/flash.h"
#include "host_fixture.h"
#include "prerequisite.h"

using namespace KiteLib;

namespace {

const char kWindowlessClsid[] = "{6B1E0C51-3F0A-4D2E-9A61-10527C3B1101}";
const char kWindowedClsid[] = "{6B1E0C51-3F0A-4D2E-9A61-10527C3B1102}";

std::string HostSkin(const std::string& control)
{
    return "<Window><VerticalLayout bkcolor=\"#FFFFFFFF\"><Control height=\"40\"/>"
           "<HorizontalLayout height=\"120\"><Control width=\"50\"/>" + control +
           "</HorizontalLayout><Button name=\"other\" height=\"40\" bkcolor=\"#FF808080\"/></VerticalLayout></Window>";
}

// HIMETRIC of a pixel length on this screen.
LONG Himetric(int pixels, int axis)
{
    HDC dc = GetDC(nullptr);
    const LONG value = MulDiv(pixels, 2540, GetDeviceCaps(dc, axis));
    ReleaseDC(nullptr, dc);
    return value;
}

POINT Centre(const RECT& rc) { return POINT({(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}); }

class ActiveXTest : public HostTest {
protected:
    CActiveXUI* Ax() { return Named<CActiveXUI>("ax", "ActiveX"); }
    CControlUI* BuildHost(const std::string& control) { return Build(HostSkin(control).c_str()); }
};

}  // namespace

TEST_F(ActiveXTest, WindowlessControlIsDrawnTakesTheLearnersClickAndKeysAndIsReleased)
{
    REQUIRE_PREREQUISITE(LearnerPointerAvailable(), "xdotool");
    const std::string skin = "<ActiveX name=\"ax\" width=\"200\" clsid=\"" + std::string(kWindowlessClsid) +
                             "\" modulename=\"" + StandInPath() + "\"/>";
    ASSERT_NE(nullptr, BuildHost(skin));
    CActiveXUI* ax = Ax();
    ASSERT_NE(nullptr, ax);
    const RECT rc = ax->GetPos();
    EXPECT_RECT(RECT({50, 40, 250, 160}), rc);

    // Created from the module at the first layout, in place and windowless.
    EXPECT_EQ(1, State().liveObjects);
    EXPECT_EQ(1, State().activations);
    EXPECT_EQ(1, State().windowless);
    EXPECT_EQ(host_.GetHWND(), State().hostWindow) << "a windowless control lives in the paint window";
    EXPECT_EQ(host_.GetHWND(), ax->GetHostWindow());
    EXPECT_RECT(rc, State().objectRect);
    EXPECT_EQ(Himetric(200, LOGPIXELSX), State().extent.cx);
    EXPECT_EQ(Himetric(120, LOGPIXELSY), State().extent.cy);
    EXPECT_EQ(1, Notes("showactivex:ax"));
    IOleObject* object = nullptr;
    EXPECT_EQ(S_OK, ax->GetControl(IID_IOleObject, reinterpret_cast<void**>(&object)));
    ASSERT_NE(nullptr, object);
    object->Release();
    const POINT centre = Centre(rc);
    EXPECT_TRUE(ScreenShows(centre.x, centre.y, RgbOf(kStandInIdle))) << "the host draws the control";

    // The learner's click reaches the control, which takes the focus.
    ASSERT_TRUE(ClickAt(centre.x, centre.y));
    ASSERT_TRUE(PumpFrameworkUntil([] { return StandInGetState()->clicks == 1; }, kWait));
    EXPECT_EQ(centre.x, State().lastClick.x);
    EXPECT_EQ(centre.y, State().lastClick.y);
    EXPECT_TRUE(ax->IsFocused());
    EXPECT_EQ(1, State().focusGained);
    EXPECT_TRUE(ScreenShows(centre.x, centre.y, RgbOf(kStandInFocused))) << "drawn focused";
    // A click beside it is not the control's.
    ASSERT_TRUE(ClickAt(20, 60));
    ASSERT_TRUE(ClickAt(centre.x + 150, 200));
    EXPECT_EQ(1, State().clicks);

    // Keys reach it while it has the framework's focus.
    ax->SetFocus();
    ASSERT_TRUE(TakeKeyboard());
    ASSERT_TRUE(LearnerKeys("type ab"));
    EXPECT_TRUE(PumpFrameworkUntil([] { return std::string(StandInGetState()->keys) == "ab"; }, kWait)) << State().keys;
    Screenshot("kitelib_activex_windowless");

    // A new size reaches the control.
    ax->SetFixedWidth(260);
    LayOutNow(host_);
    EXPECT_RECT(RECT({50, 40, 310, 160}), State().objectRect);
    EXPECT_EQ(Himetric(260, LOGPIXELSX), State().extent.cx);

    // Removed: the object is deactivated and freed, every reference it held
    // to its site is given back, and its messages stop.
    ASSERT_TRUE(RemoveAndWait(ax)) << State().liveObjects;
    EXPECT_EQ(0, State().siteRefs);
    EXPECT_EQ(0, State().frameAlive);
    EXPECT_EQ(1, State().deactivations);
    ASSERT_TRUE(ClickAt(centre.x, centre.y));
    PumpFrameworkPending();
    EXPECT_EQ(1, State().clicks);
}

TEST_F(ActiveXTest, WindowedControlLivesInTheSitesChildWindow)
{
    REQUIRE_PREREQUISITE(LearnerPointerAvailable(), "xdotool");
    ASSERT_EQ(S_OK, StandInRegister(CLSID_NULL));
    ASSERT_NE(nullptr, BuildHost("<ActiveX name=\"ax\" width=\"180\" clsid=\"" + std::string(kWindowedClsid) + "\"/>"));
    CActiveXUI* ax = Ax();
    ASSERT_NE(nullptr, ax);
    const RECT rc = ax->GetPos();
    ASSERT_EQ(1, State().activations);
    EXPECT_EQ(0, State().windowless);
    HWND site = ax->GetHostWindow();
    ASSERT_TRUE(IsWindow(site));
    EXPECT_EQ(site, State().hostWindow);
    EXPECT_EQ(host_.GetHWND(), GetParent(site));
    char className[64] = {0};
    GetClassNameA(site, className, sizeof(className));
    EXPECT_STREQ("ActiveXWnd", className);
    RECT placed;
    GetWindowRect(site, &placed);
    EXPECT_RECT(ScreenRect(rc), placed) << "the child window covers the control";
    EXPECT_RECT(RECT({0, 0, rc.right - rc.left, rc.bottom - rc.top}), State().objectRect) << "at the window's origin";
    ASSERT_TRUE(IsWindow(State().ownWindow));
    EXPECT_EQ(site, GetParent(State().ownWindow));
    const POINT centre = Centre(rc);
    EXPECT_TRUE(ScreenShows(centre.x, centre.y, RgbOf(kStandInIdle)));

    // The learner's click and keys go to the control's own window.
    ASSERT_TRUE(TakeKeyboard());
    ASSERT_TRUE(ClickAt(centre.x, centre.y));
    ASSERT_TRUE(PumpFrameworkUntil([] { return StandInGetState()->clicks == 1; }, kWait));
    EXPECT_EQ(centre.x, State().lastClick.x);
    EXPECT_EQ(centre.y, State().lastClick.y);
    ASSERT_TRUE(PumpFrameworkUntil([] { return GetFocus() == StandInGetState()->ownWindow; }, kWait));
    EXPECT_GE(State().focusGained, 1);
    ASSERT_TRUE(LearnerKeys("type xy"));
    EXPECT_TRUE(PumpFrameworkUntil([] { return std::string(StandInGetState()->keys) == "xy"; }, kWait)) << State().keys;
    EXPECT_TRUE(ScreenShows(centre.x, centre.y, RgbOf(kStandInFocused)));
    Screenshot("kitelib_activex_windowed");

    // Sizing moves the child window; hiding the control hides it.
    ax->SetFixedWidth(220);
    LayOutNow(host_);
    GetWindowRect(site, &placed);
    EXPECT_EQ(220, placed.right - placed.left);
    EXPECT_RECT(RECT({0, 0, 220, 120}), State().objectRect);
    ax->SetVisible(false);
    EXPECT_FALSE(IsWindowVisible(site));
    ax->SetVisible(true);
    EXPECT_TRUE(IsWindowVisible(site));

    HWND own = State().ownWindow;
    ASSERT_TRUE(RemoveAndWait(ax));
    EXPECT_FALSE(IsWindow(site)) << "the site's window goes with it";
    EXPECT_FALSE(IsWindow(own));
    EXPECT_EQ(0, State().siteRefs);
    EXPECT_EQ(0, State().frameAlive);
}

TEST_F(ActiveXTest, CreationRulesAndFailures)
{
    ASSERT_EQ(S_OK, StandInRegister(CLSID_NULL));
    ASSERT_NE(nullptr, BuildHost("<ActiveX name=\"ax\" width=\"100\"/>"));
    CActiveXUI* ax = Ax();
    ASSERT_NE(nullptr, ax);
    void* out = nullptr;
    EXPECT_EQ(E_PENDING, ax->GetControl(IID_IOleObject, &out)) << "nothing created yet";
    EXPECT_EQ(E_POINTER, ax->GetControl(IID_IOleObject, nullptr));
    EXPECT_FALSE(ax->CreateControl(CLSID_NULL));
    EXPECT_FALSE(ax->CreateControl(""));
    EXPECT_FALSE(ax->CreateControl("Lumora.NoSuchControl"));
    EXPECT_STREQ("ActiveXUI", ax->GetClass());
    EXPECT_EQ(nullptr, ax->GetInterface("activex")) << "the interface name is compared with case";

    // "delaycreate" other than exactly "true" creates at once.
    EXPECT_TRUE(ax->IsDelayCreate());
    ax->SetAttribute("clsid", kWindowlessClsid);
    EXPECT_EQ(0, State().liveObjects);
    ax->SetAttribute("delaycreate", "True");
    EXPECT_FALSE(ax->IsDelayCreate());
    EXPECT_EQ(1, State().liveObjects);
    EXPECT_EQ(1, State().activations);

    // A second class replaces the first object, which is released.
    EXPECT_TRUE(ax->CreateControl(kWindowedClsid));
    EXPECT_EQ(1, State().liveObjects);
    EXPECT_EQ(0, State().windowless);

    // A module without a class factory: the object comes through COM.
    ax->SetModuleName("user32.dll");
    EXPECT_TRUE(ax->CreateControl(kWindowlessClsid));
    EXPECT_EQ(1, State().liveObjects);
    EXPECT_EQ(1, State().windowless);

    // Invisible at run time: created, never activated.
    const int activations = State().activations;
    EXPECT_TRUE(ax->CreateControl("{6B1E0C51-3F0A-4D2E-9A61-10527C3B1103}"));
    EXPECT_EQ(1, State().liveObjects);
    EXPECT_EQ(activations, State().activations);
    EXPECT_EQ(S_OK, ax->GetControl(IID_IOleObject, &out));
    static_cast<IUnknown*>(out)->Release();

    // A class nobody serves fails once and leaves the control empty.
    EXPECT_TRUE(ax->CreateControl("{6B1E0C51-3F0A-4D2E-9A61-10527C3B11FF}"));
    EXPECT_EQ(0, State().liveObjects);
    EXPECT_EQ(E_PENDING, ax->GetControl(IID_IOleObject, &out));
    LayOutNow(host_);
    EXPECT_EQ(0, State().siteRefs);
}

namespace {

class FlashTest : public ActiveXTest {
protected:
    CFlashUI* Flash() { return Named<CFlashUI>("fl", "Flash"); }
};

}  // namespace

TEST_F(FlashTest, WithoutAFlashPlayerTheControlStaysEmpty)
{
    // No Shockwave Flash control is installed on these machines.
    ASSERT_NE(nullptr, BuildHost("<Flash name=\"fl\" width=\"100\"/>"));
    CFlashUI* flash = Flash();
    ASSERT_NE(nullptr, flash);
    void* out = nullptr;
    EXPECT_EQ(E_PENDING, flash->GetControl(IID_IShockwaveFlash, &out));
    MSG key = {host_.GetHWND(), WM_KEYDOWN, 'A', 0};
    EXPECT_EQ(E_NOTIMPL, flash->TranslateAccelerator(&key));
    MSG mouse = {host_.GetHWND(), WM_LBUTTONDOWN, 0, 0};
    EXPECT_EQ(S_FALSE, flash->TranslateAccelerator(&mouse));
    EXPECT_EQ(S_FALSE, flash->RegisterEventHandler(FALSE));
}

TEST_F(FlashTest, ConnectsItsSinkIgnoresEventsAndReleasesOnRecreation)
{
    ASSERT_EQ(S_OK, StandInRegister(CLSID_ShockwaveFlash));
    ASSERT_NE(nullptr, BuildHost("<Flash name=\"fl\" width=\"120\"/>"));
    CFlashUI* flash = Flash();
    ASSERT_NE(nullptr, flash);
    EXPECT_STREQ("Flash", flash->GetClass());
    EXPECT_EQ(flash, flash->GetInterface("FLASH"));
    EXPECT_NE(nullptr, flash->GetInterface("ActiveX"));
    EXPECT_EQ(1, State().liveObjects);
    EXPECT_EQ(1, State().windowless);
    EXPECT_EQ(1, State().sinks) << "the event sink is advised";
    EXPECT_EQ(S_OK, StandInFireEvent(1958));
    EXPECT_EQ(S_OK, StandInFireEvent(-609));
    MSG mouse = {host_.GetHWND(), WM_MOUSEMOVE, 0, 0};
    EXPECT_EQ(S_FALSE, flash->TranslateAccelerator(&mouse));
    MSG key = {host_.GetHWND(), WM_KEYDOWN, 'A', 0};
    EXPECT_EQ(S_FALSE, flash->TranslateAccelerator(&key)) << "the focus is not in the host window";

    // Created again: the first object, its site and its sink are let go.
    EXPECT_TRUE(flash->CreateControl(CLSID_ShockwaveFlash));
    flash->SetPos(flash->GetPos());
    EXPECT_EQ(1, State().liveObjects);
    EXPECT_EQ(1, State().sinks);
    EXPECT_EQ(2, State().activations);

    ASSERT_TRUE(RemoveAndWait(flash));
    EXPECT_EQ(0, State().sinks);
    EXPECT_EQ(0, State().siteRefs);
}
