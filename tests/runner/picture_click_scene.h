// The scene of a picture-click step (action "M"): the stand-in editor
// painting template pictures where the test puts them, the runner's globals
// the routing reads set as a lesson has them, the main bar's message box
// noted instead of shown, and the editor's presses read back.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>

#include <memory>
#include <string>
#include <vector>

#include "click_guidance.h"
#include "client_log.h"
#include "control.h"
#include "element_labels.h"
#include "menu_frame/menu_rect_ini.h"
#include "runner_services.h"
#include "runner_step_scene.h"
#include "shortcut/shortcut_key.h"
#include "step_panel/step_panel.h"

inline int ScreenWidth() { return GetSystemMetrics(SM_CXSCREEN); }
inline int ScreenHeight() { return GetSystemMetrics(SM_CYSCREEN); }
inline CRect WholeScreen() { return CRect(0, 0, ScreenWidth(), ScreenHeight()); }

// Picture n of a scenario's [pictures]: a template below findpic at a point
// (flags: ",hidden" for one shown only by a reaction).
inline std::string Picture(int index, const std::string& file, POINT at, const char* flags = "")
{
    return std::to_string(index) + "=findpic\\" + file + ".bmp," + std::to_string(at.x) + "," + std::to_string(at.y) +
           flags + "\n";
}

// A reaction's area around a painted control, wide enough for a click on
// its frame: "x1 y1 x2 y2".
inline std::string Around(POINT at)
{
    return std::to_string(at.x - 10) + " " + std::to_string(at.y - 10) + " " + std::to_string(at.x + 50) + " " +
           std::to_string(at.y + 30);
}

// A scenario's [pictures] of these Picture lines, and its [reactions] of
// these "trigger: effects" lines.
inline std::string Pictures(const std::vector<std::string>& lines)
{
    std::string text = "[pictures]\ncount=" + std::to_string(lines.size()) + "\n";
    for (const std::string& line : lines) text += line;
    return text;
}
inline std::string Reactions(const std::vector<std::string>& lines)
{
    std::string text = "[reactions]\ncount=" + std::to_string(lines.size()) + "\n";
    for (size_t i = 0; i < lines.size(); ++i) text += std::to_string(i) + "=" + lines[i] + "\n";
    return text;
}

inline bool SamePoint(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }
inline std::string Text(POINT p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

class PictureClickScene : public RunnerStepScene {
protected:
    void SetUp() override
    {
        RunnerStepScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        G_tuceng_begin_x = ScreenWidth() - 400;
        G_tuceng_begin_y = 500;
        g_PanelTab = 0;
        g_PaintOnMask = -1;
        g_RollbackWatcherPaused = 0;
        g_ShowLayerPickTip = 0;
        g_ListJustOpened = 0;
        g_ContextMenuOpened = 0;
        g_DemoMayRun = 1;
        RunnerServices services;
        services.showTitledMessage = [this](const char* title, const char* text) {
            messages_.push_back(std::string(title) + "#" + text);
            return messageAnswer_;
        };
        SetRunnerServices(services);
    }
    void TearDown() override
    {
        if (thread_ && WaitForSingleObject(thread_, 0) == WAIT_OBJECT_0) {
            EXPECT_TRUE(LayerLockFree()) << "the Layers-panel lock is free after the step's end";
        }
        SetRunnerServices(RunnerServices());
        g_RollbackWatcherPaused = 0;
        g_PanelTab = 0;
        g_ContextMenuOpened = 0;
        RunnerStepScene::TearDown();  // the step's thread has ended here
        if (hint_) {
            g_ShortcutKeyWnd = nullptr;
            g_hShortcutKeyWnd = nullptr;
            hint_->DestroyWindow();
            hint_.reset();
        }
    }

    // The key-cap hint, made hidden as the main window makes it, with the
    // shipped key caps it loads from res\; TearDown destroys it once the
    // step's thread has ended (a test running a step on a thread of its own
    // ends that thread first).
    CShortcutKey& MakeShortcutHint()
    {
        CopyProgramFiles("res", {"jianpan_up.png", "jianpan_down.png"});
        hint_.reset(new CShortcutKey);
        EXPECT_TRUE(hint_->Create(IDD_SHORTCUT_KEY));
        hint_->ShowWindow(SW_HIDE);
        g_ShortcutKeyWnd = hint_.get();
        g_hShortcutKeyWnd = hint_->GetSafeHwnd();
        return *hint_;
    }
    bool HintShown() const { return hint_ && IsWindowVisible(hint_->GetSafeHwnd()); }

    // The step panel and its Done, once the learner's first press has revealed it.
    static HWND PanelWindow() { return CXGWnd::Existing() ? CXGWnd::Existing()->GetHWND() : nullptr; }
    static bool PanelShown() { return PanelWindow() && IsWindowVisible(PanelWindow()); }
    static bool DoneShown()
    {
        if (!PanelShown()) return false;
        KiteLib::CControlUI* done = CXGWnd::Existing()->m_Manager.FindControl("bottom_btn_wancheng");
        return done && done->IsVisible();
    }
    // The learner's click on the panel's Done.
    static bool ClickDone()
    {
        RECT pos = CXGWnd::Existing()->m_Manager.FindControl("bottom_btn_wancheng")->GetPos();
        POINT p = {(pos.left + pos.right) / 2, (pos.top + pos.bottom) / 2};
        ClientToScreen(PanelWindow(), &p);
        return ClickAt(p.x, p.y);
    }

    // The editor's presses of a button ("lbuttondown", "rbuttondown",
    // "lbuttondblclk"), in order.
    std::vector<POINT> Presses(const char* kind = "lbuttondown") const
    {
        std::vector<POINT> presses;
        const std::string format = std::string(kind) + " %ld %ld";
        for (const std::string& line : editor_.LogLines()) {
            POINT p;
            if (sscanf(line.c_str(), format.c_str(), &p.x, &p.y) == 2) presses.push_back(p);
        }
        return presses;
    }
    // The presses once at least `count` of them are in the editor's log (a
    // busy editor logs a press a while after the step has gone on), at most
    // a few seconds.
    std::vector<POINT> AwaitPresses(size_t count, const char* kind = "lbuttondown")
    {
        PumpClassLibraryUntil([&] { return Presses(kind).size() >= count; }, 5000);
        return Presses(kind);
    }
    // Runs the one-step lesson of `record` in a demonstration to its end
    // (end_), the editor's log cleared first; the client's log of the run.
    std::string DemonstrateRecord(const std::string& record, DWORD timeoutMs = 60000)
    {
        WriteLesson({record});
        Demonstrate();
        editor_.ClearLog();
        const std::streamoff logFrom = ClientLogSize();
        StartStep(0);
        EXPECT_TRUE(Finished(timeoutMs)) << "the step did not end";
        return ClientLogSince(logFrom);
    }
    std::string EditorLog() const
    {
        std::string log;
        for (const std::string& line : editor_.LogLines()) log += line + "\n";
        return log;
    }

    // The step still waits after ms.
    bool StillWaiting(DWORD ms = 1200) { return !Finished(ms); }
    // The frame record as the step wrote it.
    static bool FramedAt(int x, int y, int width, int height)
    {
        const RectIni r = ReadMenuRectIni();
        return r.x == x && r.y == y && r.width == width && r.height == height;
    }
    static std::string FrameText()
    {
        const RectIni r = ReadMenuRectIni();
        return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
               std::to_string(r.height) + " bmp " + std::to_string(r.bmp);
    }
    ::testing::AssertionResult WaitFramedAt(int x, int y, int width, int height)
    {
        if (PumpClassLibraryUntil([&] { return FramedAt(x, y, width, height) && FramePlaced(); }, 20000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "framed " << FrameText() << ", shown " << FrameShown();
    }
    // The learner's click on the frame: the pointer rests a moment before the press.
    static bool ClickFrame(const CRect& frame, int button = 1)
    {
        const CPoint at = frame.CenterPoint();
        return LearnerInput("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " sleep 0.3 click " +
                            std::to_string(button));
    }

    std::vector<std::string> messages_;
    UINT messageAnswer_ = 2;  // the learner's answer to them: 2 closed, 1 confirmed
    std::unique_ptr<CShortcutKey> hint_;
};
