#include "storage/CNPlusOneRules.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include <QCoreApplication>

#include "Public/AddressValidate.h"
#include "Public/DeviceFieldText.h"

namespace YKConfig {

namespace {

QString NPlusOneText(const char* text) { return QCoreApplication::translate("YKConfig::CNPlusOneCfgDlg", text); }
QString BackupMachineText(const char* text) { return QCoreApplication::translate("YKConfig::CBackupConfigDlg", text); }

// The device lists addresses, serials and type names as plain 8-bit texts.
template <size_t N>
QString NPlusOneField(const BYTE (&field)[N]) {
    return DeviceFieldText(field, true);
}

}  // namespace

QString CNPlusOneRules::Address(const SPartner& partner) { return NPlusOneField(partner.sAddress); }

QString CNPlusOneRules::WorkStatusText(int status) {
    switch (status) {
        case 0:
            return NPlusOneText("Normal");
        case 1:
            return NPlusOneText("Exception");
        default:
            return QString();
    }
}

QString CNPlusOneRules::LinkStatusText(int status) {
    return status == 0 ? NPlusOneText("Link failed") : NPlusOneText("Link succeed");
}

QString CNPlusOneRules::WorkingBackupText(int status) {
    return status == 1 ? NPlusOneText("Backuping") : NPlusOneText("Not Backup");
}

QString CNPlusOneRules::StandbyBackupText(int status) {
    switch (status) {
        case 0:
            return NPlusOneText("Not monitoring");
        case 1:
            return NPlusOneText("Monitoring");
        case 2:
            return NPlusOneText("Backuping");
        case 3:
            return NPlusOneText("Synchronizing ");
        default:
            return QString();
    }
}

QString CNPlusOneRules::TimeText(const NET_DVR_N_PLUS_ONE_TIME& time) {
    const QString none = QStringLiteral("0000-00-00 00:00:00");
    std::tm fields{};
    fields.tm_year = static_cast<int>(time.wYear) - 1900;
    fields.tm_mon = static_cast<int>(time.byMonth) - 1;
    fields.tm_mday = time.byDay;
    fields.tm_hour = time.byHour;
    fields.tm_min = time.byMinute;
    fields.tm_sec = time.bySecond;
    fields.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&fields);
    if (seconds == static_cast<std::time_t>(-1) || seconds < 0) {
        return none;
    }
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return none;
    }
    char text[32] = {};
    if (std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local) == 0) {
        return none;
    }
    return QString::fromLatin1(text);
}

QString CNPlusOneRules::VersionText(DWORD version) {
    const unsigned major = version >> 24;
    if (major != 0) {
        return QString::asprintf("V%u.%u.%u", major, (version >> 16) & 0xFFu, version & 0xFFFFu);
    }
    return QString::asprintf("V%u.%u", version >> 16, version & 0xFFFFu);
}

QStringList CNPlusOneRules::HeaderTexts() {
    return {NPlusOneText("No."),           NPlusOneText("IP"),
            NPlusOneText("Link Status"),   NPlusOneText("Work Status"),
            NPlusOneText("Backup Status"), NPlusOneText("Synchronized Progess"),
            NPlusOneText("Begin Time"),    NPlusOneText("End Time"),
            NPlusOneText("Serial No."),    NPlusOneText("Version"),
            NPlusOneText("Device Type")};
}

QStringList CNPlusOneRules::RowTexts(const SPartner& partner, int number) {
    const auto& working = partner.uStatus.struWorking;
    return {QString::number(number),
            Address(partner),
            LinkStatusText(working.byLinkStatus),
            WorkStatusText(working.byWorkStatus),
            WorkingBackupText(working.byBackupStatus),
            QString::number(working.bySyncProgress),
            TimeText(partner.struSyncBeginTime),
            TimeText(partner.struSyncEndTime),
            NPlusOneField(partner.sSerialNumber),
            VersionText(partner.dwSoftwareVersion),
            NPlusOneField(partner.sDevTypeName)};
}

CNPlusOneRules::SListing CNPlusOneRules::Listing(const SPartners& partners, bool standbyMode) {
    SListing listing;
    for (const SPartner& partner : partners) {
        if (standbyMode && IsWorking(partner)) {
            listing.rows.push_back(RowTexts(partner, static_cast<int>(listing.rows.size()) + 1));
            continue;
        }
        // Bytes 148 and 149 as the standby machine's statuses, whatever the
        // kind: the device names only its standby partner here.
        const auto& standby = partner.uStatus.struRedundant;
        listing.labels.work = WorkStatusText(standby.byWorkStatus);
        if (standbyMode) {
            listing.labels.backup = StandbyBackupText(standby.byBackupStatus);
            listing.labels.port = QString::number(standby.wPort);
        } else {
            listing.labels.backupAddress = Address(partner);
        }
    }
    return listing;
}

CNPlusOneRules::SModeButtons CNPlusOneRules::ModeButtons(const NPlusOneAbility& ability) {
    SModeButtons buttons;
    if (!ability.workModeCfg.m_bCapable) {
        return buttons;
    }
    const std::vector<int>& modes = ability.workModeCfg.supportMode;
    buttons.work = std::find(modes.begin(), modes.end(), 0) != modes.end();
    buttons.standby = std::find(modes.begin(), modes.end(), 1) != modes.end();
    return buttons;
}

bool CNPlusOneRules::ModeChangeReboots(const NPlusOneAbility& ability) { return ability.workModeCfg.modeChangeReboot; }

bool CNPlusOneRules::PasswordRowShown(const NPlusOneAbility& ability, bool standbyMode) {
    return !standbyMode && ability.addOrDelDevice.supportPassword;
}

bool CNPlusOneRules::DisbackupRowShown(const NPlusOneAbility& ability, bool standbyMode) {
    return !standbyMode && ability.addOrDelDevice.supportBackupDisable;
}

bool CNPlusOneRules::ColumnShown(const NPlusOneAbility& ability, int column, bool standbyMode) {
    if (column == kNoColumn || column == kIpColumn) {
        return true;
    }
    if (!standbyMode) {
        return false;
    }
    const WorkingDeviceInfo& info = ability.deviceInfo.workingDeviceInfo;
    switch (column) {
        case kLinkColumn:
            return !info.linkStatus.m_options.empty();
        case kWorkColumn:
            return !info.workStatus.m_options.empty();
        case kBackupColumn:
            return !info.backupStatus.m_options.empty();
        case kProgressColumn:
            return info.syncProgress.m_nMin != 0 || info.syncProgress.m_nMax != 0;
        case kBeginColumn:
            return info.supportSyncBeginTime;
        case kEndColumn:
            return info.supportSyncEndTime;
        case kSerialColumn:
            return info.supportSerialNumber;
        case kVersionColumn:
            return info.supportSoftwareVersion;
        case kTypeColumn:
            return info.supportDeviceType;
        default:
            return false;
    }
}

CNPlusOneRules::SOperations CNPlusOneRules::Operations(bool standbyMode) {
    SOperations operations;
    if (standbyMode) {
        operations.emplace_back(NPlusOneText("Add Work Device"), kAddWorking);
    } else {
        operations.emplace_back(NPlusOneText("Add Standby Device"), kAddStandby);
    }
    operations.emplace_back(NPlusOneText("Delete Device"), kDeleteOne);
    operations.emplace_back(NPlusOneText("Delete All"), kDeleteAll);
    return operations;
}

CNPlusOneRules::SOperations CNPlusOneRules::BackupOperations(int role) {
    SOperations operations;
    if (role != kWorkingRole) {
        operations.emplace_back(BackupMachineText("Add Work Device"), kAddWorking);
    }
    if (role != kStandbyRole) {
        operations.emplace_back(BackupMachineText("Add Standby Device"), kAddStandby);
    }
    operations.emplace_back(BackupMachineText("Delete Device"), kDeleteOne);
    operations.emplace_back(BackupMachineText("Delete All"), kDeleteAll);
    return operations;
}

QString CNPlusOneRules::RefusalText(ERefusal refusal) {
    switch (refusal) {
        case ERefusal::EmptyAddress:
            return NPlusOneText("IP address cannot be empty.");
        case ERefusal::BadAddress:
            return NPlusOneText("IP address is not correct.");
        case ERefusal::EmptyPassword:
            return NPlusOneText("Password cannot be empty.");
        case ERefusal::Listed:
            return NPlusOneText("The device has existed.");
        case ERefusal::OneBackupOnly:
            return NPlusOneText("Only one backup machines can be added.");
        case ERefusal::NotListed:
            return NPlusOneText("The device doesn't exist.");
        case ERefusal::None:
            break;
    }
    return QString();
}

CNPlusOneRules::ERefusal CNPlusOneRules::CheckAddress(const QString& address) {
    if (address.isEmpty()) {
        return ERefusal::EmptyAddress;
    }
    if (!ParseIp4(address) || address.size() > kAddressChars) {
        return ERefusal::BadAddress;
    }
    // A part written with leading zeros is refused too: such a text may not
    // fit the field, and devices that read it as octal reach another machine.
    for (const QString& part : address.split(QLatin1Char('.'))) {
        if (part.size() > 1 && part.startsWith(QLatin1Char('0'))) {
            return ERefusal::BadAddress;
        }
    }
    return ERefusal::None;
}

bool CNPlusOneRules::Listed(const QString& address, const QStringList& shownAddresses) {
    return shownAddresses.contains(address);
}

NET_DVR_N_PLUS_ONE_DEVICE_PARAM CNPlusOneRules::AddBlock(const QString& address, bool addWorking,
                                                         const QString& password, bool passwordShown,
                                                         bool backupDisabled) {
    NET_DVR_N_PLUS_ONE_DEVICE_PARAM block;
    std::memset(&block, 0, sizeof(block));
    block.dwSize = sizeof(block);
    StoreDeviceField(block.sAddress, address.left(kAddressChars).toLatin1());
    if (!addWorking && passwordShown) {
        StoreDeviceField(block.uAuth.sPassword, password.toLatin1());
    }
    block.byAddType = addWorking ? 1 : 0;
    block.byBackupEnable = !addWorking && backupDisabled ? 0 : 1;
    block.byDelete = 0;
    return block;
}

NET_DVR_N_PLUS_ONE_DEVICE_PARAM CNPlusOneRules::BackupMachineAddBlock(const QString& address, bool addWorking) {
    NET_DVR_N_PLUS_ONE_DEVICE_PARAM block = AddBlock(address, addWorking, QString(), false, false);
    block.byBackupEnable = 0;
    return block;
}

NET_DVR_N_PLUS_ONE_DEVICE_PARAM CNPlusOneRules::DeleteBlock(const QString& address, bool all) {
    NET_DVR_N_PLUS_ONE_DEVICE_PARAM block;
    std::memset(&block, 0, sizeof(block));
    block.dwSize = sizeof(block);
    StoreDeviceField(block.sAddress, address.left(kAddressChars).toLatin1());
    block.uAuth.byDelAll = all ? 1 : 0;
    block.byDelete = 1;
    return block;
}

QString CNPlusOneRules::ResultText(int code, bool backupMachine) {
    const auto text = [backupMachine](const char* source) {
        return backupMachine ? BackupMachineText(source) : NPlusOneText(source);
    };
    switch (code) {
        case 0:
            return text("Operating completed!");
        case 803:
            return text("Remote disconnect error.");
        case 804:
            return text("Redundant device can not add redundant device.");
        case 805:
            return backupMachine ? text("Backup disk excepiton") : text("Backup disk exception");
        case 806:
            return text("Redundant device number reaches the limit");
        case 807:
            return text("The device is a working device.");
        case 808:
            return text("Error add order.");
        case 809:
            return text("Working device can not add working device.");
        case 810:
            return text("Working device's CVR service exception");
        case 811:
            return text("Redundant device's CVR service exception");
        case 812:
            return text("The device is a redundant device.");
        case 813:
            return text("Performance reaches the limit");
        default:
            return text("Operating failed!");
    }
}

int CNPlusOneRules::Role(const SPartners& partners) {
    if (partners.empty()) {
        return kNoPartner;
    }
    // The last record decides: a listed standby machine makes this device a
    // working one, a listed working machine makes it the standby one.
    return IsWorking(partners.back()) ? kStandbyRole : kWorkingRole;
}

QString CNPlusOneRules::RoleText(int role) {
    switch (role) {
        case kWorkingRole:
            return BackupMachineText("Working Device");
        case kStandbyRole:
            return BackupMachineText("Standby Device");
        default:
            return QString();
    }
}

QStringList CNPlusOneRules::BackupRowTexts(const SPartner& partner, int number) {
    QString work;
    QString backup;
    if (IsWorking(partner)) {
        work = WorkStatusText(partner.uStatus.struWorking.byWorkStatus);
    } else {
        work = WorkStatusText(partner.uStatus.struRedundant.byWorkStatus);
        backup = StandbyBackupText(partner.uStatus.struRedundant.byBackupStatus);
    }
    return {QString::number(number), Address(partner), work, backup};
}

QStringList CNPlusOneRules::BackupHeaderTexts() {
    return {BackupMachineText("No."), BackupMachineText("IP"), BackupMachineText("Work Status"),
            BackupMachineText("Backup Status")};
}

}  // namespace YKConfig
