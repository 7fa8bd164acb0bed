#ifndef KELO_TESTS_MODULE_ALARM_CORE_ALARMTESTSUPPORT_H
#define KELO_TESTS_MODULE_ALARM_CORE_ALARMTESTSUPPORT_H

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#include "Alarm/Core/AlarmRecords.h"
#include "Alarm/Core/CAlarmCenter.h"
#include "Alarm/Core/CAlarmListener.h"

namespace kelotest {

template <class T>
struct IsChannelRecord : std::false_type {};
template <Kelo7310::AlarmType::Type N>
struct IsChannelRecord<Kelo7310::CChannelAlarmInfo<N>> : std::true_type {};

// One record class, reached through its public name.
struct RecordCase {
    Kelo7310::AlarmType::Type type;
    bool channelLevel;
    // A new record; device records ignore the channel.
    std::function<Kelo7310::CAlarmInfo*(Kelo7310::CAlarmInfo::Source, unsigned, unsigned, const std::string&)> make;
    std::function<Kelo7310::AlarmPoolStatistics()> statistics;
};

template <class T>
RecordCase CaseOf(Kelo7310::AlarmType::Type type) {
    RecordCase c;
    c.type = type;
    c.channelLevel = IsChannelRecord<T>::value;
    c.make = [](Kelo7310::CAlarmInfo::Source source, unsigned device, unsigned channel,
                const std::string& detail) -> Kelo7310::CAlarmInfo* {
        if constexpr (IsChannelRecord<T>::value) {
            return T::Construct(source, device, channel, detail);
        } else {
            return T::Construct(source, device, detail);
        }
    };
    c.statistics = [] { return T::Statistics(); };
    return c;
}

inline const std::vector<RecordCase>& AllRecordCases() {
    using namespace Kelo7310;
    static const std::vector<RecordCase> cases = {
        CaseOf<CSemaphoreAlarmInfo>(AlarmType::Semaphore),
        CaseOf<CHDDFullAlarmInfo>(AlarmType::HDDFull),
        CaseOf<CSignalLossAlarmInfo>(AlarmType::SignalLoss),
        CaseOf<CMotionDetectionAlarmInfo>(AlarmType::MotionDetection),
        CaseOf<CHDDNotFormattedAlarmInfo>(AlarmType::HDDNotFormatted),
        CaseOf<CHDDReadAndWriteFailedAlarmInfo>(AlarmType::HDDReadAndWriteFailed),
        CaseOf<CMaskAlarmAlarmInfo>(AlarmType::MaskAlarm),
        CaseOf<CVideoStandardNotMatchAlarmInfo>(AlarmType::VideoStandardNotMatch),
        CaseOf<CIllegalAccessAlarmInfo>(AlarmType::IllegalAccess),
        CaseOf<CVidoSignalExceptedAlarmInfo>(AlarmType::VidoSignalExcepted),
        CaseOf<CRecordExceptedAlarmInfo>(AlarmType::RecordExcepted),
        CaseOf<CRaidExceptedAlarmInfo>(AlarmType::RaidExcepted),
        CaseOf<CResolutionNotMatchAlarmInfo>(AlarmType::ResolutionNotMatch),
        CaseOf<CVcaTraversePlaneAlarmInfo>(AlarmType::VcaTraversePlane),
        CaseOf<CVcaIntrusionAlarmInfo>(AlarmType::VcaIntrusion),
        CaseOf<CUploadFaceSnapAlarmInfo>(AlarmType::UploadFaceSnap),
        CaseOf<CDefocusAlarmInfo>(AlarmType::Defocus),
        CaseOf<CSceneChangeAlarmInfo>(AlarmType::SceneChange),
        CaseOf<CAudioExceptionAlarmInfo>(AlarmType::AudioException),
        CaseOf<CAudioMutationAlarmInfo>(AlarmType::AudioMutation),
    };
    return cases;
}

// Blocks out over the pools of all record classes.
inline std::size_t RecordBlocksOut() {
    std::size_t out = 0;
    for (const RecordCase& c : AllRecordCases()) {
        out += c.statistics().blocksOut;
    }
    return out;
}

inline std::shared_ptr<Kelo7310::CAlarmInfo> Motion(
    unsigned device, unsigned channel, const std::string& detail,
    Kelo7310::CAlarmInfo::Source source = Kelo7310::CAlarmInfo::Device) {
    return Kelo7310::ShareAlarm(Kelo7310::CMotionDetectionAlarmInfo::Construct(source, device, channel, detail));
}

inline std::shared_ptr<Kelo7310::CAlarmInfo> DiskFull(
    unsigned device, const std::string& detail, Kelo7310::CAlarmInfo::Source source = Kelo7310::CAlarmInfo::Device) {
    return Kelo7310::ShareAlarm(Kelo7310::CHDDFullAlarmInfo::Construct(source, device, detail));
}

// What a listener was told, in order, from any thread.
class RecordingListener : public Kelo7310::CAlarmListener {
public:
    struct Event {
        char kind;  // 'R' started, 'F' finished
        const Kelo7310::CAlarmInfo* record;
        std::string detail;
        long time;
    };

    explicit RecordingListener(unsigned device = kAny, unsigned channel = kAny,
                               std::vector<std::string>* order = nullptr, std::string name = std::string())
        : CAlarmListener(device, channel), m_order(order), m_name(std::move(name)) {}
    ~RecordingListener() override {
        if (IsRegistered()) {
            Kelo7310::CSingleton<Kelo7310::CAlarmCenter>::Instance()->UnregisterListener(this);
        }
    }

    void Receive(const Kelo7310::CAlarmInfo* alarm) override { Add('R', alarm); }
    void ReceiveFinishAlarm(const Kelo7310::CAlarmInfo* alarm) override { Add('F', alarm); }

    std::vector<Event> Events() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    // The kinds and details, as "R:detail".
    std::vector<std::string> Story() const {
        std::vector<std::string> story;
        for (const Event& e : Events()) {
            story.push_back(std::string(1, e.kind) + ":" + e.detail);
        }
        return story;
    }
    // Waits, in real time as a backstop only, until `count` events arrived.
    bool WaitForEvents(std::size_t count) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_arrived.wait_for(lock, std::chrono::seconds(20), [&] { return m_events.size() >= count; });
    }

private:
    void Add(char kind, const Kelo7310::CAlarmInfo* alarm) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_events.push_back(Event{kind, alarm, alarm->GetDetail(), alarm->GetAlarmTime()});
            if (m_order) {
                m_order->push_back(m_name + kind);
            }
        }
        m_arrived.notify_all();
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::vector<Event> m_events;
    std::vector<std::string>* m_order;
    std::string m_name;
};

}  // namespace kelotest

#endif
