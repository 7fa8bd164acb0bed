#ifndef KELOSIM_CSIMQUICKCONFIG_H
#define KELOSIM_CSIMQUICKCONFIG_H

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "simctl/SimQuickConfigControl.h"
#include "xrnetsdk/NetSdkTypes.h"

namespace kelosim {

// The one-key storage configuration runs of the simulated recorders: each
// reports its state by the time passed on the simulated clock since its
// start, along the device's script or the default steps. Operations return
// 0 or the SDK error.
class CSimQuickConfig {
public:
    static CSimQuickConfig& Instance();

    static bool Takes(uint32_t command);
    bool Owns(int32_t handle);
    uint32_t Start(int32_t login, int32_t* handle);
    uint32_t State(int32_t handle, DWORD* state);
    uint32_t Stop(int32_t handle);

    bool SetScript(const std::string& device, const std::vector<simctl::QuickConfigStep>& steps);
    int OpenRuns();
    void Clear();

private:
    struct SRun {
        int64_t start = 0;
        std::vector<simctl::QuickConfigStep> steps;
    };

    std::mutex m_mutex;
    int32_t m_nextHandle = 420000;
    std::map<int32_t, SRun> m_runs;
    std::map<std::string, std::vector<simctl::QuickConfigStep>> m_scripts;
};

}  // namespace kelosim

#endif
