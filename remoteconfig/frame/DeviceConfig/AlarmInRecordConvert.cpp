#include "DeviceConfig/AlarmInRecordConvert.h"

#include <cstdint>
#include <cstring>

namespace YKConfig {

namespace AlarmInRecordConvert {

namespace {

// Where the dialog's record keeps the fields the table's record shares.
constexpr size_t kStateAt = 36;
constexpr size_t kHandledAt = 37;
constexpr size_t kRecordCountAt = 16792;
constexpr size_t kRecordListAt = 16796;
constexpr uint32_t kRecordListLength = 512;
constexpr int kRecordFlags = sizeof(NET_DVR_ALARMINCFG_V30::byRelRecordChan);

static_assert(kRecordListAt + kRecordListLength * sizeof(int32_t) <= sizeof(NET_DVR_ALARMINCFG_V40),
              "the recording list lies inside the dialog's record");

uint8_t* Bytes(NET_DVR_ALARMINCFG_V40& record) { return reinterpret_cast<uint8_t*>(&record); }
const uint8_t* Bytes(const NET_DVR_ALARMINCFG_V40& record) { return reinterpret_cast<const uint8_t*>(&record); }

int32_t ReadInt(const NET_DVR_ALARMINCFG_V40& record, size_t at) {
    int32_t value = 0;
    std::memcpy(&value, Bytes(record) + at, sizeof(value));
    return value;
}

void WriteInt(NET_DVR_ALARMINCFG_V40& record, size_t at, int32_t value) {
    std::memcpy(Bytes(record) + at, &value, sizeof(value));
}

}  // namespace

void ToActionRecord(const NET_DVR_ALARMINCFG_V30& input, int firstChannel, NET_DVR_ALARMINCFG_V40& action) {
    std::memset(&action, 0, sizeof(action));
    action.dwSize = sizeof(action);
    std::memcpy(action.sAlarmInName, input.sAlarmInName, sizeof(action.sAlarmInName));
    Bytes(action)[kStateAt] = input.byAlarmType;
    Bytes(action)[kHandledAt] = input.byAlarmInHandle;
    int32_t count = 0;
    for (int i = 0; i < kRecordFlags; ++i) {
        if (input.byRelRecordChan[i] != 0) {
            WriteInt(action, kRecordListAt + sizeof(int32_t) * count, firstChannel + i);
            ++count;
        }
    }
    WriteInt(action, kRecordCountAt, count);
}

void FromActionRecord(const NET_DVR_ALARMINCFG_V40& action, int firstChannel, NET_DVR_ALARMINCFG_V30& input) {
    std::memcpy(input.sAlarmInName, action.sAlarmInName, sizeof(input.sAlarmInName));
    input.byAlarmType = Bytes(action)[kStateAt];
    input.byAlarmInHandle = Bytes(action)[kHandledAt];
    std::memset(input.byRelRecordChan, 0, sizeof(input.byRelRecordChan));
    const uint32_t stated = static_cast<uint32_t>(ReadInt(action, kRecordCountAt));
    const uint32_t count = stated < kRecordListLength ? stated : kRecordListLength;
    for (uint32_t n = 0; n < count; ++n) {
        const int32_t channel = ReadInt(action, kRecordListAt + sizeof(int32_t) * n);
        if (channel == 0 || channel == -1) {
            break;
        }
        const int64_t flag = static_cast<int64_t>(channel) - firstChannel;
        if (flag >= 0 && flag < kRecordFlags) {
            input.byRelRecordChan[flag] = 1;
        }
    }
}

}  // namespace AlarmInRecordConvert

}  // namespace YKConfig
