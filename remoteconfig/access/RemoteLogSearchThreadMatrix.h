#ifndef YK_CONFIG_ACCESS_REMOTELOGSEARCHTHREADMATRIX_H
#define YK_CONFIG_ACCESS_REMOTELOGSEARCHTHREADMATRIX_H

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

namespace YKConfig {

// The log search thread of the matrix window, owned by the matrix device
// cache and started by the window's log page. Its destruction stops it and
// waits for it, so the cache can go at process exit with a search running.
class RemoteLogSearchThreadMatrix : public QThread {
public:
    RemoteLogSearchThreadMatrix();
    ~RemoteLogSearchThreadMatrix() override;

    // Asks a running thread to end and wakes it; does not wait.
    void RequestStop();

protected:
    // Idles until a stop is asked.
    void run() override;

    QMutex m_mutex;
    QWaitCondition m_wake;
    // Guarded by m_mutex: the thread must end; the current search must end.
    bool m_bStopThread = false;
    bool m_bStopSearch = false;
};

}  // namespace YKConfig

#endif
