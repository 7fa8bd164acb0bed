#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>
#include <QWidget>

#include <vector>

#include "playback/CInterfaceSplitManager.h"
#include "CScreenSite.h"
#include "MainView/CSelectCutNum.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "Public/CModalSeam.h"
#include "ResourceModel/CLocationViewWidget.h"
#include "ResourceModel/CMainviewGroupModel.h"
#include "ResourceModel/CMainviewGroupView.h"
#include "ScreenWindows.h"

using Kelo7310::CChannel;
using Kelo7310::CGroup;
using Kelo7310::CHandle;

namespace {

// The live-view tree's two groups: the recorder's cameras and the
// entrance cameras.
void MakeLiveGroups(CScreenSite& site) {
    Kelo7310::CGroupMgr* groups = Kelo7310::CGroupMgr::Instance();
    std::vector<CHandle<CGroup>> existing;
    groups->GetAllGroups(existing);
    if (!existing.empty()) {
        return;
    }
    CHandle<CGroup> recorder = groups->CreateGroup("Recorder 8CH");
    std::vector<CHandle<CChannel>> channels;
    site.Devices()[0]->GetAllChannels(channels);
    for (std::size_t i = 0; i < channels.size() && i < 4; ++i) {
        recorder->CreateStream(channels[i], i);
    }
    CHandle<CGroup> entrance = groups->CreateGroup("Entrance");
    for (std::size_t device = 1; device < site.Devices().size(); ++device) {
        site.Devices()[device]->GetAllChannels(channels);
        if (!channels.empty()) {
            entrance->CreateStream(channels[0], device);
        }
    }
}

QPixmap PictureLayout(const char* name) {
    QWidget area;
    area.setStyleSheet(QStringLiteral("background-color: rgb(21, 24, 27);"));
    QList<QWidget*> frames;
    for (int i = 0; i < 64; ++i) {
        auto* frame = new QLabel(QString::number(i + 1), &area);
        frame->setAlignment(Qt::AlignCenter);
        frame->setStyleSheet(QStringLiteral("border: 1px solid rgb(102, 100, 98); color: white; font-size: 14px;"));
        frames.append(frame);
    }
    CInterfaceSplitManager split;
    split.Init(QStringLiteral(":/template/Default.xml"), &area, frames,
               CInterfaceSplitManager::GetSplitTypeByString(name));
    area.resize(640, 480);
    area.move(40, 40);
    area.show();
    SettleScreen();
    return GrabScreen(&area);
}

}  // namespace

// The demo's tree with its first group open, a camera selected and its menu
// shown, the search field above.
QPixmap PictureLiveTree(CScreenSite& site) {
    MakeLiveGroups(site);
    CMainviewGroupModel model(nullptr);
    QWidget window;
    window.setStyleSheet(QStringLiteral("background-color: rgb(230, 230, 230);"));
    auto* layout = new QVBoxLayout(&window);
    auto* search = new CLocationViewWidget(&window);
    auto* tree = new CMainviewGroupView(&window);
    layout->addWidget(search);
    layout->addWidget(tree);
    tree->setModel(&model);
    search->SetView(tree);
    window.resize(420, 420);
    window.move(40, 40);
    window.show();
    tree->expand(model.index(0, 0));
    tree->setCurrentIndex(model.index(1, 0, model.index(0, 0)));
    SettleScreen();

    QPixmap picture;
    CModalSeam::ScopedHooks hooks(nullptr, nullptr, [&](QMenu& menu, const QPoint&) -> QAction* {
        const QRect row = tree->visualRect(tree->currentIndex());
        menu.popup(tree->viewport()->mapToGlobal(QPoint(row.left() + 120, row.center().y())));
        SettleScreen();
        picture = GrabScreen(&window);
        menu.hide();
        return nullptr;
    });
    tree->OnShowMenu(QPoint());
    return picture;
}

QPixmap PictureDivisionSelector(CScreenSite&) {
    QWidget host;
    host.resize(360, 200);
    CSelectCutNum* selector = new CSelectCutNum(&host);
    selector->SetMaxWndNum(64);
    host.move(40, 40);
    host.show();
    selector->move(host.mapToGlobal(QPoint(10, 10)));
    selector->show();
    SettleScreen();
    return selector->grab();
}

QPixmap PictureLayout4x4_13(CScreenSite&) { return PictureLayout("4x4-13"); }

QPixmap PictureLayout7x7_32(CScreenSite&) { return PictureLayout("7x7-32"); }
