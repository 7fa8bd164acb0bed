#include "Alarm/Core/CAlarmCenter.h"

#include <algorithm>
#include <functional>

#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "Log/LogText.h"
#include "Zul.h"

namespace Kelo7310 {

namespace {

// The run-time clock: whole seconds of the 32-bit tick summed over its wraps.
ZUL_Mutex mutex;
int64_t llLastRunTime = 0;
int64_t llSysRunTime = 0;

constexpr uint32_t kQuietSeconds = 10;
constexpr unsigned int kPassMilliseconds = 500;

// Callers hold the centre's lock, which keeps the unlocked steps in order.
uint32_t GetSysRunTime() {
    const int64_t tick = ZUL_GetTimeTick();
    const int64_t elapsed = tick < llLastRunTime ? 0xFFFFFFFFLL - llLastRunTime + tick : tick - llLastRunTime;
    llLastRunTime = tick;
    ZUL_AutoLock lock(mutex);
    llSysRunTime += elapsed;
    return static_cast<uint32_t>(llSysRunTime / 1000);
}

}  // namespace

// The centre's lock, counting how deep the owning thread holds it: only an
// outermost holder may wait with it released.
class CAlarmCenter::CLock {
public:
    explicit CLock(const CAlarmCenter& center) : m_center(center), m_lock(center.m_mutex) { ++m_center.m_lockDepth; }
    ~CLock() {
        if (m_lock.owns_lock()) {
            --m_center.m_lockDepth;
        }
    }
    CLock(const CLock&) = delete;
    CLock& operator=(const CLock&) = delete;

    bool IsOutermost() const { return m_center.m_lockDepth == 1; }
    template <class Pred>
    void Wait(std::condition_variable_any& cond, Pred pred) {
        m_center.m_lockDepth = 0;
        cond.wait(m_lock, pred);
        m_center.m_lockDepth = 1;
    }

private:
    const CAlarmCenter& m_center;
    std::unique_lock<std::recursive_mutex> m_lock;
};

// Marks a finish being delivered to a listener, so that its unregistration
// on another thread waits for the call to end, also when the call throws.
class CAlarmCenter::CFinishingMark {
public:
    CFinishingMark(CAlarmCenter& center, CAlarmListener* listener) : m_center(center), m_listener(listener) {
        m_center.m_finishing.push_back(Finishing{listener, std::this_thread::get_id()});
    }
    ~CFinishingMark() {
        CLock lock(m_center);
        auto& marks = m_center.m_finishing;
        const auto mine = std::find_if(marks.begin(), marks.end(), [this](const Finishing& mark) {
            return mark.listener == m_listener && mark.thread == std::this_thread::get_id();
        });
        if (mine != marks.end()) {
            marks.erase(mine);
        }
        m_center.m_finishDelivered.notify_all();
    }
    CFinishingMark(const CFinishingMark&) = delete;
    CFinishingMark& operator=(const CFinishingMark&) = delete;

private:
    CAlarmCenter& m_center;
    CAlarmListener* m_listener;
};

bool CAlarmCenter::AlarmKey::operator==(const AlarmKey& other) const {
    return source == other.source && type == other.type && device == other.device && channel == other.channel &&
           detail == other.detail;
}

std::size_t CAlarmCenter::AlarmKeyHash::operator()(const AlarmKey& key) const {
    std::size_t hash = std::hash<std::string_view>()(key.detail);
    for (std::size_t part : {static_cast<std::size_t>(key.source), static_cast<std::size_t>(key.type),
                             static_cast<std::size_t>(key.device), static_cast<std::size_t>(key.channel)}) {
        hash ^= part + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    }
    return hash;
}

CAlarmCenter::~CAlarmCenter() {
    // The thread reads the lists: it must be gone before they are.
    EndThread();
}

CAlarmCenter::AlarmKey CAlarmCenter::KeyOf(const CAlarmInfo& alarm) {
    return AlarmKey{alarm.GetSource(), alarm.GetAlarmType(), alarm.GetDeviceLSH(), alarm.GetChannelLSH(),
                    alarm.GetDetail()};
}

void CAlarmCenter::RegisterListener(CAlarmListener* listener) {
    CLock lock(*this);
    if (listener->m_bRegistered) {
        return;
    }
    m_listListener.push_front(listener);
    const ListenerRef self(listener, ++m_nextRegistration);
    m_registrations[listener] = self.second;
    listener->m_bRegistered = true;
    // A copy: the listener may change the centre from inside Receive.
    const std::vector<AlarmPtr> active(m_listAlarmInfo.begin(), m_listAlarmInfo.end());
    for (const AlarmPtr& alarm : active) {
        if (!IsRegisteredLocked(self)) {
            break;
        }
        if (listener->Matches(*alarm)) {
            listener->Receive(alarm.get());
        }
    }
}

void CAlarmCenter::UnregisterListener(CAlarmListener* listener) {
    CLock lock(*this);
    const auto entry = std::find(m_listListener.begin(), m_listListener.end(), listener);
    if (entry == m_listListener.end()) {
        return;
    }
    m_listListener.erase(entry);
    m_registrations.erase(listener);
    listener->m_bRegistered = false;
    // Called from inside a Receive the lock is held further up: waiting here
    // would keep it from the thread whose finish we would wait for.
    if (!lock.IsOutermost()) {
        return;
    }
    const std::thread::id self = std::this_thread::get_id();
    lock.Wait(m_finishDelivered, [&] {
        return std::none_of(m_finishing.begin(), m_finishing.end(),
                            [&](const Finishing& mark) { return mark.listener == listener && mark.thread != self; });
    });
}

bool CAlarmCenter::StartCenter() {
    if (GetThreadId() != 0) {
        return false;
    }
    return BeginThread();
}

int CAlarmCenter::Close() { return EndThread(); }

bool CAlarmCenter::IsShownChannel(const CAlarmInfo& alarm) const {
    CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->FindDevice(alarm.GetDeviceLSH());
    if (device.Empty()) {
        KELO_LOG_TEXT(ERR, "[tq][CAlarmCenter::ProcessAlarm]工厂创建的报警，找不到对应的设备，设备LSH[%d]",
                      static_cast<int>(alarm.GetDeviceLSH()));
        return false;
    }
    CHandle<CChannel> channel = device->FindChannel(alarm.GetChannelLSH());
    if (channel.Empty()) {
        KELO_LOG_TEXT(ERR,
                      "[tq][CAlarmCenter::ProcessAlarm]工厂创建的报警，找不到对应的通道，设备LSH[%d]，通道流水号[%d]",
                      static_cast<int>(alarm.GetDeviceLSH()), static_cast<int>(alarm.GetChannelLSH()));
        return false;
    }
    // A channel that no group shows as a camera has nowhere to show an alarm.
    return channel->HasStreams();
}

void CAlarmCenter::ProcessAlarm(const std::vector<AlarmPtr>& alarms) {
    CLock lock(*this);
    for (const AlarmPtr& alarm : alarms) {
        if (!alarm) {
            continue;
        }
        if (alarm->GetChannelLSH() != CAlarmInfo::kNoChannel && !IsShownChannel(*alarm)) {
            continue;
        }
        if (FilterAlarmInfo(alarm)) {
            continue;
        }
        m_listAlarmInfo.push_back(alarm);
        m_listAlarmTime.push_back(GetSysRunTime());
        m_index.emplace(KeyOf(*alarm),
                        ActivePosition{std::prev(m_listAlarmInfo.end()), std::prev(m_listAlarmTime.end())});
        // A copy: a listener may (un)register listeners from inside Receive.
        for (const ListenerRef& listener : ListenersLocked()) {
            if (IsRegisteredLocked(listener) && listener.first->Matches(*alarm)) {
                listener.first->Receive(alarm.get());
            }
        }
    }
}

// At most one active alarm equals a record, so the index finds the alarm the
// walk over the active list would.
bool CAlarmCenter::FilterAlarmInfo(const AlarmPtr& alarm) {
    const auto found = m_index.find(KeyOf(*alarm));
    if (found == m_index.end()) {
        return false;
    }
    ActivePosition& position = found->second;
    // splice keeps the iterators, and so the index, valid.
    m_listAlarmInfo.splice(m_listAlarmInfo.end(), m_listAlarmInfo, position.info);
    m_listAlarmTime.splice(m_listAlarmTime.end(), m_listAlarmTime, position.time);
    *position.time = GetSysRunTime();
    return true;
}

void CAlarmCenter::PopFrontLocked(std::vector<AlarmPtr>& taken) {
    m_index.erase(KeyOf(*m_listAlarmInfo.front()));
    taken.push_back(std::move(m_listAlarmInfo.front()));
    m_listAlarmInfo.pop_front();
    m_listAlarmTime.pop_front();
}

std::vector<CAlarmCenter::ListenerRef> CAlarmCenter::ListenersLocked() const {
    std::vector<ListenerRef> listeners;
    listeners.reserve(m_listListener.size());
    for (CAlarmListener* listener : m_listListener) {
        listeners.emplace_back(listener, m_registrations.at(listener));
    }
    return listeners;
}

bool CAlarmCenter::IsRegisteredLocked(const ListenerRef& listener) const {
    const auto found = m_registrations.find(listener.first);
    return found != m_registrations.end() && found->second == listener.second;
}

// The alarms were taken out of the lists under the lock, so no other pass
// finishes them again; each listener is looked at again before its call, as
// it may have gone meanwhile.
void CAlarmCenter::DeliverFinishes(const std::vector<AlarmPtr>& alarms, const std::vector<ListenerRef>& listeners) {
    for (const AlarmPtr& alarm : alarms) {
        for (const ListenerRef& listener : listeners) {
            std::unique_ptr<CFinishingMark> mark;
            {
                CLock lock(*this);
                if (!IsRegisteredLocked(listener) || !listener.first->Matches(*alarm)) {
                    continue;
                }
                mark = std::make_unique<CFinishingMark>(*this, listener.first);
            }
            listener.first->ReceiveFinishAlarm(alarm.get());
        }
    }
}

void CAlarmCenter::ClearAlarms() {
    std::vector<AlarmPtr> taken;
    std::vector<ListenerRef> listeners;
    {
        CLock lock(*this);
        taken.reserve(m_listAlarmInfo.size());
        while (!m_listAlarmInfo.empty()) {
            PopFrontLocked(taken);
        }
        listeners = ListenersLocked();
    }
    DeliverFinishes(taken, listeners);
}

void CAlarmCenter::FinishExpiredAlarms() {
    std::vector<AlarmPtr> taken;
    std::vector<ListenerRef> listeners;
    {
        CLock lock(*this);
        const uint32_t now = GetSysRunTime();
        while (!m_listAlarmInfo.empty() && now - m_listAlarmTime.front() >= kQuietSeconds) {
            PopFrontLocked(taken);
        }
        if (!taken.empty()) {
            listeners = ListenersLocked();
        }
    }
    DeliverFinishes(taken, listeners);
}

std::size_t CAlarmCenter::GetActiveAlarmCount() const {
    CLock lock(*this);
    return m_listAlarmInfo.size();
}

bool CAlarmCenter::InitInstance() {
    KELO_LOG_TEXT(INF, "[tq][CAlarmCenter::InitInstance]开始线程");
    return true;
}

void CAlarmCenter::ExitInstance() { KELO_LOG_TEXT(INF, "[tq][CAlarmCenter::ExitInstance]结束线程"); }

bool CAlarmCenter::Run() {
    FinishExpiredAlarms();
    WaitForPeriod(kPassMilliseconds);
    return true;
}

}  // namespace Kelo7310
