#ifndef YK_CONFIG_ALARMHOST_HISTORYSEARCHTHREAD_H
#define YK_CONFIG_ALARMHOST_HISTORYSEARCHTHREAD_H

#include <QList>
#include <QMetaType>
#include <QString>

#include <atomic>

#include "CReaderFailures.h"
#include "Public/Base/CCountedThread.h"
#include "XRNetSDK.h"

Q_DECLARE_METATYPE(NET_DVR_HISTORY_DATA)

namespace YKConfig {

class CDevConfigUnify;
class CTreeViewItem;
class IPageServices;

// One history data search of a panel (session 2060) off the GUI thread: the
// page sets the condition and its services, starts the session with
// Prepare, then the thread, and hears of each record and of the end through
// queued signals while its busy dialog runs. The record type is registered
// for those signals here.
class HistorySearchThread : public CCountedThread {
    Q_OBJECT

public:
    HistorySearchThread();
    explicit HistorySearchThread(const NET_DVR_SEARCH_CONDITION& condition);
    // Stops the run and closes a session still open: a search the page
    // leaves unfinished must not stay open on the panel.
    ~HistorySearchThread() override;

    // Keeps the hub, which gives the login, and a copy of the condition.
    void SetCondition(CDevConfigUnify* hub, const NET_DVR_SEARCH_CONDITION& condition);
    // The SDK calls of the page's services; unset: the library's own.
    void SetServices(IPageServices* services) { m_pServices = services; }
    // Starts the search; false with the SDK's error logged and recorded
    // when the panel refuses, and false without a hub.
    bool Prepare();

    // The texts of a record's channel type and of one of its numbers.
    static QString ChannelType(int type);
    static QString ChannelNumer(int number);

    // Whether the last run ended in signalFailed.
    bool Failed() const { return m_bFailed; }
    // The error the failing fetch left on the worker becomes the calling
    // thread's last error; false when it left none.
    bool AdoptFailure() const { return m_failures.Adopt(0); }

public slots:
    // The run ends after the poll under way, closing the session, silent.
    void OnStop();

signals:
    void signalItem(CTreeViewItem* item);
    void signalItem(const NET_DVR_HISTORY_DATA& record);
    void signalItems(QList<CTreeViewItem*> items);
    void signalSuccess();
    void signalFailed();

protected:
    void run() override;

private:
    void RegisterTypes();
    void CloseSession();
    IPageServices& Sdk() const;

    LONG m_lSession = -1;
    std::atomic<bool> m_bStop{false};
    // Set by the destructor alone: a run that only began after it must
    // not clear it, as it clears a stop.
    std::atomic<bool> m_bLeaving{false};
    std::atomic<bool> m_bFailed{false};
    CReaderFailures m_failures;
    NET_DVR_SEARCH_CONDITION m_struCondition{};
    CDevConfigUnify* m_pHub = nullptr;
    IPageServices* m_pServices = nullptr;
};

}  // namespace YKConfig

#endif
