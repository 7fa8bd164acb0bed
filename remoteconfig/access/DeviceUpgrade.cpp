#include "DeviceUpgrade.h"

#include <vector>

namespace YKConfig {

namespace {

// The SDK states the pages tell apart; every other answer is a failure.
struct SUpgradeStateRow {
    int sdkState;
    int result;
};
constexpr SUpgradeStateRow kUpgradeStates[] = {
    {NET_DVR_UPGRADE_SUCCESS, 1},        {NET_DVR_UPGRADE_RUNNING, 2},           {NET_DVR_UPGRADE_FAILED, 3},
    {NET_DVR_UPGRADE_NETWORK_BROKEN, 4}, {NET_DVR_UPGRADE_LANGUAGE_MISMATCH, 5},
};

}  // namespace

int DeviceUpgrade::MapUpgradeState(int sdkState) {
    for (const SUpgradeStateRow& row : kUpgradeStates) {
        if (row.sdkState == sdkState) {
            return row.result;
        }
    }
    return -1;
}

bool DeviceUpgrade::Update(const std::string& path) {
    if (m_lUserID < 0 || path.empty()) {
        return false;
    }
    // The SDK's signature takes a writable name; it only reads it.
    std::vector<char> name(path.begin(), path.end());
    name.push_back('\0');
    m_lUpgradeHandle = NET_DVR_Upgrade(m_lUserID, name.data());
    if (m_lUpgradeHandle >= 0) {
        return true;
    }
    RecordSdkError();
    return false;
}

int DeviceUpgrade::GetState() {
    if (m_lUpgradeHandle < 0) {
        return -1;
    }
    return MapUpgradeState(NET_DVR_GetUpgradeState(m_lUpgradeHandle));
}

int DeviceUpgrade::GetProgress() {
    if (m_lUpgradeHandle < 0) {
        return -1;
    }
    return NET_DVR_GetUpgradeProgress(m_lUpgradeHandle);
}

bool DeviceUpgrade::CloseUpdate() {
    if (m_lUpgradeHandle < 0) {
        return false;
    }
    if (NET_DVR_CloseUpgradeHandle(m_lUpgradeHandle)) {
        return true;
    }
    RecordSdkError();
    return false;
}

}  // namespace YKConfig
