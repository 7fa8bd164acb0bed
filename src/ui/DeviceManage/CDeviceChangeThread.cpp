#include "DeviceManage/CDeviceChangeThread.h"

#include <utility>

#include "Public/CModalSeam.h"
#include "Public/Dialog/ChaseDialog.h"

CDeviceChangeThread::CDeviceChangeThread(std::function<void()> work) : m_work(std::move(work)) {}

CDeviceChangeThread::~CDeviceChangeThread() { wait(); }

QString CDeviceChangeThread::BusyTitle() { return tr("Waiting for the device..."); }

void CDeviceChangeThread::RunBehindBusyDialog(QWidget* parent) {
    {
        // Nothing to cancel: the change cannot be taken back half made.
        ChaseDialog busy(parent, QStringLiteral(":/images/Loading.gif"), BusyTitle(), false);
        connect(this, &CDeviceChangeThread::SignalChangeEnd, &busy, &ChaseDialog::OnImmediatelyStopChase,
                Qt::QueuedConnection);
        start(QThread::InheritPriority);
        CModalSeam::ExecDialog(busy);
    }
    wait();
}

void CDeviceChangeThread::run() {
    const CountedRun counted(*this);
    m_work();
    emit SignalChangeEnd();
}
