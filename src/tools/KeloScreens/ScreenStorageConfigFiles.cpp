#include <QDateTime>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>

#include <string>
#include <vector>

#include "ServerManage/CNVRConfig.h"
#include "CScreenSite.h"
#include "Public/Table/CTableView.h"
#include "ServerManage/RemoteFileSearchThread.h"
#include "ScreenWindows.h"
#include "XRNetSDK.h"
#include "playback/CRemotePlayWnd.h"
#include "simctl/SimSearchControl.h"

// The demo storage server's Files page after a search of this morning's
// recordings, the first of them playing in the remote play window.
QPixmap PictureStorageConfigFiles(CScreenSite&) {
    const QDate today = QDate::currentDate();
    const time_t morning = static_cast<time_t>(QDateTime(today, QTime(8, 0, 0)).toSecsSinceEpoch());
    std::vector<simctl::SearchRecord> records;
    for (int i = 0; i < 12; ++i) {
        simctl::SearchRecord record;
        record.begin = morning + i * 1800;
        record.end = record.begin + 1790;
        record.fileName = "ch01_" + std::to_string(record.begin);
        record.size = 180u * 1048576u + static_cast<uint32_t>(i) * 3145728u;
        record.locked = i == 2;
        records.push_back(record);
    }
    // The server's first IP channel, the one the page lists first.
    simctl::SetRecordings("storage", 1, records);

    return StorageConfigShot(CNVRConfig::PageFiles, [&](CNVRConfig& dialog) {
        QPixmap picture;
        dialog.move(20, 20);
        dialog.show();
        dialog.findChild<QDateTimeEdit*>(QStringLiteral("m_pFileStartDateTimeEdit"))
            ->setDateTime(QDateTime(today, QTime(0, 0, 0)));
        dialog.findChild<QDateTimeEdit*>(QStringLiteral("m_pFileStopDateTimeEdit"))
            ->setDateTime(QDateTime(today, QTime(23, 59, 59)));
        CTableView* files = dialog.findChild<CTableView*>(QStringLiteral("m_pFileTableView"));
        SettleScreen();
        // The progress dialog closes itself once every row is in.
        dialog.QueryRemoteFile();
        SettleScreen();
        if (files != nullptr && files->GetRowCount() > 0) {
            emit files->ClickedBtn(files->model()->index(0, RemoteFileSearchThread::ColumnView));
        }
        auto* player = dialog.findChild<CRemotePlayWnd*>();
        if (player != nullptr) {
            player->move(420, 330);
            SettleScreen(3500);
            player->SetWndPlayedTime(true, true);
            SettleScreen(300);
            const QRect area = dialog.frameGeometry().united(player->frameGeometry());
            picture = GrabScreenArea(area, {&dialog, player});
            player->OnStopPlay();
        } else {
            picture = GrabScreen(&dialog);
        }
        dialog.reject();
        return picture;
    });
}
