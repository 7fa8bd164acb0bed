#include "simctl/SimStorageControl.h"

#include "CSimLocalDisk.h"

namespace simctl {

void SetFreeSpace(const std::string& folder, int64_t bytes) {
    kelosim::CSimLocalDisk::Instance().SetFreeSpace(folder, bytes);
}

void SetRecordFileBytes(uint64_t bytes) { kelosim::CSimLocalDisk::Instance().SetRecordFileBytes(bytes); }

}  // namespace simctl
