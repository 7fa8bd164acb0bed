/*
 * Writes one zone's settings into other zones. StartCopy takes a snapshot of the source record on
 * the caller's thread, and Copy, called on the worker, merges that snapshot into the record of
 * each target it is given.
 */
#include "common/CAlarmInCopyToThread.h"

#include "CDevConfigUnify.h"
#include "RecordSlot.h"
#include "common/CCopyToRules.h"

namespace YKConfig {

CAlarmInCopyToThread::CAlarmInCopyToThread(QObject* parent) : CCopyToBaseThread(parent) {
    m_source.dwSize = sizeof(m_source);
}

bool CAlarmInCopyToThread::StartCopy() {
    if (m_pHub == nullptr) {
        return false;
    }
    CRecordSlot<ZoneConfig> source(m_pHub, m_iSource);
    if (!source.Read().ok()) {
        return false;
    }
    // Filled before start(), so the run can read m_source without a lock.
    m_source = source.Get();
    start(QThread::InheritPriority);
    return true;
}

bool CAlarmInCopyToThread::Copy(int target, int source) {
    if (target == source) {
        return true;
    }
    CRecordSlot<ZoneConfig> slot(m_pHub, target);
    if (!slot.Read().ok()) {
        return false;
    }
    // Starting from the target's own record keeps its values in the fields CopyZone leaves alone.
    NET_DVR_ALARMIN_PARAM record = slot.Get();
    CCopyToRules::CopyZone(m_source, record);
    slot.Put(record);
    // A target that already holds the settings is not written.
    return slot.Send().ok();
}

}  // namespace YKConfig
