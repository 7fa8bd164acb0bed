#ifndef YK_CONFIG_PAGES_STORAGE_CQUICKCONFIGTHREAD_H
#define YK_CONFIG_PAGES_STORAGE_CQUICKCONFIGTHREAD_H

#include <atomic>
#include <condition_variable>
#include <mutex>

#include <QString>

#include "CPageContext.h"
#include "Public/Base/CCountedThread.h"

namespace YKConfig {

// Drives the device's one-key storage configuration: starts it, asks for
// its state every half second of the program's clock and reports the steps
// and the result through queued signals; touches no widget. A stop request
// (the GUI thread's) ends the wait between two queries at once.
class CQuickConfigThread : public CCountedThread {
    Q_OBJECT

public:
    explicit CQuickConfigThread(QObject* parent);
    ~CQuickConfigThread() override;

    void SetParams(int loginId);
    // The page's context: its SDK calls and its error store. Set before the
    // run starts.
    void SetPageContext(const CPageContext& context) { m_context = context; }

    static QString ProcessInfo(int state);
    static QString ErrInfo(int state);

signals:
    void SignalResult(QString strRet);
    // The run ended by itself; not sent after a stop request.
    void SignalStop();
    void SignalProcess(QString strInfo);

public slots:
    void OnStopConfig();

protected:
    void run() override;

private:
    // The error the SDK just reported, as the calling thread's last error,
    // and its text.
    QString SdkErrorText() const;
    void PauseBeforeNextQuery();

    int m_lLoginId = -1;
    CPageContext m_context;
    std::atomic<bool> m_bStop{false};
    std::mutex m_pauseMutex;
    std::condition_variable m_pauseWake;
};

}  // namespace YKConfig

#endif
