#ifndef KELO_UI_PLAYBACK_CDOWNLOADSTATUS_H
#define KELO_UI_PLAYBACK_CDOWNLOADSTATUS_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QStandardItemModel;

// The texts of a file's Status cell in every recording download dialog,
// kept once so that the dialogs read alike and translate alike.
class CDownloadStatus {
    Q_DECLARE_TR_FUNCTIONS(CDownloadStatus)

public:
    enum Status { Wait, Downloading, Completed, ManualStop, Exception };

    CDownloadStatus() = delete;

    static QString Text(Status status);
    // One file's row of a download table: an unticked number in `idColumn`
    // and read-only `texts` from `firstColumn` on, the last one its status.
    static void SetFileRow(QStandardItemModel* model, int row, int idColumn, int firstColumn,
                           const QStringList& texts);
};

#endif
