#include "AlarmEvent/CEventSearchThread.h"

#include <QDateTime>
#include <QMetaType>

#include "BusinessRelated/CErrorInfoMgr.h"
#include "Playback/PlaybackEvent/CPlaybackEvent.h"
#include "Public/CErrorMgr.h"
#include "Public/CSingleton.h"

namespace {

const char* const kSearchTimeFormat = "yyyy-MM-dd hh:mm:ss";

}  // namespace

CEventSearchThread::CEventSearchThread() {
    // The batches cross to the GUI thread queued.
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    qRegisterMetaType<QList<CDateTimePair>>("QList<CDateTimePair>");
}

CEventSearchThread::~CEventSearchThread() {
    StopThread();
    wait();
}

void CEventSearchThread::SetEventInfo(const Kelo7310::CHandle<Kelo7310::CChannel>& channel, long start, long end) {
    m_bByChannel = true;
    m_hChannel = channel;
    m_tStart = start;
    m_tEnd = end;
}

void CEventSearchThread::SetEventInfo(const Kelo7310::CHandle<Kelo7310::CAlarmIn>& alarmIn, long start, long end) {
    m_bByChannel = false;
    m_hAlarmIn = alarmIn;
    m_tStart = start;
    m_tEnd = end;
}

void CEventSearchThread::StartThread() {
    if (isRunning()) {
        return;
    }
    m_handshake.Arm();
    start();
}

void CEventSearchThread::StopThread() { m_handshake.Stop(); }

void CEventSearchThread::StartNow() { m_handshake.StartNow(); }

CTreeViewItem* CEventSearchThread::BuildRow(const Kelo7310::CPlaybackFile* file, const QString& typeText) {
    auto* row = new CTreeViewItem(nullptr);
    row->SetData(0, Qt::DisplayRole, QDateTime::fromSecsSinceEpoch(file->GetBegTime()).toString(kSearchTimeFormat));
    row->SetData(1, Qt::DisplayRole, typeText);
    return row;
}

void CEventSearchThread::run() {
    const CountedRun counted(*this);
    QString typeText;
    bool found = false;
    if (m_bByChannel) {
        found = m_pPlaybackEvent->FindEventFiles(m_hChannel, m_tStart, m_tEnd);
        typeText = tr("Motion Detection");
    } else {
        found = m_pPlaybackEvent->FindEventFiles(m_hAlarmIn, m_tStart, m_tEnd);
        typeText = tr("Alarm Input");
    }
    if (!found) {
        emit SignalSearchFail();
        const uint64_t lastError = m_pPlaybackEvent->GetLastErrorCode();
        emit SendSearchError(Kelo7310::CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(
            Kelo7310::CErrorMgr::ModuleCodeOf(lastError), Kelo7310::CErrorMgr::NumberOf(lastError)));
        m_handshake.Stop();
        return;
    }
    const std::vector<Kelo7310::CPlaybackFile*> files = m_pPlaybackEvent->GetEventFiles();
    const int total = static_cast<int>(files.size());
    if (total > 0 && !m_handshake.Stopped()) {
        m_handshake.Deliver(
            total,
            [&](int begin, int end) {
                QList<CTreeViewItem*> rows;
                for (int i = begin; i < end; ++i) {
                    rows.append(BuildRow(files[static_cast<size_t>(i)], typeText));
                }
                return rows;
            },
            [&](const QList<CTreeViewItem*>& rows, int end, int all) {
                QList<CDateTimePair> spans;
                for (int i = end - rows.size(); i < end; ++i) {
                    const Kelo7310::CPlaybackFile* file = files[static_cast<size_t>(i)];
                    spans.append(CDateTimePair(QDateTime::fromSecsSinceEpoch(file->GetBegTime()),
                                               QDateTime::fromSecsSinceEpoch(file->GetEndTime())));
                }
                emit SetTimeToView(spans);
                emit SetInfoToView(rows, end, all);
            });
    }
    emit SendWriteOver();
}
