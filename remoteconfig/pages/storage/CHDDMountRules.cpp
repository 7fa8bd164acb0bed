#include "storage/CHDDMountRules.h"

#include <cstring>

#include <QCoreApplication>

namespace YKConfig {

namespace {

QString MountRulesText(const char* text) { return QCoreApplication::translate("YKConfig::CHDDConfigGeneral", text); }

QString MountRulesNumbers(const std::vector<CHDDMountRules::SDisk>& disks, bool succeeded) {
    QString numbers;
    for (const CHDDMountRules::SDisk& disk : disks) {
        if (disk.succeeded == succeeded) {
            numbers += QStringLiteral("%1 ").arg(disk.number + 1);
        }
    }
    return numbers;
}

}  // namespace

CHDDMountRules::SCollected CHDDMountRules::Collect(const std::vector<SRow>& rows, EOperation operation) {
    SCollected collected;
    for (const SRow& row : rows) {
        if (!row.ticked) {
            continue;
        }
        if (!row.eSata) {
            collected.disks.clear();
            collected.refusal = MountRulesText("Please all HDDs are eSATA type.");
            return collected;
        }
        const bool unloaded = row.status == kUnloaded;
        if (unloaded == (operation == EOperation::Mount)) {
            collected.disks.push_back(SDisk{row.shown - 1, false});
        }
    }
    if (collected.disks.empty()) {
        collected.refusal = operation == EOperation::Mount ? MountRulesText("Please select one unmount HDD at least.")
                                                           : MountRulesText("Please select one normal HDD at least.");
    }
    return collected;
}

QString CHDDMountRules::Report(const std::vector<SDisk>& disks, EOperation operation) {
    const bool mount = operation == EOperation::Mount;
    const QString lead = mount ? MountRulesText("HDD No.") : MountRulesText("Disk No.");
    const QString successes = MountRulesNumbers(disks, true);
    const QString failures = MountRulesNumbers(disks, false);
    QString report;
    if (!successes.isEmpty()) {
        report +=
            lead + successes + (mount ? MountRulesText("mount successful!\n") : MountRulesText("umount successful!\n"));
    }
    if (!failures.isEmpty()) {
        report += lead + failures + (mount ? MountRulesText("mount failed!") : MountRulesText("umount failed!"));
    }
    return report;
}

QString CHDDMountRules::ProgressLine(int diskNumber, int reportsBefore, int diskCount) {
    return QCoreApplication::translate("YKConfig::CHDDUnmountDlg",
                                       "HDD No. %1 is being unmounted; %2/%3 has been unmounted.")
        .arg(diskNumber + 1)
        .arg(reportsBefore)
        .arg(diskCount);
}

NET_DVR_INVALID_MOUNT_DISK_PARAM CHDDMountRules::Request(int diskNumber) {
    NET_DVR_INVALID_MOUNT_DISK_PARAM request;
    std::memset(&request, 0, sizeof(request));
    request.dwSize = sizeof(request);
    request.dwDiskNo = static_cast<DWORD>(diskNumber);
    return request;
}

NET_DVR_BACKUP_LOG_PARAM CHDDMountRules::LogBackupParam(const std::vector<SRow>& rows) {
    NET_DVR_BACKUP_LOG_PARAM param;
    std::memset(&param, 0, sizeof(param));
    size_t count = 0;
    for (const SRow& row : rows) {
        if (row.ticked && count < sizeof(param.byHardDisk)) {
            param.byHardDisk[count++] = static_cast<BYTE>(row.shown - 1);
        }
    }
    param.byHardDiskNum = static_cast<BYTE>(count);
    return param;
}

}  // namespace YKConfig
