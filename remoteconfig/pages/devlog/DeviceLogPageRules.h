#ifndef YK_CONFIG_PAGES_DEVLOG_DEVICELOGPAGERULES_H
#define YK_CONFIG_PAGES_DEVLOG_DEVICELOGPAGERULES_H

#include <array>
#include <map>
#include <set>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "XRNetSDK.h"

namespace YKConfig {

// What the device log page offers and asks, free of widgets: the type
// filters a log kind and a device type allow, the table's columns, which
// controls a query mode uses, the span check, the board condition of a
// matrix search, the export file name and the export's result texts.
// Shared by the pages that search a device's log. Page texts are translated
// in the device log page's context ("YKConfig::CRemoteLog"), log type texts
// in "QObject" as the log translators give them. The matrix log page keeps
// filters of its own, given here beside the device log page's.
class DeviceLogPageRules {
public:
    // The log kinds, as the log search operation numbers them.
    enum ELogKind {
        kRecorderLog = 0,
        kMatrixEncoderLog = 1,
        kAlarmHostLog = 2,
        kMatrixPanelLog = 3,
        kDecoderLog = 4,
        kMatrixDecoderLog = 5,
    };
    static constexpr int kLogKinds = 6;
    static constexpr int kMainTypes = 4;  // 1 alarm, 2 exception, 3 operation, 4 information
    static constexpr int kColumnCount = 9;
    // A CVR keeps only alarms, exceptions and operations and names no minor
    // type, operator, host or channel worth a column.
    static constexpr int kCvrDeviceType = 203;
    // The board of a matrix's own log.
    static constexpr int kMatrixPanelBoard = 254;
    // The alarm minor codes of line crossing in a recorder's log.
    static constexpr int kTraversingPlaneStarts = 0x20;
    static constexpr int kTraversingPlaneStops = 0x21;

    struct SLogItem {
        QString text;
        int code = 0;
    };

    // Fills the code sets of every kind and main type.
    DeviceLogPageRules();

    // The minor codes a kind's log may hold under a main type, ascending;
    // empty for a kind or main type out of range.
    const std::set<int>& MinorCodes(int kind, int mainType) const;
    // The minor types offered after "All": each code of the set that has a
    // text in its kind's table. A recorder-like log offers line crossing
    // only when the device detects it; an alarm host's codes 0x20 and 0x21
    // are other events and always offered.
    std::vector<SLogItem> MinorTypes(int kind, int mainType, bool traversingPlane) const;

    // The main types offered after "All" for a device type: those it
    // supports that have a text; a CVR's stop at operations.
    static std::vector<SLogItem> MainTypes(int deviceType);
    static bool IsCvr(int deviceType) { return deviceType == kCvrDeviceType; }
    // Columns the table hides for a device type (none but a CVR's).
    static std::vector<int> HiddenColumns(int deviceType);

    // The editors' format, and today by the settable clock in local time:
    // the default range runs from its 00:00:00 to its 23:59:59.
    static constexpr const char* kTimeFormat = "yyyy-MM-dd hh:mm:ss";
    static QDate Today();

    static QStringList HeaderLabels(int kind);
    static std::array<int, kColumnCount> ColumnWidths();
    // An alarm host's log is not exported.
    static bool ShowsBackup(int kind) { return kind != kAlarmHostLog; }

    struct SQueryControls {
        bool types = true;
        bool times = true;
    };
    // Which filters a query mode uses; an unknown mode uses both.
    static SQueryControls QueryControls(int mode);
    // Only the modes that search by time compare the two times; equal
    // times are a span of one second and searched.
    static bool IsSpanRefused(int mode, const QDateTime& start, const QDateTime& stop);
    static QString SpanRefusedText();

    // The condition of a search: the board of a matrix-reached device (the
    // slot's low byte), the main panel's own board, zeros for the rest.
    static tagVEDIOPLATLOG Condition(int kind, int slot);

    // Whether the pages held since the table last grew go in now. The view
    // lays every row out again whenever rows are added, so while a search
    // runs the held rows go in once they are an eighth of the rows shown:
    // the first 400 rows come a page at a time, later ones in growing
    // blocks, and a search of n rows lays out about 9 n rows in all instead
    // of n * n / 100. The last page, or one after the search ended, always
    // goes in.
    static constexpr int kHeldRowsShare = 8;
    static bool ShowsHeldRows(int shown, int held, bool searchEnded) {
        return searchEnded || held * kHeldRowsShare >= shown;
    }

    // The export file: ".xml" appended unless the chosen name holds it
    // anywhere (case matters, as the save dialog matches it).
    static QString ExportFileName(const QString& chosen);
    // The export writer's result: 1 written, 0 not opened, else failed.
    static QString ExportResultText(int result);
    // The same text untranslated, for a page that translates in its own
    // context.
    static const char* ExportResultSource(int result);

    // The matrix log page's minor type texts of a main type, keyed by code:
    // 0 "All" and the codes of exceptions (2) or operations (3) its matrix
    // writes; empty for any other main type. Translated in "QObject" anew
    // at each call, like the log texts.
    static std::map<int, QString> MatrixLogMinorTexts(int mainType);
    // The span check as the matrix log page says it, in "QObject".
    static QString MatrixLogSpanRefusedText();

private:
    std::array<std::array<std::set<int>, kMainTypes>, kLogKinds> m_codes;
};

}  // namespace YKConfig

#endif
