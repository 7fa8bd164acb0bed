#ifndef YK_CONFIG_PAGES_STORAGE_CHDDUNMOUNTTHREAD_H
#define YK_CONFIG_PAGES_STORAGE_CHDDUNMOUNTTHREAD_H

#include <atomic>
#include <vector>

#include "Public/Base/CCountedThread.h"
#include "storage/CHDDMountRules.h"

namespace YKConfig {

class RaidOperator;

// Unmounts the disks of one operation one after the other, so that the
// disk page's busy dialog stays responsive. Each disk's result goes into
// the operation's list, which the page reads only after waiting for the
// thread. A stop request is seen after the disk under way.
class CHDDUnmountThread : public CCountedThread {
    Q_OBJECT

public:
    explicit CHDDUnmountThread(QObject* parent);
    ~CHDDUnmountThread() override;

    // Neither is owned; both must outlive the run.
    void SetParams(RaidOperator* raid, std::vector<CHDDMountRules::SDisk>* disks);
    // A stop was asked for: the run ends after the disk under way.
    bool StopRequested() const { return m_bStop.load(); }

signals:
    // The disk (its number from 0) about to be unmounted.
    void SignalInfo(int iDiskNo);
    // Every disk was tried; not sent after a stop request.
    void SignalStop();

public slots:
    void OnStopUnmount();

protected:
    void run() override;

private:
    std::atomic<bool> m_bStop{false};
    RaidOperator* m_pRaid = nullptr;
    std::vector<CHDDMountRules::SDisk>* m_pDisks = nullptr;
};

}  // namespace YKConfig

#endif
