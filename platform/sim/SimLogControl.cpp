#include "simctl/SimLogControl.h"

#include "CSimDeviceLog.h"

namespace simctl {

bool SetDeviceLog(const std::string& id, const std::vector<DeviceLogEntry>& entries) {
    return kelosim::CSimDeviceLog::Instance().Set(id, entries);
}

std::vector<DeviceLogEntry> DeviceLog(const std::string& id) { return kelosim::CSimDeviceLog::Instance().Log(id); }

}  // namespace simctl
