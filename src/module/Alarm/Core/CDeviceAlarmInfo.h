#ifndef KELO_MODULE_ALARM_CORE_CDEVICEALARMINFO_H
#define KELO_MODULE_ALARM_CORE_CDEVICEALARMINFO_H

#include <string>

#include "Alarm/Core/CAlarmInfo.h"
#include "Alarm/Core/CAlarmInfoMemPoolBase.h"

namespace Kelo7310 {

// The record class of an alarm type that concerns a whole device or storage
// server (disks, video standard, illegal access). Each type is a class of its
// own with a pool of its own; AlarmRecords.h names them.
template <AlarmType::Type N>
class CDeviceAlarmInfo final : public CAlarmInfo, public CAlarmInfoMemPoolBase<CDeviceAlarmInfo<N>> {
    using Pool = CAlarmInfoMemPoolBase<CDeviceAlarmInfo<N>>;
    friend Pool;

public:
    static CDeviceAlarmInfo* Construct(Source source, unsigned int deviceLSH, const std::string& detail) {
        return Pool::Create(source, deviceLSH, Now(), detail);
    }
    static bool Destruct(CDeviceAlarmInfo* alarm) { return Pool::Destruct(alarm); }

    AlarmType::Type GetAlarmType() const override { return N; }
    const char* GetContent() const override { return ContentOf(N); }
    CAlarmInfo* Duplicate() const override { return Pool::Create(*this); }

    // Public for the pool, which destroys what is still out at exit; records
    // are released through Destruct.
    ~CDeviceAlarmInfo() override = default;

private:
    CDeviceAlarmInfo(Source source, unsigned int deviceLSH, long alarmTime, const std::string& detail)
        : CAlarmInfo(source, deviceLSH, alarmTime, detail) {}
    CDeviceAlarmInfo(const CDeviceAlarmInfo&) = default;
};

}  // namespace Kelo7310

#endif
