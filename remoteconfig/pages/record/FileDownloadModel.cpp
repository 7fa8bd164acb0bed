#include "record/FileDownloadModel.h"

#include <QStandardItem>
#include <QTreeView>

#include "Public/Base/CTimerFactory.h"
#include "Public/Base/CWidgetTimer.h"
#include "record/FileDownloadRules.h"

namespace YKConfig {

FileDownloadModel::FileDownloadModel(QTreeView* view) : QStandardItemModel(view) {
    SetHeadText();
    m_pTimer = CTimerFactory::Create(this);
    m_pTimer->SetInterval(FileDownloadRules::kPollMs);
    connect(m_pTimer, &CWidgetTimer::SignalTimeout, this, &FileDownloadModel::TimeOut);
    connect(this, &FileDownloadModel::signalDownloadFinished, this, &FileDownloadModel::DownloadFinished);
    connect(this, &FileDownloadModel::signalDownloadFailed, this, &FileDownloadModel::DownloadFailed);
    connect(this, &FileDownloadModel::signalDownloadStart, this, &FileDownloadModel::DownloadStart);
}

FileDownloadModel::~FileDownloadModel() {
    if (m_pTimer->IsActive()) {
        m_pTimer->Stop();
    }
    m_download.Stop();
}

void FileDownloadModel::SetHeadText() {
    const QStringList headers = {tr("Index"),      tr("File Name"), tr("Size"),
                                 tr("Start Time"), tr("End Time"),  tr("Status")};
    setColumnCount(ColumnCount);
    for (int column = 0; column < ColumnCount; ++column) {
        auto* header = new QStandardItem(headers.at(column));
        header->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setHorizontalHeaderItem(column, header);
    }
}

void FileDownloadModel::SetLoginAndFolder(int loginId, const std::string& folder) {
    m_iLoginID = loginId;
    m_strFolder = folder;
}

void FileDownloadModel::AddDownloadItem(FileItem item) {
    item.bFinished = false;
    m_vecItems.push_back(item);
    const int number = static_cast<int>(m_vecItems.size());
    const QStringList texts = {QString::number(number), item.strFileName, item.strSize,
                               item.strStartTime,       item.strEndTime,  FileDownloadRules::WaitText()};
    QList<QStandardItem*> row;
    for (const QString& text : texts) {
        auto* cell = new QStandardItem(text);
        cell->setEditable(false);
        cell->setToolTip(text);
        row.append(cell);
    }
    appendRow(row);
}

void FileDownloadModel::SetStatus(int row, const QString& text) {
    if (QStandardItem* cell = item(row, ColumnStatus)) {
        cell->setText(text);
        cell->setToolTip(text);
    }
}

QString FileDownloadModel::StatusText(int row) const {
    const QStandardItem* cell = item(row, ColumnStatus);
    return cell != nullptr ? cell->text() : QString();
}

bool FileDownloadModel::Polling() const { return m_pTimer->IsActive(); }

bool FileDownloadModel::AllDone() const {
    for (const FileItem& file : m_vecItems) {
        if (!file.bFinished) {
            return false;
        }
    }
    return true;
}

void FileDownloadModel::MarkDone(int row) {
    if (row >= 0 && row < static_cast<int>(m_vecItems.size())) {
        m_vecItems[static_cast<size_t>(row)].bFinished = true;
    }
}

void FileDownloadModel::StartNextTask() {
    int next = -1;
    for (size_t row = 0; row < m_vecItems.size(); ++row) {
        if (!m_vecItems[row].bFinished) {
            next = static_cast<int>(row);
            break;
        }
    }
    if (next < 0) {
        return;
    }
    m_iCurrentRow = next;
    const std::string name = m_vecItems[static_cast<size_t>(next)].strFileName.toStdString();
    if (m_download.Init(m_iLoginID, m_strFolder) && m_download.Prepare(name) && m_download.Start()) {
        emit signalDownloadStart(m_iCurrentRow);
        m_pTimer->Start(FileDownloadRules::kPollMs);
        return;
    }
    MarkDone(m_iCurrentRow);
    emit signalDownloadFailed(m_iCurrentRow);
}

void FileDownloadModel::StopDownload() {
    if (m_pTimer->IsActive()) {
        m_pTimer->Stop();
    }
    m_download.Stop();
}

void FileDownloadModel::ManualState() {
    if (!AllDone()) {
        SetStatus(m_iCurrentRow, FileDownloadRules::ManualStopText());
    }
}

void FileDownloadModel::TimeOut() {
    const bool allDone = AllDone();
    const int position = allDone ? 100 : m_download.GetProgress();
    switch (FileDownloadRules::Poll(allDone, position)) {
        case FileDownloadRules::EPoll::AllFinished:
            // Nothing is left to poll.
            m_pTimer->Stop();
            emit signalDownloadAllFinished();
            return;
        case FileDownloadRules::EPoll::Failed:
            MarkDone(m_iCurrentRow);
            emit signalDownloadFailed(m_iCurrentRow);
            return;
        case FileDownloadRules::EPoll::Finished:
            MarkDone(m_iCurrentRow);
            emit signalDownloadFinished(m_iCurrentRow);
            return;
        case FileDownloadRules::EPoll::Progress:
            SetStatus(m_iCurrentRow, FileDownloadRules::ProgressText(position));
            return;
    }
}

void FileDownloadModel::DownloadFinished(int nIndex) {
    SetStatus(nIndex, FileDownloadRules::FinishedText());
    m_download.Stop();
    StartNextTask();
}

void FileDownloadModel::DownloadFailed(int nIndex) {
    SetStatus(nIndex, FileDownloadRules::FailedText());
    m_download.Stop();
    if (!AllDone()) {
        StartNextTask();
    } else {
        if (m_pTimer->IsActive()) {
            m_pTimer->Stop();
        }
        emit signalDownloadAllFinished();
    }
}

void FileDownloadModel::DownloadStart(int nIndex) { SetStatus(nIndex, FileDownloadRules::DownloadingText()); }

}  // namespace YKConfig
