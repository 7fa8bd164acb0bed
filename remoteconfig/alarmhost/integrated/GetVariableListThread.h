#ifndef YK_CONFIG_ALARMHOST_GETVARIABLELISTTHREAD_H
#define YK_CONFIG_ALARMHOST_GETVARIABLELISTTHREAD_H

#include <QList>

#include <atomic>
#include <mutex>

#include "Public/Base/CCountedThread.h"
#include "XRNetSDK.h"

namespace YKConfig {

// Reads the variables a panel's channel offers (session 2057) off the GUI
// thread, for the points page, which shows a busy dialog meanwhile. The
// page starts the session with Init and then the thread; each request is a
// new Init and start, and the run empties the previous result first.
class GetVariableListThread : public CCountedThread {
    Q_OBJECT

public:
    explicit GetVariableListThread(QObject* parent);
    // Waits for a run still going, and stops a session Init opened that no
    // run took over: the page may go while the list is read.
    ~GetVariableListThread() override;

    // Starts the session for the channel the condition names; false for a
    // negative login, asking nothing, and false with the SDK's error logged
    // and recorded when the panel refuses.
    bool Init(int userId, const NET_DVR_INPUT_INFO& input);
    // The variables of the last run, in the panel's order; for the slot of
    // SignalGetVaribleListFinish, when the run no longer appends.
    void GetResult(QList<NET_DVR_ALARM_VARIABLE_CFG>& list);
    // The run ends after the fetch under way and closes its session, with
    // neither signal: nobody waits for the list any more. Until the next
    // Init, so a stop given before the new thread got to run holds.
    void Stop() { m_bStop = true; }

signals:
    // The list is complete (as far as the panel gave it), then the session
    // is closed: both come for every run that had a session, in this order.
    void SignalGetVaribleListFinish();
    void SignalFinish();

protected:
    void run() override;

private:
    int m_lUserID = -1;
    LONG m_lSession = -1;
    std::atomic<bool> m_bStop{false};
    NET_DVR_INPUT_INFO m_struCondition{};
    std::mutex m_resultMutex;
    QList<NET_DVR_ALARM_VARIABLE_CFG> m_listResult;
};

}  // namespace YKConfig

#endif
