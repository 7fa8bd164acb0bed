#ifndef YK_CONFIG_PAGES_SYSTEM_SYSTEMTIMERULES_H
#define YK_CONFIG_PAGES_SYSTEM_SYSTEMTIMERULES_H

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

#include "xrnetsdk/NetSdkDeviceSettings.h"
#include "xrnetsdk/NetSdkDevice.h"

namespace YKConfig {

// The time page's records without widgets: the time-zone rows and the NTP
// parameters (config id 5), the daylight-saving rule (52) and the clock sent
// from the PC (72).
class SystemTimeRules {
public:
    struct ZoneRow {
        const char* text;  // translated by the page
        int value;         // the hour offset, or a code 2001-2008
    };
    // The 35 rows of the zone list, in their order.
    static const std::vector<ZoneRow>& ZoneRows();
    // The row selected at show for the device's offset; -1 for none.
    static int ZoneRowFor(int hours, int minutes);
    // The offset a row's value stands for.
    static void ZoneOffset(int value, int& hours, int& minutes);
    // The held offset, limited as its fields are: hours -12..13, minutes 0..59.
    static int ClampHours(int hours);
    static int ClampMinutes(int minutes);

    // NTP interval limit: minutes up to a week, hours up to 255.
    static int IntervalTop(bool minuteUnit) { return minuteUnit ? 10080 : 255; }
    static bool MinuteUnit(const std::string& intervalUnit) { return intervalUnit == "minute"; }
    // A trimmed edit text as a 16-bit unsigned number; 0 when it is none.
    static unsigned short Number16(const QString& text);

    enum class Field { Server, Port, Interval };
    struct Refusal {
        Field field;
        const char* message;  // translated by the page
    };
    // The Apply checks of an enabled NTP client, in order; none when all pass
    // or the client is off. The texts are taken trimmed.
    static std::optional<Refusal> CheckNtp(bool enabled, const QString& server, const QString& port,
                                           const QString& interval, bool minuteUnit);

    // The server name of the record: its bytes up to the first zero, at most 64.
    static QByteArray ServerBytes(const NET_DVR_NTPPARA& record);
    // The NTP fields Apply writes; the server bytes are cut to 64 and
    // zero-padded, the reserved bytes keep what was read.
    static void StoreNtp(NET_DVR_NTPPARA& record, bool enabled, const QByteArray& server, unsigned short port,
                         unsigned short interval, int hours, int minutes);

    // The bias rows and the row of a bias value (-1 for none).
    static const std::vector<int>& BiasValues();
    // A bias row's text in the page's words ("30min."); empty for a value
    // that has no row.
    static QString BiasText(int bias);
    static int BiasRowFor(unsigned char bias);

    struct DstForm {
        bool enabled = false;
        int startMonth = 0, startWeek = 0, startDay = 0, startHour = 0;
        int stopMonth = 0, stopWeek = 0, stopDay = 0, stopHour = 0;
        int biasRow = -1;
    };
    // A position outside its list shows no row (-1); an hour outside 0..23
    // is limited as the spin box limits it.
    static DstForm ShowDst(const NET_DVR_ZONEANDDST& record);
    // The form into the record; a list without a row and the minute fields
    // keep what was read.
    static void StoreDst(const DstForm& form, NET_DVR_ZONEANDDST& record);
    // The same for the controls the operator changed from `shown`, what the
    // page showed of the record: one left as it was keeps the device's
    // field, which the page may not show as it is (a switch word of 2, an
    // hour past 23).
    static void StoreDst(const DstForm& form, const DstForm& shown, NET_DVR_ZONEANDDST& record);

    // The clock record of a local date and time.
    static NET_DVR_TIME ClockOf(const QDateTime& local);
};

}  // namespace YKConfig

#endif
