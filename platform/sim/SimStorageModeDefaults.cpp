#include "SimStorageModeDefaults.h"

#include "xrnetsdk/NetSdkChannelSettings.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace kelosim {

namespace {

constexpr uint64_t kSimRecordQuotaMB = 100 * 1024;
constexpr uint64_t kSimPictureQuotaMB = 10 * 1024;

}  // namespace

void SimFillDiskQuota(const SConfigContext&, int32_t, uint8_t* block) {
    auto* quota = reinterpret_cast<NET_DVR_DISK_QUOTA_CFG*>(block);
    quota->dwHighRecordQuota = static_cast<DWORD>(kSimRecordQuotaMB >> 32);
    quota->dwLowRecordQuota = static_cast<DWORD>(kSimRecordQuotaMB & 0xFFFFFFFFu);
    quota->dwHighPictureQuota = static_cast<DWORD>(kSimPictureQuotaMB >> 32);
    quota->dwLowPictureQuota = static_cast<DWORD>(kSimPictureQuotaMB & 0xFFFFFFFFu);
}

void SimFillDrawFrameQuota(const SConfigContext&, int32_t, uint8_t* block) {
    auto* shares = reinterpret_cast<NET_DVR_DRAWFRAME_DISK_QUOTA_CFG*>(block);
    shares->byOrdinaryRecordQuota = 30;
    shares->byDrawFrameRecordQuota = 60;
    shares->byPicQuota = 10;
}

}  // namespace kelosim
