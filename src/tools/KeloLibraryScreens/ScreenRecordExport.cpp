/*
 * Pictures the recorder's two transfer dialogs, picture export and file download, at a fixed point
 * of progress without running a transfer. Each function logs in, collects real entries from the
 * demo recorder, builds the dialog from them and then sets the progress by hand before the grab.
 * Entries come from the first channel that has any, so the pictures don't depend on which channel
 * the recorder files under. The login is held until the grab is done and then released by the
 * function that asked for it.
 */
#include <cstring>
#include <ctime>
#include <vector>

#include <QComboBox>
#include <QPushButton>
#include <QStandardItem>
#include <QTemporaryDir>

#include "LibraryScreens.h"
#include "Playback/CPictureFile.h"
#include "XRNetSDK.h"
#include "record/CExportPicture.h"
#include "record/CExportPictureRules.h"
#include "record/FileDownloadDialog.h"
#include "record/FileDownloadModel.h"
#include "record/FileDownloadRules.h"
#include "simctl/SimMediaControl.h"

namespace {

// The caller owns the returned login and has to end it with NET_DVR_Logout_V30.
LONG ExportScreenLogin() {
    NET_DVR_DEVICEINFO_V30 info{};
    return NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Demo12345", &info);
}

// Converts to local time in the SDK's form, which has the full year and months from 1, where
// struct tm counts years from 1900 and months from 0: tm_year 124 and tm_mon 0 become 2024 and 1.
NET_DVR_TIME ExportScreenTime(time_t value) {
    struct tm local {};
    localtime_r(&value, &local);
    NET_DVR_TIME time{};
    time.dwYear = static_cast<DWORD>(local.tm_year + 1900);
    time.dwMonth = static_cast<DWORD>(local.tm_mon + 1);
    time.dwDay = static_cast<DWORD>(local.tm_mday);
    time.dwHour = static_cast<DWORD>(local.tm_hour);
    time.dwMinute = static_cast<DWORD>(local.tm_min);
    time.dwSecond = static_cast<DWORD>(local.tm_sec);
    return time;
}

// The first pictures of a channel of the recorder from the last two days,
// as the files page lists them.
std::vector<YKConfig::CPictureFile> ExportScreenChannelPictures(LONG login, int channel, size_t wanted) {
    std::vector<YKConfig::CPictureFile> pictures;
    NET_DVR_FIND_PICTURE_PARAM condition{};
    condition.dwSize = sizeof(condition);
    condition.lChannel = channel;
    condition.byFileType = 0xFF;
    const time_t now = std::time(nullptr);
    condition.struStartTime = ExportScreenTime(now - 2 * 86400);
    condition.struStopTime = ExportScreenTime(now);
    const LONG search = NET_DVR_FindPicture(login, &condition);
    // A negative handle means no search was opened, so there is nothing to close and the list goes
    // back empty.
    if (search < 0) {
        return pictures;
    }
    // Status 1002 asks again, 1000 brings a picture and anything else ends the search. The repeats
    // count towards the 10000 too, so a search that keeps answering 1002 can't hang the run.
    for (int asked = 0; asked < 10000 && pictures.size() < wanted; ++asked) {
        NET_DVR_FIND_PICTURE found{};
        const LONG status = NET_DVR_FindNextPicture(search, &found);
        if (status == 1002) {
            continue;
        }
        if (status != 1000) {
            break;
        }
        // One byte longer than the field and zeroed, so the name stays terminated even when it
        // fills the whole field.
        char name[sizeof(found.sFileName) + 1] = {0};
        std::memcpy(name, found.sFileName, sizeof(found.sFileName));
        struct tm local {};
        local.tm_year = static_cast<int>(found.struTime.dwYear) - 1900;
        local.tm_mon = static_cast<int>(found.struTime.dwMonth) - 1;
        local.tm_mday = static_cast<int>(found.struTime.dwDay);
        local.tm_hour = static_cast<int>(found.struTime.dwHour);
        local.tm_min = static_cast<int>(found.struTime.dwMinute);
        local.tm_sec = static_cast<int>(found.struTime.dwSecond);
        // Lets mktime work out daylight saving for that date; the 0 left by the initialiser would
        // claim standard time and put summer times an hour off.
        local.tm_isdst = -1;
        pictures.emplace_back(name, static_cast<long>(mktime(&local)), found.dwFileSize, 255, "");
    }
    // Reached by every way out of the loop, so an opened search is closed whether the list was
    // filled or ran dry.
    NET_DVR_CloseFindPicture(search);
    return pictures;
}

// The demo recorder's cameras sit on its IP channels: the first channel
// that keeps pictures.
std::vector<YKConfig::CPictureFile> ExportScreenPictures(LONG login, size_t wanted) {
    std::vector<YKConfig::CPictureFile> pictures;
    // Stops at the first channel with a result and doesn't top up from the next, so fewer than
    // `wanted` pictures may come back, or none.
    for (int channel = 1; channel <= 96 && pictures.empty(); ++channel) {
        pictures = ExportScreenChannelPictures(login, channel, wanted);
    }
    return pictures;
}

}  // namespace

// The export of twelve of the demo recorder's pictures halfway: the folder
// chosen, the selection's size, "Process(50%):" and the picture in hand.
QPixmap PictureExportPictures() {
    const LONG login = ExportScreenLogin();
    std::vector<YKConfig::CPictureFile> pictures = ExportScreenPictures(login, 12);
    uint64_t total = 0;
    for (const YKConfig::CPictureFile& picture : pictures) {
        total += picture.m_dwFileSize;
    }
    YKConfig::CExportPicture dialog(pictures, total, login, QString(), QString(), nullptr);
    if (auto* folder = dialog.findChild<QComboBox*>(QStringLiteral("m_pFilePath"))) {
        folder->addItem(QStringLiteral("/home/operator/Pictures/"));
    }
    // Finds the picture in which the running sum reaches half the total, so the name shown fits
    // the bar. With sizes 100, 300 and 200 the total is 600: 100 doubled falls short, 400 doubled
    // is 800, so the second is named. The amount reported below is rounded up, which keeps an odd
    // total from falling under half. An empty selection leaves the name empty and reports 0.
    uint64_t half = 0;
    QString current;
    for (const YKConfig::CPictureFile& picture : pictures) {
        half += picture.m_dwFileSize;
        current = QStringLiteral(".../%1/%2.jpg")
                      .arg(QString::fromStdString(YKConfig::CExportPictureRules::DayFolder(picture.m_tTime)),
                           QString::fromStdString(picture.m_strFileName));
        if (half * 2 >= total) {
            break;
        }
    }
    // Halfway through the selection, as the worker reports it.
    dialog.OnExportProcess((total + 1) / 2, current);
    // The dialog is only shown and grabbed; its progress is the single report made above.
    const QPixmap picture = WithCaption(GrabShown(&dialog), dialog.GetTitle());
    NET_DVR_Logout_V30(login);
    return picture;
}

// The download queue of four recordings of the demo recorder: the first
// finished, the second at 45 %, the others waiting.
QPixmap PictureFileDownload() {
    const LONG login = ExportScreenLogin();
    const time_t now = std::time(nullptr);
    std::vector<YKConfig::FileItem> files;
    std::vector<simctl::RecordSegment> recorded;
    // Takes the first channel with recordings between two days and one hour ago.
    for (int channel = 1; channel <= 96 && recorded.empty(); ++channel) {
        recorded = simctl::Recordings("recorder", channel, now - 2 * 86400, now - 3600);
    }
    for (const simctl::RecordSegment& s : recorded) {
        YKConfig::FileItem item;
        item.strFileName = QString::fromStdString(s.fileName);
        item.strSize = QStringLiteral("%1KB").arg(s.size / 1024);
        char text[32] = {0};
        struct tm local {};
        // `local` and `text` are used for both times, so the start has to be stored in the item
        // before the end is converted.
        localtime_r(&s.begin, &local);
        strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local);
        item.strStartTime = QString::fromLatin1(text);
        localtime_r(&s.end, &local);
        strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local);
        item.strEndTime = QString::fromLatin1(text);
        files.push_back(item);
        // Four rows fill the picture; a channel with fewer recordings gives a shorter queue.
        if (files.size() == 4) {
            break;
        }
    }
    // Declared before the dialog and so destroyed after it: the folder is still there for as long
    // as the dialog lives, and is then removed with its contents.
    QTemporaryDir folder;
    YKConfig::FileDownloadDialog dialog(nullptr);
    dialog.Init(files, folder.path(), login);
    // The queue as its polls leave it: the first file done, the second
    // running, so the transfer itself need not be waited for.
    YKConfig::FileDownloadModel* model = dialog.Model();
    // Both rows must exist before their items are touched; with fewer than two recordings the
    // queue keeps the states Init gave it.
    if (model->rowCount() >= 2) {
        model->item(0, YKConfig::FileDownloadModel::ColumnStatus)->setText(YKConfig::FileDownloadRules::FinishedText());
        model->item(1, YKConfig::FileDownloadModel::ColumnStatus)
            ->setText(YKConfig::FileDownloadRules::ProgressText(45));
    }
    // Download was never clicked, so the buttons are put by hand into the state that goes with a
    // running queue: start off, stop on.
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->objectName() == QLatin1String("btnDownload")) {
            button->setEnabled(false);
        } else if (button->objectName() == QLatin1String("btnStop")) {
            button->setEnabled(true);
        }
    }
    const QPixmap picture = WithCaption(GrabShown(&dialog), dialog.GetTitle());
    NET_DVR_Logout_V30(login);
    return picture;
}
