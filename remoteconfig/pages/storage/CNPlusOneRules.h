#ifndef YK_CONFIG_PAGES_STORAGE_CNPLUSONERULES_H
#define YK_CONFIG_PAGES_STORAGE_CNPLUSONERULES_H

#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

#include "NPlusOneAbility.h"
#include "XRNetSDK.h"

namespace YKConfig {

// What the N+1 dialog and the backup-machine dialog share, without widgets:
// the partner records the device lists and their texts, the operations and
// the block each sends, the checks of the typed address and the device's
// error texts.
class CNPlusOneRules {
public:
    using SPartner = NET_DVR_N_PLUS_ONE_DEVICE_INFO;
    using SPartners = std::vector<SPartner>;

    // The N+1 table's columns.
    enum EColumn {
        kNoColumn,
        kIpColumn,
        kLinkColumn,
        kWorkColumn,
        kBackupColumn,
        kProgressColumn,
        kBeginColumn,
        kEndColumn,
        kSerialColumn,
        kVersionColumn,
        kTypeColumn,
        kColumns
    };
    // The operation codes, the combo boxes' item data.
    enum EOperation { kAddWorking = 0, kAddStandby = 1, kDeleteOne = 2, kDeleteAll = 3 };
    // The device's role as the backup-machine dialog reads it off the list.
    enum ERole { kNoPartner = 0, kWorkingRole = 1, kStandbyRole = 2 };

    // ---- records and their texts ----
    static QString Address(const SPartner& partner);
    // Byte 516: 0 a working machine; any other value the standby machine.
    static bool IsWorking(const SPartner& partner) { return partner.byDeviceKind == 0; }
    // "Normal" (0), "Exception" (1), empty for any other value.
    static QString WorkStatusText(int status);
    static QString LinkStatusText(int status);
    // A working machine's backup status: "Backuping" (1) or "Not Backup".
    static QString WorkingBackupText(int status);
    // The standby machine's: "Not monitoring" (0), "Monitoring",
    // "Backuping", "Synchronizing " (3, blank kept), empty otherwise.
    static QString StandbyBackupText(int status);
    // Local time of the device printed "%Y-%m-%d %H:%M:%S"; fields out of
    // range carry over (month 13 is January of the next year); a time before
    // 1970 or one that cannot be represented prints as zeros.
    static QString TimeText(const NET_DVR_N_PLUS_ONE_TIME& time);
    static QString VersionText(DWORD version);

    static QStringList HeaderTexts();
    // The table row of a working machine, numbered `number`.
    static QStringList RowTexts(const SPartner& partner, int number);

    // The labels above the table: the standby machine's address (work mode),
    // its work and backup status and port (standby mode).
    struct SLabels {
        QString backupAddress;
        QString work;
        QString backup;
        QString port;
    };
    // What a refresh shows: in standby mode a working machine becomes a row
    // and every other record feeds the labels, a later one overwriting.
    struct SListing {
        std::vector<QStringList> rows;
        SLabels labels;
    };
    static SListing Listing(const SPartners& partners, bool standbyMode);

    // ---- capability ----
    struct SModeButtons {
        bool work = true;
        bool standby = true;
    };
    static SModeButtons ModeButtons(const NPlusOneAbility& ability);
    static bool ModeChangeReboots(const NPlusOneAbility& ability);
    static bool PasswordRowShown(const NPlusOneAbility& ability, bool standbyMode);
    static bool DisbackupRowShown(const NPlusOneAbility& ability, bool standbyMode);
    // Columns 0 and 1 always; the others in standby mode by their items.
    static bool ColumnShown(const NPlusOneAbility& ability, int column, bool standbyMode);

    // ---- operations and their checks ----
    using SOperations = std::vector<std::pair<QString, int>>;
    static SOperations Operations(bool standbyMode);
    static SOperations BackupOperations(int role);

    enum class ERefusal { None, EmptyAddress, BadAddress, EmptyPassword, Listed, OneBackupOnly, NotListed };
    static QString RefusalText(ERefusal refusal);
    // The trimmed address: empty, then not a dotted address or one written
    // with leading zeros, which the 16-byte field may not hold whole: a cut
    // address would name another machine.
    static ERefusal CheckAddress(const QString& address);
    static bool Listed(const QString& address, const QStringList& shownAddresses);

    // The add block: address, the kind added, the password of a standby
    // machine when the row is shown, the backup flag 0 only for a standby
    // machine whose "Disbackup" box is shown and ticked.
    static NET_DVR_N_PLUS_ONE_DEVICE_PARAM AddBlock(const QString& address, bool addWorking, const QString& password,
                                                    bool passwordShown, bool backupDisabled);
    // The backup-machine dialog's add block: no password, backup flag 0.
    static NET_DVR_N_PLUS_ONE_DEVICE_PARAM BackupMachineAddBlock(const QString& address, bool addWorking);
    static NET_DVR_N_PLUS_ONE_DEVICE_PARAM DeleteBlock(const QString& address, bool all);

    // The text of an add or delete result: 0 "Operating completed!", the
    // device's codes 803 to 813, "Operating failed!" for any other; the
    // backup-machine dialog spells 805 its own way.
    static QString ResultText(int code, bool backupMachine);

    // ---- the backup-machine dialog ----
    static int Role(const SPartners& partners);
    static QString RoleText(int role);
    // "No.", "IP", "Work Status", "Backup Status" of a record.
    static QStringList BackupRowTexts(const SPartner& partner, int number);
    static QStringList BackupHeaderTexts();

    static const int kBackupMachineType = 203;
    static const int kAddressChars = 15;
    static const int kPasswordBytes = 16;
    static const int kAddressBytes = 64;
    static const int kPollMs = 50;
};

}  // namespace YKConfig

#endif
