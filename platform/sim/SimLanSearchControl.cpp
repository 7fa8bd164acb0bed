#include "simctl/SimLanSearchControl.h"

#include "CSimLanSearch.h"
#include "CSimWorld.h"

namespace simctl {

bool LanSearchRunning() { return kelosim::CSimLanSearch::Instance().Running(); }

void InjectLanReport(const std::vector<uint8_t>& bytes) { kelosim::CSimLanSearch::Instance().Inject(bytes); }

std::vector<uint8_t> LanReportOf(const std::string& id) {
    for (const kelosim::SDeviceDesc& device : kelosim::CSimWorld::Instance().LanDevices()) {
        if (device.id == id) {
            ORBIS_DEVICE_INFO report;
            kelosim::CSimLanSearch::FillReport(device, ORBIS_REPORT_ONLINE, &report);
            const auto* bytes = reinterpret_cast<const uint8_t*>(&report);
            return std::vector<uint8_t>(bytes, bytes + sizeof(report));
        }
    }
    return {};
}

std::vector<uint8_t> LastRecordOf(const std::string& function) {
    return kelosim::CSimLanSearch::Instance().Captured(function);
}

int LanCallsWaiting() { return kelosim::CSimLanSearch::Instance().CallsWaiting(); }

void SetNextResetFileLength(uint32_t length) { kelosim::CSimLanSearch::Instance().SetNextResetFileLength(length); }

std::string ResetKeyFor(const std::string& resetFile) { return kelosim::CSimLanSearch::KeyFor(resetFile); }

}  // namespace simctl
