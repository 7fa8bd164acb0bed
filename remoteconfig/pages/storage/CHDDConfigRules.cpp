#include "storage/CHDDConfigRules.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include <QCoreApplication>

#include "DeviceTypePredicates.h"

namespace YKConfig {

namespace {

QString DiskPageText(const char* text) { return QCoreApplication::translate("YKConfig::CHDDConfigGeneral", text); }

constexpr int kDiskPageDisks = NET_DVR_MAX_DISKNUM_V30;

int DiskPageCounted(const NET_DVR_HDCFG& disks) {
    return std::clamp(static_cast<int>(disks.dwHDCount), 0, kDiskPageDisks);
}

}  // namespace

bool IsSupportModifyHD(int deviceType) { return deviceType != 200 && deviceType != 202 && deviceType != 2301; }

CHDDConfigRules::SControls CHDDConfigRules::Controls(const SCapabilities& caps) {
    SControls shown;
    shown.modify = IsSupportModifyHD(caps.deviceType);
    shown.deleteInvalid = caps.delInvalidDisk;
    shown.mount = caps.mountOrUnmountDisk;
    shown.nPlusOne = caps.nPlusOneCapable;
    shown.sleeping = caps.sleepCapable;
    shown.eSataMiniSas =
        caps.basicCapable && (caps.eSataNum != 0 || caps.miniSasNum != 0) && caps.deviceType != kNoBackupType;
    shown.quickConfig = caps.cvrOneKey;
    shown.logBackup = IsSupportLogBackup(caps.deviceType) && caps.deviceType != kNoBackupType;
    return shown;
}

CHDDConfigRules::STable CHDDConfigRules::Table(const NET_DVR_HDCFG& disks, const NET_DVR_WORKSTATE_V30& state,
                                               int deviceType) {
    STable table;
    table.shown.fill(true);
    const int counted = DiskPageCounted(disks);
    if (disks.dwHDCount != 0) {
        table.fromDiskList = true;
        const bool letters = deviceType == kDriveLetterType;
        table.shown[1] = letters;
        table.shown[6] = !letters;
        table.shown[7] = !letters;
        table.shown[8] = deviceType == kRecyclingType;
        for (int i = 0; i < counted; ++i) {
            const NET_DVR_SINGLE_HD& disk = disks.struHDInfo[i];
            SRow row;
            row.cells[0] = QString::number(static_cast<qulonglong>(disk.dwHDNo) + 1);
            row.cells[2] = QString::number(disk.dwCapacity);
            row.cells[3] = QString::number(disk.dwFreeSpace);
            row.cells[4] = StatusText(disk.dwHdStatus);
            row.cells[5] = TypeText(disk.byHDType);
            row.status = static_cast<int>(disk.dwHdStatus);
            row.eSata = disk.byHDType == kEsataType;
            if (letters) {
                row.cells[1] = QString::asprintf("%c", static_cast<char>(disk.byDiskDriver));
            } else {
                row.cells[6] = DiskPageText("Group") + QString::asprintf("%02u", disk.dwHdGroup);
                row.cells[7] = AttributeText(disk.byHDAttr);
            }
            if (table.shown[8]) {
                row.cells[8] = disk.byRecycling != 0 ? DiskPageText("Yes") : DiskPageText("No");
            }
            table.rows.push_back(row);
        }
        return table;
    }
    for (int column : {1, 5, 6, 7, 8}) {
        table.shown[column] = false;
    }
    int number = 0;
    for (const NET_DVR_DISKSTATE& disk : state.struHardDiskStatic) {
        if (disk.dwVolume == 0) {
            continue;
        }
        SRow row;
        row.cells[0] = QString::number(++number);
        row.cells[2] = QString::number(disk.dwVolume);
        row.cells[3] = QString::number(disk.dwFreeSpace);
        row.cells[4] = WorkStateText(disk.dwHardDiskStatic);
        table.rows.push_back(row);
    }
    return table;
}

QString CHDDConfigRules::StatusText(uint32_t status) {
    switch (status) {
        case 0:
            return DiskPageText("Normal Status");
        case 1:
            return DiskPageText("Raw");
        case 2:
            return DiskPageText("Error");
        case 3:
            return DiskPageText("SMART State");
        case 4:
            return DiskPageText("Unmatched");
        case 5:
            return DiskPageText("Sleep");
        case 6:
            return DiskPageText("Off Line");
        case 7:
            return DiskPageText("Normal and Scalable");
        case 10:
            return DiskPageText("Recovering");
        case 11:
            return DiskPageText("Formatting");
        case 12:
            return DiskPageText("Waiting to format");
        case 13:
            return DiskPageText("Unloaded");
        case 14:
            return DiskPageText("No HDD Found ");
        case 15:
            return DiskPageText("Deleting");
        default:
            return QString();
    }
}

QString CHDDConfigRules::WorkStateText(uint32_t state) {
    switch (state) {
        case 0:
            return DiskPageText("Active");
        case 1:
            return DiskPageText("Hibernation");
        case 2:
            return DiskPageText("Error");
        case 3:
            return DiskPageText("Hibernation Error");
        case 4:
            return DiskPageText("Unformatted");
        case 5:
            return DiskPageText("Off Line");
        case 6:
            return DiskPageText("Formatting");
        default:
            return QString();
    }
}

QString CHDDConfigRules::AttributeText(int attribute) {
    switch (attribute) {
        case 0:
            return DiskPageText("Read-Write");
        case 1:
            return DiskPageText("Redundant Disk");
        case 2:
            return DiskPageText("Read-only Disk");
        case 3:
            return DiskPageText("Archive");
        default:
            return QString();
    }
}

QString CHDDConfigRules::TypeText(int type) {
    switch (type) {
        case 0:
            return DiskPageText("Local");
        case 1:
            return DiskPageText("ESATA");
        case 2:
            return DiskPageText("NAS");
        case 3:
            return DiskPageText("iSCSI");
        case 4:
            return DiskPageText("Virtual Disk");
        default:
            return QString();
    }
}

QString CHDDConfigRules::HeaderText(int column) {
    static const char* const kTitles[kColumns] = {"HDD No.",        "Disk Driver", "Capacity(MB)",
                                                  "Free Space(MB)", "Status",      "Type",
                                                  "HDD Array No.",  "Attribute",   "Recycling"};
    return column >= 0 && column < kColumns ? DiskPageText(kTitles[column]) : QString();
}

int CHDDConfigRules::ColumnWidth(int column) {
    static const int kWidths[kColumns] = {80, 80, 80, 95, 80, 80, 90, 80, 80};
    return column >= 0 && column < kColumns ? kWidths[column] : 0;
}

std::vector<CHDDConfigRules::SModeItem> CHDDConfigRules::StorageModes(const SCapabilities& caps) {
    std::vector<SModeItem> items;
    if (caps.deviceType != kDriveLetterType && caps.hdGroupConfig) {
        items.push_back({DiskPageText("DiskGroup"), 0});
    }
    if (caps.notSupportDiskQuota != 1) {
        items.push_back({DiskPageText("Quota"), 1});
    }
    if (caps.drawFrameRecord) {
        items.push_back({DiskPageText("Draw Frame"), 2});
    }
    return items;
}

std::vector<CHDDConfigRules::SModeItem> CHDDConfigRules::ShownModes(const SCapabilities& caps, int stored) {
    std::vector<SModeItem> items = StorageModes(caps);
    if (items.empty() || stored < 0) {
        return items;
    }
    for (const SModeItem& item : items) {
        if (item.mode == stored) {
            return items;
        }
    }
    static const char* const kNames[] = {"DiskGroup", "Quota", "Draw Frame"};
    const QString text =
        stored < static_cast<int>(std::size(kNames)) ? DiskPageText(kNames[stored]) : QString::number(stored);
    items.push_back({text, stored, false});
    return items;
}

int CHDDConfigRules::ModeIndex(const std::vector<SModeItem>& items, int mode) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].mode == mode) {
            return static_cast<int>(i);
        }
    }
    return items.empty() ? -1 : 0;
}

int CHDDConfigRules::StorageMode(const NET_DVR_DEVICECFG_V40& device) { return device.byStorageMode; }

CHDDConfigRules::STickButtons CHDDConfigRules::TickButtons(const std::vector<STick>& rows) {
    STickButtons enabled;
    for (const STick& row : rows) {
        if (!row.ticked) {
            continue;
        }
        enabled.logBackup = true;
        enabled.format = true;
        if (row.eSata) {
            (row.status == kUnloaded ? enabled.install : enabled.uninstall) = true;
        }
    }
    return enabled;
}

bool CHDDConfigRules::AnyInvalidDisk(const STable& table) {
    return std::any_of(table.rows.begin(), table.rows.end(),
                       [](const SRow& row) { return row.status == kNoDiskFound; });
}

float CHDDConfigRules::Space(const NET_DVR_HDCFG* disks, const NET_DVR_WORKSTATE_V30* state) {
    double megabytes = 0;
    if (disks != nullptr) {
        const int counted = DiskPageCounted(*disks);
        for (int i = 0; i < counted; ++i) {
            megabytes += disks->struHDInfo[i].dwCapacity;
        }
    } else if (state != nullptr) {
        for (const NET_DVR_DISKSTATE& disk : state->struHardDiskStatic) {
            megabytes += disk.dwVolume;
        }
    } else {
        return -1.0f;
    }
    return static_cast<float>(megabytes / 1024.0);
}

int CHDDConfigRules::CountedEntryOfDisk(const NET_DVR_HDCFG& disks, int diskNumber) {
    if (diskNumber < 0) {
        return -1;
    }
    const int counted = DiskPageCounted(disks);
    for (int i = 0; i < counted; ++i) {
        if (disks.struHDInfo[i].dwHDNo == static_cast<DWORD>(diskNumber)) {
            return i;
        }
    }
    return -1;
}

void CHDDConfigRules::ApplyModify(NET_DVR_HDCFG& disks, int entry, int attribute, uint32_t group) {
    const int counted = DiskPageCounted(disks);
    if (entry < 0 || entry >= counted) {
        return;
    }
    disks.struHDInfo[entry].byHDAttr = static_cast<BYTE>(attribute);
    for (int i = 0; i < counted; ++i) {
        if (i != entry && disks.struHDInfo[i].byHDAttr == 3) {
            disks.struHDInfo[i].byHDAttr = 0;
        }
    }
    disks.struHDInfo[entry].dwHdGroup = group;
}

NET_DVR_INVALID_DISK_PARAM CHDDConfigRules::InvalidDiskRequest() {
    NET_DVR_INVALID_DISK_PARAM request;
    std::memset(&request, 0, sizeof(request));
    request.dwSize = sizeof(request);
    request.byAllDisk = 1;
    return request;
}

}  // namespace YKConfig
