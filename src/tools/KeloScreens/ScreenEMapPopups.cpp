/*
 * Places the hot spots of the first group's plan in a map view, starts video on a PTZ one and on
 * another one, and grabs the host together with the pop-ups that open. A single preview manager is
 * given to the nodes; it later finds the PTZ pop-up by its stream, lists the open windows and
 * closes them. The host is shown and settled before any video starts, because the pop-ups take
 * their place beside the hot spots. A null pixmap comes back if the plan or either kind of camera
 * is lacking.
 */
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QScreen>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "PTZ/CPTZControlWnd.h"
#include "CScreenSite.h"
#include "ElectronicMap/CCameraNode.h"
#include "ElectronicMap/CEMapNode.h"
#include "ElectronicMap/CEMapPreviewMgr.h"
#include "ElectronicMap/CEMapPreviewPlayDlg.h"
#include "InfoMgr/EmapMgr/CEmapMgr.h"
#include "Public/GuiTextCodec.h"
#include "ScreenWindows.h"

using Kelo7310::CEmap;
using Kelo7310::CHandle;

// The first group's floor plan in a map view with two of its hot spots
// activated: each camera plays in its pop-up beside its hot spot, and the
// PTZ camera's pop-up has its PTZ panel open next to it.
QPixmap PictureEMapPopups(CScreenSite& site) {
    std::string error;
    if (!site.BuildDemoMaps(&error)) {
        std::fprintf(stderr, "the demo maps: %s\n", error.c_str());
        return QPixmap();
    }
    const CHandle<CEmap> plan = Kelo7310::CEmapMgr::Instance()->FindEmap(site.Groups()[0]);
    if (plan.Empty()) {
        return QPixmap();
    }
    QWidget host;
    host.setWindowFlags(Qt::FramelessWindowHint);
    host.setStyleSheet(QStringLiteral("background-color: rgb(48, 48, 48);"));
    host.resize(720, 560);
    QGraphicsScene scene;
    auto* view = new QGraphicsView(&scene, &host);
    view->setGeometry(10, 10, 700, 540);
    auto* picture = new CEMapNode;
    picture->SetPixmap(QPixmap(qKelo7310::ConvertToUnicode(plan->GetEmapData().MapFilePath, false)));
    scene.addItem(picture);
    picture->SetZoomRatio(0.6);
    view->setSceneRect(0, 0, 700, 540);
    view->centerOn(0, 0);

    CEMapPreviewMgr manager(&host);
    std::vector<CCameraNode*> nodes;
    std::vector<CHandle<Kelo7310::CHotSpot>> spots;
    plan->GetAllHotSpots(spots);
    for (const auto& spot : spots) {
        const Kelo7310::tagHotSpotData data = spot->GetHotSpotData();
        auto* node = new CCameraNode(view, picture);
        node->SetHStream(spot->GetStreamHandle());
        node->SetCameraText(qKelo7310::ConvertToUnicode(data.Name, false));
        node->setPos(data.XPos, data.YPos);
        node->SetPreviewMgr(&manager);
        nodes.push_back(node);
    }
    host.move(20, 20);
    host.show();
    SettleScreen(500);

    // The hot spot of a PTZ camera and one other, left to right.
    CCameraNode* ptz = nullptr;
    CCameraNode* other = nullptr;
    // Keeps the first node of each kind in the order of the plan's hot spots. The kind is told
    // from the camera text alone, by a case-sensitive search for PTZ.
    for (CCameraNode* node : nodes) {
        const QString name = node->GetCameraText();
        const bool isPtz = name.contains(QStringLiteral("PTZ"));
        if (isPtz && ptz == nullptr) {
            ptz = node;
        } else if (!isPtz && other == nullptr) {
            other = node;
        }
    }
    // The plan holds the recorder's cameras; the dome is placed by the gate.
    if (ptz == nullptr && site.Groups().size() > 2) {
        const CHandle<Kelo7310::CStream> dome = site.Groups()[2]->GetStream(0);
        ptz = new CCameraNode(view, picture);
        ptz->SetHStream(dome);
        ptz->SetCameraText(qKelo7310::ConvertToUnicode(dome->GetName().c_str(), false));
        // The position is a share of the picture's own rectangle, so it follows the size of the
        // plan: a rectangle of 1000 by 500 would put the node at (550, 100).
        ptz->setPos(picture->boundingRect().width() * 0.55, picture->boundingRect().height() * 0.2);
        ptz->SetPreviewMgr(&manager);
    }
    if (ptz == nullptr || other == nullptr) {
        std::fprintf(stderr, "the plan lacks a PTZ hot spot or another one\n");
        return QPixmap();
    }
    other->ShowVideo();
    ptz->ShowVideo();
    SettleScreen(1500);
    // The window can be looked up only after ShowVideo was called on the node; if the manager has
    // none for this stream, the panel step is skipped.
    if (CEMapPreviewPlayDlg* window = manager.GetWnd(ptz->GetHStream())) {
        window->ShowPTZ();
    }
    SettleScreen(2500);

    // The area starts as the host's frame and grows to take in each visible pop-up and its visible
    // PTZ panel, then is cut to the primary screen. Hidden pop-ups are passed over here and in the
    // window list below, so they do not stretch the picture.
    QRect shown = host.frameGeometry();
    for (CEMapPreviewPlayDlg* window : manager.GetAllWnd()) {
        if (window->isVisible()) {
            shown |= window->frameGeometry();
            if (window->GetPTZControlWnd()->isVisible()) {
                shown |= window->GetPTZControlWnd()->frameGeometry();
            }
        }
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    shown &= screen->geometry();
    std::vector<QWidget*> windows{&host};
    for (CEMapPreviewPlayDlg* window : manager.GetAllWnd()) {
        if (window->isVisible()) {
            windows.push_back(window);
        }
    }
    const QPixmap shot = GrabScreenArea(shown, windows);
    // The pop-ups are closed after the grab, while the host and the nodes still exist.
    manager.CloseAllWnd();
    SettleScreen(200);
    return shot;
}
