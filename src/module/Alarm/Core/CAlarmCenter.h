#ifndef KELO_MODULE_ALARM_CORE_CALARMCENTER_H
#define KELO_MODULE_ALARM_CORE_CALARMCENTER_H

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Alarm/Core/CAlarmInfo.h"
#include "Alarm/Core/CAlarmListener.h"
#include "Public/CBaseThread.h"
#include "Public/CSingleton.h"

namespace Kelo7310 {

// Decides what the listeners see. New records are kept as active alarms and
// delivered to every matching listener; a record equal to an active alarm is
// a repeat and only postpones that alarm's end; an alarm that has not
// repeated for ten seconds of the run-time clock is finished, checked twice a
// second on the centre's own thread. Channel records need a known channel
// that some group shows.
//
// Receive is called with the centre's lock held (new alarms, and the replay
// at registration); ReceiveFinishAlarm without it. Each active alarm is
// finished exactly once, whether by expiry or by ClearAlarms, and only to
// listeners still registered since the alarm was taken out. A listener may
// register or unregister listeners from inside either receive operation.
// Lock order: this lock before the run-time clock's, the resource managers'
// and the pools'.
class CAlarmCenter : public CSingleton<CAlarmCenter>, public CBaseThread {
    friend class CSingleton<CAlarmCenter>;

public:
    using AlarmPtr = std::shared_ptr<CAlarmInfo>;

    // Adds the listener at the front and replays to it, oldest first, every
    // active alarm it matches. A registered listener is left alone.
    void RegisterListener(CAlarmListener* listener);
    // Removes the listener, then waits while another thread delivers a
    // finish to it. Nothing for a listener that is not registered.
    void UnregisterListener(CAlarmListener* listener);

    // False while the thread runs; otherwise whether it started.
    bool StartCenter();
    // Stops the thread. Active alarms stay, unfinished, until it starts again.
    int Close();

    // The records of one alarm message, in order. A listener's exception
    // leaves with the rest of the message unprocessed.
    void ProcessAlarm(const std::vector<AlarmPtr>& alarms);
    // Finishes every active alarm now.
    void ClearAlarms();
    // One pass of the thread: finishes the alarms quiet for ten seconds.
    void FinishExpiredAlarms();

    std::size_t GetActiveAlarmCount() const;

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    // What makes two records the same alarm; the detail views the text of
    // the active record, which the lists keep alive.
    struct AlarmKey {
        int source;
        int type;
        unsigned int device;
        unsigned int channel;
        std::string_view detail;
        bool operator==(const AlarmKey& other) const;
    };
    struct AlarmKeyHash {
        std::size_t operator()(const AlarmKey& key) const;
    };
    struct ActivePosition {
        std::list<AlarmPtr>::iterator info;
        std::list<uint32_t>::iterator time;
    };
    // A listener as it was registered: a later registration of the same
    // address is another one.
    using ListenerRef = std::pair<CAlarmListener*, uint64_t>;
    struct Finishing {
        CAlarmListener* listener;
        std::thread::id thread;
    };
    class CLock;
    class CFinishingMark;

    CAlarmCenter() = default;
    ~CAlarmCenter() override;

    static AlarmKey KeyOf(const CAlarmInfo& alarm);
    // With the lock held: moves an active alarm equal to the record to the
    // back with the current second, and says whether there was one.
    bool FilterAlarmInfo(const AlarmPtr& alarm);
    bool IsShownChannel(const CAlarmInfo& alarm) const;
    void PopFrontLocked(std::vector<AlarmPtr>& taken);
    std::vector<ListenerRef> ListenersLocked() const;
    bool IsRegisteredLocked(const ListenerRef& listener) const;
    void DeliverFinishes(const std::vector<AlarmPtr>& alarms, const std::vector<ListenerRef>& listeners);

    std::list<AlarmPtr> m_listAlarmInfo;        // oldest first
    std::list<uint32_t> m_listAlarmTime;        // arrival second of each, never decreasing
    std::list<CAlarmListener*> m_listListener;  // newest first
    std::unordered_map<AlarmKey, ActivePosition, AlarmKeyHash> m_index;
    std::unordered_map<CAlarmListener*, uint64_t> m_registrations;
    uint64_t m_nextRegistration = 0;
    std::vector<Finishing> m_finishing;  // finishes being delivered unlocked

    // Recursive, so that a listener may call back in from Receive.
    mutable std::recursive_mutex m_mutex;
    mutable int m_lockDepth = 0;  // the owner's nesting, read and written under m_mutex
    std::condition_variable_any m_finishDelivered;
};

}  // namespace Kelo7310

#endif
