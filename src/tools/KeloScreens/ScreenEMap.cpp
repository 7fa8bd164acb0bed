/*
 * Builds three pictures of the electronic map from the demo maps: a composed map view, the dialog
 * that adds hot spots and the dialog that changes a hot region. Each one starts by getting the
 * first group's plan through the same lookup, which also builds the demo maps, and gives a null
 * pixmap if there is none. The map view is put together by hand from graphics items, then an alarm
 * is sent through the simulator and awaited before the grab. The dialogs are instead filled from a
 * map model and pictured directly.
 */
#include <QAction>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMenu>
#include <QStandardItemModel>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Alarm/Core/CAlarmMgr.h"
#include "CScreenSite.h"
#include "ElectronicMap/CCameraNode.h"
#include "ElectronicMap/CEMapAddHotspot.h"
#include "ElectronicMap/CEMapAddRegion.h"
#include "ElectronicMap/CEMapNode.h"
#include "ElectronicMap/CEMapRect.h"
#include "ElectronicMap/CEMapStreamAlarm.h"
#include "ElectronicMap/CElectronicMap.h"
#include "ElectronicMap/CHotRegionNode.h"
#include "InfoMgr/EmapMgr/CEmapMgr.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "ResourceModel/EmapModel.h"
#include "ScreenWindows.h"
#include "simctl/SimAlarmControl.h"

using Kelo7310::CEmap;
using Kelo7310::CHandle;

namespace {

// Gives the map of the group at this index, which must be below the number of groups. An empty
// handle means that building the demo maps failed, which is also printed, or that no map was found
// for the group.
CHandle<CEmap> ScreenMapOf(CScreenSite& site, std::size_t group) {
    std::string error;
    if (!site.BuildDemoMaps(&error)) {
        std::fprintf(stderr, "the demo maps: %s\n", error.c_str());
        return CHandle<CEmap>();
    }
    return Kelo7310::CEmapMgr::Instance()->FindEmap(site.Groups()[group]);
}

// The stored path is a byte string and must become a QString before QPixmap can load it. A file
// that cannot be loaded gives a null pixmap.
QPixmap ScreenMapPicture(const CHandle<CEmap>& map) {
    return QPixmap(qKelo7310::ConvertToUnicode(map->GetEmapData().MapFilePath, false));
}

}  // namespace

// The first group's floor plan in a map view: its hot spots, two hot regions
// (the one to the lobby in alarm from a motion of the Lobby camera raised
// through the simulator, its alarm list open) and the navigation view with
// its rectangle over the part the map view shows.
QPixmap PictureEMapView(CScreenSite& site) {
    const CHandle<CEmap> plan = ScreenMapOf(site, 0);
    if (plan.Empty()) {
        return QPixmap();
    }
    // This page is not shown itself. It lends its alarm store and serves as the slot object of the
    // regions and of the navigation rectangle. Declared ahead of both scenes, it is destroyed
    // after them, so it outlives the items that were given its address.
    CElectronicMap page;
    CEMapStreamAlarm* store = page.GetStreamAlarm();

    QWidget host;
    host.setStyleSheet(QStringLiteral("background-color: rgb(48, 48, 48);"));
    host.resize(1040, 640);
    QGraphicsScene scene;
    auto* view = new QGraphicsView(&scene, &host);
    view->setGeometry(10, 10, 780, 620);
    auto* picture = new CEMapNode;
    picture->SetPixmap(ScreenMapPicture(plan));
    scene.addItem(picture);
    picture->SetZoomRatio(0.75);

    std::vector<CHandle<Kelo7310::CHotSpot>> spots;
    plan->GetAllHotSpots(spots);
    for (const auto& spot : spots) {
        const Kelo7310::tagHotSpotData data = spot->GetHotSpotData();
        // The node gets the plan's picture in its constructor instead of being added to the scene,
        // so the stored hot spot position counts from the plan and not from the scene.
        auto* node = new CCameraNode(spot->GetStreamHandle(), qKelo7310::ConvertToUnicode(data.Name, false), picture);
        node->setPos(data.XPos, data.YPos);
        // Nodes and regions are entered in the store before the alarm is sent, so that it already
        // knows them when the motion arrives.
        store->InsertToNotifyList(node);
    }
    std::vector<CHandle<Kelo7310::CHotZone>> zones;
    plan->GetAllHotZones(zones);
    std::vector<CHotRegionNode*> regions;
    int number = 0;
    for (auto& zone : zones) {
        const Kelo7310::tagHotZoneData data = zone->GetHotZoneData();
        auto* region = new CHotRegionNode(view, picture);
        region->SetSlotObject(&page);
        region->SetHotRegionText(qKelo7310::ConvertToUnicode(data.Name, false));
        region->setPos(data.XPos, data.YPos);
        // List numbers run from 0 in the order in which the plan returns its zones.
        region->SetHotRegionListNO(number++);
        region->SetHHotRegion(zone);
        region->SetEditable(false);
        store->InsertHotRegionToList(region);
        region->SetAlarmCenterHotRegion(store);
        regions.push_back(region);
    }
    view->setSceneRect(0, 0, 960, 600);
    view->centerOn(0, 0);

    // The navigation view: the whole plan, and what the map view shows.
    QGraphicsScene navigationScene;
    auto* navigation = new QGraphicsView(&navigationScene, &host);
    navigation->setGeometry(800, 10, 230, 150);
    auto* small = new CEMapNode;
    small->SetPixmap(ScreenMapPicture(plan).scaled(220, 138, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    navigationScene.addItem(small);
    auto* rect = new CEMapRect(small);
    rect->SetSlotObject(&page);
    // The small plan is 220 wide for a scene width of 960, of which the map view shows 780, so the
    // rectangle is 220 * 780 / 960 = 178.75 wide. The height of 600 counts as fully shown, which
    // gives the whole 138.
    rect->SetNewRect(0, 0, 220.0 * 780 / 960, 138.0 * 600 / 600);
    rect->SetNewPos(false, 0, 0);

    // A motion of the Lobby camera, raised by its simulated device.
    auto* alarms = Kelo7310::CSingleton<Kelo7310::CAlarmMgr>::Instance();
    // The guard is set on the device at index 1 while the alarm is sent under the name cam-lobby,
    // so both must mean the same device. The guard comes first because the alarm needs a channel
    // to arrive on.
    const auto guard = alarms->OnGuard(site.Devices()[1]);
    simctl::AlarmFields motion;
    motion.type = 3;
    motion.channels = {0};
    simctl::SendAlarm("cam-lobby", COMM_ALARM_V30, simctl::AlarmBodyV30(motion));
    // Only an open alarm channel brings the motion in.
    const bool armed = !guard.Empty() && guard->GetAlarmHandle() != -1;
    // The condition is true at once when no channel is open or the plan has no region, since no
    // alarm could then show. Otherwise it waits for the first region to report the alarm.
    SettleScreenUntil([&] { return !armed || regions.empty() || regions.front()->IsInAlarm(); }, 50);

    host.move(40, 40);
    host.show();
    SettleScreen(700);
    QMenu list;
    if (!regions.empty()) {
        for (QAction* action : regions.front()->GetAlarmActions()) {
            list.addAction(action);
        }
        QPointF corner;
        int width = 0;
        int height = 0;
        regions.front()->GetHotRegionRect(corner, width, height);
        // popup() returns at once, where exec() would block until the menu closes, so the grab
        // below can run with the list open.
        list.popup(corner.toPoint());
    }
    SettleScreen();
    const QPixmap shot = GrabScreen(&host);
    list.hide();
    alarms->DelGuard(site.Devices()[1]);
    return shot;
}

// Adding hot spots to the floor plan: three of its cameras are free, two
// ticked, one given another colour.
QPixmap PictureAddHotspot(CScreenSite& site) {
    const CHandle<CEmap> plan = ScreenMapOf(site, 0);
    if (plan.Empty()) {
        return QPixmap();
    }
    std::vector<CHandle<Kelo7310::CHotSpot>> spots;
    plan->GetAllHotSpots(spots);
    // Frees the last three hot spots so that their cameras can be offered again. With 10 spots it
    // deletes indexes 7, 8 and 9; with three or fewer it starts at 0 and deletes them all. The
    // size test keeps the unsigned subtraction from wrapping round.
    for (std::size_t i = spots.size() > 3 ? spots.size() - 3 : 0; i < spots.size(); ++i) {
        plan->Delete(spots[i]);
    }
    CElectronicMap page;
    EmapModel model;
    QModelIndex group = model.GetGroupIndex(site.Groups()[0]);
    CEMapAddHotspot dialog(&page);
    dialog.SetTitle(QObject::tr("Add Hotspot"));
    dialog.AddCamerasToTable(&model, group, group);
    QStandardItemModel* table = dialog.GetTableModel();
    for (int row = 0; row < table->rowCount() && row < 2; ++row) {
        table->item(row, 0)->setCheckState(Qt::Checked);
    }
    if (table->rowCount() > 1) {
        // The colour cell holds a text and an icon under separate roles, so both are set to keep
        // them in agreement.
        table->setData(table->index(1, 2), QStringLiteral("  ") + CEMapAddHotspot::tr("Red"));
        table->setData(table->index(1, 2), QIcon(QStringLiteral(":/images/eMap/camera_red.png")), Qt::DecorationRole);
    }
    return ScreenDialogShot(dialog);
}

// Changing the floor plan's region to the lobby: its target ticked among
// the maps that it may lead to.
QPixmap PictureModifyHotRegion(CScreenSite& site) {
    const CHandle<CEmap> plan = ScreenMapOf(site, 0);
    if (plan.Empty()) {
        return QPixmap();
    }
    // A fourth map, so the region has a choice.
    if (Kelo7310::CEmapMgr::Instance()->FindEmap(site.Groups()[3]).Empty()) {
        // The new map reuses the floor plan's image file. It is created only while the group has
        // none, so a repeated call does not add another.
        CHandle<CEmap> yard =
            Kelo7310::CEmapMgr::Instance()->CreateEmap(site.Groups()[3], plan->GetEmapData().MapFilePath);
        yard->SetName("Yard");
    }
    std::vector<CHandle<Kelo7310::CHotZone>> zones;
    plan->GetAllHotZones(zones);
    const Kelo7310::tagHotZoneData region = zones.front()->GetHotZoneData();
    CElectronicMap page;
    EmapModel model;
    QModelIndex group = model.GetGroupIndex(site.Groups()[0]);
    // The region stores only its target's key. The model turns that key into an index whose
    // display text is the map's name, and the dialog is then given the name and the key together.
    const QModelIndex target = model.GetMapModelIndex(region.AssociatedEMapLSH);
    CEMapAddRegion dialog(&page);
    dialog.SetTitle(QObject::tr("Modify HotRegion"));
    dialog.AddMapsToTable(&model, group, target.data().toString(), region.AssociatedEMapLSH);
    dialog.SetColorAndIcon(QColor(146, 189, 86), 0);
    dialog.SetModifyHotRegion(target.data().toString(), qKelo7310::ConvertToUnicode(region.Name, false),
                              region.AssociatedEMapLSH);
    return ScreenDialogShot(dialog);
}
