/*
 * Turns an error that ended the run into a report file, operator messages and an exit status.
 * ReportCError decides by the error's two codes whether a repair is run, writes the report, and
 * then may explain a failed load; ReportBadAlloc only writes. Both make the log folder first,
 * since opening the file creates no directories.
 */
#include "CExceptionReport.h"

#include "Log/logmodule.h"
#include "Public/CError.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/DerUzeProcess.h"
#include "Public/GuiUtility.h"
#include "Public/KeloSharedUtility.h"
#include "Zul.h"

#include <QObject>

#include <ctime>
#include <fstream>

namespace {

constexpr int kDatabaseError = 3;
constexpr int kSqliteCorrupt = 11;

void ShowMessage(const QString& text) { CWarningDlg::ShowMessageInfo(qKelo7310::GetWindowTitle(), text, nullptr); }

}  // namespace

bool CExceptionReport::IsDamagedImage(int firstLevel, int secondLevel) {
    // Extended SQLite codes keep the primary result in the low byte: 267 is 11 + 256, and 267 &
    // 0xFF is 11 again.
    return firstLevel == kDatabaseError && (secondLevel & 0xFF) == kSqliteCorrupt;
}

std::string CExceptionReport::TimeText(int64_t seconds) {
    if (seconds < 0) {
        return "0000-00-00 00:00:00";
    }
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&time, &local);
    char text[32] = {0};
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

bool CExceptionReport::Write(const std::string& logFolder, const std::string& firstLine, const std::string& workState) {
    // The folder and file name are joined as they are, so logFolder has to end with a slash; an
    // empty one puts the file in the working directory.
    std::ofstream file(logFolder + kFileName, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!file.is_open()) {
        return false;
    }
    // Flushed line by line, so the time and error are handed to the system before the work states
    // are tried.
    file << firstLine << '\n' << std::flush;
    file << workState << '\n' << std::flush;
    // Also false when a write or flush failed after a successful open.
    return file.good();
}

int CExceptionReport::ReportCError(const Kelo7310::CError& error, const std::string& logFolder,
                                   const std::string& workState, bool loadingDatabase) {
    Kelo7310::MakeFullPathDir(logFolder.c_str());
    if (IsDamagedImage(error.GetFirstLevelCode(), error.GetSecondLevelCode())) {
        ShowMessage(QObject::tr("Database disk image is malformed, try to repair."));
        QString repairError;
        if (DerUzeProcess::RepairDBDiskImage(repairError)) {
            ShowMessage(QObject::tr("Take effect after reboot."));
        } else {
            ShowMessage(repairError);
            KELO_LOG(ERR, "[tq][main]CError[%s]", repairError.toLatin1().constData());
        }
    }
    const bool written =
        Write(logFolder, TimeText(ZUL_GetWallTime() / 1000) + " CError: " + error.GetMessage(), workState);
    // A damaged image was already announced above, so only other load errors get this window,
    // after the write because the text says whether it succeeded.
    if (loadingDatabase && !IsDamagedImage(error.GetFirstLevelCode(), error.GetSecondLevelCode())) {
        ShowMessage(
            LoadFailureText(error.GetFirstLevelCode(), error.GetSecondLevelCode(), logFolder + kFileName, written));
    }
    return kStatus;
}

QString CExceptionReport::LoadFailureText(int firstLevel, int secondLevel, const std::string& reportPath,
                                          bool written) {
    const QString codes = QObject::tr(
                              "The client database could not be loaded. The first level error code: %1. "
                              "The second level error code: %2.")
                              .arg(firstLevel)
                              .arg(secondLevel);
    const QString path = QString::fromLocal8Bit(reportPath.c_str());
    return codes + QLatin1Char('\n') +
           (written ? QObject::tr("The report is written to: %1").arg(path)
                    : QObject::tr("The report could not be written to: %1").arg(path));
}

int CExceptionReport::ReportBadAlloc(const char* what, const std::string& logFolder, const std::string& workState) {
    Kelo7310::MakeFullPathDir(logFolder.c_str());
    // A null what would be invalid in the string concatenation, so it becomes empty text.
    Write(logFolder, TimeText(ZUL_GetWallTime() / 1000) + " bad_alloc: " + (what != nullptr ? what : ""), workState);
    return kStatus;
}
