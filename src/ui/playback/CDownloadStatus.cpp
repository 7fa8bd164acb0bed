#include "playback/CDownloadStatus.h"

#include <QStandardItem>
#include <QStandardItemModel>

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
