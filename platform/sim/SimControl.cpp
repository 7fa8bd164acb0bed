#include "simctl/SimControl.h"

#include "CSimAbilities.h"
#include "CSimConditionBatch.h"
#include "CSimAlarms.h"
#include "CSimPictures.h"

#include "CSimScenario.h"
#include "CSimActivity.h"
#include "IWorkerActivity.h"
#include "CSimWorld.h"
#include "WorkerThread.h"

namespace simctl {

namespace {
kelosim::CSimWorld& ControlWorld() { return kelosim::CSimWorld::Instance(); }
}  // namespace

bool LoadScenarioFile(const std::string& path, std::string* error) {
    kelosim::SScenario scenario;
    if (!kelosim::CSimScenario::ParseFile(path, &scenario, error)) {
        return false;
    }
    ControlWorld().LoadScenario(std::move(scenario));
    return true;
}

bool LoadScenarioText(const std::string& json, std::string* error) {
    kelosim::SScenario scenario;
    if (!kelosim::CSimScenario::ParseText(json, &scenario, error)) {
        return false;
    }
    ControlWorld().LoadScenario(std::move(scenario));
    return true;
}

bool LoadDefaultScenario(std::string* error) { return ControlWorld().LoadDefaultScenario(error); }

std::string DemoScenarioText() { return kelosim::CSimScenario::DemoText(); }

void Reset() {
    kelosim::CSimAlarms::Instance().Reset();
    ControlWorld().Reset();
    kelosim::CSimPictures::Instance().Clear();
    kelosim::CSimAbilities::Instance().Clear();
    kelosim::CSimConditionBatch::Instance().Clear();
}

bool AddDevice(const std::string& deviceJson, std::string* error) {
    return ControlWorld().AddDevice(deviceJson, error);
}

bool RemoveDevice(const std::string& id) { return ControlWorld().RemoveDevice(id); }

std::vector<std::string> DeviceIds() { return ControlWorld().DeviceIds(); }

std::vector<std::string> MediaServerIds() { return ControlWorld().MediaServerIds(); }

bool DropConnection(const std::string& id) { return ControlWorld().DropConnection(id); }

bool RestoreConnection(const std::string& id) { return ControlWorld().RestoreConnection(id); }

bool IsConnected(const std::string& id) { return ControlWorld().IsConnected(id); }

int LoginCount(const std::string& id) { return ControlWorld().LoginCount(id); }

bool ReadDeviceConfig(const std::string& id, uint32_t getCommand, int32_t channel, std::vector<uint8_t>* block) {
    return block != nullptr && ControlWorld().ReadDeviceConfig(id, getCommand, channel, block);
}

bool WriteDeviceConfig(const std::string& id, uint32_t getCommand, int32_t channel, const std::vector<uint8_t>& block) {
    return ControlWorld().WriteDeviceConfig(id, getCommand, channel, block);
}

void FailNextCall(const std::string& function, uint32_t error, int times, int64_t command, int64_t channel) {
    static_assert(kAnyCall == kelosim::CSimFaults::kAny, "one wildcard for both sides");
    ControlWorld().Faults().FailNext(function, error, times, command, channel);
}

void FailNthCall(const std::string& function, uint32_t error, int n, int64_t command) {
    ControlWorld().Faults().FailAfter(function, error, n - 1, command);
}

void SetCallLatency(const std::string& function, int milliseconds) {
    ControlWorld().Faults().SetLatency(function, milliseconds);
}

bool SetDeviceLatency(const std::string& id, int milliseconds) {
    return ControlWorld().SetDeviceLatency(id, milliseconds);
}

void ClearFaults() { ControlWorld().Faults().Clear(); }

std::vector<CallRecord> CallLog() { return ControlWorld().Calls().Records(); }

size_t CountCalls(const std::string& function) { return ControlWorld().Calls().Count(function); }

void ClearCallLog() { ControlWorld().Calls().Clear(); }

int CallsInProgress(const std::string& function) { return ControlWorld().Calls().InProgress(function); }

int PeakCallsInProgress(const std::string& function) { return ControlWorld().Calls().PeakInProgress(function); }

int64_t Now() { return ControlWorld().Clock().Now(); }

void SetTime(int64_t msSinceEpoch) { ControlWorld().Clock().Set(msSinceEpoch); }

void AdvanceTime(int64_t milliseconds) { ControlWorld().Clock().Advance(milliseconds); }

void UseRealTime() { ControlWorld().Clock().UseRealTime(); }

bool SetDeviceClock(const std::string& id, int64_t msSinceEpoch) {
    return ControlWorld().SetDeviceClock(id, msSinceEpoch);
}

int64_t DeviceClock(const std::string& id) { return ControlWorld().DeviceClock(id); }

bool HasExceptionCallback() { return ControlWorld().HasExceptionCallback(); }

void WaitIdle() { kelosim::CSimActivity::Instance().WaitIdle(); }

std::thread StartThread(std::function<void()> call) {
    // Made here, busy, so that an idle wait right after this returns waits
    // for the thread.
    std::shared_ptr<kelomedia::IWorkerActivity> worker =
        kelosim::CSimActivity::Instance().NewWorker(true, "test background call");
    return kelomedia::StartWorkerThread(worker, std::move(call));
}

}  // namespace simctl
