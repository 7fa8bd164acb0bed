#ifndef YK_CONFIG_PAGES_STORAGE_CNASSEARCHTHREAD_H
#define YK_CONFIG_PAGES_STORAGE_CNASSEARCHTHREAD_H

#include <QString>
#include <QStringList>

#include <atomic>

#include "Public/Base/CCountedThread.h"
#include "XRNetSDK.h"

namespace YKConfig {

class CDevConfigUnify;

// The NAS search: the directories (exports) of a storage server, asked through the recorder on a worker
// thread of its own while the page waits in its busy dialog. The hub and
// the request stay the caller's and must outlive the run. The error text
// is built here, from this thread's own last library error.
class CNASSearchThread : public CCountedThread {
    Q_OBJECT

public:
    explicit CNASSearchThread(QObject* parent = nullptr) : CCountedThread(parent) {}
    ~CNASSearchThread() override { wait(); }

    void SetParams(CDevConfigUnify* hub, tagNET_DVR_NET_DISK_SERACH_PARAM* param);

public slots:
    // From the busy dialog's Cancel (GUI thread): the run ends before its
    // next fetch and reports what it found, without an error.
    void OnStopSearch() { m_bStop = true; }

signals:
    void SignalSearchResult(QString strInfo, QStringList listDir, QStringList listNo);
    void SignalStop();

protected:
    void run() override;

private:
    std::atomic<bool> m_bStop{false};
    CDevConfigUnify* m_pDevConfigUnify = nullptr;  // not owned
    tagNET_DVR_NET_DISK_SERACH_PARAM* m_pParam = nullptr;        // not owned
};

}  // namespace YKConfig

#endif
