#ifndef YK_CONFIG_CAPABILITY_NPLUSONEABILITY_H
#define YK_CONFIG_CAPABILITY_NPLUSONEABILITY_H

// The N+1 hot-standby capability (root NPlusOneAbility): the work modes a
// device can take, adding and deleting group members, and what a standby
// device reports about the working devices and itself. The HDD page shows
// its N+1 button when the document is capable; the N+1 page shows its
// choices and columns by the members below.
//
// A flag is whether its text is exactly "true", and makes its owner capable
// whatever the text says.

#include "CBaseCapability.h"
#include "MinMaxElement.h"
#include "OptElement.h"

#include <string>
#include <vector>

namespace KELO_CORE_NS {

class WorkModeCfg : public CBaseCapability {
public:
    explicit WorkModeCfg(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    std::vector<int> supportMode;  // 0 working device, 1 standby device
    bool modeChangeReboot = false;
};

class AddOrDelDevice : public CBaseCapability {
public:
    explicit AddOrDelDevice(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supportIP = false;
    std::vector<int> addType;
    std::vector<int> delType;
    bool supportBackupDisable = false;
    bool supportPassword = false;
};

class WorkingDeviceInfo : public CBaseCapability {
public:
    explicit WorkingDeviceInfo(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement linkStatus;
    OptElement workStatus;
    OptElement backupStatus;
    MinMaxElement syncProgress;  // counts for its owner even at 0/0
    bool supportSyncBeginTime = false;
    bool supportSyncEndTime = false;
    bool supportSerialNumber = false;
    bool supportSoftwareVersion = false;
    bool supportDeviceType = false;
    bool supportGUID = false;
};

class RedundantDeviceInfo : public CBaseCapability {
public:
    explicit RedundantDeviceInfo(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement workStatus;
    OptElement backupStatus;
    bool supportBackupPort = false;
};

class DeviceInfo : public CBaseCapability {
public:
    explicit DeviceInfo(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement nPlusOneType;
    bool supportIP = false;
    WorkingDeviceInfo workingDeviceInfo;
    RedundantDeviceInfo redundantDeviceInfo;
};

class NPlusOneAbility : public CBaseCapability {
public:
    explicit NPlusOneAbility(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    WorkModeCfg workModeCfg;
    AddOrDelDevice addOrDelDevice;
    DeviceInfo deviceInfo;
};

}  // namespace KELO_CORE_NS

#endif
