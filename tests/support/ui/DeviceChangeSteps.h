#ifndef KELO_TESTS_UI_DEVICECHANGESTEPS_H
#define KELO_TESTS_UI_DEVICECHANGESTEPS_H

#include <QDialog>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "DeviceManage/CDeviceChangeThread.h"
#include "Public/Dialog/ChaseDialog.h"
#include "simctl/SimControl.h"

namespace kelotest {

// The busy dialog in which an add, a modify or an activation's change waits
// for its device, or null for any other dialog.
inline ChaseDialog* ChangeBusy(QDialog& dialog) {
    auto* busy = qobject_cast<ChaseDialog*>(&dialog);
    return busy != nullptr && busy->GetTitle() == CDeviceChangeThread::BusyTitle() ? busy : nullptr;
}

// The call log's name for the thread a call came on.
inline uint64_t ThisThreadInLog() { return std::hash<std::thread::id>()(std::this_thread::get_id()); }

// The logged calls of one function whose detail names the address.
inline std::vector<simctl::CallRecord> CallsTo(const std::string& function, const std::string& address) {
    std::vector<simctl::CallRecord> calls;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        if (call.function == function && (address.empty() || call.detail.find(address) != std::string::npos)) {
            calls.push_back(call);
        }
    }
    return calls;
}

}  // namespace kelotest

#endif
