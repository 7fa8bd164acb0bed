#include <QCoreApplication>
#include <QDateTime>
#include <QComboBox>
#include <QDialog>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <memory>

#include "LocalLog/CLocalLogWidget.h"
#include "ResourceModel/CModelManager.h"
#include "CScreenSite.h"
#include "InfoMgr/DataProcess/CAlarmLogDataProcess.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/COperationLogDataProcess.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "LocalLog/LoadLogFile.h"
#include "LocalLog/COperatorLogSearchData.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/DeviceLog/LogExportFile.h"
#include "Public/Dialog/CProgress.h"
#include "Public/Table/TableItemRoles.h"
#include "ResourceModel/UserModel.h"
#include "ScreenWindows.h"
#include "Zul.h"

namespace {

// Today, an hour ago and on: the operator's actions on the demo cameras,
// every third one a recorded clip or a snapshot.
void ScreenLocalLogActions(CScreenSite& site) {
    std::string error;
    if (!site.BuildDemoMaps(&error) || site.Groups().empty()) {
        return;
    }
    Kelo7310::tagUserData user;
    Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->GetCurrentUserData(user);
    const Kelo7310::CHandle<Kelo7310::CGroup> group = site.Groups()[0];
    const long now = static_cast<long>(ZUL_GetWallTime() / 1000);
    const char* const actions[] = {"Start preview", "Stop preview", "Start record", "Snapshot", "PTZ control"};
    Kelo7310::CBaseProcess::Execute("begin immediate;");
    for (int i = 0; i < 24; ++i) {
        const Kelo7310::CHandle<Kelo7310::CStream> camera = group->GetStream(static_cast<unsigned long>(i % 4));
        Kelo7310::tagOperationLog record;
        record.GroupLSH = group->GetLSH();
        record.StreamLSH = camera.Empty() ? record.StreamLSH : camera->GetLSH();
        record.DeviceLSH = site.Devices()[0]->GetLSH();
        record.HappenTime = now - 3600 + i * 97;
        record.enumLogType = Kelo7310::tagOperationLog::StartPreview;
        record.CurrentUserLSH = user.LSH;
        record.IsClip = i % 3 == 2;
        record.ClipFileLSH = record.IsClip ? 100u + i : record.ClipFileLSH;
        record.IsSnapshot = i % 6 == 0;
        record.SnapShotFileLSH = record.IsSnapshot ? 200u + i : record.SnapShotFileLSH;
        Kelo7310::CopyFieldText(record.Content, actions[i % 5]);
        Kelo7310::COperationLogDataProcess::InsertInto(record);
    }
    Kelo7310::CBaseProcess::Execute("commit");
}

void ScreenLocalLogModels() {
    EnsureGroupModel();
    auto* models = Kelo7310::CSingleton<CModelManager>::Instance();
    if (models->GetModel(CModelManager::kUserModel) == nullptr) {
        auto* users = new UserModel(nullptr);
        users->Reload();
        models->AddModel(CModelManager::kUserModel, users);
    }
}

}  // namespace

// The log search page after an operation search: rows with clip and
// snapshot buttons.
QPixmap PictureLocalLogSearch(CScreenSite& site) {
    ScreenLocalLogActions(site);
    ScreenLocalLogModels();
    CLocalLogWidget page;
    page.setGeometry(20, 20, 1180, 640);
    page.show();
    page.findChild<QComboBox*>("pLogTypeCbox")->setCurrentIndex(1);
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), &SettleScreenUntilFinished);
    page.on_pSearchBtn_clicked();
    SettleScreen();
    return GrabScreen(&page);
}

// The log file viewer with an alarm backup open.
QPixmap PictureLogFileViewer(CScreenSite& /*site*/) {
    QTemporaryDir folder;
    const QString path = folder.filePath("alarms.xml");
    QStandardItemModel alarms(0, 8);
    const char* const contents[] = {"Motion Detection Alarm", "Video lost Alarm", "Sensor Alarm",
                                    "Video tampering Alarm"};
    const char* const details[] = {"Camera 01 motion", "Camera 03 signal lost", "Alarm input 2", "Camera 02 covered"};
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ZUL_GetWallTime())).addSecs(-7200);
    for (int i = 0; i < 14; ++i) {
        alarms.appendRow({new QStandardItem(QString::number(i + 1)),
                          new QStandardItem(start.addSecs(i * 431).toString("yyyy-MM-dd hh:mm:ss")),
                          new QStandardItem(contents[i % 4]), new QStandardItem("admin"),
                          new QStandardItem("Demo Recorder"), new QStandardItem(details[i % 4]), new QStandardItem(),
                          new QStandardItem(i % 5 == 0 ? "Checked on site" : "")});
    }
    qKelo7310::WriteLogExportFile(path, qKelo7310::LocalLogExportLayout(), 0, &alarms);
    auto* viewer = new LoadLogFile(nullptr);
    viewer->setAttribute(Qt::WA_DeleteOnClose, false);
    std::unique_ptr<LoadLogFile> owner(viewer);
    viewer->move(40, 40);
    viewer->show();
    viewer->findChild<QComboBox*>("pCBox")->addItem(path);
    SettleScreen();
    return GrabScreen(viewer);
}
