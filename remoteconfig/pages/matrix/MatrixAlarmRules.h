#ifndef YK_CONFIG_PAGES_MATRIX_MATRIXALARMRULES_H
#define YK_CONFIG_PAGES_MATRIX_MATRIXALARMRULES_H

#include <cstddef>
#include <vector>

#include <QString>

#include "Public/Schedule/ScheduleData.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The matrix's own alarm page without widgets: its alarm types and the
// controls each shows, the action bits, the temperature limits and the two
// weekly schedules of the alarm record.
namespace MatrixAlarmRules {

constexpr std::size_t kRecordBytes = 2364;
constexpr std::size_t kTemperatureEnable = 4;
constexpr std::size_t kUpperLimit = 8;
constexpr std::size_t kLowerLimit = 12;
constexpr std::size_t kTemperatureHandling = 16;
constexpr std::size_t kTemperatureSchedule = 116;
constexpr std::size_t kHotPlugEnable = 372;
constexpr std::size_t kHotPlugHandling = 376;
constexpr std::size_t kHotPlugSchedule = 476;
constexpr std::size_t kExceptionHandling = 732;
constexpr std::size_t kHandlingBytes = 100;
constexpr std::size_t kScheduleBytes = 7 * 8 * 4;
constexpr int kExceptionTypes = 7;

static_assert(sizeof(NET_DVR_VIDEOPLATFORMALARMCFG) == kRecordBytes, "the matrix alarms are 2364 bytes");
static_assert(offsetof(NET_DVR_VIDEOPLATFORMALARMCFG, byTempAlarmEnable) == kTemperatureEnable, "temperature switch");
static_assert(offsetof(NET_DVR_VIDEOPLATFORMALARMCFG, iTemperatureUpLimited) == kUpperLimit, "upper limit");
static_assert(offsetof(NET_DVR_VIDEOPLATFORMALARMCFG, iTemperatureDownLimited) == kLowerLimit, "lower limit");
static_assert(offsetof(NET_DVR_VIDEOPLATFORMALARMCFG, struTempHandleType) == kTemperatureHandling,
              "temperature handling");
static_assert(offsetof(NET_DVR_VIDEOPLATFORMALARMCFG, struTempAlarmTime) == kTemperatureSchedule,
              "temperature schedule");
static_assert(offsetof(NET_DVR_VIDEOPLATFORMALARMCFG, byBoardOutAlarmEnable) == kHotPlugEnable, "hot plug switch");
static_assert(offsetof(NET_DVR_VIDEOPLATFORMALARMCFG, struBoardOutHandleType) == kHotPlugHandling, "hot plug handling");
static_assert(offsetof(NET_DVR_VIDEOPLATFORMALARMCFG, struBoardOutAlarmTime) == kHotPlugSchedule, "hot plug schedule");
static_assert(offsetof(NET_DVR_VIDEOPLATFORMALARMCFG, struHandleException) == kExceptionHandling,
              "exception handlings");
static_assert(sizeof(NET_DVR_HANDLEEXCEPTION_V30) == kHandlingBytes, "a handling is 100 bytes");
static_assert(kTemperatureSchedule + kScheduleBytes == 340, "temperature schedule ends at 340");
static_assert(kHotPlugSchedule + kScheduleBytes == 700, "hot plug schedule ends at 700");
static_assert(kExceptionHandling + kHandlingBytes * kExceptionTypes <= kRecordBytes, "the exception handlings fit");
static_assert(sizeof(NET_DVR_SCHEDTIME) == 4, "a segment is 4 bytes");

// The page's two action bits; every other bit of an action word is the
// matrix's and stays as read.
constexpr unsigned int kAudioBit = 0x02;
constexpr unsigned int kUploadBit = 0x04;

constexpr int kTemperature = 24;
constexpr int kHotPlug = 25;
// The editor's kind for these schedules and its options.
constexpr int kSegmentType = 7;
constexpr int kScheduleOptions = 258;
constexpr int kMaxSegments = 8;

struct SType {
    int value;
    const char* text;  // untranslated, context "YKConfig::CMatrixAlarmConfig"
};
// The alarm types in the order of the type box.
const std::vector<SType>& Types();
bool IsType(int type);
bool HasEnable(int type);
bool HasSchedule(int type);
bool HasLimits(int type);
// Upload to center is offered for every type but the address conflict and
// the broken network.
bool OffersUpload(int type);

// What the controls of a type show.
struct SControls {
    bool enabled = false;  // the Enable box (Temperature and Hot Plug)
    bool audio = false;
    bool upload = false;
    QString upper;  // the limits, Temperature only
    QString lower;
};
SControls ControlsOf(const NET_DVR_VIDEOPLATFORMALARMCFG& alarm, int type);

// ---- limits ----

// A limit as the page prints it: degrees with two decimals.
QString LimitText(int hundredths);
// The limit fields' validator: -25.00 to 85.00, two decimals, no leading
// zero.
QString LimitPattern();
// A field's number in hundredths, truncated; 0 when it is none.
int LimitValue(const QString& text);
// Whether leaving or applying `type` checks the limits: only Temperature
// with its limit fields enabled, since hidden or disabled fields are not
// the operator's to correct.
bool ChecksLimits(int type, bool enabled);
enum ELimitField { kNoLimitField = -1, kUpperField = 0, kLowerField = 1 };
struct SLimitCheck {
    ELimitField field = kNoLimitField;
    QString message;
};
SLimitCheck CheckLimits(const QString& upper, const QString& lower);

// Stores the controls of `type` into the record: the Enable byte, the two
// action bits and, for an enabled Temperature, the limits. False for a type
// the page does not know.
bool Save(int type, const SControls& controls, NET_DVR_VIDEOPLATFORMALARMCFG* alarm);

// ---- schedules ----

// The schedule of Temperature, or of Hot Plug for any other type, as the
// editor takes it (a stop hour of 24 as 23:59:59).
ScheduleWeek WeekOf(const NET_DVR_VIDEOPLATFORMALARMCFG& alarm, int type);
// An accepted week into the schedule: zeroed first, at most eight segments
// a day, a stop of 23:59:59 stored as 24:00.
void StoreWeek(const ScheduleWeek& week, int type, NET_DVR_VIDEOPLATFORMALARMCFG* alarm);

}  // namespace MatrixAlarmRules

}  // namespace YKConfig

#endif
