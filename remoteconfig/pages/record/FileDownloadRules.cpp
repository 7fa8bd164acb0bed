#include "record/FileDownloadRules.h"

#include <QCoreApplication>

#include "record/CRecordLocalFile.h"

namespace YKConfig {

namespace {

QString DownloadStatusText(const char* text) {
    return QCoreApplication::translate("YKConfig::FileDownloadModel", text);
}

}  // namespace

std::string FileDownloadRules::LocalPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) {
        return std::string();
    }
    return CRecordLocalFile::Inside(folder + "/", std::string(), name, ".mp4");
}

FileDownloadRules::EPoll FileDownloadRules::Poll(bool allDone, int position) {
    if (allDone) {
        return EPoll::AllFinished;
    }
    const unsigned read = static_cast<unsigned>(position);
    if (read > 100u) {
        return EPoll::Failed;
    }
    return read == 100u ? EPoll::Finished : EPoll::Progress;
}

QString FileDownloadRules::ProgressText(int position) { return QString::asprintf("%d%%", position); }

QString FileDownloadRules::WaitText() {
    return DownloadStatusText(QT_TRANSLATE_NOOP("YKConfig::FileDownloadModel", "Wait"));
}

QString FileDownloadRules::DownloadingText() {
    return DownloadStatusText(QT_TRANSLATE_NOOP("YKConfig::FileDownloadModel", "Downloading"));
}

QString FileDownloadRules::FinishedText() {
    return DownloadStatusText(QT_TRANSLATE_NOOP("YKConfig::FileDownloadModel", "Finished"));
}

QString FileDownloadRules::FailedText() {
    return DownloadStatusText(QT_TRANSLATE_NOOP("YKConfig::FileDownloadModel", "Failed"));
}

QString FileDownloadRules::ManualStopText() {
    return DownloadStatusText(QT_TRANSLATE_NOOP("YKConfig::FileDownloadModel", "Manual Stop"));
}

}  // namespace YKConfig
