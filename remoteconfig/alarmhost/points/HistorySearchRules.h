#ifndef YK_CONFIG_ALARMHOST_POINTS_HISTORYSEARCHRULES_H
#define YK_CONFIG_ALARMHOST_POINTS_HISTORYSEARCHRULES_H

#include <string>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "XRNetSDK.h"

namespace YKConfig {

struct SHistoryOption {
    QString text;
    int value = 0;
};

// A search field as the page holds it: whether it counts (shown and
// enabled) and what it carries.
struct SHistoryField {
    bool active = false;
    int value = 0;
};

struct SHistoryForm {
    SHistoryField mainType;
    SHistoryField subType;
    bool startActive = false;
    QDateTime start;
    bool endActive = false;
    QDateTime end;
    SHistoryField channelType;
    SHistoryField channel;
    SHistoryField slot;
    SHistoryField variable;
    bool pointActive = false;
    QString point;
};

// The history data search without widgets: the lists the capability
// offers, the condition the search sends, the texts of a found record and
// the lines of the export.
class HistorySearchRules {
public:
    static constexpr int kCells = 8;

    static std::vector<SHistoryOption> MainTypeOptions(const std::vector<std::string>& tokens);
    static std::vector<SHistoryOption> SubTypeOptions(const std::vector<std::string>& tokens);
    static std::vector<SHistoryOption> ChannelTypeOptions(const std::vector<std::string>& tokens);

    // Zeroed, sized, and filled only from the fields that count.
    static NET_DVR_SEARCH_CONDITION Condition(const SHistoryForm& form);

    static QString ChannelType(int type);
    // A number, or "--" for a record that has none (-1).
    static QString ChannelNumber(int number);
    // Thousandths as a decimal with three fraction digits.
    static QString DataText(int thousandths);
    // The eight cells of the record shown in row `row` (from 0).
    static QStringList Cells(const NET_DVR_HISTORY_DATA& record, int row);
    // One exported line: the cells right-aligned in their widths (a longer
    // text whole), and the line feed padded in the last width.
    static QString ExportLine(const QStringList& cells);
    // The export's file in `folder`, named from the time.
    static QString ExportPath(const QString& folder, const QDateTime& now);
    static QString SettingName();
};

}  // namespace YKConfig

#endif
