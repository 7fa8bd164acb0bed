#ifndef KELO_MODULE_ALARM_CORE_CALARMFACTORYV30_H
#define KELO_MODULE_ALARM_CORE_CALARMFACTORYV30_H

#include <atomic>
#include <cstddef>
#include <list>

#include <boost/pool/pool.hpp>

#include "Alarm/Core/CBaseAlarmFactory.h"
#include "Public/CBaseThread.h"
#include "XRNetSDK.h"
#include "Zul.h"

namespace Kelo7310 {

// The SDK's alarm messages into the alarm centre. The SDK's callback
// threads only check and copy each message into pooled memory and queue
// it; the factory's worker decodes the queue in arrival order and hands
// each message's records to the centre, so the centre's listeners run on
// that worker.
//
// Lock order: the block-pool mutex before the payload pools' own mutexes;
// the queue mutex is never held with another lock of the factory.
class CAlarmFactoryV30 : public CBaseAlarmFactory, public CBaseThread {
public:
    // One queued message.
    struct AlarmRawData {
        int command;
        unsigned char sender[sizeof(NET_DVR_ALARMER)];
        unsigned char* payload;  // from AlarmerPoolMallocHelper(command, ...)
        unsigned int length;
    };

    CAlarmFactoryV30();
    ~CAlarmFactoryV30() override;

    // Starts the worker, then registers the message callback; a second
    // call while the worker runs does nothing.
    void ProductAlarms() override;
    // Removes the callback (waiting out one in flight), then joins the
    // worker. What is still queued stays unprocessed.
    void StopAlarms() override;

    static void SDKCallback(LONG command, NET_DVR_ALARMER* sender, char* buffer, DWORD length, void* user);
    // Queues a copy of an accepted message; drops any other silently. Never
    // throws: it runs inside the SDK.
    void CreateAlarm(int command, const NET_DVR_ALARMER* sender, char* buffer, unsigned int length);

    // Whether (command, length) is a message the factory takes.
    static bool IsAccepted(int command, unsigned int length);

    // Messages queued or being processed.
    std::size_t QueuedCount() const;
    // Blocks taken from the block pool and not yet given back.
    std::size_t BlocksOut() const;

protected:
    // The buffer of a message body: AlarmerPoolMallocHelper. Throws
    // std::bad_alloc.
    virtual unsigned char* TakePayload(int command, unsigned int length);

    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    // One pass over the queue, without the pause.
    void ProcessQueue();
    void ProcessMessage(AlarmRawData* block);
    void ReleaseBlock(AlarmRawData* block);

    std::list<AlarmRawData*> m_listAlarm;  // oldest first
    // A plain pool: its free is constant time, where an object pool keeps
    // its free list sorted and slows down with every block out, which is
    // when a whole site reports at once.
    boost::pool<> m_poolBlocks;
    mutable ZUL_Mutex m_poolMutex;
    mutable ZUL_Mutex m_queueMutex;
    std::size_t m_blocksOut = 0;  // under m_poolMutex
    // Whether the worker runs: read by the SDK's threads on every message.
    std::atomic<bool> m_bWorking{false};
    std::atomic<bool> m_bReportedNoMemory{false};
};

}  // namespace Kelo7310

#endif
