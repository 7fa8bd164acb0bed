#include "system/MaintenanceRules.h"

#include <cstring>

#include <QCoreApplication>

#include "AlarmHostAbility.h"
#include "BasicCapability.h"
#include "DynChannelAbility.h"
#include "IPAccessConfigFileAbility.h"
#include "NetAppAbility.h"
#include "RemoteCtrlAbility.h"
#include "DeviceTypePredicates.h"

namespace YKConfig {

namespace {

QString MaintenanceText(const char* text) { return QCoreApplication::translate("YKConfig::CSystemMaintenance", text); }

constexpr size_t kMaintenanceSerialOffset = 44;
constexpr size_t kMaintenanceSerialBytes = 48;
constexpr size_t kMaintenanceStartChannelOffset = 16;
constexpr unsigned int kMaintenanceSessionDone = 1000;

}  // namespace

MaintenanceRules::Device MaintenanceRules::FromDocuments(const KELO_CORE_NS::BasicCapability& basic,
                                                         const KELO_CORE_NS::NetAppAbility& netApp,
                                                         const KELO_CORE_NS::RemoteCtrlAbility& remoteControl,
                                                         const KELO_CORE_NS::AlarmHostAbility& alarmHost,
                                                         const KELO_CORE_NS::IPAccessConfigFileAbility& ipAccess,
                                                         const KELO_CORE_NS::DynChannelAbility& firstIpChannel) {
    Device device;
    device.noConfigFile = basic.m_software.NotSupportInputOutputConfigFile;
    device.noRemoteUpgrade = basic.m_software.NotSupportRemoteUpgrade;
    device.fuzzyUpgrade = netApp.fuzzyUpgrade.enabled;
    device.teleControl = remoteControl.teleControl.m_bCapable;
    device.autoSearch = alarmHost.AutoSearchExternalModule.enabled;
    device.autoRegister = alarmHost.AutoRegisterExternalModule.enabled;
    device.ipAccessFile = ipAccess.m_bCapable;
    device.ipcUpgrade = firstIpChannel.ipcUpgradeAbility.m_bCapable;
    return device;
}

MaintenanceRules::Rows MaintenanceRules::Visibility(const Device& device) {
    Rows rows;
    rows.configFile = !device.noConfigFile;
    rows.upgrade = device.noRemoteUpgrade == 0;
    rows.directoryMode = device.fuzzyUpgrade;
    if (device.serial) {
        rows.remoteControl = IsSupportRemoteControl(*device.serial) || device.teleControl;
    }
    rows.autoSearch = device.autoSearch;
    rows.autoRegister = device.autoRegister;
    rows.ipcConfig = device.ipAccessFile;
    rows.ipcUpgrade = device.ipcUpgrade;
    return rows;
}

std::string MaintenanceRules::SerialOf(const unsigned char* record, size_t size) {
    if (record == nullptr || size < kMaintenanceSerialOffset + kMaintenanceSerialBytes) {
        return std::string();
    }
    const char* serial = reinterpret_cast<const char*>(record + kMaintenanceSerialOffset);
    return std::string(serial, strnlen(serial, kMaintenanceSerialBytes));
}

int MaintenanceRules::FirstIpChannel(const unsigned char* record, size_t size, bool read) {
    if (!read || record == nullptr || size < kMaintenanceStartChannelOffset + 4) {
        return 1;
    }
    int32_t channel = 0;
    std::memcpy(&channel, record + kMaintenanceStartChannelOffset, sizeof(channel));
    return channel;
}

int MaintenanceRules::IpGroupCount(long deviceCount, bool read) {
    if (!read || deviceCount < 1) {
        return 1;
    }
    return deviceCount > kMaxIpGroups ? kMaxIpGroups : static_cast<int>(deviceCount);
}

MaintenanceRules::ExportName MaintenanceRules::ExportTarget(const QString& chosen) {
    ExportName name;
    name.path = chosen;
    if (!chosen.endsWith(QStringLiteral(".bin"), Qt::CaseSensitive)) {
        name.path += QStringLiteral(".bin");
        name.appended = true;
    }
    return name;
}

QString MaintenanceRules::PathTooLongText(size_t limit) {
    return MaintenanceText("The path is too long: at most %1 bytes can be passed to the device.").arg(limit);
}

std::optional<QString> MaintenanceRules::UpgradeFileAmong(const std::vector<QString>& fileNames) {
    std::optional<QString> found;
    for (const QString& name : fileNames) {
        if (!name.endsWith(QStringLiteral(".mav"), Qt::CaseInsensitive) &&
            !name.endsWith(QStringLiteral(".dav"), Qt::CaseInsensitive)) {
            continue;
        }
        // Two candidates leave the choice to the operator, not to a guess.
        if (found) {
            return std::nullopt;
        }
        found = name;
    }
    return found;
}

MaintenanceRules::Poll MaintenanceRules::PollOutcome(int state, int progress, bool noteClose) {
    Poll poll;
    if (progress > 0) {
        poll.bar = progress > 100 ? 100 : progress;
    }
    switch (state) {
        case 2:
            poll.debugLine = QStringLiteral("Status: Device is upgrading, please wait......");
            return poll;
        case 1:
            poll.debugLine = QStringLiteral("Status:upgrade successfully");
            poll.bar = 100;
            poll.question =
                MaintenanceText("Upgrade is successful. This will take effect after rebooting device, reboot now?");
            break;
        case 3:
            poll.debugLine = QStringLiteral("Status:upgrade failed");
            poll.text = MaintenanceText("Upgrade failed!");
            break;
        case 4:
            poll.debugLine = QStringLiteral("Status:Network disconnect, status unknown");
            poll.text = MaintenanceText("Receive data from the device failure or other unknown errors.");
            break;
        case 5:
            poll.debugLine = QStringLiteral("Status:Upgrade file language mismatch");
            poll.text = MaintenanceText("Document language upgrade version does not match.");
            break;
        default:
            poll.debugLine = QStringLiteral("Upgrade failed");
            poll.text = MaintenanceText("Upgrade failed!");
            break;
    }
    poll.ended = true;
    if (noteClose) {
        poll.closeLine = QStringLiteral("---------close handle");
    }
    return poll;
}

MaintenanceRules::Callback MaintenanceRules::DecodeCallback(unsigned int type, const void* buffer,
                                                            unsigned int length) {
    Callback callback;
    if (buffer == nullptr) {
        return callback;
    }
    if (type == 0 && length == 4) {
        uint32_t status = 0;
        std::memcpy(&status, buffer, 4);
        callback.report = status == kMaintenanceSessionDone ? Report::Success : Report::Failed;
    } else if (type == 1 && length <= 4) {
        uint8_t bytes[4] = {};
        std::memcpy(bytes, buffer, length);
        callback.report = Report::Progress;
        callback.progress =
            static_cast<int>(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                             static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24);
    }
    return callback;
}

}  // namespace YKConfig
