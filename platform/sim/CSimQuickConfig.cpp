/*
 * Simulates one-key configuration without a thread or timer: Start records the clock and a list of
 * steps, and State works out the current step from the time elapsed whenever it is asked. A run
 * stays open, even past its last step, until Stop or Clear removes it. The simctl functions at the
 * end let a test set a device's script and count open runs.
 */
#include "CSimQuickConfig.h"

#include <algorithm>

#include "CSimDeviceLog.h"
#include "CSimWorld.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkStorage.h"

namespace kelosim {

namespace {

// The steps a recorder reports when nobody scripted it: checking,
// initialising and creating, evenly over the run, then done.
std::vector<simctl::QuickConfigStep> QuickConfigDefaultSteps() {
    std::vector<simctl::QuickConfigStep> steps;
    const uint32_t first = 1003;
    const uint32_t last = 1008;
    // Six states share the run. If it lasted 6000 ms, a slice would be 1000: 1003 at 0, 1004 at
    // 1000, up to 1008 at 5000, then 1000 at 6000.
    const int64_t slice = simctl::kQuickConfigMs / static_cast<int64_t>(last - first + 1);
    for (uint32_t state = first; state <= last; ++state) {
        steps.push_back({slice * static_cast<int64_t>(state - first), state, 0});
    }
    steps.push_back({simctl::kQuickConfigMs, 1000, 0});
    return steps;
}

// The first matching ability decides; it must carry no error and a text that is not empty.
bool QuickConfigHasCvr(const SDeviceDesc& desc) {
    for (const SAbilityDesc& ability : desc.abilities) {
        if (ability.type == 17 && ability.request == "CVRAbility") {
            return ability.error == 0 && !ability.text.empty();
        }
    }
    return false;
}

}  // namespace

CSimQuickConfig& CSimQuickConfig::Instance() {
    static CSimQuickConfig instance;
    return instance;
}

bool CSimQuickConfig::Takes(uint32_t command) { return command == NET_DVR_ONE_KEY_CONFIG; }

bool CSimQuickConfig::Owns(int32_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_runs.count(handle) != 0;
}

uint32_t CSimQuickConfig::Start(int32_t login, int32_t* handle) {
    CSimWorld& world = CSimWorld::Instance();
    SDeviceDesc desc;
    int64_t clock = 0;
    if (const uint32_t error = world.DescribeLogin(login, &desc, &clock)) {
        return error;
    }
    if (!QuickConfigHasCvr(desc) || desc.unsupportedCommands.count(NET_DVR_ONE_KEY_CONFIG) != 0) {
        return NET_DVR_NOSUPPORT;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    SRun run;
    run.start = world.Clock().Now();
    auto scripted = m_scripts.find(desc.id);
    // The run gets its own copy of the steps, so a later SetScript does not change it.
    run.steps = scripted != m_scripts.end() ? scripted->second : QuickConfigDefaultSteps();
    *handle = m_nextHandle++;
    m_runs[*handle] = std::move(run);
    return 0;
}

uint32_t CSimQuickConfig::State(int32_t handle, DWORD* state) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_runs.find(handle);
    if (found == m_runs.end() || state == nullptr) {
        return NET_DVR_PARAMETER_ERROR;
    }
    const int64_t elapsed = CSimWorld::Instance().Clock().Now() - found->second.start;
    // Points into the run's own steps, so it is valid only while the lock is held.
    const simctl::QuickConfigStep* current = nullptr;
    for (const simctl::QuickConfigStep& step : found->second.steps) {
        // The last step whose time has come wins, which needs the steps in time order. Before the
        // first step the state is 0.
        if (step.atMs <= elapsed) {
            current = &step;
        }
    }
    // A scripted error is returned as the call's result, and `state` is left untouched.
    if (current != nullptr && current->error != 0) {
        return current->error;
    }
    *state = current != nullptr ? current->state : 0;
    return 0;
}

uint32_t CSimQuickConfig::Stop(int32_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A second Stop on the same handle finds nothing and returns the parameter error.
    return m_runs.erase(handle) != 0 ? 0 : NET_DVR_PARAMETER_ERROR;
}

bool CSimQuickConfig::SetScript(const std::string& device, const std::vector<simctl::QuickConfigStep>& steps) {
    SDeviceDesc desc;
    if (!SimDescribeDevice(device, &desc)) {
        return false;
    }
    std::vector<simctl::QuickConfigStep> sorted = steps;
    // Sorting gives State the order it needs. It is stable, so of two steps with the same time the
    // one given later wins.
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const simctl::QuickConfigStep& a, const simctl::QuickConfigStep& b) { return a.atMs < b.atMs; });
    std::lock_guard<std::mutex> lock(m_mutex);
    // An empty script puts the device back on the default steps.
    if (sorted.empty()) {
        m_scripts.erase(device);
    } else {
        m_scripts[device] = std::move(sorted);
    }
    return true;
}

int CSimQuickConfig::OpenRuns() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_runs.size());
}

void CSimQuickConfig::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_runs.clear();
    m_scripts.clear();
    // Numbering can start over because no run is left to clash with.
    m_nextHandle = 420000;
}

}  // namespace kelosim

namespace simctl {

bool SetQuickConfigScript(const std::string& id, const std::vector<QuickConfigStep>& steps) {
    return kelosim::CSimQuickConfig::Instance().SetScript(id, steps);
}

int OpenQuickConfigRuns() { return kelosim::CSimQuickConfig::Instance().OpenRuns(); }

}  // namespace simctl
