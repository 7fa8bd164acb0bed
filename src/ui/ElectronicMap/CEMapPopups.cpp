/*
 * Passes the page's show, hide and close requests to the preview manager, hands snapshots to the
 * business service, and gathers the screens for placing a dialog beside an item.
 */
#include "ElectronicMap/CEMapPopups.h"

#include <QGuiApplication>
#include <QList>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "ElectronicMap/CEMapPageRules.h"
#include "ElectronicMap/CEMapPreviewMgr.h"

CEMapPopups::CEMapPopups(QWidget* page) : m_pPage(page), m_pPreviews(new CEMapPreviewMgr(page)) {
    // Set before any pop-up opens, because the manager connects a window's snapshot signal only at
    // the moment it creates that window.
    m_pPreviews->SetEMapWnd(page);
}

void CEMapPopups::CloseAll() { m_pPreviews->CloseAllWnd(); }

void CEMapPopups::HideAll() { m_pPreviews->HideAllWnd(); }

void CEMapPopups::ShowPlaying() { m_pPreviews->ShowAllPlayingWnd(); }

void CEMapPopups::ShowSnapshot(const QString& path) {
    // The service comes and goes with the main window: asked at the time.
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowSnapshotAtScreenRightBottom(path, m_pPage);
    }
}

QPoint CEMapPopups::BesideItem(const QPointF& corner, int itemWidth, int itemHeight, int dialogWidth,
                               int dialogHeight) {
    // The primary screen goes first, since GetShowPos falls back to the first entry when no screen
    // holds the corner; the loop then skips it so that it is not listed twice.
    QList<QRect> screens;
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        screens.append(primary->geometry());
    }
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen()) {
            screens.append(screen->geometry());
        }
    }
    return CEMapPageRules::GetShowPos(corner, itemWidth, itemHeight, dialogWidth, dialogHeight, screens);
}
