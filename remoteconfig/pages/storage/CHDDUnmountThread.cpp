#include "storage/CHDDUnmountThread.h"

#include "RaidOperator.h"

namespace YKConfig {

CHDDUnmountThread::CHDDUnmountThread(QObject* parent) : CCountedThread(parent) {}

CHDDUnmountThread::~CHDDUnmountThread() { wait(); }

void CHDDUnmountThread::SetParams(RaidOperator* raid, std::vector<CHDDMountRules::SDisk>* disks) {
    m_pRaid = raid;
    m_pDisks = disks;
}

void CHDDUnmountThread::OnStopUnmount() { m_bStop.store(true); }

void CHDDUnmountThread::run() {
    CountedRun counted(*this);
    if (m_pRaid == nullptr || m_pDisks == nullptr) {
        // Nothing can be unmounted: the busy dialog closes and every disk
        // is reported as failed.
        emit SignalStop();
        return;
    }
    for (CHDDMountRules::SDisk& disk : *m_pDisks) {
        NET_DVR_INVALID_MOUNT_DISK_PARAM request = CHDDMountRules::Request(disk.number);
        emit SignalInfo(disk.number);
        disk.succeeded = m_pRaid->UnmountDisk(&request) != 0;
        if (m_bStop.load()) {
            return;
        }
    }
    emit SignalStop();
}

}  // namespace YKConfig
