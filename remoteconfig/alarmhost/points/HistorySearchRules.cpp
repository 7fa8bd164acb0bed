#include "points/HistorySearchRules.h"

#include <cstring>

#include <QCoreApplication>
#include <QTextStream>

#include "QDateTimeToSDKTime.h"
#include "common/ScaledDecimal.h"

namespace YKConfig {

namespace {

QString HistoryText(const char* text) { return QCoreApplication::translate("YKConfig::HistorySearchWidget", text); }

struct SHistoryToken {
    const char* token;
    const char* text;
    int value;
};

// clang-format off
const SHistoryToken kMainTypes[] = {
    {"all", QT_TRANSLATE_NOOP("YKConfig::HistorySearchWidget", "All"), 1},
    {"time", QT_TRANSLATE_NOOP("YKConfig::HistorySearchWidget", "By Time"), 2},
    {"type", QT_TRANSLATE_NOOP("YKConfig::HistorySearchWidget", "By Type"), 3},
    {"timeAndtype", QT_TRANSLATE_NOOP("YKConfig::HistorySearchWidget", "By Time&Type"), 4},
};
const SHistoryToken kSubTypes[] = {
    {"point", QT_TRANSLATE_NOOP("YKConfig::HistorySearchWidget", "Point No"), 1},
    {"variable", QT_TRANSLATE_NOOP("YKConfig::HistorySearchWidget", "Channel&Slot&Variable"), 2},
};
const SHistoryToken kChannelTypes[] = {
    {"sensor", QT_TRANSLATE_NOOP("YKConfig::HistorySearchWidget", "Analog"), 1},
    {"RS485", QT_TRANSLATE_NOOP("YKConfig::HistorySearchWidget", "485 Channel"), 2},
};
const int kWidths[HistorySearchRules::kCells] = {8, 25, 10, 15, 15, 15, 15, 25};
// clang-format on

template <size_t N>
std::vector<SHistoryOption> OptionsOf(const std::vector<std::string>& tokens, const SHistoryToken (&table)[N]) {
    std::vector<SHistoryOption> options;
    for (const std::string& token : tokens) {
        for (const SHistoryToken& known : table) {
            if (token == known.token) {
                options.push_back({HistoryText(known.text), known.value});
                break;
            }
        }
    }
    return options;
}

BYTE ByteOf(const SHistoryField& field) { return field.active ? static_cast<BYTE>(field.value) : 0; }

LONG LongOf(const SHistoryField& field) { return field.active ? static_cast<LONG>(field.value) : 0; }

}  // namespace

std::vector<SHistoryOption> HistorySearchRules::MainTypeOptions(const std::vector<std::string>& tokens) {
    return OptionsOf(tokens, kMainTypes);
}

std::vector<SHistoryOption> HistorySearchRules::SubTypeOptions(const std::vector<std::string>& tokens) {
    return OptionsOf(tokens, kSubTypes);
}

std::vector<SHistoryOption> HistorySearchRules::ChannelTypeOptions(const std::vector<std::string>& tokens) {
    return OptionsOf(tokens, kChannelTypes);
}

NET_DVR_SEARCH_CONDITION HistorySearchRules::Condition(const SHistoryForm& form) {
    NET_DVR_SEARCH_CONDITION condition;
    std::memset(&condition, 0, sizeof(condition));
    condition.dwSize = sizeof(condition);
    condition.byMajorType = ByteOf(form.mainType);
    condition.byMinorType = ByteOf(form.subType);
    if (form.startActive) {
        QDateTimeToSDKTime(form.start, condition.struStartTime);
    }
    if (form.endActive) {
        QDateTimeToSDKTime(form.end, condition.struEndTime);
    }
    condition.byChanType = ByteOf(form.channelType);
    condition.lChanNo = LongOf(form.channel);
    condition.lSubChanNo = LongOf(form.slot);
    condition.lVariableNo = LongOf(form.variable);
    if (form.pointActive) {
        condition.lPointNo = static_cast<LONG>(form.point.trimmed().toInt());
    }
    return condition;
}

QString HistorySearchRules::ChannelType(int type) {
    switch (type) {
        case 1:
            return HistoryText(QT_TRANSLATE_NOOP("YKConfig::HistorySearchWidget", "Sensor"));
        case 2:
            return HistoryText(QT_TRANSLATE_NOOP("YKConfig::HistorySearchWidget", "485 Channel"));
        default:
            return QStringLiteral("--");
    }
}

QString HistorySearchRules::ChannelNumber(int number) {
    return number == -1 ? QStringLiteral("--") : QString::number(number);
}

QString HistorySearchRules::DataText(int thousandths) { return ScaledDecimalText(thousandths, 1000); }

QStringList HistorySearchRules::Cells(const NET_DVR_HISTORY_DATA& record, int row) {
    const NET_DVR_TIME& t = record.struTime;
    QStringList cells;
    cells << QString::number(row + 1);
    cells << QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", static_cast<int>(t.dwYear), static_cast<int>(t.dwMonth),
                               static_cast<int>(t.dwDay), static_cast<int>(t.dwHour), static_cast<int>(t.dwMinute),
                               static_cast<int>(t.dwSecond));
    cells << ChannelType(record.byChanType);
    cells << ChannelNumber(record.lChanNo) << ChannelNumber(record.lSubChanNo) << ChannelNumber(record.lVariableNo)
          << ChannelNumber(record.lPointNo);
    cells << DataText(record.lData);
    return cells;
}

QString HistorySearchRules::ExportLine(const QStringList& cells) {
    QString line;
    QTextStream stream(&line);
    stream.setPadChar(QLatin1Char(' '));
    stream.setFieldAlignment(QTextStream::AlignRight);
    for (int i = 0; i < kCells; ++i) {
        stream.setFieldWidth(kWidths[i]);
        stream << (i < cells.size() ? cells.at(i) : QString());
    }
    // The feed goes out in the last cell's width, as the files the panel's
    // tools read were always written.
    stream << QLatin1Char('\n');
    stream.flush();
    return line;
}

QString HistorySearchRules::ExportPath(const QString& folder, const QDateTime& now) {
    return folder + QLatin1Char('/') + now.toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")) + QStringLiteral(".txt");
}

QString HistorySearchRules::SettingName() {
    return HistoryText(QT_TRANSLATE_NOOP("YKConfig::HistorySearchWidget", "Search History Data"));
}

}  // namespace YKConfig
