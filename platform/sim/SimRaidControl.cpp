#include "simctl/SimRaidControl.h"

#include "CSimStorage.h"
#include "SimDeviceOps.h"

namespace simctl {

static_assert(kPhysicalDiskList == kelosim::kSimPhyDiskBlock && kArrayList == kelosim::kSimArrayListBlock &&
                  kVirtualDiskList == kelosim::kSimVirtualDiskBlock,
              "the RAID lists are the blocks the devices keep");

bool SetUpgradeOutcome(const std::string& id, int state, int64_t durationMs) {
    if (state < 1 || state > 5) {
        return false;
    }
    kelosim::CSimStorage::Instance().SetUpgradeOutcome(id, state, durationMs);
    return true;
}

void BreakStorageSessions(const std::string& id, uint32_t command) {
    kelosim::CSimStorage::Instance().BreakSessions(id, command);
}

void SetDirectorySearchScript(const std::string& id, bool ipSan, const std::vector<DirectorySearchStep>& steps) {
    std::vector<std::pair<int32_t, std::string>> answers;
    for (const DirectorySearchStep& step : steps) {
        answers.emplace_back(step.status, step.directory);
    }
    kelosim::CSimStorage::Instance().SetDirectorySearchScript(id, ipSan, answers);
}

void SetStorageSessionAnswer(const std::string& id, uint32_t command, int notReady, bool fail) {
    kelosim::CSimStorage::Instance().SetSessionAnswer(id, command, notReady, fail);
}

}  // namespace simctl
