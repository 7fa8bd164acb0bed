#include "simctl/SimBackupControl.h"

#include "CSimBackup.h"

namespace simctl {

bool SetBackupProgress(const std::string& id, uint32_t progress) {
    return kelosim::CSimBackup::Instance().SetProgressOverride(id, progress);
}

void BreakPictureSearch(uint32_t error, int after, bool refuse) {
    kelosim::CSimBackup::Instance().BreakPictureSearch(error, after, refuse);
}

}  // namespace simctl
