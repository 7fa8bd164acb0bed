/*
 * Gives tests a plain interface for steering the simulated storage: the calls go to the one
 * CSimStorage instance, which holds the scripted state per device id. Little is decided here
 * beyond refusing a few arguments, converting types and turning status codes into bool.
 */
#include "simctl/SimRaidControl.h"

#include "CSimStorage.h"
#include "SimDeviceOps.h"
#include "xrnetsdk/NetSdkStorage.h"

namespace simctl {

// The control interface declares its own block numbers, so the build stops if they drift from the
// ones the devices use.
static_assert(kPhysicalDiskList == kelosim::kSimPhyDiskBlock && kArrayList == kelosim::kSimArrayListBlock &&
                  kVirtualDiskList == kelosim::kSimVirtualDiskBlock,
              "the RAID lists are the blocks the devices keep");

bool SetUpgradeOutcome(const std::string& id, int state, int64_t durationMs) {
    // Running is no end: an upgrade scripted so would never finish.
    if (state == NET_DVR_UPGRADE_RUNNING) {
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
    // Steps are copied in order as pairs of status and directory, so the storage does not depend
    // on the control interface's step type.
    for (const DirectorySearchStep& step : steps) {
        answers.emplace_back(step.status, step.directory);
    }
    kelosim::CSimStorage::Instance().SetDirectorySearchScript(id, ipSan, answers);
}

void SetStorageSessionAnswer(const std::string& id, uint32_t command, int notReady, bool fail) {
    kelosim::CSimStorage::Instance().SetSessionAnswer(id, command, notReady, fail);
}

void SetSessionAnswers(const std::string& id, uint32_t command, const std::vector<int32_t>& answers, bool holdLast) {
    kelosim::CSimStorage::Instance().SetSessionAnswers(id, command, answers, holdLast);
}

void SetDiagnosisResult(const std::string& id, int channel, uint32_t type) {
    kelosim::CSimStorage::Instance().SetDiagnosisResult(id, channel, type);
}

static_assert(kRaidTaskMs == kelosim::CSimStorage::kRaidTaskMs && kFastConfigMs == kelosim::CSimStorage::kFastConfigMs,
              "one length of each task");

void SetFastConfigOutcome(const std::string& id, uint32_t endState, bool failQuery) {
    kelosim::CSimStorage::Instance().SetFastConfigOutcome(id, endState, failQuery);
}

int OpenFastConfigs() { return kelosim::CSimStorage::Instance().OpenFastConfigs(); }

bool FailRaidDisk(const std::string& id, int slot) {
    // A negative slot is refused before the cast, which would turn -1 into 4294967295. The storage
    // answers 0 for success, hence the comparison.
    return slot >= 0 && kelosim::CSimStorage::Instance().FailRaidDisk(id, static_cast<uint32_t>(slot)) == 0;
}

void SetRaidProgressSpan(const std::string& id, int64_t spanMs) {
    kelosim::CSimStorage::Instance().SetRaidProgressSpan(id, spanMs);
}

bool MarkVirtualDisk(const std::string& id, int slot, int state, bool repairable) {
    // The same slot check and the same reading of 0 as success apply here.
    return slot >= 0 &&
           kelosim::CSimStorage::Instance().MarkVirtualDisk(id, static_cast<uint32_t>(slot), state, repairable) == 0;
}

}  // namespace simctl
