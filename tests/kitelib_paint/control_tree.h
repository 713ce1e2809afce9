// Trees of plain controls built in code, and a real window whose messages go
// to its paint manager first, for the paint manager's and the control
// model's tests.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "control.h"
#include "message_pump.h"  // PumpFramework*: the tests pump as the framework's loop does
#include "paint_manager.h"
#include "window_wnd.h"

// A control that records what reaches it.
class RecordingControl : public KiteLib::CControlUI {
public:
    explicit RecordingControl(const char* name = "", UINT flags = 0) : flags_(flags) { SetName(name); }
    ~RecordingControl() override { ++destroyed; }

    LPCSTR GetClass() const override { return className_.c_str(); }
    UINT GetControlFlags() const override { return flags_; }
    void DoEvent(KiteLib::TEventUI& event) override
    {
        events.push_back(event.nType);
        eventParams.push_back(event.wParam);
        if (swallow) return;
        CControlUI::DoEvent(event);
    }
    void DoPaint(HDC hDC, const RECT& rcPaint) override
    {
        RECT rc;
        if (IntersectRect(&rc, &rcPaint, &GetPos())) paints.push_back(rc);
        CControlUI::DoPaint(hDC, rcPaint);
    }
    bool Activate() override
    {
        if (!CControlUI::Activate()) return false;
        ++activations;
        return true;
    }
    void SetClass(const char* name) { className_ = name; }
    int Count(int type) const
    {
        int n = 0;
        for (int t : events) n += t == type ? 1 : 0;
        return n;
    }

    static int destroyed;
    std::vector<int> events;
    std::vector<WPARAM> eventParams;
    std::vector<RECT> paints;
    int activations = 0;
    bool swallow = false;  // handles every event itself (nothing bubbles)

private:
    UINT flags_;
    std::string className_ = "ControlUI";
};

// A container for tests: children at fixed offsets inside it, painted after
// it, searched by the framework's walk rules (top-most first for hit tests,
// children before the container unless asked otherwise).
class TestContainer : public RecordingControl {
public:
    explicit TestContainer(const char* name = "") : RecordingControl(name) { SetClass("ContainerUI"); }
    ~TestContainer() override
    {
        for (CControlUI* child : children_) delete child;
    }
    void Add(CControlUI* child)
    {
        children_.push_back(child);
        if (GetManager() != nullptr) GetManager()->InitControls(child, this);
        else child->SetManager(nullptr, this, false);
        NeedUpdate();
    }
    bool Remove(CControlUI* child)
    {
        for (size_t i = 0; i < children_.size(); ++i) {
            if (children_[i] == child) {
                children_.erase(children_.begin() + i);
                NeedUpdate();
                delete child;
                return true;
            }
        }
        return false;
    }
    void SetManager(KiteLib::CPaintManagerUI* manager, CControlUI* parent, bool init) override
    {
        for (CControlUI* child : children_) child->SetManager(manager, this, init);
        CControlUI::SetManager(manager, parent, init);
    }
    void SetPos(RECT rc, bool invalidate) override
    {
        CControlUI::SetPos(rc, invalidate);
        for (CControlUI* child : children_) {
            const SIZE xy = child->GetFixedXY();
            RECT rcChild = {rc.left + xy.cx, rc.top + xy.cy, rc.left + xy.cx + child->GetFixedWidth(),
                            rc.top + xy.cy + child->GetFixedHeight()};
            child->SetPos(rcChild, false);
        }
    }
    void DoPaint(HDC hDC, const RECT& rcPaint) override
    {
        RecordingControl::DoPaint(hDC, rcPaint);
        for (CControlUI* child : children_) {
            if (child->IsVisible()) child->DoPaint(hDC, rcPaint);
        }
    }
    CControlUI* FindControl(KiteLib::FINDCONTROLPROC proc, LPVOID data, UINT flags) override
    {
        using namespace KiteLib;
        if ((flags & FindVisible) != 0 && !IsVisible()) return nullptr;
        if ((flags & FindEnabled) != 0 && !IsEnabled()) return nullptr;
        if ((flags & FindHitTest) != 0 && !PtInRect(&GetPos(), *static_cast<POINT*>(data))) return nullptr;
        if ((flags & FindUpdateTest) != 0 && proc(this, data) != nullptr) return nullptr;
        if ((flags & FindMeFirst) != 0 && ((flags & FindHitTest) == 0 || IsMouseEnabled())) {
            CControlUI* me = proc(this, data);
            if (me != nullptr) return me;
        }
        const int count = static_cast<int>(children_.size());
        for (int k = 0; k < count; ++k) {
            const int i = (flags & FindTopFirst) != 0 ? count - 1 - k : k;
            CControlUI* found = children_[i]->FindControl(proc, data, flags);
            if (found != nullptr) return found;
        }
        if ((flags & FindMeFirst) == 0 && ((flags & FindHitTest) == 0 || IsMouseEnabled())) return proc(this, data);
        return nullptr;
    }
    CControlUI* At(size_t i) const { return children_[i]; }

private:
    std::vector<CControlUI*> children_;
};

// Places a child inside a TestContainer.
inline void Place(KiteLib::CControlUI* control, int x, int y, int cx, int cy)
{
    SIZE xy = {x, y};
    control->SetFixedXY(xy);
    control->SetFixedWidth(cx);
    control->SetFixedHeight(cy);
}

// A real window whose paint manager sees every message first, and which
// records the notifications of its controls.
class HostWindow : public KiteLib::CWindowWnd, public KiteLib::INotifyUI {
public:
    HostWindow() = default;
    ~HostWindow()
    {
        if (IsWindow(m_hWnd)) DestroyWindow(m_hWnd);
    }
    HWND Open(int x, int y, int cx, int cy, DWORD exStyle = 0)
    {
        // Shown without activation: Wine hands an activated window to the window
        // manager, and with none on the test screen every destroy waits two seconds.
        Create(nullptr, "kite test", WS_POPUP, exStyle, x, y, cx, cy);
        ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
        return m_hWnd;
    }
    void Notify(KiteLib::TNotifyUI& msg) override
    {
        std::string sender = msg.pSender != nullptr ? msg.pSender->GetName().GetData() : "(none)";
        notes.push_back(std::string(msg.sType.GetData()) + ":" + sender);
        noteParams.push_back(msg.wParam);
    }
    int CountNotes(const std::string& text) const
    {
        int n = 0;
        for (const std::string& s : notes) n += s == text ? 1 : 0;
        return n;
    }

    KiteLib::CPaintManagerUI pm;
    std::vector<std::string> notes;
    std::vector<WPARAM> noteParams;

protected:
    LPCSTR GetWindowClassName() const override { return "KiteTestHost"; }
    UINT GetClassStyle() const override { return CS_DBLCLKS; }
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override
    {
        if (uMsg == WM_CREATE) {
            pm.Init(m_hWnd, "host");
            pm.AddNotifier(this);
        }
        LRESULT lRes = 0;
        if (pm.MessageHandler(uMsg, wParam, lParam, lRes)) return lRes;
        return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
    }
};
