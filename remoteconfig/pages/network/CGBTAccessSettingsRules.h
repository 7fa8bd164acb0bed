#ifndef YK_CONFIG_PAGES_NETWORK_CGBTACCESSSETTINGSRULES_H
#define YK_CONFIG_PAGES_NETWORK_CGBTACCESSSETTINGSRULES_H

#include <vector>

#include <QString>
#include <QStringList>

#include "GBTAccessAbility.h"
#include "XRNetSDK.h"

namespace YKConfig {

// An inclusive range of accepted values.
struct SGbtRange {
    unsigned min = 0;
    unsigned max = 0;
    bool Holds(unsigned value) const { return value >= min && value <= max; }
};

struct SGbtStreamChoice {
    QString text;
    int code = 0;
};

// What the device's capability allows, with the record's own limits where
// it declares none.
struct SGbtLimits {
    // Byte limits of the text fields.
    int serverIdBytes = 0;
    int domainBytes = 0;
    int userNameBytes = 0;
    int authIdBytes = 0;
    int passwordBytes = 0;
    int cameraIdBytes = 0;
    int alarmInIdBytes = 0;
    SGbtRange registerValid;
    SGbtRange heartbeat;
    SGbtRange timeout;
    // Without the stream element the row is hidden and the byte kept.
    bool streamShown = false;
    std::vector<SGbtStreamChoice> streams;
};

// The access record as the form shows it.
struct SGbtForm {
    bool enabled = false;
    QString localPort;
    QString serverId;
    QString domain;
    QString address;
    QString serverPort;
    QString userName;
    QString authId;
    QString password;
    QString expiry;
    QString heartbeat;
    QString timeout;
    int stream = 0;
};

// The page's input at a save, as the widgets hold it.
struct SGbtInput {
    bool enabled = false;
    QString localPort;
    QString serverId;
    QString domain;
    QString address;
    QString serverPort;
    QString userName;
    QString authId;
    QString password;
    QString expiry;
    QString heartbeat;
    QString timeout;
    int stream = -1;  // the current entry's code; -1 without one
    QString cameraId;
};

enum class EGbtField {
    None,
    LocalPort,
    ServerId,
    Domain,
    Address,
    ServerPort,
    UserName,
    AuthId,
    Password,
    Heartbeat,
    Timeout,
    CameraId,
};

struct SGbtRefusal {
    EGbtField field = EGbtField::None;
    QString message;
    bool Refused() const { return field != EGbtField::None; }
};

// One row of the alarm input table: its index in the fixed numbering (0-31
// the device's own inputs, 32-159 those of its IP cameras) and its name.
struct SGbtAlarmRow {
    int index = 0;
    QString name;
};

// The platform access record (config id 87), the id of video channel 1
// (batch 3251) and the ids of the alarm inputs (batch 3253), without
// widgets.
class CGBTAccessSettingsRules {
public:
    static SGbtLimits Limits(const GBTAccessAbility& ability);
    static SGbtForm Form(const NET_DVR_GBT28181_ACCESS_CFG& record);

    // The first refusal of a save; with the box unchecked nothing is refused.
    static SGbtRefusal Check(const SGbtInput& input, const SGbtLimits& limits);
    // What a save writes. A number too large for its field keeps the stored
    // value (only reachable with the box unchecked, where no check runs) and
    // a stream left unselected keeps the stored stream.
    static void Store(const SGbtInput& input, const SGbtLimits& limits, NET_DVR_GBT28181_ACCESS_CFG& record);

    // The table's rows: each of the first 32 analog entries the device
    // filled (a non-zero size word), then, when the IP channels were read,
    // every IP entry bound to an IP device. `analog` holds kAlarmInEntries
    // records.
    static std::vector<SGbtAlarmRow> AlarmRows(const NET_DVR_ALARMINCFG_V30* analog,
                                               const NET_DVR_IPALARMINCFG& ipInputs,
                                               const NET_DVR_IPPARACFG_V40* ipChannels);

    // The conditions: video channel 1, and the alarm input of a row index
    // (its number counted from 1).
    static NET_DVR_STREAM_INFO ChannelCondition();
    static NET_DVR_ALARMIN_INFO AlarmInCondition(int index);
    static NET_DVR_GBT28181_CHANINFO_CFG ChannelIdRecord(const QString& id);
    static NET_DVR_GBT28181_ALARMINCFG AlarmInIdRecord(const QString& id);
    // The first alarm input id (as the table's cells hold them) the
    // device's code page cannot hold, -1 when it holds them all; the text
    // shown at its cell.
    static int RefusedAlarmInId(const QStringList& ids);
    static QString AlarmInIdRefusal();
    static QString ChannelId(const NET_DVR_GBT28181_CHANINFO_CFG& record);
    static QString AlarmInId(const NET_DVR_GBT28181_ALARMINCFG& record);

    static constexpr int kAccessConfigId = 87;
    static constexpr int kChannelIdConfigId = 3251;
    static constexpr int kAlarmInIdConfigId = 3253;
    static constexpr int kIpParamConfigId = 27;
    static constexpr int kAlarmInEntries = 160;
    static constexpr int kAnalogRows = 32;
    static constexpr int kIpRows = 128;
    static constexpr int kChannel = 1;
    static constexpr unsigned kLowestSipPort = 1024;
    static constexpr unsigned kHighestSipPort = 65535;
};

}  // namespace YKConfig

#endif
