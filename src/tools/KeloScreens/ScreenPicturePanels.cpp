#include <QDateTime>
#include <QGuiApplication>
#include <QScreen>
#include <QPainter>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "Picture/CDisplayPicture.h"
#include "playback/CDisplayPlayBackVideo.h"
#include "ResourceModel/CModelManager.h"
#include "Picture/CPicLabel.h"
#include "Picture/CPicLabelList.h"
#include "CScreenSite.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "Public/CSingleton.h"
#include "Public/DateTimeEdit/CDateTimeEdit.h"
#include "ResourceModel/CGroupModel.h"
#include "ScreenWindows.h"
#include "playback/CBasePlayWnd.h"

namespace {

// The demo recorder's group in the shared group tree, which the panels'
// camera filters follow.
Kelo7310::CHandle<Kelo7310::CGroup> ScreenPanelGroup(CScreenSite& site, QModelIndex& index) {
    std::string error;
    if (!site.BuildDemoMaps(&error) || site.Groups().empty()) {
        return Kelo7310::CHandle<Kelo7310::CGroup>();
    }
    auto* models = Kelo7310::CSingleton<CModelManager>::Instance();
    auto* tree = dynamic_cast<CGroupModel*>(models->GetModel(CModelManager::kGroupModel));
    if (tree == nullptr) {
        tree = new CGroupModel(nullptr);
        models->AddModel(CModelManager::kGroupModel, tree);
    }
    index = tree->GetGroupIndex(site.Groups()[0]);
    return site.Groups()[0];
}

// Each camera of the group live in a window of its own while `work` runs.
void ScreenPanelWhileLive(const Kelo7310::CHandle<Kelo7310::CGroup>& group, int cameras,
                          const std::function<void(std::vector<std::unique_ptr<Kelo7310::CPreviewStream>>&)>& work) {
    std::vector<std::unique_ptr<QWidget>> windows;
    std::vector<std::unique_ptr<Kelo7310::CPreviewStream>> previews;
    for (int i = 0; i < cameras; ++i) {
        Kelo7310::CHandle<Kelo7310::CStream> camera = group->GetStream(static_cast<unsigned long>(i));
        if (camera.Empty()) {
            break;
        }
        windows.push_back(std::make_unique<QWidget>());
        windows.back()->resize(352, 288);
        windows.back()->move(900, 40);
        windows.back()->show();
        previews.push_back(std::make_unique<Kelo7310::CPreviewStream>());
        previews.back()->SetParem(camera);
        previews.back()->StartPreview(static_cast<MOVRA_HWND>(windows.back()->winId()));
    }
    SettleScreen(1500);
    work(previews);
    for (auto& preview : previews) {
        preview->StopPreview();
    }
    SettleScreen();
}

// The panel as the live-view page shows it for the group, its first cells
// selected.
QList<CPicLabel*> ScreenPanelShow(CDisplayPicture& panel, const QModelIndex& index,
                                  const Kelo7310::CHandle<Kelo7310::CGroup>& group,
                                  std::initializer_list<int> selected) {
    panel.resize(1000, 620);
    panel.move(40, 40);
    panel.show();
    panel.SetStreamComboBoxModel(index);
    panel.SetPictureGroup(group);
    SettleScreen(700);
    QList<CPicLabel*> cells;
    panel.GetPicList()->GetPicLabels(&cells);
    for (int i : selected) {
        if (i < cells.size()) {
            cells[i]->SetSelected(true);
        }
    }
    return cells;
}

}  // namespace

// Snapshots of the demo recorder's cameras, more than one page of them.
QPixmap PictureLocalSnapshots(CScreenSite& site) {
    QModelIndex index;
    Kelo7310::CHandle<Kelo7310::CGroup> group = ScreenPanelGroup(site, index);
    if (group.Empty()) {
        return QPixmap();
    }
    ScreenPanelWhileLive(group, 4, [](std::vector<std::unique_ptr<Kelo7310::CPreviewStream>>& previews) {
        for (int round = 0; round < 5; ++round) {
            for (auto& preview : previews) {
                preview->Snapshot();
            }
            SettleScreen(300);
        }
    });
    CDisplayPicture panel;
    ScreenPanelShow(panel, index, group, {1, 2});
    SettleScreen();
    return GrabScreen(&panel);
}

// Clips recorded from the demo recorder's cameras, the first one playing in
// the panel's player.
QPixmap PictureLocalClips(CScreenSite& site) {
    QModelIndex index;
    Kelo7310::CHandle<Kelo7310::CGroup> group = ScreenPanelGroup(site, index);
    if (group.Empty()) {
        return QPixmap();
    }
    ScreenPanelWhileLive(group, 3, [](std::vector<std::unique_ptr<Kelo7310::CPreviewStream>>& previews) {
        for (auto& preview : previews) {
            preview->StartRecord();
        }
        SettleScreen(3000);
        for (auto& preview : previews) {
            preview->GetRecord().StopRecord();
        }
        SettleScreen(1500);
    });
    CDisplayPlayBackVideo panel;
    const QList<CPicLabel*> cells = ScreenPanelShow(panel, index, group, {0});
    if (!cells.isEmpty()) {
        emit panel.GetPicList()->SignalLabelDbClicked(cells[0]->GetPicLsh());
    }
    SettleScreen(1500);
    QPixmap picture = GrabScreen(&panel);
    if (CBasePlayWnd* player = panel.GetPlayer()) {
        player->move(panel.mapToGlobal(QPoint(panel.width() - player->width() - 30, 130)));
        SettleScreen(800);
        // From the screen: the player draws the video into the window
        // itself, past the toolkit's own painting.
        const QRect frame = player->frameGeometry();
        const QPixmap shown = GrabScreenWindow(player);
        QPainter painter(&picture);
        painter.drawPixmap(frame.topLeft() - panel.mapToGlobal(QPoint(0, 0)), shown);
        player->close();
    }
    return picture;
}
