#include "playback/CDataDistributionThread.h"

#include <QDateTime>
#include <QMetaType>
#include <QMutexLocker>
#include <QStandardItem>

#include "Playback/CPlaybackFile.h"
#include "Public/GuiUtility.h"
#include "playback/CDownloadStatus.h"
#include "ZulWorkers.h"

namespace {

const int kRowSizeRole = 144;

QStandardItem* RowCell(const QString& text) {
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

}  // namespace

CDataDistributionThread::CDataDistributionThread(const std::vector<Kelo7310::CPlaybackFile*>& files, QObject* parent)
    : CCountedThread(parent), m_vecFiles(files) {
    qRegisterMetaType<QList<QStandardItem*>>("QList<QStandardItem*>");
}

CDataDistributionThread::~CDataDistributionThread() {
    StopThread();
    wait();
}

void CDataDistributionThread::StartThread() {
    if (isRunning()) {
        return;
    }
    {
        QMutexLocker lock(&m_mutex);
        m_bStop = false;
    }
    start(QThread::InheritPriority);
}

void CDataDistributionThread::StopThread() {
    QMutexLocker lock(&m_mutex);
    m_bStop = true;
    MarkCountedBusy();
    m_waitCondition.wakeOne();
}

void CDataDistributionThread::OnStartNow() {
    QMutexLocker lock(&m_mutex);
    MarkCountedBusy();
    m_waitCondition.wakeOne();
}

QList<QStandardItem*> CDataDistributionThread::MakeRow(int row, const Kelo7310::CPlaybackFile* file) {
    auto* number = RowCell(QString::number(row + 1));
    number->setCheckable(true);
    number->setCheckState(Qt::Unchecked);
    number->setData(static_cast<uint>(file->GetFileSize()), kRowSizeRole);
    const char* format = "yyyy-MM-dd hh:mm:ss";
    return {number, RowCell(QDateTime::fromSecsSinceEpoch(file->GetBegTime()).toString(format)),
            RowCell(QDateTime::fromSecsSinceEpoch(file->GetEndTime()).toString(format)),
            RowCell(qKelo7310::GetFileSize(file->GetFileSize())),
            RowCell(CDownloadStatus::Text(CDownloadStatus::Wait))};
}

void CDataDistributionThread::run() {
    const CountedRun counted(*this);
    ZUL_Worker* const worker = ZUL_Worker_Current();
    const int count = static_cast<int>(m_vecFiles.size());
    for (int n = 0; n < count; ++n) {
        const QList<QStandardItem*> row = MakeRow(n, m_vecFiles[static_cast<size_t>(n)]);
        QMutexLocker lock(&m_mutex);
        emit SignalProgressChanged(n, count);
        emit SignalSendItems(row);
        if (!m_bStop) {
            // Waiting for the page, not the clock; its wake marks it busy.
            worker->Park(ZUL_NO_DEADLINE);
            m_waitCondition.wait(&m_mutex);
            worker->Busy();
        }
    }
    emit SendFinished();
    QMutexLocker lock(&m_mutex);
    m_bStop = false;
}
