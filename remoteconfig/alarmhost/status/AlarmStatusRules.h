#ifndef YK_CONFIG_ALARMHOST_STATUS_ALARMSTATUSRULES_H
#define YK_CONFIG_ALARMHOST_STATUS_ALARMSTATUSRULES_H

#include <QString>
#include <QStringList>

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "XRNetSDK.h"

namespace YKConfig {

// What the alarm panel's status pages show of the blocks the status reader
// writes back, without widgets: each row as its cells from column 0. A
// block of another length than its kind's, or a count past the block, never
// reads behind what the panel wrote.
class AlarmStatusRules {
public:
    using Rows = std::vector<QStringList>;

    // The column headings, translated.
    static QStringList ZoneHeaders();
    static QStringList TriggerHeaders();
    static QStringList SirenHeaders();
    static QStringList BatteryHeaders();

    // `written` is what the reader said it wrote; `count` what the panel's
    // capability counts. The zone columns whose status names
    // `mainStatusTypes` lacks read "--" in every row.
    static Rows ZoneRows(const unsigned char* block, unsigned int written, int count,
                         const std::vector<std::string>& mainStatusTypes);
    static Rows TriggerRows(const unsigned char* block, unsigned int written, int count);
    static Rows SirenRows(const unsigned char* block, unsigned int written, int count);
    static QString BatteryText(float volts);

    // The fixed-point text of a scaled integer: as many fraction digits as
    // the power of ten `divisor` has, one leading minus.
    static QString DecDivString(int value, int divisor);

    // The external device's record as its table heading and (label, value)
    // rows; a record of another length or an unknown type gives the unknown
    // heading and no rows.
    struct SExternalDevice {
        QString heading;
        std::vector<std::pair<QString, QString>> rows;
    };
    static SExternalDevice ExternalDevice(const unsigned char* record, std::size_t length);
    // One phase group's rows: the row label, "-" and the translated name of
    // each reading, ordered by that whole text; where a translation makes
    // two of them equal, the first reading stays.
    using Detail = std::map<QString, QString>;
    static Detail showVoltageDetail(const QString& label, const tagNET_DVR_VOLTAGE& group);
    static Detail showCurrentDetail(const QString& label, const tagNET_DVR_CURRENT& group);
    static Detail showFrequencyDetail(const QString& label, const tagNET_DVR_FREQUENCY& group);
    static Detail showPowerDetail(const QString& label, const tagNET_DVR_POWER& group);
    static Detail showLoadFactorDetail(const QString& label, const tagNET_DVR_LOAD_FACTOR& group);
    static Detail showLineVoltageDetail(const QString& label, const _tagNET_DVR_LINE_VOLTAGE& group);
    static Detail showPowerFactorDetail(const QString& label, const tagNET_DVR_POWER_FACTOR& group);
    // A UPS run state: empty for anything but 1 and 2.
    static QString RunStateText(unsigned char state);

    // The length of the record the reader writes back.
    static constexpr std::size_t kExternalRecordSize = 552;
};

}  // namespace YKConfig

#endif
