#include <QDialog>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <QTabWidget>

#include "Alarm/Core/CAlarmMgr.h"
#include "Frame/CMainWindow.h"
#include "ResourceModel/CModelManager.h"
#include "ServerManage/CNVRManage.h"
#include "ServerManage/CSMSConfigDlg.h"
#include "ServerManage/CSMSManage.h"
#include "CScreenSite.h"
#include "Public/CUiSingleton.h"
#include "CViewStoregeManager.h"
#include "Public/ClientRestoreMgr.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/SMSMgr/CSMSMgr.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/Table/CTableView.h"
#include "ResourceModel/NVRModel.h"
#include "ResourceModel/SMSModel.h"
#include "ScreenWindows.h"
#include "Public/struFrameTypeData.h"

namespace {

CModelManager* ServerModels() { return Kelo7310::CSingleton<CModelManager>::Instance(); }

// The demo storage server logged in and armed, and one nobody answers at.
void RegisterStorageServers() {
    auto* servers = Kelo7310::CSingleton<Kelo7310::CNVRMgr>::Instance();
    if (ServerModels()->GetModel(CModelManager::kNVRModel) == nullptr) {
        ServerModels()->AddModel(CModelManager::kNVRModel, new NVRModel(nullptr));
    }
    auto* model = qobject_cast<NVRModel*>(ServerModels()->GetModel(CModelManager::kNVRModel));
    const struct {
        const char* name;
        const char* address;
    } sites[] = {{"Storage Server", "192.0.2.50"}, {"Branch Office NVR", "198.51.100.20"}};
    for (const auto& site : sites) {
        Kelo7310::CHandle<Kelo7310::CNVR> server =
            servers->CreateNVRByIP(site.name, site.address, 8000, "admin", "Demo12345");
        if (server.Empty()) {
            continue;
        }
        server->Login();
        if (model != nullptr) {
            model->AddNVR(server);
        }
        Kelo7310::CSingleton<Kelo7310::CAlarmMgr>::Instance()->OnGuard(server);
    }
}

// The main window of a first start with the page of that type in front.
QPixmap MainWindowWithPage(int type) {
    CViewStoregeManager* pages = Kelo7310::CSingleton<CViewStoregeManager>::Instance();
    pages->ResetNextWndId();
    for (int i = 0; i < pages->GetInitViewNum(); ++i) {
        pages->InitAView(i);
    }
    QPixmap picture;
    {
        CModalSeam::ScopedHooks declined(CModalSeam::MessageHook(), [](QDialog&) { return int(QDialog::Rejected); });
        CMainWindow window(nullptr);
        window.move(0, 0);
        window.show();
        pages->ShowView(type);
        SettleScreen(900);
        picture = GrabScreen(&window);
        window.hide();
    }
    pages->Clear();
    CUiSingleton<ClientRestoreMgr>::Instance()->Clear();
    return picture;
}

}  // namespace

Kelo7310::CHandle<Kelo7310::CSMS> RegisterMediaServer() {
    auto* servers = Kelo7310::CSingleton<Kelo7310::CSMSMgr>::Instance();
    // Pictured before in the same run: registered and listed already.
    Kelo7310::CHandle<Kelo7310::CSMS> known = servers->FindSMSByName("Stream Media Server");
    if (!known.Empty()) {
        return known;
    }
    Kelo7310::CHandle<Kelo7310::CSMS> server = servers->CreateSMS("Stream Media Server", "192.0.2.60", 554);
    if (auto* model = qobject_cast<SMSModel*>(ServerModels()->GetModel(CModelManager::kSMSModel))) {
        if (!server.Empty()) {
            model->AddSMS(server);
        }
    } else {
        ServerModels()->AddModel(CModelManager::kSMSModel, new SMSModel(nullptr));
    }
    return server;
}

QPixmap PictureStorageServerPage(CScreenSite&) {
    RegisterStorageServers();
    return MainWindowWithPage(qKelo7310::struFrameTypeData::StorageServer);
}

QPixmap PictureMediaServerPage(CScreenSite&) {
    RegisterMediaServer();
    return MainWindowWithPage(qKelo7310::struFrameTypeData::StreamMediaServer);
}

// The configuration of the demo media server on its camera tab: the first
// group's cameras, two of them relayed through it.
QPixmap PictureMediaServerConfig(CScreenSite& site) {
    std::string error;
    if (!site.BuildDemoMaps(&error) || site.Groups().empty()) {
        return QPixmap();
    }
    Kelo7310::CHandle<Kelo7310::CSMS> server = RegisterMediaServer();
    if (server.Empty()) {
        return QPixmap();
    }
    std::vector<Kelo7310::CHandle<Kelo7310::CStream>> cameras;
    site.Groups().front()->GetAllStreams(cameras);
    for (size_t i = 0; i < cameras.size() && i < 2; ++i) {
        cameras[i]->SetSMS(server);
    }
    EnsureGroupModel();
    CSMSConfigDlg dialog(server, nullptr);
    dialog.findChild<QTabWidget*>(QStringLiteral("m_ptabWidget"))->setCurrentIndex(1);
    dialog.move(60, 60);
    dialog.show();
    SettleScreen();
    QPixmap picture = GrabScreen(&dialog);
    dialog.hide();
    return picture;
}
