#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_ZONERECORDRULES_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_ZONERECORDRULES_H

#include <map>
#include <string>
#include <vector>

#include <QString>
#include <QVariant>

#include "AlarmHostAbility.h"
#include "XRNetSDK.h"
#include "common/AlarmDeviceEnums.h"
#include "zonepages/SubsystemPageRules.h"

namespace YKConfig {

class CAlarmDeviceNameResource;

// One row of the zone page's table.
struct SZoneRow {
    int zone = 0;  // from 0, the zone the row edits
    QString number;
    QString name;
    QString subsystem;
    int subsystemValue = 0;
    QString zoneType;
    QString detector;
    QString moduleStatus;
    QString moduleAddress;
    QString moduleChannel;
    QString moduleType;
};

// A list's entries: texts and the values they stand for.
struct SZoneOptions {
    std::vector<QString> texts;
    std::vector<QVariant> values;
};

// What the zone settings dialog's inputs hold. A list without a selection,
// or one not shown, is -1: the zone keeps what it holds.
struct SZoneForm {
    QString name;
    int detector = -1;
    int zoneType = -1;
    QString delay;
    int sensitivity = -1;
    bool arrayBypass = false;
    bool recoveryReportShown = false;
    bool recoveryReport = false;
    // One byte per row of the linkage tables; empty when the table holds
    // more rows than the record's field.
    std::vector<unsigned char> triggers;
    std::vector<unsigned char> sirens;
    bool triggersLoaded = false;
    bool sirensLoaded = false;
};

// What a zone type allows in the settings dialog.
struct SZoneTypeEffects {
    bool clearSirens = false;
    bool sirenTabEnabled = true;
    bool arrayBypassEnabled = false;
    bool delayEnabled = false;
};

// The zone page and the zone settings dialog without widgets: the rows of
// the zone table, the dialog's form and the zone record, the lists the
// capability offers and what a zone type allows.
class ZoneRecordRules {
public:
    static constexpr int kOtherZones = -1;
    static constexpr int kDelayZone = 2;
    static constexpr int kSilentZone = 7;
    static constexpr unsigned int kMinDelay = 1;
    static constexpr unsigned int kMaxDelay = 65535;

    // `zone` is the number the row was read with; with extended zones the
    // panel's own number in the record names it.
    // The zone, detector and module types are named from `names`; without
    // them they stay empty.
    static SZoneRow Row(const NET_DVR_ALARMIN_PARAM& record, int zone, bool extendedZones,
                        const CAlarmDeviceNameResource* names);
    static QString ModuleStatusText(int status);
    static QString ModuleAddressText(int address);
    static QString ModuleChannelText(int channel);

    // The zone page's selector: the panel's subsystems and then the zones of
    // none.
    static std::vector<SSubsystemEntry> SelectorEntries(const std::vector<std::string>& options);
    // The zones from 0 below `total` that `listed` lacks, ascending.
    static std::vector<int> OtherZones(int total, const std::vector<int>& listed);

    static SZoneOptions DetectorOptions(const AlarmZoneConfig& ability, const CAlarmDeviceNameResource* names);
    static SZoneOptions ZoneTypeOptions(const AlarmZoneConfig& ability, const CAlarmDeviceNameResource* names);
    static SZoneOptions SensitivityOptions(const AlarmZoneConfig& ability);

    static SZoneTypeEffects Effects(int zoneType, bool zoneTypeEnabled, bool delaySupported);

    static QString DelayHint();
    static bool DelayAccepted(const QString& text);

    // The record's linkage bytes as the tables' check states, for the first
    // `triggers` and `sirens` entries.
    static SZoneForm FormOf(const NET_DVR_ALARMIN_PARAM& record, unsigned int triggers, unsigned int sirens);
    static void StoreForm(NET_DVR_ALARMIN_PARAM& record, const SZoneForm& form);
};

}  // namespace YKConfig

#endif
