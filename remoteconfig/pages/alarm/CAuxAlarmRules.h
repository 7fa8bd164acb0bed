#ifndef YK_CONFIG_PAGES_ALARM_CAUXALARMRULES_H
#define YK_CONFIG_PAGES_ALARM_CAUXALARMRULES_H

#include <QString>

#include <cstddef>
#include <set>
#include <vector>

#include "AlarmAbility.h"
#include "Public/Schedule/ScheduleData.h"
#include "XRNetSDK.h"

namespace YKConfig {

// A camera's auxiliary alarms (PIR, wireless, emergency) in the one record
// the camera keeps them in, without widgets: which kinds the capability
// document offers, where each kind's fields are, the name in the device code
// page, the PIR week against the schedule editor, and the rows and flags of
// the linkage dialog. The page and the dialog only move values between
// these and their controls.
class CAuxAlarmRules {
public:
    CAuxAlarmRules() = delete;

    static constexpr int kPir = NET_IPC_AUX_ALARM_PIR;
    static constexpr int kWireless = NET_IPC_AUX_ALARM_WIRELESS;
    static constexpr int kEmergency = NET_IPC_AUX_ALARM_CALLHELP;
    static constexpr int kEntries = NET_IPC_AUX_ALARM_ENTRIES;
    static constexpr int kWirelessAlarms = NET_IPC_AUX_WIRELESS_ALARMS;
    static constexpr int kOutputFlags = NET_IPC_AUX_ALARM_OUTPUTS;
    static constexpr int kRecordFlags = NET_IPC_AUX_ALARM_RECORDS;
    // Only the first 32 outputs are local outputs the dialog lists.
    static constexpr int kLocalOutputRows = 32;

    // ---- what the capability document offers ----

    // The channel entry the page reads, the document's first; null when
    // the document is unsupported or has none.
    static const channelEntry* Entry(const AlarmAbility& ability);
    struct SKind {
        QString text;
        int type;
    };
    // PIR, wireless, emergency in that order, as far as the entry supports
    // them; none without an entry.
    static std::vector<SKind> Kinds(const AlarmAbility& ability);
    // The wireless alarms offered: wirelessAlarmID's maximum, never more
    // than the record holds.
    static int WirelessCount(const AlarmAbility& ability);
    // The PIR schedule's most segments a day; 0 (no schedule) without an
    // entry.
    static int AlarmTime(const AlarmAbility& ability);
    // Whether the emergency alarm's switch may be changed.
    static bool EmergencySwitchOffered(const AlarmAbility& ability);
    static QString WirelessRowText(int index);

    // ---- the record ----

    // The first entry of the kind; -1 when none. Further entries of a kind
    // are the device's own and left alone.
    static int FirstEntry(const NET_IPC_AUX_ALARMCFG& record, int type);

    static QString NameOf(const BYTE (&name)[NET_IPC_AUX_ALARM_NAME_LEN]);
    // The device code page's bytes of the text, as many whole characters as
    // fill the field, the rest zeroed.
    static void StoreName(const QString& text, BYTE (&name)[NET_IPC_AUX_ALARM_NAME_LEN]);
    // Why the alarm's name is refused: a character the device's code page
    // cannot hold. Empty: stored as typed.
    static QString NameRefusal(const QString& name);

    // What the page shows of a kind: the name (PIR and wireless) and the
    // switch; `found` false when the record has no entry of the kind (or,
    // for wireless, the index lies outside the eight records).
    struct SShown {
        bool found = false;
        QString name;
        bool enabled = false;
    };
    static SShown Shown(const NET_IPC_AUX_ALARMCFG& record, int type, int wirelessIndex);
    // The page's name and switch into the first entry of the kind; false,
    // nothing changed, when there is no such entry. The emergency switch is
    // written only when `switchEditable`: a switch the operator could not
    // touch keeps the byte the device gave.
    static bool Store(NET_IPC_AUX_ALARMCFG& record, int type, int wirelessIndex, const QString& name, bool enabled,
                      bool switchEditable = true);

    // The PIR week as the editor takes it (the arm schedule's segment type)
    // and back; the editor's 23:59:59 is stored as 24:00.
    static ScheduleWeek PirWeek(const NET_IPC_AUX_ALARM_ENTRY& entry);
    static void StorePirWeek(const ScheduleWeek& week, NET_IPC_AUX_ALARM_ENTRY& entry);

    // ---- the linkage dialog ----

    struct SRow {
        QString text;
        int index;
    };
    // "Analog AlarmOut n" for each of the first 32 output settings the
    // device filled (a non-zero first word).
    static std::vector<SRow> OutputRows(const NET_DVR_ALARMOUTCFG_V30* outputs, size_t count);
    // "Camera nn" for each analog channel the flags can hold.
    static std::vector<SRow> CameraRows(int analogChannels);
    // Output flags below the local output count from the checked rows; an
    // output without a row writes 0, flags from the count on stay.
    static void StoreOutputFlags(const std::set<int>& checked, int localOutputs, BYTE (&flags)[kOutputFlags]);
    // Recording flags below the analog channel count from the checked
    // rows; the others stay.
    static void StoreRecordFlags(const std::set<int>& checked, int analogChannels, BYTE (&flags)[kRecordFlags]);
};

}  // namespace YKConfig

#endif
