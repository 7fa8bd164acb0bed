#ifndef KELO_MODULE_ALARM_CORE_CCHANNELALARMINFO_H
#define KELO_MODULE_ALARM_CORE_CCHANNELALARMINFO_H

#include <string>

#include "Alarm/Core/CAlarmInfo.h"
#include "Alarm/Core/CAlarmInfoMemPoolBase.h"

namespace Kelo7310 {

// The record class of an alarm type that names a channel. Each type is a
// class of its own with a pool of its own; AlarmRecords.h names them.
template <AlarmType::Type N>
class CChannelAlarmInfo final : public CAlarmInfo, public CAlarmInfoMemPoolBase<CChannelAlarmInfo<N>> {
    using Pool = CAlarmInfoMemPoolBase<CChannelAlarmInfo<N>>;
    friend Pool;

public:
    // channelLSH kNoChannel: an alarm input linked to no channel.
    static CChannelAlarmInfo* Construct(Source source, unsigned int deviceLSH, unsigned int channelLSH,
                                        const std::string& detail) {
        return Pool::Create(source, deviceLSH, channelLSH, Now(), detail);
    }
    static bool Destruct(CChannelAlarmInfo* alarm) { return Pool::Destruct(alarm); }

    AlarmType::Type GetAlarmType() const override { return N; }
    unsigned int GetChannelLSH() const override { return m_nChannelLSH; }
    const char* GetContent() const override { return ContentOf(N); }
    CAlarmInfo* Duplicate() const override { return Pool::Create(*this); }

    // Public for the pool, which destroys what is still out at exit; records
    // are released through Destruct.
    ~CChannelAlarmInfo() override = default;

private:
    CChannelAlarmInfo(Source source, unsigned int deviceLSH, unsigned int channelLSH, long alarmTime,
                      const std::string& detail)
        : CAlarmInfo(source, deviceLSH, alarmTime, detail), m_nChannelLSH(channelLSH) {}
    CChannelAlarmInfo(const CChannelAlarmInfo&) = default;

    unsigned int m_nChannelLSH;
};

}  // namespace Kelo7310

#endif
