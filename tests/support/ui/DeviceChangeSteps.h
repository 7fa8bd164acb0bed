#ifndef KELO_TESTS_UI_DEVICECHANGESTEPS_H
#define KELO_TESTS_UI_DEVICECHANGESTEPS_H

#include <QDialog>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "DeviceManage/CDeviceChangeThread.h"
#include "Public/Dialog/ChaseDialog.h"
#include "sim/AdvanceClock.h"
#include "ui/ActivationSteps.h"
#include "simctl/SimControl.h"

namespace kelotest {

// The busy dialog in which an add, a modify or an activation's change waits
// for its device, or null for any other dialog.
inline ChaseDialog* ChangeBusy(QDialog& dialog) {
    auto* busy = qobject_cast<ChaseDialog*>(&dialog);
    return busy != nullptr && busy->GetTitle() == CDeviceChangeThread::BusyTitle() ? busy : nullptr;
}

// What a change's busy dialog found when it reached the dialog seam, once
// the workers had come to rest there without the clock moving.
struct ChangeSeenWaiting {
    int busyDialogs = 0;
    QWidget* parent = nullptr;
    int loginsInProgress = -1;
    size_t loginsDone = 0;
    size_t logoutsDone = 0;
};

// An answer for the change's busy dialog that notes what it found, then
// lets the change go on as the dialog would, stepping the clock until the
// worker has ended it; `then` runs in between (a slow device let go).
inline std::function<int(ChaseDialog&)> WatchChangeWaiting(ChangeSeenWaiting& seen,
                                                           std::function<void()> then = nullptr) {
    return [&seen, then](ChaseDialog& busy) {
        SettleClock();
        ++seen.busyDialogs;
        seen.parent = busy.parentWidget();
        seen.loginsInProgress = simctl::CallsInProgress("NET_DVR_Login_V30");
        seen.loginsDone = simctl::CountCalls("NET_DVR_Login_V30");
        seen.logoutsDone = simctl::CountCalls("NET_DVR_Logout_V30");
        if (then) {
            then();
        }
        return WaitForBusyEnd(busy);
    };
}

// The threads the logged calls of a function came on: on this one, and on
// any other.
struct CallThreads {
    size_t here = 0;
    size_t elsewhere = 0;
};
inline CallThreads ThreadsOf(const std::string& function) {
    const uint64_t here = std::hash<std::thread::id>()(std::this_thread::get_id());
    CallThreads threads;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        if (call.function == function) {
            ++(call.thread == here ? threads.here : threads.elsewhere);
        }
    }
    return threads;
}

}  // namespace kelotest

#endif
