/*
 * Manages the live pop-ups of the e-map's cameras and limits how many are open. One list holds the
 * cameras in the order they were opened, a map leads from each camera to its window, and a further
 * list holds the windows made so far, which are reused. The camera list and the map must change
 * together; Forget takes a camera out of both. A window that closes reports through PlayWndClosed,
 * which frees its camera's place.
 */
#include "ElectronicMap/CEMapPreviewMgr.h"

#include "BusinessRelated/PrivilegeCheck.h"
#include "ElectronicMap/CCameraNode.h"
#include "ElectronicMap/CEMapPreviewPlayDlg.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "Public/CHandleException.h"

#include <QGraphicsItem>
#include <QWidget>

using Kelo7310::CHandle;
using Kelo7310::CStream;

CEMapPreviewMgr::CEMapPreviewMgr(QObject* parent) : QObject(parent) {}

CEMapPreviewMgr::~CEMapPreviewMgr() = default;

CEMapPreviewPlayDlg* CEMapPreviewMgr::GetWnd(const CHandle<CStream>& camera) const {
    return m_mapStreamWnd.value(camera, nullptr);
}

void CEMapPreviewMgr::Forget(const CHandle<CStream>& camera) {
    m_listStream.removeOne(camera);
    m_mapStreamWnd.remove(camera);
}

// Items that are not camera nodes are ignored, and the privilege is checked before a restart as
// well as before a first opening.
void CEMapPreviewMgr::StartToPreview(QGraphicsItem* pCameraHotspot, QPoint ptShow) {
    auto* node = dynamic_cast<CCameraNode*>(pCameraHotspot);
    if (node == nullptr) {
        return;
    }
    CHandle<CStream> camera = node->GetHStream();
    if (!g_VerifyPrivilege(Kelo7310::tagPermissionData::Preview, camera, nullptr, qKelo7310::ShowNoPrivilegeToast)) {
        return;
    }
    if (m_listStream.contains(camera)) {
        // Opened again: restarted in place, keeping its age.
        CEMapPreviewPlayDlg* window = GetWnd(camera);
        if (window == nullptr) {
            return;
        }
        window->move(ptShow);
        if (window->StartPreview(camera)) {
            window->SetTitle(node->GetCameraText());
            window->ShowWnd();
        }
        return;
    }
    // Closing the oldest comes before the search for a window, so its window can be used again at
    // once. With a limit of 3 and A, B, C open, opening D closes A and leaves B, C, D.
    if (m_listStream.size() >= m_iMaxCameras) {
        // Its ClosedSignal forgets the camera before close() returns.
        if (CEMapPreviewPlayDlg* oldest = GetWnd(m_listStream.first())) {
            oldest->close();
        } else {
            Forget(m_listStream.first());
        }
    }
    CEMapPreviewPlayDlg* window = FindNoUsedPreviewWnd();
    window->SetTitle(node->GetCameraText());
    // The camera is recorded only after a successful start, so a failed one takes no place in the
    // list.
    if (!window->StartPreview(camera)) {
        return;
    }
    window->move(ptShow);
    window->ShowWnd();
    m_listStream.append(camera);
    m_mapStreamWnd.insert(camera, window);
}

CEMapPreviewPlayDlg* CEMapPreviewMgr::FindNoUsedPreviewWnd() {
    for (CEMapPreviewPlayDlg* window : m_listWnd) {
        if (!window->isVisible()) {
            return window;
        }
    }
    auto* window = new CEMapPreviewPlayDlg(qobject_cast<QWidget*>(parent()));
    m_listWnd.append(window);
    // Connected once, at creation; a reused window keeps its connections.
    connect(window, &CPreviewPlayDlg::ClosedSignal, this, &CEMapPreviewMgr::PlayWndClosed);
    if (m_pEMapWnd != nullptr) {
        // Any page with that slot serves; the e-map page shows the notice.
        connect(window, SIGNAL(SnapshotSig(QString)), m_pEMapWnd, SLOT(ShowSnapshotWndInfo(QString)));
    }
    return window;
}

// All windows share this slot, so the one that closed is taken from sender(); a direct call finds
// none and does nothing.
void CEMapPreviewMgr::PlayWndClosed() {
    auto* window = qobject_cast<CEMapPreviewPlayDlg*>(sender());
    if (window == nullptr) {
        return;
    }
    // The window may serve another camera next, which must not begin with zoom or PTZ still on.
    window->SetZoomOpen(false);
    window->SetPTZOpen(false);
    // By the entry, not the handle: a camera deleted meanwhile has an empty
    // handle but still holds its place.
    for (auto it = m_mapStreamWnd.cbegin(); it != m_mapStreamWnd.cend(); ++it) {
        if (it.value() == window) {
            // A copy, because Forget erases the entry that holds the key. The loop has to end
            // there, as the iterator is no longer valid.
            const CHandle<CStream> camera = it.key();
            Forget(camera);
            return;
        }
    }
}

void CEMapPreviewMgr::CloseRemovedCamera(CHandle<CStream> camera) {
    if (camera.Empty()) {
        return;
    }
    try {
        const CHandle<Kelo7310::CChannel> channel = camera->GetChannelHandle();
        if (channel.Empty() || !channel->IsEnabled()) {
            return;
        }
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    CEMapPreviewPlayDlg* window = GetWnd(camera);
    if (window == nullptr) {
        return;
    }
    window->close();
    Forget(camera);
}

// Keeps the window and changes its camera. The new camera joins at the end and counts as the
// youngest: replacing A by D in A, B, C gives B, C, D.
void CEMapPreviewMgr::UpdatePreivewStream(const CHandle<CStream>& oldCamera, CHandle<CStream>& newCamera,
                                          const QString& title) {
    CEMapPreviewPlayDlg* window = GetWnd(oldCamera);
    if (window == nullptr || newCamera.Empty()) {
        return;
    }
    Forget(oldCamera);
    if (!window->StartPreview(newCamera)) {
        // Left open without video and unmanaged; the operator closes it.
        return;
    }
    window->SetTitle(title);
    m_listStream.append(newCamera);
    m_mapStreamWnd.insert(newCamera, window);
}

void CEMapPreviewMgr::UpdatePreviewTitle(const CHandle<CStream>& camera, const QString& title) {
    if (CEMapPreviewPlayDlg* window = GetWnd(camera)) {
        window->SetTitle(title);
    }
}

// Also true while the window is hidden with the page, since the map is asked and not the window.
bool CEMapPreviewMgr::IsHotspotPreview(CCameraNode* node) const {
    return node != nullptr && m_mapStreamWnd.contains(node->GetHStream());
}

// Each close may already forget its camera through the signal; clearing afterwards removes
// whatever entries are left. The windows themselves stay for reuse.
void CEMapPreviewMgr::CloseAllWnd() {
    for (CEMapPreviewPlayDlg* window : m_listWnd) {
        window->close();
    }
    m_listStream.clear();
    m_mapStreamWnd.clear();
}

// Hiding leaves the list and the map untouched, so ShowAllPlayingWnd can bring the windows back.
void CEMapPreviewMgr::HideAllWnd() {
    for (CEMapPreviewPlayDlg* window : m_listWnd) {
        window->setVisible(false);
    }
}

void CEMapPreviewMgr::ShowAllPlayingWnd() {
    for (CEMapPreviewPlayDlg* window : m_listWnd) {
        // Windows kept only for reuse are not playing and must stay hidden.
        if (window->IsPreviewing()) {
            window->setVisible(true);
        }
    }
}
