#ifndef KELO_UI_PLAYBACK_CDOWNLOADSTATUS_H
#define KELO_UI_PLAYBACK_CDOWNLOADSTATUS_H

#include <QCoreApplication>
#include <QString>

// The texts of a file's Status cell in every recording download dialog,
// kept once so that the dialogs read alike and translate alike.
class CDownloadStatus {
    Q_DECLARE_TR_FUNCTIONS(CDownloadStatus)

public:
    enum Status { Wait, Downloading, Completed, ManualStop, Exception };

    CDownloadStatus() = delete;

    static QString Text(Status status);
};

#endif
