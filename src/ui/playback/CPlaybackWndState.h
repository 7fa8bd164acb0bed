#ifndef KELO_UI_PLAYBACK_CPLAYBACKWNDSTATE_H
#define KELO_UI_PLAYBACK_CPLAYBACKWNDSTATE_H

#include <QString>

#include <atomic>

class CPlayBackWidgetPrivate;

namespace Kelo7310 {
class CPlaybackRemote;
}  // namespace Kelo7310

// What one playback window of the playback page is bound to and names in
// its title: the page data, the window's number, the camera's keys and
// names, and whether the last pause was the operator's. Plain data that the
// window and its parts share; the number and the two keys are read by
// Update on core threads, everything else is GUI-thread state.
class CPlaybackWndState {
public:
    explicit CPlaybackWndState(CPlayBackWidgetPrivate* page) : m_page(page) {}

    CPlayBackWidgetPrivate* Page() const { return m_page; }
    int Id() const { return static_cast<int>(m_id.load()); }
    // The window's remote playback, null when the page holds none for it.
    Kelo7310::CPlaybackRemote* Remote() const;
    bool IsSelected() const;
    // " WindowNN:" and the group and camera names after it.
    QString CameraTitle() const { return m_wndTitle + m_groupName + " " + m_cameraName; }
    // The camera title with the state text in brackets, when there is one.
    QString TitleLine() const;

    std::atomic<unsigned int> m_id{0};
    std::atomic<int> m_streamKey{-1};
    std::atomic<int> m_groupKey{-1};
    QString m_wndTitle;
    QString m_groupName;
    QString m_cameraName;
    QString m_stateText;
    bool m_userPause = false;

private:
    CPlayBackWidgetPrivate* m_page = nullptr;
};

#endif
