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

void SetStorageSessionAnswer(const std::string& id, uint32_t command, int notReady, bool fail) {
    kelosim::CSimStorage::Instance().SetSessionAnswer(id, command, notReady, fail);
}

static_assert(kRaidTaskMs == kelosim::CSimStorage::kRaidTaskMs && kFastConfigMs == kelosim::CSimStorage::kFastConfigMs,
              "one length of each task");

void SetFastConfigOutcome(const std::string& id, uint32_t endState, bool failQuery) {
    kelosim::CSimStorage::Instance().SetFastConfigOutcome(id, endState, failQuery);
}

int OpenFastConfigs() { return kelosim::CSimStorage::Instance().OpenFastConfigs(); }

bool FailRaidDisk(const std::string& id, int slot) {
    return slot >= 0 && kelosim::CSimStorage::Instance().FailRaidDisk(id, static_cast<uint32_t>(slot)) == 0;
}

}  // namespace simctl
