/*
 * Hands backup settings and queries to the shared CSimBackup instance and returns its answer where
 * there is one.
 */
#include "simctl/SimBackupControl.h"

#include "CSimBackup.h"

namespace simctl {

bool SetBackupProgress(const std::string& id, uint32_t progress) {
    return kelosim::CSimBackup::Instance().SetProgressOverride(id, progress);
}

bool SetBackupOutcomes(const std::string& id, const std::vector<uint32_t>& outcomes) {
    return kelosim::CSimBackup::Instance().SetOutcomes(id, outcomes);
}

bool SetBackupDisks(const std::string& id, const std::vector<BackupDisk>& disks) {
    return kelosim::CSimBackup::Instance().SetDisks(id, disks, true);
}

// Differs from setting an empty disk list: both pass no disks, but that call passes true as the
// last argument and this one false.
bool ClearBackupDisks(const std::string& id) { return kelosim::CSimBackup::Instance().SetDisks(id, {}, false); }

bool LastLogBackup(const std::string& id, std::vector<uint8_t>* block) {
    // The null test comes first, so LastLog is never reached without a block.
    return block != nullptr && kelosim::CSimBackup::Instance().LastLog(id, block);
}

void BreakPictureSearch(uint32_t error, int after, bool refuse) {
    kelosim::CSimBackup::Instance().BreakPictureSearch(error, after, refuse);
}

}  // namespace simctl
