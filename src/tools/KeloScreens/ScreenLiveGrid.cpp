#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

#include <vector>

#include "Frame/CBaseDragFrame.h"
#include "Frame/CMainWindow.h"
#include "ResourceModel/CModelManager.h"
#include "CScreenSite.h"
#include "Public/CUiSingleton.h"
#include "CViewStoregeManager.h"
#include "Public/ClientRestoreMgr.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "MainView/CMainViewContainer.h"
#include "MainView/CMainViewMulit.h"
#include "MainView/PreviewPlayWnd.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "ResourceModel/CMainviewGroupModel.h"
#include "ResourceModel/CMainviewGroupView.h"
#include "ScreenLiveGrid.h"
#include "ScreenWindows.h"
#include "simctl/SimPlayerControl.h"
#include "Public/struFrameTypeData.h"

using Kelo7310::CChannel;
using Kelo7310::CGroup;
using Kelo7310::CHandle;

namespace {

// The demo's groups, one per device, with the 16-channel recorder's last.
bool MakeGridGroups(CScreenSite& site, std::string* error) {
    if (!site.BuildDemoMaps(error)) {
        return false;
    }
    Kelo7310::CGroupMgr* groups = Kelo7310::CGroupMgr::Instance();
    std::vector<CHandle<CGroup>> existing;
    groups->GetAllGroups(existing);
    for (const auto& group : existing) {
        if (group->GetName() == "Recorder 16CH") {
            return true;
        }
    }
    auto recorder = Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->CreateDeviceByIP(
        "Recorder 16CH", "192.0.2.16", 8000, "admin", "Demo12345", "");
    if (recorder.Empty() || !recorder->Login()) {
        *error = "cannot log in to the 16-channel recorder";
        return false;
    }
    CHandle<CGroup> group = groups->CreateGroup("Recorder 16CH");
    std::vector<CHandle<CChannel>> channels;
    recorder->GetAllChannels(channels);
    unsigned long position = 0;
    for (const auto& channel : channels) {
        group->CreateStream(channel, position++);
    }
    return true;
}

// The main window with Main View open, as the operator reaches it after
// logging in; `play` then starts pictures as a double-click would.
QPixmap PictureLiveGrid(CScreenSite& site, const std::function<void(CMainViewMulit*, CMainviewGroupView*)>& play) {
    std::string error;
    if (!MakeGridGroups(site, &error)) {
        qWarning("%s", error.c_str());
        return QPixmap();
    }
    CModelManager* models = Kelo7310::CSingleton<CModelManager>::Instance();
    if (models->GetModel(CModelManager::kMainviewGroupModel) == nullptr) {
        models->AddModel(CModelManager::kMainviewGroupModel, new CMainviewGroupModel(nullptr));
    }
    CViewStoregeManager* pages = Kelo7310::CSingleton<CViewStoregeManager>::Instance();
    pages->ResetNextWndId();
    QPixmap picture;
    {
        CModalSeam::ScopedHooks declined(CModalSeam::MessageHook(), [](QDialog&) { return int(QDialog::Rejected); });
        CMainWindow window(nullptr);
        window.resize(1280, 900);
        window.move(0, 0);
        window.show();
        SettleScreen(300);
        window.GetMainFrame()->ShowPageByType(qKelo7310::struFrameTypeData::MainView);
        SettleScreen(300);
        CMainViewMulit* page = Kelo7310::CSingleton<CMainViewContainer>::Instance()->GetMainView(2);
        auto* tree = page->findChild<CMainviewGroupView*>();
        tree->expandAll();
        play(page, tree);
        // Until every playing window shows a picture.
        auto allShown = [&] {
            for (CPreviewPlayWnd* w : page->GetAllPlayWnd()) {
                if (w->IsPreviewing() && simctl::CameraShown(w->GetPreview()->getPort()) == 0) {
                    return false;
                }
            }
            return true;
        };
        SettleScreenUntil(allShown);
        SettleScreen(600);
        // The pictures are drawn into native windows of their own, which only
        // the screen shows.
        picture = GrabScreenWindow(&window);
        Kelo7310::CSingleton<CMainViewContainer>::Instance()->StopAllWorking();
        SettleScreen(200);
        window.hide();
    }
    Kelo7310::CSingleton<CMainViewContainer>::Instance()->CloseMainView(2);
    pages->Clear();
    CUiSingleton<ClientRestoreMgr>::Instance()->Clear();
    return picture;
}

QModelIndex GroupRow(CMainviewGroupView* tree, const char* name) {
    QAbstractItemModel* model = tree->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString() == QLatin1String(name)) {
            return model->index(row, 0);
        }
    }
    return QModelIndex();
}

}  // namespace

// Four single cameras, each double-clicked into the selected window of
// "2x2-4".
QPixmap PictureLiveGrid4(CScreenSite& site) {
    return PictureLiveGrid(site, [](CMainViewMulit* page, CMainviewGroupView* tree) {
        const char* groups[] = {"Lobby", "Gate PTZ", "Yard PTZ", "Hall Fisheye"};
        const QVector<CPreviewPlayWnd*> windows = page->GetAllPlayWnd();
        for (int i = 0; i < 4; ++i) {
            const QModelIndex group = GroupRow(tree, groups[i]);
            page->SetSelectedPlayWnd(windows[i], false);
            emit tree->doubleClicked(tree->model()->index(0, 0, group));
        }
        page->SetSelectedPlayWnd(windows[0], false);
    });
}

// The 16-channel recorder's group double-clicked: "4x4-16".
QPixmap PictureLiveGrid16(CScreenSite& site) {
    return PictureLiveGrid(site, [](CMainViewMulit*, CMainviewGroupView* tree) {
        const QModelIndex group = GroupRow(tree, "Recorder 16CH");
        tree->setCurrentIndex(group);
        emit tree->doubleClicked(group);
    });
}

QPixmap PictureLiveGridPlaying(CScreenSite& site,
                               const std::function<void(CMainViewMulit*, CMainviewGroupView*)>& play) {
    return PictureLiveGrid(site, play);
}

QModelIndex LiveGridGroupRow(CMainviewGroupView* tree, const char* name) { return GroupRow(tree, name); }
