#include "SimEsataUsageDefaults.h"

#include <cstring>

#include "CSimDevice.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace kelosim {

void SimFillEsataUsage(const SConfigContext& ctx, int32_t, uint8_t* block) {
    constexpr uint32_t kEsataDisk = 1;
    constexpr BYTE kRecord = 1;
    auto* usage = reinterpret_cast<NET_DVR_ESATA_MINISAS_USAGE*>(block);
    std::memset(usage->byESATAUsage, NET_DVR_PORT_ABSENT, sizeof(usage->byESATAUsage));
    std::memset(usage->byMiniSASUsage, NET_DVR_PORT_ABSENT, sizeof(usage->byMiniSASUsage));
    size_t port = 0;
    for (const SDiskDesc& disk : ctx.device->Desc().disks) {
        if (disk.type == kEsataDisk && port < sizeof(usage->byESATAUsage)) {
            usage->byESATAUsage[port++] = kRecord;
        }
    }
}

}  // namespace kelosim
