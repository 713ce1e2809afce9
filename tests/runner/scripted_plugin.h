// A stand-in for the image plug-in that needs no screen: the test says which
// pictures are "on the screen" and where, and every picture search answers
// from that list. Other calls answer 0 (searches of text: not found).
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <string>
#include <vector>

#include "imagematch_dispids.h"
#include "lock.h"

class ScriptedPlugin : public IDispatch {
public:
    struct Shown {
        std::wstring picture;  // a fragment of the picture's path
        long x, y;
    };

    void Show(const wchar_t* picture, long x, long y)
    {
        CAutoLock hold(lock_);
        shown_.push_back({picture, x, y});
    }
    // Takes every occurrence of a picture off the screen; how many there were.
    int Hide(const wchar_t* picture)
    {
        CAutoLock hold(lock_);
        int removed = 0;
        for (size_t i = shown_.size(); i-- > 0;)
            if (shown_[i].picture == picture) {
                shown_.erase(shown_.begin() + i);
                ++removed;
            }
        return removed;
    }
    // Takes one occurrence off the screen.
    void HideOne(const wchar_t* picture)
    {
        CAutoLock hold(lock_);
        for (size_t i = 0; i < shown_.size(); ++i)
            if (shown_[i].picture == picture) {
                shown_.erase(shown_.begin() + i);
                return;
            }
    }
    int Searches(const wchar_t* fragment)
    {
        CAutoLock hold(lock_);
        int n = 0;
        for (const std::wstring& list : searched_)
            if (list.find(fragment) != std::wstring::npos) ++n;
        return n;
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (iid == IID_IUnknown || iid == IID_IDispatch) {
            *out = this;
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override
    {
        *n = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                                     UINT*) override
    {
        long answer = 0;
        if (id == DISPID_IMAGEMATCH_FINDPIC) answer = FindPic(params);
        else if (id == DISPID_IMAGEMATCH_FINDSTR || id == DISPID_IMAGEMATCH_FINDSTRFAST) answer = -1;
        if (result) {
            result->vt = VT_I4;
            result->lVal = answer;
        }
        return S_OK;
    }

private:
    // Arguments arrive last first: x, y (out) are rgvarg[0..1], the picture
    // list rgvarg[5], the rectangle rgvarg[9..6].
    long FindPic(DISPPARAMS* p)
    {
        const long x1 = p->rgvarg[9].lVal, y1 = p->rgvarg[8].lVal, x2 = p->rgvarg[7].lVal, y2 = p->rgvarg[6].lVal;
        std::wstring list(p->rgvarg[5].bstrVal, SysStringLen(p->rgvarg[5].bstrVal));
        VARIANT* outX = p->rgvarg[1].pvarVal;
        VARIANT* outY = p->rgvarg[0].pvarVal;
        CAutoLock hold(lock_);
        searched_.push_back(list);
        long index = 0;
        size_t start = 0;
        while (true) {
            size_t bar = list.find(L'|', start);
            std::wstring picture = list.substr(start, bar == std::wstring::npos ? std::wstring::npos : bar - start);
            for (const Shown& s : shown_) {
                if (picture.find(s.picture) == std::wstring::npos) continue;
                if (s.x < x1 || s.x > x2 || s.y < y1 || s.y > y2) continue;
                Set(outX, s.x);
                Set(outY, s.y);
                return index;
            }
            if (bar == std::wstring::npos) break;
            start = bar + 1;
            ++index;
        }
        Set(outX, -1);
        Set(outY, -1);
        return -1;
    }
    static void Set(VARIANT* v, long value)
    {
        v->vt = VT_I4;
        v->lVal = value;
    }

    CLockCS lock_;
    std::vector<Shown> shown_;
    std::vector<std::wstring> searched_;
};
