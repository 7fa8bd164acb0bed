#include "Alarm/Core/CAlarmFactoryV30.h"

#include <cstring>
#include <new>

#include "Alarm/Core/AlarmFactory.h"
#include "Alarm/Core/AlarmerPool.h"
#include "Alarm/Core/CAlarmCenter.h"
#include "Log/LogText.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"

namespace Kelo7310 {

namespace {
// The first chunk of the block pool; it grows without a bound.
constexpr std::size_t kFirstBlocks = 32;
// The worker's pause after emptying the queue.
constexpr unsigned int kPollMs = 40;
}  // namespace

CAlarmFactoryV30::CAlarmFactoryV30() : m_poolBlocks(sizeof(AlarmRawData), kFirstBlocks) {}

CAlarmFactoryV30::~CAlarmFactoryV30() {
    if (m_bWorking.load(std::memory_order_acquire)) {
        StopAlarms();
    } else {
        EndThread();
    }
    for (AlarmRawData* block : m_listAlarm) {
        AlarmerPoolFreeHelper(block->command, block->payload);
    }
    // The block pool frees its chunks with itself.
}

bool CAlarmFactoryV30::IsAccepted(int command, unsigned int length) {
    switch (command) {
        case COMM_ALARM:
            return length == sizeof(NET_DVR_ALARMINFO);
        case COMM_ALARM_RULE:
            return length == sizeof(NET_VCA_RULE_ALARM);
        case COMM_UPLOAD_FACESNAP_RESULT:
            return length == sizeof(NET_VCA_FACESNAP_RESULT);
        case COMM_SCENECHANGE_DETECTION_UPLOAD:
            return length == sizeof(NET_DVR_SCENECHANGE_DETECTION_RESULT);
        case COMM_ALARM_AUDIOEXCEPTION:
            return length == sizeof(NET_DVR_AUDIOEXCEPTION_ALARM);
        case COMM_ALARM_DEFOCUS:
            return length == sizeof(NET_DVR_DEFOCUS_ALARM);
        case COMM_ALARM_V30:
            return length == sizeof(NET_DVR_ALARMINFO_V30);
        default:
            return false;
    }
}

void CAlarmFactoryV30::ProductAlarms() {
    if (m_bWorking.load(std::memory_order_acquire)) {
        return;
    }
    if (!BeginThread()) {
        return;
    }
    m_bWorking.store(true, std::memory_order_release);
    NET_DVR_SetDVRMessageCallBack_V30(&CAlarmFactoryV30::SDKCallback, this);
}

void CAlarmFactoryV30::StopAlarms() {
    // Closed before the callback goes, so that a late delivery queues
    // nothing; the removal waits for a delivery in flight.
    m_bWorking.store(false, std::memory_order_release);
    NET_DVR_SetDVRMessageCallBack_V30(nullptr, nullptr);
    EndThread();
}

void CAlarmFactoryV30::SDKCallback(LONG command, NET_DVR_ALARMER* sender, char* buffer, DWORD length, void* user) {
    auto* factory = static_cast<CAlarmFactoryV30*>(user);
    if (factory == nullptr || !factory->m_bWorking.load(std::memory_order_acquire)) {
        return;
    }
    factory->CreateAlarm(static_cast<int>(command), sender, buffer, static_cast<unsigned int>(length));
}

void CAlarmFactoryV30::CreateAlarm(int command, const NET_DVR_ALARMER* sender, char* buffer, unsigned int length) {
    if (!IsAccepted(command, length) || buffer == nullptr) {
        return;
    }
    AlarmRawData* block = nullptr;
    try {
        {
            ZUL_AutoLock lock(m_poolMutex);
            block = static_cast<AlarmRawData*>(m_poolBlocks.malloc());
            if (block == nullptr) {
                throw std::bad_alloc();
            }
            ++m_blocksOut;
        }
        block->command = command;
        block->payload = nullptr;
        block->length = length;
        if (sender != nullptr) {
            std::memcpy(block->sender, sender, sizeof(block->sender));
        } else {
            std::memset(block->sender, 0, sizeof(block->sender));
        }
        block->payload = TakePayload(command, length);
        std::memcpy(block->payload, buffer, length);
        ZUL_AutoLock lock(m_queueMutex);
        m_listAlarm.push_back(block);
    } catch (const std::bad_alloc&) {
        // Nothing may leave into the SDK: the message is lost, and said so
        // once rather than per message while memory stays short.
        if (block != nullptr) {
            ReleaseBlock(block);
        }
        if (!m_bReportedNoMemory.exchange(true)) {
            KELO_LOG_TEXT(ERR, "[tq][CAlarmFactoryV30::CreateAlarm]内存不足，报警消息被丢弃，命令[%d]", command);
        }
    }
}

unsigned char* CAlarmFactoryV30::TakePayload(int command, unsigned int length) {
    return AlarmerPoolMallocHelper(command, length);
}

std::size_t CAlarmFactoryV30::QueuedCount() const {
    ZUL_AutoLock lock(m_queueMutex);
    return m_listAlarm.size();
}

std::size_t CAlarmFactoryV30::BlocksOut() const {
    ZUL_AutoLock lock(m_poolMutex);
    return m_blocksOut;
}

bool CAlarmFactoryV30::InitInstance() {
    KELO_LOG_TEXT(INF, "[tq][CAlarmFactoryV30::InitInstance]开始线程");
    return true;
}

void CAlarmFactoryV30::ExitInstance() {
    // A worker that ends by itself takes no more messages either.
    m_bWorking.store(false, std::memory_order_release);
    KELO_LOG_TEXT(INF, "[tq][CAlarmFactoryV30::ExitInstance]结束线程");
}

bool CAlarmFactoryV30::Run() {
    ProcessQueue();
    WaitForPeriod(kPollMs);
    return true;
}

void CAlarmFactoryV30::ProcessQueue() {
    AlarmRawData* block = nullptr;
    {
        ZUL_AutoLock lock(m_queueMutex);
        if (m_listAlarm.empty()) {
            return;
        }
        block = m_listAlarm.front();
    }
    while (block != nullptr) {
        // The node stays at the head while its message is processed, and
        // goes with its memory whatever the processing threw.
        struct Done {
            CAlarmFactoryV30* factory;
            AlarmRawData* block;
            ~Done() {
                factory->ReleaseBlock(block);
                ZUL_AutoLock lock(factory->m_queueMutex);
                factory->m_listAlarm.pop_front();
            }
        };
        {
            Done done{this, block};
            ProcessMessage(block);
        }
        ZUL_AutoLock lock(m_queueMutex);
        block = m_listAlarm.empty() ? nullptr : m_listAlarm.front();
    }
}

void CAlarmFactoryV30::ProcessMessage(AlarmRawData* block) {
    AlarmRecords records;
    try {
        NET_DVR_ALARMER sender;
        std::memcpy(&sender, block->sender, sizeof(sender));
        DecodeAlarmMessage(records, block->command, sender, block->payload);
        CSingleton<CAlarmCenter>::Instance()->ProcessAlarm(records);
    } catch (const CHandleException& e) {
        KELO_LOG_TEXT(INF, "[tq][CAlarmFactoryV30::Run]由于设备或者流已经被删除，该条报警无效，[%s]", e.what());
    }
}

void CAlarmFactoryV30::ReleaseBlock(AlarmRawData* block) {
    ZUL_AutoLock lock(m_poolMutex);
    AlarmerPoolFreeHelper(block->command, block->payload);
    m_poolBlocks.free(block);
    --m_blocksOut;
}

}  // namespace Kelo7310
