#include "playback/CDownloadStatus.h"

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
