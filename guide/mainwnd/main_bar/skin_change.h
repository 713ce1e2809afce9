// The skin-change broadcast: the skin picker wraps a new background of the
// main bar (a colour or a picture) in a SkinChangedParam and broadcasts it
// through the one process-wide observer to every registered receiver. UI
// thread only; the lists have no lock.
//
// The observer and the receiver each keep a list of the other side, keyed by
// a counter that only grows, so iteration in key order is registration order.
#pragma once

#include <windows.h>

#include <map>

#include "kite_string.h"

template <typename ReturnT, typename ParamT>
class ReceiverImplBase;

template <typename ReturnT, typename ParamT>
class ObserverImplBase {
public:
    virtual void AddReceiver(ReceiverImplBase<ReturnT, ParamT>* receiver) = 0;
    virtual void RemoveReceiver(ReceiverImplBase<ReturnT, ParamT>* receiver) = 0;
    virtual ReturnT Broadcast(ParamT param) = 0;
    virtual ReturnT Notify(ParamT param) = 0;
};

template <typename ReturnT, typename ParamT>
class ReceiverImplBase {
public:
    virtual void AddObserver(ObserverImplBase<ReturnT, ParamT>* observer) = 0;
    virtual void RemoveObserver() = 0;
    virtual ReturnT Receive(ParamT param) = 0;
    virtual ReturnT Respond(ParamT param, ObserverImplBase<ReturnT, ParamT>* observer) = 0;
};

template <typename ReturnT, typename ParamT>
class ObserverImpl : public ObserverImplBase<ReturnT, ParamT> {
public:
    void AddReceiver(ReceiverImplBase<ReturnT, ParamT>* receiver) override
    {
        if (!receiver) return;
        receivers_[count_] = receiver;
        receiver->AddObserver(this);
        ++count_;
    }

    // Erases the first entry of the receiver only; the receiver is not told.
    void RemoveReceiver(ReceiverImplBase<ReturnT, ParamT>* receiver) override
    {
        if (!receiver) return;
        for (auto it = receivers_.begin(); it != receivers_.end(); ++it) {
            if (it->second == receiver) {
                receivers_.erase(it);
                return;
            }
        }
    }

    ReturnT Broadcast(ParamT param) override
    {
        // A copy of the list: a receiver may unregister while it receives.
        auto receivers = receivers_;
        for (auto& entry : receivers) entry.second->Receive(param);
        return ReturnT();
    }

    ReturnT Notify(ParamT param) override
    {
        auto receivers = receivers_;
        for (auto& entry : receivers) entry.second->Respond(param, this);
        return ReturnT();
    }

    virtual ~ObserverImpl() = default;

private:
    std::map<int, ReceiverImplBase<ReturnT, ParamT>*> receivers_;
    int count_ = 0;
};

template <typename ReturnT, typename ParamT>
class ReceiverImpl : public ReceiverImplBase<ReturnT, ParamT> {
public:
    void AddObserver(ObserverImplBase<ReturnT, ParamT>* observer) override { observers_[count_++] = observer; }

    // Leaves every observer; the receiver's own list stays as it is.
    void RemoveObserver() override
    {
        auto observers = observers_;
        for (auto& entry : observers) entry.second->RemoveReceiver(this);
    }

    ReturnT Receive(ParamT) override { return ReturnT(); }
    ReturnT Respond(ParamT, ObserverImplBase<ReturnT, ParamT>*) override { return ReturnT(); }

    virtual ~ReceiverImpl() = default;

    const std::map<int, ObserverImplBase<ReturnT, ParamT>*>& Observers() const { return observers_; }

private:
    std::map<int, ObserverImplBase<ReturnT, ParamT>*> observers_;
    int count_ = 0;
};

// A new background of the main bar.
struct SkinChangedParam {
    bool bColor = false;            // true: bkcolor; false: bgimage
    DWORD bkcolor = 0;              // ARGB
    KiteLib::CKiteString bgimage;   // relative to the skin folder
};

using SkinChangedObserver = ObserverImpl<int, SkinChangedParam>;
using SkinChangedReceiver = ReceiverImpl<int, SkinChangedParam>;

// The process-wide observer, made on first use and kept until the end.
SkinChangedObserver* GetSkinChangedObserver();
