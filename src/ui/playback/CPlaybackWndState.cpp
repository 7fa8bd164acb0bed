/*
 * Answers from the page's current data on each call, so playback and selection are never cached
 * here and cannot go stale.
 */
#include "playback/CPlaybackWndState.h"

#include "playback/CPlayBackWidgetPrivate.h"

Kelo7310::CPlaybackRemote* CPlaybackWndState::Remote() const { return m_page->GetPlaybackRemote(Id()); }

bool CPlaybackWndState::IsSelected() const { return Id() == m_page->m_iSelectWnd; }

QString CPlaybackWndState::TitleLine() const {
    QString text = CameraTitle();
    if (!m_stateText.isEmpty()) {
        text += "(" + m_stateText + ")";
    }
    return text;
}
