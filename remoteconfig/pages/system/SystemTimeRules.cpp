#include "system/SystemTimeRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

#include "YKConfigInputCheck.h"

namespace YKConfig {

namespace {

#define YK_TIME_ZONE_ROW(text) QT_TRANSLATE_NOOP("YKConfig::CSystemTime", text)

// The half- and three-quarter-hour zones by their code.
struct ZoneCode {
    int code;
    int hours;
    int minutes;
};
constexpr ZoneCode kZoneCodes[] = {{2001, -4, 30}, {2002, -3, 30}, {2003, 3, 30}, {2004, 4, 30},
                                   {2005, 5, 30},  {2006, 5, 45},  {2007, 6, 30}, {2008, 9, 30}};

constexpr int kMinHeldZoneHours = -12;
constexpr int kMaxHeldZoneHours = 13;
constexpr int kNtpServerBytes = 64;

int ZoneRowOfValue(int value) {
    const std::vector<SystemTimeRules::ZoneRow>& rows = SystemTimeRules::ZoneRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].value == value) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A list position of the rule, or -1 when the record holds none of its rows.
int DstPosition(DWORD value, int rows) { return value < static_cast<DWORD>(rows) ? static_cast<int>(value) : -1; }

int DstHour(DWORD value) { return value > 23 ? 23 : static_cast<int>(value); }

// The packed record's fields are taken and given by value.
DWORD StoreDstPosition(int position, DWORD field) { return position >= 0 ? static_cast<DWORD>(position) : field; }

}  // namespace

const std::vector<SystemTimeRules::ZoneRow>& SystemTimeRules::ZoneRows() {
    static const std::vector<ZoneRow> rows = {
        {YK_TIME_ZONE_ROW("(GMT-12:00)Eniwetok, Kwajalein"), -12},
        {YK_TIME_ZONE_ROW("(GMT-11:00) Midway Island, Samoa"), -11},
        {YK_TIME_ZONE_ROW("(GMT-10:00) Hawaii"), -10},
        {YK_TIME_ZONE_ROW("(GMT-09:00) Alaska"), -9},
        {YK_TIME_ZONE_ROW("(GMT-08:00) Pacific Time (US & Canada), Tijuana"), -8},
        {YK_TIME_ZONE_ROW("(GMT-07:00) Mountain Time (US & Canada), Arizona"), -7},
        {YK_TIME_ZONE_ROW("(GMT-06:00) Central Time (US & Canada), Mexico City"), -6},
        {YK_TIME_ZONE_ROW("(GMT-05:00) Eastern Time (US & Canada), Bogota, Lima, Qto"), -5},
        {YK_TIME_ZONE_ROW("(GMT-04:30) Caracas"), 2001},
        {YK_TIME_ZONE_ROW("(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz"), -4},
        {YK_TIME_ZONE_ROW("(GMT-03:30) Newfoundland"), 2002},
        {YK_TIME_ZONE_ROW("(GMT-03:00) Brassila, Buenos Aires, Georgetown, Falkland Is"), -3},
        {YK_TIME_ZONE_ROW("(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena"), -2},
        {YK_TIME_ZONE_ROW("(GMT-01:00) Azores, Cape Verde Islands"), -1},
        {YK_TIME_ZONE_ROW("(GMT) Dublin, Edinburgh, London"), 0},
        {YK_TIME_ZONE_ROW("(GMT) Casablanca, Monrovia, Lisbon"), 0},
        {YK_TIME_ZONE_ROW("(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome"), 1},
        {YK_TIME_ZONE_ROW("(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa"), 2},
        {YK_TIME_ZONE_ROW("(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi"), 3},
        {YK_TIME_ZONE_ROW("(GMT+03:30) Teheran"), 2003},
        {YK_TIME_ZONE_ROW("(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi"), 4},
        {YK_TIME_ZONE_ROW("(GMT+04:30) Kabul"), 2004},
        {YK_TIME_ZONE_ROW("(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent"), 5},
        {YK_TIME_ZONE_ROW("(GMT+05:30) Madras, Bombay, New Delhi"), 2005},
        {YK_TIME_ZONE_ROW("(GMT+05:45) Kathmandu"), 2006},
        {YK_TIME_ZONE_ROW("(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk"), 6},
        {YK_TIME_ZONE_ROW("(GMT+06:30) Rangoon"), 2007},
        {YK_TIME_ZONE_ROW("(GMT+07:00) Bangkok, Hanoi, Jakarta"), 7},
        {YK_TIME_ZONE_ROW("(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei"), 8},
        {YK_TIME_ZONE_ROW("(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk"), 9},
        {YK_TIME_ZONE_ROW("(GMT+09:30) Darwin, Arteleku"), 2008},
        {YK_TIME_ZONE_ROW("(GMT+10:00) Canberra, Guam, Melbourne, Sydney, Vladivostok"), 10},
        {YK_TIME_ZONE_ROW("(GMT+11:00) Magadan, New Caledonia, Solomon Islands"), 11},
        {YK_TIME_ZONE_ROW("(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island"), 12},
        {YK_TIME_ZONE_ROW("(GMT+13:00) Nuku'alofa"), 13},
    };
    return rows;
}

#undef YK_TIME_ZONE_ROW

int SystemTimeRules::ZoneRowFor(int hours, int minutes) {
    if (minutes == 0) {
        return hours < kMinHeldZoneHours || hours > kMaxHeldZoneHours ? -1 : ZoneRowOfValue(hours);
    }
    for (const ZoneCode& zone : kZoneCodes) {
        if (zone.hours == hours && zone.minutes == minutes) {
            return ZoneRowOfValue(zone.code);
        }
    }
    return ZoneRowOfValue(0);
}

void SystemTimeRules::ZoneOffset(int value, int& hours, int& minutes) {
    hours = value;
    minutes = 0;
    for (const ZoneCode& zone : kZoneCodes) {
        if (zone.code == value) {
            hours = zone.hours;
            minutes = zone.minutes;
        }
    }
}

int SystemTimeRules::ClampHours(int hours) { return std::clamp(hours, kMinHeldZoneHours, kMaxHeldZoneHours); }

int SystemTimeRules::ClampMinutes(int minutes) { return std::clamp(minutes, 0, 59); }

unsigned short SystemTimeRules::Number16(const QString& text) {
    bool ok = false;
    const unsigned short value = text.trimmed().toUShort(&ok, 10);
    return ok ? value : 0;
}

std::optional<SystemTimeRules::Refusal> SystemTimeRules::CheckNtp(bool enabled, const QString& server,
                                                                  const QString& port, const QString& interval,
                                                                  bool minuteUnit) {
    if (!enabled) {
        return std::nullopt;
    }
    if (server.trimmed().isEmpty()) {
        return Refusal{Field::Server, QT_TRANSLATE_NOOP("YKConfig::CSystemTime", "Server name cannot be empty.")};
    }
    if (!IsServerAddress(server.trimmed())) {
        return Refusal{Field::Server, QT_TRANSLATE_NOOP("YKConfig::CSystemTime", "Address is illegal.")};
    }
    if (port.trimmed().isEmpty()) {
        return Refusal{Field::Port, QT_TRANSLATE_NOOP("YKConfig::CSystemTime", "Port cannot be empty.")};
    }
    if (Number16(port) == 0) {
        return Refusal{Field::Port, QT_TRANSLATE_NOOP("YKConfig::CSystemTime", "Port range is 1 to 65535.")};
    }
    if (interval.trimmed().isEmpty()) {
        return Refusal{Field::Interval, QT_TRANSLATE_NOOP("YKConfig::CSystemTime", "Interval cannot be empty.")};
    }
    const unsigned short value = Number16(interval);
    if (value == 0 || value > IntervalTop(minuteUnit)) {
        return Refusal{
            Field::Interval,
            minuteUnit ? QT_TRANSLATE_NOOP("YKConfig::CSystemTime", "Synchronization interval ranges from 1 to 10080.")
                       : QT_TRANSLATE_NOOP("YKConfig::CSystemTime", "Synchronization interval ranges from 1 to 255.")};
    }
    return std::nullopt;
}

QByteArray SystemTimeRules::ServerBytes(const NET_DVR_NTPPARA& record) {
    const char* text = reinterpret_cast<const char*>(record.sNTPServer);
    const void* end = std::memchr(text, 0, kNtpServerBytes);
    return QByteArray(text, end == nullptr ? kNtpServerBytes : static_cast<int>(static_cast<const char*>(end) - text));
}

void SystemTimeRules::StoreNtp(NET_DVR_NTPPARA& record, bool enabled, const QByteArray& server, unsigned short port,
                               unsigned short interval, int hours, int minutes) {
    record.byEnableNTP = enabled ? 1 : 0;
    std::memset(record.sNTPServer, 0, sizeof(record.sNTPServer));
    std::memcpy(record.sNTPServer, server.constData(), std::min<size_t>(server.size(), sizeof(record.sNTPServer)));
    record.wNtpPort = port;
    record.wInterval = interval;
    record.cTimeDifferenceH = static_cast<signed char>(ClampHours(hours));
    record.cTimeDifferenceM = static_cast<signed char>(ClampMinutes(minutes));
}

const std::vector<int>& SystemTimeRules::BiasValues() {
    static const std::vector<int> values = {30, 60, 90, 120};
    return values;
}

QString SystemTimeRules::BiasText(int bias) {
    switch (bias) {
        case 30:
            return QCoreApplication::translate("YKConfig::CSystemTime", "30min.");
        case 60:
            return QCoreApplication::translate("YKConfig::CSystemTime", "60min.");
        case 90:
            return QCoreApplication::translate("YKConfig::CSystemTime", "90min.");
        case 120:
            return QCoreApplication::translate("YKConfig::CSystemTime", "120min.");
        default:
            return QString();
    }
}

int SystemTimeRules::BiasRowFor(unsigned char bias) {
    const std::vector<int>& values = BiasValues();
    const auto it = std::find(values.begin(), values.end(), static_cast<int>(bias));
    return it == values.end() ? -1 : static_cast<int>(it - values.begin());
}

SystemTimeRules::DstForm SystemTimeRules::ShowDst(const NET_DVR_ZONEANDDST& record) {
    DstForm form;
    form.enabled = record.dwEnableDST != 0;
    form.startMonth = DstPosition(record.struBeginPoint.dwMonth, 12);
    form.startWeek = DstPosition(record.struBeginPoint.dwWeekNo, 5);
    form.startDay = DstPosition(record.struBeginPoint.dwWeekDate, 7);
    form.startHour = DstHour(record.struBeginPoint.dwHour);
    form.stopMonth = DstPosition(record.struEndPoint.dwMonth, 12);
    form.stopWeek = DstPosition(record.struEndPoint.dwWeekNo, 5);
    form.stopDay = DstPosition(record.struEndPoint.dwWeekDate, 7);
    form.stopHour = DstHour(record.struEndPoint.dwHour);
    form.biasRow = BiasRowFor(record.byDSTBias);
    return form;
}

void SystemTimeRules::StoreDst(const DstForm& form, NET_DVR_ZONEANDDST& record) {
    record.dwEnableDST = form.enabled ? 1 : 0;
    record.struBeginPoint.dwMonth = StoreDstPosition(form.startMonth, record.struBeginPoint.dwMonth);
    record.struBeginPoint.dwWeekNo = StoreDstPosition(form.startWeek, record.struBeginPoint.dwWeekNo);
    record.struBeginPoint.dwWeekDate = StoreDstPosition(form.startDay, record.struBeginPoint.dwWeekDate);
    record.struBeginPoint.dwHour = static_cast<DWORD>(std::clamp(form.startHour, 0, 23));
    record.struEndPoint.dwMonth = StoreDstPosition(form.stopMonth, record.struEndPoint.dwMonth);
    record.struEndPoint.dwWeekNo = StoreDstPosition(form.stopWeek, record.struEndPoint.dwWeekNo);
    record.struEndPoint.dwWeekDate = StoreDstPosition(form.stopDay, record.struEndPoint.dwWeekDate);
    record.struEndPoint.dwHour = static_cast<DWORD>(std::clamp(form.stopHour, 0, 23));
    if (form.biasRow >= 0 && form.biasRow < static_cast<int>(BiasValues().size())) {
        record.byDSTBias = static_cast<unsigned char>(BiasValues()[static_cast<size_t>(form.biasRow)]);
    }
}

void SystemTimeRules::StoreDst(const DstForm& form, const DstForm& shown, NET_DVR_ZONEANDDST& record) {
    NET_DVR_ZONEANDDST edited = record;
    StoreDst(form, edited);
    if (form.enabled != shown.enabled) {
        record.dwEnableDST = edited.dwEnableDST;
    }
    const auto take = [](int now, int was, DWORD from, DWORD& into) {
        if (now != was) {
            into = from;
        }
    };
    take(form.startMonth, shown.startMonth, edited.struBeginPoint.dwMonth, record.struBeginPoint.dwMonth);
    take(form.startWeek, shown.startWeek, edited.struBeginPoint.dwWeekNo, record.struBeginPoint.dwWeekNo);
    take(form.startDay, shown.startDay, edited.struBeginPoint.dwWeekDate, record.struBeginPoint.dwWeekDate);
    take(form.startHour, shown.startHour, edited.struBeginPoint.dwHour, record.struBeginPoint.dwHour);
    take(form.stopMonth, shown.stopMonth, edited.struEndPoint.dwMonth, record.struEndPoint.dwMonth);
    take(form.stopWeek, shown.stopWeek, edited.struEndPoint.dwWeekNo, record.struEndPoint.dwWeekNo);
    take(form.stopDay, shown.stopDay, edited.struEndPoint.dwWeekDate, record.struEndPoint.dwWeekDate);
    take(form.stopHour, shown.stopHour, edited.struEndPoint.dwHour, record.struEndPoint.dwHour);
    if (form.biasRow != shown.biasRow) {
        record.byDSTBias = edited.byDSTBias;
    }
}

NET_DVR_TIME SystemTimeRules::ClockOf(const QDateTime& local) {
    NET_DVR_TIME time{};
    time.dwYear = static_cast<DWORD>(local.date().year());
    time.dwMonth = static_cast<DWORD>(local.date().month());
    time.dwDay = static_cast<DWORD>(local.date().day());
    time.dwHour = static_cast<DWORD>(local.time().hour());
    time.dwMinute = static_cast<DWORD>(local.time().minute());
    time.dwSecond = static_cast<DWORD>(local.time().second());
    return time;
}

}  // namespace YKConfig
