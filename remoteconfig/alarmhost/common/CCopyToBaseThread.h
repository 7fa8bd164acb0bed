#ifndef YK_CONFIG_ALARMHOST_COMMON_CCOPYTOBASETHREAD_H
#define YK_CONFIG_ALARMHOST_COMMON_CCOPYTOBASETHREAD_H

#include <QMutex>

#include <map>
#include <vector>

#include "Public/Base/CCountedThread.h"

namespace YKConfig {

class CDevConfigUnify;

// Copies one point's settings to other points of the panel, one target
// after the other, on its own thread, while the GUI thread waits in a
// progress dialog. StartCopy reads the source on the calling thread and
// starts the run; a stop takes effect between targets, so the target under
// way completes. The error map is the run's alone until it has ended.
class CCopyToBaseThread : public CCountedThread {
    Q_OBJECT

public:
    explicit CCopyToBaseThread(QObject* parent);
    // Waits for the run: no copy outlives its thread object.
    ~CCopyToBaseThread() override;

    void SetCopyParam(CDevConfigUnify* hub, int source, const std::vector<int>& targets);
    // The targets that failed, each with the SDK's error.
    void GetErrorCodes(std::map<int, int>& errors) const;

    // Reads the source and starts the run; false, and no run, when the read
    // failed (the hub's last error says why).
    virtual bool StartCopy() = 0;
    // Copies to one target on the run's thread; true for the source itself.
    virtual bool Copy(int target, int source) = 0;

public slots:
    // Asks the run to stop after the target under way and waits until it
    // has ended.
    void OnStopCopy();

signals:
    // Every target was tried; true when none failed.
    void CopyToFinished(bool succeeded);
    void CopyProgressChanged(int done, int total);
    void CopyStoped();
    // Emitted on the run's thread for each target copied.
    void Copyed(int iDest);

protected:
    void run() override;

    CDevConfigUnify* m_pHub = nullptr;  // not owned
    int m_iSource = -1;
    std::vector<int> m_targets;

private:
    bool StopAsked() const;

    mutable QMutex m_lock;
    bool m_bStop = false;
    std::map<int, int> m_errors;
};

}  // namespace YKConfig

#endif
