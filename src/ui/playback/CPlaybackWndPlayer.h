#ifndef KELO_UI_PLAYBACK_CPLAYBACKWNDPLAYER_H
#define KELO_UI_PLAYBACK_CPLAYBACKWNDPLAYER_H

#include <QObject>

class CPlaybackWndState;
class QWidget;

namespace Kelo7310 {
class CUserMgr;
}  // namespace Kelo7310

// The play commands of a playback window: play, pause, stop, speed, single
// frame and sound, on its own playback or, while the page plays in step,
// on the whole group; a refused command shows the page's error for the
// window. What the commands change shows when the playback reports it.
// Asks for its window's selection by signal. GUI thread only.
class CPlaybackWndPlayer : public QObject {
    Q_OBJECT

public:
    CPlaybackWndPlayer(CPlaybackWndState& state, QWidget* window, Kelo7310::CUserMgr* users);

    // Starts the playback into `playWindow`, or resumes it; false when the
    // window has no playback or the operator lacks the right.
    bool Play(void* playWindow);
    void Pause();
    void Stop();
    // One speed level up or down; true when the level changed.
    bool ChangeSpeed(bool faster);
    void Frame();
    void ToggleSound();
    bool IsSoundOpen();
    void ChangeVolume(int volume);

signals:
    void SignalSelectThis();

private:
    CPlaybackWndState& m_state;
    QWidget* m_window = nullptr;
    Kelo7310::CUserMgr* m_users = nullptr;
};

#endif
