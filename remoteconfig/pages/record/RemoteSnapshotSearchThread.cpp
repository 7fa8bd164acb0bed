#include "record/RemoteSnapshotSearchThread.h"

#include <string>
#include <vector>

#include "Public/DeviceFieldText.h"

namespace YKConfig {

namespace {

// The device's fields as a C broken-down time, daylight saving left to the
// system.
time_t SnapshotLocalTime(const NET_DVR_TIME& time) {
    struct tm parts {};
    parts.tm_year = static_cast<int>(time.dwYear) - 1900;
    parts.tm_mon = static_cast<int>(time.dwMonth) - 1;
    parts.tm_mday = static_cast<int>(time.dwDay);
    parts.tm_hour = static_cast<int>(time.dwHour);
    parts.tm_min = static_cast<int>(time.dwMinute);
    parts.tm_sec = static_cast<int>(time.dwSecond);
    parts.tm_isdst = -1;
    return mktime(&parts);
}

}  // namespace

RemoteSnapshotSearchThread::RemoteSnapshotSearchThread() : CCountedThread(nullptr) { RegisterRecordSearchTypes(); }

RemoteSnapshotSearchThread::~RemoteSnapshotSearchThread() {
    stop();
    wait();
}

void RemoteSnapshotSearchThread::SetSearchInfo(RemoteBackUpOperator* operation,
                                               tagNET_DVR_FIND_PICTURE_PARAM& condition) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_operation = operation;
    }
    m_channel = condition.lChannel;
    m_pictureType = condition.byFileType;
    m_start = SnapshotLocalTime(condition.struStartTime);
    m_stop = SnapshotLocalTime(condition.struStopTime);
    m_handshake.Arm();
}

void RemoteSnapshotSearchThread::StartNow() { m_handshake.StartNow(); }

void RemoteSnapshotSearchThread::stop() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_operation != nullptr) {
        m_operation->StopFindPic();
        m_operation = nullptr;
    }
    m_handshake.Stop();
}

QString RemoteSnapshotSearchThread::PictureTimeText(const NET_DVR_TIME& time) {
    const time_t seconds = SnapshotLocalTime(time);
    if (seconds < 0) {
        return QStringLiteral("0000-00-00 00:00:00");
    }
    // The worker's own broken-down time: localtime's is shared by every
    // thread of the process.
    struct tm local {};
    char text[20] = {};
    if (localtime_r(&seconds, &local) == nullptr || strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local) == 0) {
        return QStringLiteral("0000-00-00 00:00:00");
    }
    return QString::fromLatin1(text);
}

CTreeViewItem* RemoteSnapshotSearchThread::BuildRow(const NET_DVR_FIND_PICTURE& picture, int number) {
    auto* row = new CTreeViewItem(nullptr);
    row->SetData(ColumnNumber, Qt::DisplayRole, QString::number(number));
    row->SetData(ColumnNumber, Qt::CheckStateRole, 0);
    row->SetData(ColumnName, Qt::DisplayRole, DeviceFieldText(picture.sFileName, true));
    row->SetData(ColumnTime, Qt::DisplayRole, PictureTimeText(picture.struTime));
    row->SetData(ColumnSize, Qt::DisplayRole, RecordSizeText(picture.dwFileSize));
    row->SetData(ColumnRecord, Qt::UserRole, QVariant::fromValue(picture));
    return row;
}

void RemoteSnapshotSearchThread::run() {
    const CountedRun counted(*this);
    RemoteBackUpOperator* operation = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        operation = m_operation;
    }
    if (operation == nullptr) {
        return;
    }
    std::vector<NET_DVR_FIND_PICTURE> pictures;
    const bool complete = operation->FindPics(pictures, m_channel, static_cast<long>(m_start),
                                              static_cast<long>(m_stop), m_pictureType, std::string());
    if (!complete) {
        // Also a search that stop() ended: the view learns it has no list.
        emit SignalSnapshotSearchException(ExceptionSearchFailed);
    } else if (m_handshake.Stopped()) {
        // The stop came as the device search ended: nothing more to say.
    } else if (pictures.empty()) {
        emit SignalSnapshotSearchException(ExceptionNothingFound);
    } else {
        const int total = static_cast<int>(pictures.size());
        m_handshake.Deliver(
            total,
            [&](int begin, int end) {
                QList<CTreeViewItem*> rows;
                rows.reserve(end - begin);
                for (int i = begin; i < end; ++i) {
                    rows.append(BuildRow(pictures[static_cast<size_t>(i)], i + 1));
                }
                return rows;
            },
            [this](const QList<CTreeViewItem*>& rows, int delivered, int all) {
                emit SignalSetSnapshotInfo(rows, delivered, all);
            });
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_operation = nullptr;
}

}  // namespace YKConfig
