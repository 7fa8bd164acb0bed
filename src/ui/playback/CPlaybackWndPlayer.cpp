/*
 * Turns the commands of one window into calls on its CPlaybackRemote, or on the page's synchronous
 * playback while IsSyncPlayback() holds. Page and remote are looked up through the shared state on
 * each call and not kept, so a window without a playback shows up as a null remote. Apart from
 * Play, the methods emit SignalSelectThis before that null test, so an empty window asks for
 * selection too. Sound and volume address the window's own remote even in group mode.
 */
#include "playback/CPlaybackWndPlayer.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Playback/PlaybackRemote/CPlaybackRemote.h"
#include "Playback/SynPlaybackRemote.h"
#include "Public/CHandleException.h"
#include "Public/GuiTextCodec.h"
#include "playback/CPlayBackWidgetPrivate.h"
#include "playback/CPlaybackWndState.h"

using Kelo7310::CPlaybackRemote;

CPlaybackWndPlayer::CPlaybackWndPlayer(CPlaybackWndState& state, QWidget* window, Kelo7310::CUserMgr* users)
    : m_state(state), m_window(window), m_users(users) {}

bool CPlaybackWndPlayer::Play(void* playWindow) {
    CPlayBackWidgetPrivate* page = m_state.Page();
    const int id = m_state.Id();
    CPlaybackRemote* remote = m_state.Remote();
    if (remote == nullptr) {
        return false;
    }
    const Kelo7310::CHandle<Kelo7310::CStream> camera = remote->GetStreamHandle();
    // Stays at the largest unsigned value when the camera handle is empty or GetStreamData throws;
    // the permission check then runs with that key, and a refusal notice starts with an empty
    // name.
    unsigned key = static_cast<unsigned>(-1);
    QString name;
    try {
        if (!camera.Empty()) {
            const Kelo7310::tagStreamData record = camera->GetStreamData();
            key = static_cast<unsigned>(record.LSH);
            name = qKelo7310::ConvertToUnicode(record.Name, false);
        }
    } catch (const Kelo7310::CHandleException&) {
    }
    if (!m_users->VerifyCurUserPermis(Kelo7310::tagPermissionData::PlaybackRemoteFile, key)) {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            name + " " + QCoreApplication::translate("CPlaybackWnd", "No remote playback privilege."), m_window, false);
        return false;
    }
    if (!remote->GetPlayer().IsPlayback()) {
        // A refused start still ends in `return true`: the result says that the command was passed
        // on, while the failure itself is shown through ShowErrorCode.
        if (!remote->StartPlayback(playWindow, 0)) {
            page->ShowErrorCode(id);
        } else if (page->IsSyncPlayback() && id <= 3) {
            // A window joining the group plays at the group's speed.
            int level = 0;
            // Looks through windows 0 to 3 except this one; the last match sets the level, and
            // with no match it stays 0. Example: window 3 joins while only window 1 has a camera
            // and runs at level 2, so SetSpeedTo(2) is called.
            for (auto it = page->m_mapPlaybackRemote.cbegin(); it != page->m_mapPlaybackRemote.cend(); ++it) {
                const int other = static_cast<int>(it.key());
                if (other < 4 && other != id && it.value() != nullptr && !it.value()->GetStreamHandle().Empty()) {
                    level = it.value()->GetPlayer().GetPlayStream().GetSpeed();
                }
            }
            remote->GetPlayer().SetSpeedTo(level);
        }
    } else {
        const bool ok = page->IsSyncPlayback() ? page->SyncNormal() : remote->Normal();
        if (!ok) {
            page->ShowErrorCode(id);
        }
    }
    return true;
}

void CPlaybackWndPlayer::Pause() {
    // Set before the signal and the pause call, so that code reacting to either already sees the
    // pause as the operator's.
    m_state.m_userPause = true;
    emit SignalSelectThis();
    CPlayBackWidgetPrivate* page = m_state.Page();
    CPlaybackRemote* remote = m_state.Remote();
    if (remote != nullptr) {
        const bool ok = page->IsSyncPlayback() ? page->m_pSynPlayback->SyncPause(true) : remote->Pause(true);
        if (!ok) {
            page->ShowErrorCode(m_state.Id());
        }
    }
}

void CPlaybackWndPlayer::Stop() {
    emit SignalSelectThis();
    CPlaybackRemote* remote = m_state.Remote();
    if (remote != nullptr) {
        // Stops this window's playback alone; in group mode SyncNormal follows for the group.
        remote->StopPlayback();
        if (m_state.Page()->IsSyncPlayback()) {
            m_state.Page()->SyncNormal();
        }
    }
}

bool CPlaybackWndPlayer::ChangeSpeed(bool faster) {
    emit SignalSelectThis();
    CPlayBackWidgetPrivate* page = m_state.Page();
    CPlaybackRemote* remote = m_state.Remote();
    if (remote == nullptr) {
        return false;
    }
    // Unlike Pause, a refusal is only returned and no error is shown, so the caller decides what
    // to do with false.
    if (page->IsSyncPlayback()) {
        return faster ? page->m_pSynPlayback->SyncFast() : page->m_pSynPlayback->SyncSlow();
    }
    return faster ? remote->Fast() : remote->Slow();
}

void CPlaybackWndPlayer::Frame() {
    emit SignalSelectThis();
    CPlayBackWidgetPrivate* page = m_state.Page();
    CPlaybackRemote* remote = m_state.Remote();
    if (remote == nullptr) {
        return;
    }
    if (page->IsSyncPlayback()) {
        page->m_pSynPlayback->SyncFrame();
    } else if (!remote->Frame()) {
        page->ShowErrorCode(m_state.Id());
    }
}

void CPlaybackWndPlayer::ToggleSound() {
    emit SignalSelectThis();
    CPlaybackRemote* remote = m_state.Remote();
    if (remote == nullptr) {
        return;
    }
    // The toggle asks the stream itself instead of keeping a flag, so it stays right when sound
    // was switched elsewhere.
    if (remote->GetPlayer().GetPlayStream().IsSoundOpened()) {
        remote->GetPlayer().GetPlayStream().CloseSound();
    } else if (!remote->OpenSound()) {
        m_state.Page()->ShowErrorCode(m_state.Id());
    }
}

bool CPlaybackWndPlayer::IsSoundOpen() {
    // Even this query asks for the window's selection, so calling it is not free of side effects.
    emit SignalSelectThis();
    CPlaybackRemote* remote = m_state.Remote();
    return remote != nullptr && remote->GetPlayer().GetPlayStream().IsSoundOpened();
}

void CPlaybackWndPlayer::ChangeVolume(int volume) {
    emit SignalSelectThis();
    CPlaybackRemote* remote = m_state.Remote();
    // A volume equal to the player's is dropped, so setting a slider to the current value does not
    // call SetVolume again.
    if (remote != nullptr && volume != remote->GetPlayer().GetVolume()) {
        remote->SetVolume(static_cast<unsigned short>(volume));
    }
}
