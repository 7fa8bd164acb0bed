#include "playback/CDownloadStatus.h"

#include <QAbstractItemView>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

#include <algorithm>

QString CDownloadStatus::Text(Status status) {
    switch (status) {
        case Wait:
            return tr("Wait");
        case Downloading:
            return tr("Downloading");
        case Completed:
            return tr("Download Completed");
        case ManualStop:
            return tr("Manual Stop");
        case Exception:
            return tr("Download Exception");
    }
    return QString();
}

int CDownloadStatus::WidestCell(const QAbstractItemView& view) {
    QAbstractItemDelegate* delegate = view.itemDelegate();
    if (delegate == nullptr) {
        return 0;
    }
    // A cell of its own, so no row of the view changes to be measured.
    QStandardItemModel probe(1, 1);
    const QModelIndex cell = probe.index(0, 0);
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.features = QStyleOptionViewItem::HasDisplay;
    int widest = 0;
    for (const Status status : {Wait, Downloading, Completed, ManualStop, Exception}) {
        probe.setData(cell, Text(status));
        widest = std::max(widest, delegate->sizeHint(option, cell).width());
    }
    return widest;
}

void CDownloadStatus::SetFileRow(QStandardItemModel* model, int row, int idColumn, int firstColumn,
                                 const QStringList& texts) {
    auto* id = new QStandardItem(QString::number(row + 1));
    id->setCheckable(true);
    id->setCheckState(Qt::Unchecked);
    id->setEditable(false);
    model->setItem(row, idColumn, id);
    for (int i = 0; i < texts.size(); ++i) {
        auto* cell = new QStandardItem(texts[i]);
        cell->setEditable(false);
        model->setItem(row, firstColumn + i, cell);
    }
}

unsigned CDownloadStatus::ResumeKey(const QStandardItem* statusCell) {
    if (statusCell == nullptr) {
        return kNoResumeKey;
    }
    const QVariant key = statusCell->data(kResumeKeyRole);
    return key.isValid() ? key.toUInt() : kNoResumeKey;
}

void CDownloadStatus::SetResumeKey(QStandardItem* statusCell, unsigned key) {
    if (statusCell != nullptr) {
        statusCell->setData(key, kResumeKeyRole);
    }
}

bool CDownloadStatus::ApplyState(QStandardItem* statusCell, int state, unsigned resumeKey) {
    if (statusCell == nullptr) {
        return false;
    }
    switch (state) {
        case 22:
            statusCell->setText(Text(ManualStop));
            SetResumeKey(statusCell, kNoResumeKey);
            return true;
        case 24:
            statusCell->setText(Text(Exception));
            SetResumeKey(statusCell, resumeKey);
            return true;
        case 25:
            statusCell->setText(Text(Downloading));
            return true;
        case 26:
            statusCell->setText(Text(Completed));
            SetResumeKey(statusCell, kNoResumeKey);
            return true;
        default:
            return false;
    }
}

void CDownloadStatus::ResumeLists(const QList<QStandardItem*>& cells, std::vector<unsigned long>& positions,
                                  std::vector<unsigned>& keys) {
    positions.clear();
    keys.clear();
    for (int i = 0; i < cells.size(); ++i) {
        const unsigned key = ResumeKey(cells[i]);
        if (key != kNoResumeKey) {
            positions.push_back(static_cast<unsigned long>(i));
            keys.push_back(key);
        }
    }
}
