#ifndef YK_CONFIG_ALARMHOST_NETWORK_UPLOADMODERULES_H
#define YK_CONFIG_ALARMHOST_NETWORK_UPLOADMODERULES_H

#include <array>
#include <set>
#include <string>
#include <vector>

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

using ReportCentreRecord = NET_DVR_ALARMHOST_REPORT_CENTER_CFG_V40;

struct SUploadOption {
    QString text;
    int value = 0;
};

// A non-zone report row; a word the page does not know gives a row with no
// text and no value (-1), which never touches a byte.
struct SNonZoneRow {
    QString text;
    int value = -1;
};

// What one group's widgets show or hold. Lists the capability hides are
// empty and leave their bytes; a channel of -1 is a box showing no name,
// which keeps the stored byte.
struct SUploadModeForm {
    bool enable = false;
    int dataType = 0;
    std::array<int, 4> channels{{0, 0, 0, 0}};
    std::vector<bool> send;
    std::vector<bool> zones;
    // (value, checked) per non-zone row, in the rows' order.
    std::vector<std::pair<int, bool>> nonZone;
};

// One channel box as the channel rules build it: the values it offers
// after "close" (0 first), whether it can be changed, and the value shown
// (-1: none of the offered ones).
struct SChannelBox {
    bool keep = false;  // the box the operator just changed keeps its items
    bool enabled = false;
    std::vector<int> values;
    int selected = 0;
};

// The report upload modes of the panel's centre groups without widgets:
// record bytes <-> the shown values, and the rules that let one channel
// value be used once over all positions of all groups.
class UploadModeRules {
public:
    static constexpr int kMaxGroups = 16;
    static constexpr int kMaxZones = 512;
    static constexpr int kNonZoneKinds = 32;
    static constexpr int kChannelColumns = 4;
    static constexpr int kChannelValues = 7;  // 0 "close" to 6 "G2"
    static constexpr int kNoName = 255;

    // The counts the capability gives, capped at what a record and the
    // page's condition array hold.
    static int GroupCount(int capabilityCount);
    static int ZoneCount(int capabilityCount);

    static std::vector<SUploadOption> DataTypes(const std::vector<std::string>& tokens);
    static std::vector<SNonZoneRow> NonZoneRows(const std::vector<std::string>& tokens);

    // The shown values of group `group` (0-based) with lists of the given
    // row counts; nonZoneValues are the rows' values.
    static SUploadModeForm Show(const ReportCentreRecord& record, int sendRows, int zoneRows,
                                const std::vector<int>& nonZoneValues);
    // The form stored into group `group`'s record; the group's own Send
    // Report row cannot be changed and keeps its byte as read.
    static void Store(ReportCentreRecord& record, int group, const SUploadModeForm& form);

    static QString ChannelName(int value);
    // The value whose name is `text`; kNoName when none is.
    static int ChannelValue(const QString& text);
    // Sets channel `column` and closes every position after the first closed
    // one, so the channels run unbroken from the main channel.
    static void SetChannel(ReportCentreRecord& record, int column, int value);
    static void CloseAfterGap(ReportCentreRecord& record);
    // Every non-zero channel value of the first `count` records.
    static std::set<int> UsedChannels(const ReportCentreRecord* records, int count);
    // The four boxes of the shown group; `changed` is the column the operator
    // just changed, or -1.
    static std::array<SChannelBox, 4> ChannelBoxes(const ReportCentreRecord& record, const std::set<int>& used,
                                                   int changed);

    static QString SettingName();
};

}  // namespace YKConfig

#endif
