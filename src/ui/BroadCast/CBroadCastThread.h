#ifndef KELO_UI_CBROADCASTTHREAD_H
#define KELO_UI_CBROADCASTTHREAD_H

#include <QList>
#include <QMap>
#include <QStringList>
#include "Public/Base/CCountedThread.h"

#include <atomic>

#include "BroadCast/DeviceBroadCastModel.h"

// Changes every pending row of a header click on its own thread, behind the
// busy dialog. It works on copies taken on the GUI thread when it is made:
// the broadcast map and each row's key, device, name and check state; the
// states it decides go back to the model as queued signals, before the end
// report. Destroying it stops it after the row it is on and waits for it.
class CBroadCastThread : public CCountedThread {
    Q_OBJECT

public:
    explicit CBroadCastThread(DeviceBroadCastModel* model);
    ~CBroadCastThread() override;

    // Whether a header click left rows for this thread; without them there
    // is nothing to run.
    bool HasRows() const { return !m_rows.isEmpty(); }

    void stop() { m_stop.store(true, std::memory_order_release); }
    int AddBroadCast(const Kelo7310::CHandle<Kelo7310::CDevice>& device);
    void DelBroadCast(unsigned int deviceKey);

signals:
    void SignalBroadcastEnd(const QMap<unsigned int, int>& mapHDevicelHandle, const QStringList& strlistFailedInfo,
                            bool bStartBroadCast);
    void SignalOver();
    void SignalRowChecked(unsigned int deviceKey, bool checked);

public slots:
    void OnStopThread() { stop(); }

protected:
    void run() override;

private:
    std::atomic<bool> m_stop{false};
    QStringList m_failures;
    DeviceBroadCastModel* m_model;
    QMap<unsigned int, int> m_map;
    QList<BroadcastRowState> m_rows;
};

#endif
