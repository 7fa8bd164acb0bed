#ifndef YK_CONFIG_PAGES_STORAGE_CDIRECTORYSEARCHTHREAD_H
#define YK_CONFIG_PAGES_STORAGE_CDIRECTORYSEARCHTHREAD_H

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

#include "CPageContext.h"
#include "Public/Base/CCountedThread.h"
#include "XRNetSDK.h"
#include "storage/CNFSSettingsRules.h"

namespace YKConfig {

class RaidOperator;

// What the NAS and the IP SAN search share: a storage server's directories
// asked through the recorder on a worker thread of its own while the page
// waits in its busy dialog, the stop from the dialog's Cancel, and the one
// report at the end. The error text is built on the worker, from its own
// last library error. Each search says how it starts, fetches and stops.
class CDirectorySearchThread : public CCountedThread {
    Q_OBJECT

public:
    explicit CDirectorySearchThread(QObject* parent = nullptr) : CCountedThread(parent) {}
    ~CDirectorySearchThread() override { wait(); }

public slots:
    // From the busy dialog's Cancel (GUI thread): the run ends before its
    // next fetch and reports what it found, without an error.
    void OnStopSearch() { m_bStop = true; }

signals:
    void SignalSearchResult(QString strInfo, QStringList listDir, QStringList listNo);
    void SignalStop();

protected:
    struct SSearchCalls {
        // The session's handle, -1 when refused.
        std::function<LONG(RaidOperator&)> start;
        // One fetch: its status, the directory's text when one came.
        std::function<long(RaidOperator&, LONG, QString*)> next;
        std::function<void(RaidOperator&, LONG)> stop;
        std::function<CNFSSettingsRules::EStep(long)> step;
        QString exceptionText;
        QString failedText;
    };
    // The whole run on the worker: a refused start reports the library's
    // error; otherwise the directories found, the session closed, and after
    // a Cancel no error.
    void RunDirectorySearch(const SSearchCalls& calls);

    // The page's; its hub is not owned.
    CPageContext m_context;

private:
    std::atomic<bool> m_bStop{false};
};

}  // namespace YKConfig

#endif
