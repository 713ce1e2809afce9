// The window of the widget tests: a real popup at a fixed place of the
// virtual screen whose tree is built from inline layouts, with helpers to
// click its controls with the learner's mouse and to read its pixels.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "control_tree.h"
#include "learner_pointer.h"
#include "paint_manager.h"
#include "screen_capture.h"
#include "skin_fixture.h"
#include "wait_desktop.h"

class WidgetTest : public ::testing::Test {
protected:
    static const int kLeft = 100;
    static const int kTop = 100;
    static const int kWidth = 400;
    static const int kHeight = 300;
    // Generous upper bound of every wait: the machine may be loaded.
    static const DWORD kWait = 20000;

    static void SetUpTestSuite() { WaitForDesktop(); }
    void SetUp() override { host_.Open(kLeft, kTop, kWidth, kHeight); }
    void TearDown() override { MoveLearnerPointer(5, 1000); }

    KiteLib::CControlUI* Build(const char* xml) { return BuildInto(host_, xml); }
    template <class T>
    T* Named(const char* name, const char* iface)
    {
        KiteLib::CControlUI* control = host_.pm.FindControl(name);
        return control != nullptr ? static_cast<T*>(control->GetInterface(iface)) : nullptr;
    }
    // The learner presses and releases the left button at a point of the client area.
    bool ClickAt(int x, int y) { return MoveLearnerPointer(kLeft + x, kTop + y) && LearnerClick(); }
    bool PointAt(int x, int y) { return MoveLearnerPointer(kLeft + x, kTop + y); }
    // Pixels of a colour in a client rectangle, once the screen settles on a count.
    int CountOnScreen(DWORD rgb, RECT within)
    {
        ::OffsetRect(&within, kLeft, kTop);
        return ScreenArea(within).Count(rgb, within);
    }
    bool ScreenShows(int x, int y, DWORD rgb)
    {
        return PumpFrameworkUntil([&] { return ScreenArea(RECT({kLeft + x, kTop + y, kLeft + x + 1, kTop + y + 1})).At(kLeft + x, kTop + y) == rgb; }, kWait);
    }
    void Screenshot(const std::string& name)
    {
        LayOutNow(host_);
        SaveScreenshot(name + "_" + kRevision, RECT({kLeft, kTop, kLeft + kWidth, kTop + kHeight}));
    }
    // The controls' own notifications in order, without the focus moves and
    // the window's notes; Told() pairs each with its wParam.
    std::vector<std::pair<std::string, WPARAM>> Told() const
    {
        std::vector<std::pair<std::string, WPARAM>> told;
        for (size_t i = 0; i < host_.notes.size(); i++) {
            const std::string& n = host_.notes[i];
            if (n.rfind("setfocus:", 0) == 0 || n.rfind("killfocus:", 0) == 0 || n.rfind("window", 0) == 0) continue;
            told.push_back({n, host_.noteParams[i]});
        }
        return told;
    }
    std::string Notes() const
    {
        std::string all;
        for (const auto& n : Told()) all += n.first + " ";
        return all;
    }
    void Forget()
    {
        host_.notes.clear();
        host_.noteParams.clear();
    }
    int Notes(const std::string& note) const { return host_.CountNotes(note); }

    HostWindow host_;
};
