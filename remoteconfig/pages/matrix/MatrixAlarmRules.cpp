#include "matrix/MatrixAlarmRules.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include <QCoreApplication>

#include "event/CEventLinkageRules.h"

namespace YKConfig {

namespace MatrixAlarmRules {

namespace {

using AlarmDays = NET_DVR_SCHEDTIME[CEventLinkageRules::kDays][CEventLinkageRules::kSegments];
static_assert(sizeof(AlarmDays) == kScheduleBytes, "the editor's week is the record's schedule");

unsigned char* AlarmBytesOf(NET_DVR_VIDEOPLATFORMALARMCFG* alarm) { return reinterpret_cast<unsigned char*>(alarm); }
const unsigned char* AlarmBytesOf(const NET_DVR_VIDEOPLATFORMALARMCFG& alarm) {
    return reinterpret_cast<const unsigned char*>(&alarm);
}

uint32_t AlarmReadU32(const unsigned char* at) {
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}
void AlarmWriteU32(unsigned char* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

// The offset of a type's action word; 0 for none.
std::size_t AlarmHandlingOf(int type) {
    if (type == kTemperature) return kTemperatureHandling;
    if (type == kHotPlug) return kHotPlugHandling;
    if (type >= 0 && type < kExceptionTypes)
        return kExceptionHandling + kHandlingBytes * static_cast<std::size_t>(type);
    return 0;
}

std::size_t AlarmScheduleOf(int type) { return type == kTemperature ? kTemperatureSchedule : kHotPlugSchedule; }

QString AlarmLimitMessage() {
    return QCoreApplication::translate("YKConfig::CMatrixAlarmConfig", "Value ranges from -25 to 85.");
}

}  // namespace

const std::vector<SType>& Types() {
    static const std::vector<SType> types{
        {0, QT_TRANSLATE_NOOP("YKConfig::CMatrixAlarmConfig", "Fan Exception")},
        {1, QT_TRANSLATE_NOOP("YKConfig::CMatrixAlarmConfig", "Sub System Exception")},
        {2, QT_TRANSLATE_NOOP("YKConfig::CMatrixAlarmConfig", "IP Address Conflict")},
        {3, QT_TRANSLATE_NOOP("YKConfig::CMatrixAlarmConfig", "Network Broken")},
        {4, QT_TRANSLATE_NOOP("YKConfig::CMatrixAlarmConfig", "illegal access")},
        {5, QT_TRANSLATE_NOOP("YKConfig::CMatrixAlarmConfig", "Optical Exception")},
        {6, QT_TRANSLATE_NOOP("YKConfig::CMatrixAlarmConfig", "Front Panel Excption")},
        {kTemperature, QT_TRANSLATE_NOOP("YKConfig::CMatrixAlarmConfig", "Temperature")},
        {kHotPlug, QT_TRANSLATE_NOOP("YKConfig::CMatrixAlarmConfig", "Hot Plug")},
    };
    return types;
}

bool IsType(int type) { return AlarmHandlingOf(type) != 0; }
bool HasEnable(int type) { return type == kTemperature || type == kHotPlug; }
bool HasSchedule(int type) { return HasEnable(type); }
bool HasLimits(int type) { return type == kTemperature; }
bool OffersUpload(int type) { return type != 2 && type != 3; }

SControls ControlsOf(const NET_DVR_VIDEOPLATFORMALARMCFG& alarm, int type) {
    SControls controls;
    if (!IsType(type)) {
        return controls;
    }
    const unsigned char* bytes = AlarmBytesOf(alarm);
    const uint32_t actions = AlarmReadU32(bytes + AlarmHandlingOf(type));
    controls.audio = (actions & kAudioBit) != 0;
    controls.upload = (actions & kUploadBit) != 0;
    if (type == kTemperature) {
        controls.enabled = bytes[kTemperatureEnable] == 1;
    } else if (type == kHotPlug) {
        controls.enabled = bytes[kHotPlugEnable] == 1;
    }
    controls.upper = LimitText(static_cast<int32_t>(AlarmReadU32(bytes + kUpperLimit)));
    controls.lower = LimitText(static_cast<int32_t>(AlarmReadU32(bytes + kLowerLimit)));
    return controls;
}

QString LimitText(int hundredths) { return QString::asprintf("%.2f", hundredths / 100.0); }

QString LimitPattern() {
    return QStringLiteral(
        "-?(0|[1-9]|1[0-9]|2[0-4])\\.[0-9]{2}|-25\\.00|(2[5-9]|[3-7][0-9]|8[0-4])\\.[0-9]{2}|85\\.00");
}

int LimitValue(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > 1e7) {
        return 0;
    }
    // Hundredths of a typed two-decimal value, kept from falling one short
    // through the binary fraction (0.29 * 100 = 28.999...).
    return static_cast<int>(std::trunc(value * 100.0 + (value < 0 ? -1e-6 : 1e-6)));
}

bool ChecksLimits(int type, bool enabled) { return type == kTemperature && enabled; }

SLimitCheck CheckLimits(const QString& upper, const QString& lower) {
    SLimitCheck check;
    const int u = LimitValue(upper);
    const int l = LimitValue(lower);
    if (u < -2500 || u > 8500) {
        check.field = kUpperField;
        check.message = AlarmLimitMessage();
    } else if (l < -2500 || l > 8500) {
        check.field = kLowerField;
        check.message = AlarmLimitMessage();
    } else if (l > u) {
        check.field = kUpperField;
        check.message =
            QCoreApplication::translate("YKConfig::CMatrixAlarmConfig", "the Min value can not bigger than max value");
    }
    return check;
}

bool Save(int type, const SControls& controls, NET_DVR_VIDEOPLATFORMALARMCFG* alarm) {
    if (alarm == nullptr || !IsType(type)) {
        return false;
    }
    unsigned char* bytes = AlarmBytesOf(alarm);
    unsigned char* word = bytes + AlarmHandlingOf(type);
    uint32_t actions = AlarmReadU32(word) & ~(kAudioBit | kUploadBit);
    actions |= controls.audio ? kAudioBit : 0;
    actions |= controls.upload ? kUploadBit : 0;
    AlarmWriteU32(word, actions);
    if (type == kTemperature) {
        bytes[kTemperatureEnable] = controls.enabled ? 1 : 0;
        if (controls.enabled) {
            AlarmWriteU32(bytes + kUpperLimit, static_cast<uint32_t>(LimitValue(controls.upper)));
            AlarmWriteU32(bytes + kLowerLimit, static_cast<uint32_t>(LimitValue(controls.lower)));
        }
    } else if (type == kHotPlug) {
        bytes[kHotPlugEnable] = controls.enabled ? 1 : 0;
    }
    return true;
}

ScheduleWeek WeekOf(const NET_DVR_VIDEOPLATFORMALARMCFG& alarm, int type) {
    AlarmDays days;
    std::memcpy(days, AlarmBytesOf(alarm) + AlarmScheduleOf(type), sizeof(days));
    return CEventLinkageRules::ShowWeek(days, nullptr, kSegmentType);
}

void StoreWeek(const ScheduleWeek& week, int type, NET_DVR_VIDEOPLATFORMALARMCFG* alarm) {
    if (alarm == nullptr) {
        return;
    }
    AlarmDays days;
    std::memset(days, 0, sizeof(days));
    CEventLinkageRules::StoreWeek(week, days);
    std::memcpy(AlarmBytesOf(alarm) + AlarmScheduleOf(type), days, sizeof(days));
}

}  // namespace MatrixAlarmRules

}  // namespace YKConfig
