#ifndef YK_CONFIG_PAGES_ALARM_CVQDTHREAD_H
#define YK_CONFIG_PAGES_ALARM_CVQDTHREAD_H

#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <vector>

#include "Public/Base/CCountedThread.h"

namespace YKConfig {

class RaidOperator;

// One manual video quality diagnosis on its own thread: starts it on the
// device, gathers the results until the device ends it or the page asks to
// stop, and always ends it on the device. The page lives on the GUI thread
// and hears of the end only through the queued signals; the stop request is
// all the two threads share.
class CVQDThread : public CCountedThread {
    Q_OBJECT

public:
    explicit CVQDThread(QObject* parent);
    // Waits for the run, so no diagnosis outlives its thread object.
    ~CVQDThread() override;

    // Copies the first `count` channel numbers (no more than given) and
    // keeps the operation object, which the hub owns; null: nothing to do.
    void SetParams(RaidOperator* raidOperator, std::vector<unsigned int> channels, int count);

public slots:
    void OnStopVQD();

signals:
    // The diagnosis ended without a stop request.
    void SignalStop();
    // The closing message and, element by element, each result's channel
    // number, exception type code and time text.
    void SignalVQDResult(QString message, QStringList channels, QStringList types, QStringList times);

protected:
    void run() override;

private:
    std::atomic<bool> m_bStop{false};
    std::unique_ptr<unsigned int[]> m_pChannels;
    int m_iCount = 0;
    RaidOperator* m_pRaidOperator = nullptr;
};

}  // namespace YKConfig

#endif
