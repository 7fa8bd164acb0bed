#ifndef YK_CONFIG_PAGES_EVENT_CSMARTRULELISTRULES_H
#define YK_CONFIG_PAGES_EVENT_CSMARTRULELISTRULES_H

#include <QString>
#include <QStringList>
#include <vector>

#include "xrnetsdk/NetSdkChannelSettings.h"

namespace YKConfig {

// What the line crossing and intrusion lists show of a channel's record,
// without widgets: the rules the installer switched on, one row each, in
// the record's order. The texts are the list page's.
class CSmartRuleListRules {
public:
    enum class EKind { Traverse, Field };

    // The column titles of the kind's table.
    static QStringList Columns(EKind kind);
    // Whether the channel's detection is switched on.
    static bool Enabled(const NET_VCA_TRAVERSE_PLANEPARAM& record) { return record.byEnable != 0; }
    static bool Enabled(const NET_VCA_FIELDDETECION& record) { return record.byEnable != 0; }
    // One row per switched-on alert line: its number, crossing direction
    // and sensitivity.
    static std::vector<QStringList> Rows(const NET_VCA_TRAVERSE_PLANEPARAM& record);
    // One row per switched-on region: its number, corners, duration,
    // sensitivity and share of the region. A corner count past what the
    // record holds is shown as the record's room.
    static std::vector<QStringList> Rows(const NET_VCA_FIELDDETECION& record);
    // The crossing direction's name; a value the device invented reads as
    // unknown rather than as one of the three.
    static QString DirectionText(int direction);
};

}  // namespace YKConfig

#endif
