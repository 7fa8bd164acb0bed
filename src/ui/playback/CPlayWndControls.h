#ifndef KELO_UI_PLAYBACK_CPLAYWNDCONTROLS_H
#define KELO_UI_PLAYBACK_CPLAYWNDCONTROLS_H

#include "playback/CPlayWndFrame.h"

#include <QString>
#include <QTime>

#include <atomic>

class CPlaybackControlLook;
class CPlaySlider;
class CVolumeButton;
class QAbstractButton;
class QDialog;
class QEvent;
class QLabel;
class QObject;
class QPushButton;

// What the local and the remote file player show alike: the look of their
// play controls, the speed and time texts, the two window sizes,
// the digital zoom button and the speed label over the play area. The
// players drive their own media and call in here to show the outcome. GUI
// thread only, except IsZoom and DrawZoom, which the draw callback calls on
// the player library's display thread.
class CPlayWndControls {
public:
    struct Widgets {
        QDialog* dialog = nullptr;
        QAbstractButton* play = nullptr;
        QAbstractButton* normal = nullptr;
        QAbstractButton* pause = nullptr;
        QAbstractButton* stop = nullptr;
        QAbstractButton* slow = nullptr;
        QAbstractButton* fast = nullptr;
        QAbstractButton* frame = nullptr;
        QAbstractButton* zoom = nullptr;
        QAbstractButton* snapshot = nullptr;
        CVolumeButton* toOpenSound = nullptr;
        CVolumeButton* toCloseSound = nullptr;
        CPlaySlider* slider = nullptr;
        CPlayWndFrame* playArea = nullptr;
        QLabel* speed = nullptr;
        QLabel* state = nullptr;
    };

    static constexpr int kCifWidth = 360;
    static constexpr int kCifHeight = 408;
    static constexpr int k4CifWidth = 712;
    static constexpr int k4CifHeight = 696;

    explicit CPlayWndControls(const Widgets& widgets);
    // The controls of a player form: both players' forms name them alike.
    // The snapshot button is the local player's alone.
    template <class Form>
    static Widgets FormWidgets(QDialog* dialog, Form& form);

    // Tool tips, the sound buttons' pop-up icons and voice marks, the speed
    // label lifted off the play area (the player draws into the play area's
    // native window, so nothing may be its child) and the empty state line.
    // `context` translates the tool tips.
    void Prepare(const char* context);
    QPushButton* CifButton() const { return m_pCifBtn; }
    QPushButton* FourCifButton() const { return m_p4CifBtn; }

    // The play controls as a player's state leaves them
    // (CPlaybackControlLook, file player rows): play starts a stopped file,
    // normal resumes a paused one, and the two share pause's place.
    void ShowLook(const CPlaybackControlLook& look);
    // Nothing open: the stopped look, and sound, zoom and the speed label
    // off.
    void ShowIdle();
    // After a start: the started look, the controls a stop disables again,
    // the slider at 0, "X1" and "00:00:00/<total>".
    void ShowStarted(unsigned totalSeconds, int volume);
    // After a stop: idle, the slider at 0 and off, the play area repainting.
    void ShowStopped();
    void ShowSoundOpened(bool opened, int volume);
    void SetSpeedLevel(int level);
    void SetPlayedTime(unsigned playedSeconds);

    static QString SpeedText(int level);
    // Midnight plus the seconds, "hh:mm:ss"; wraps after 24 hours.
    static QString TimeText(unsigned seconds);
    static QString StateText(unsigned playedSeconds, unsigned totalSeconds);

    void ShowCif();
    void Show4Cif();

    void SetZoom(bool zoom);
    bool IsZoom() const { return m_bZoom.load(); }
    // From the draw callback: the play area's rectangle while zoom is on.
    void DrawZoom() const;
    // True for a mouse release over the play area while zoom is on, with
    // the rectangle it ends; the caller applies it as the display region.
    bool TakeZoomRelease(QObject* watched, QEvent* event, CPlayWndFrame::ZoomRect& rect) const;
    // The speed label follows the play area's top right corner, and shows
    // while the pointer is over the dialog with a file open.
    void FollowPointer(QObject* watched, QEvent* event, bool fileOpen);

private:
    Widgets m_w;
    QPushButton* m_pCifBtn = nullptr;
    QPushButton* m_p4CifBtn = nullptr;
    unsigned m_uTotalSeconds = 0;
    std::atomic<bool> m_bZoom{false};
};

template <class Form>
CPlayWndControls::Widgets CPlayWndControls::FormWidgets(QDialog* dialog, Form& form) {
    Widgets widgets;
    widgets.dialog = dialog;
    widgets.play = form.m_pBtnPlay;
    widgets.normal = form.m_pBtnNormal;
    widgets.pause = form.m_pBtnPause;
    widgets.stop = form.m_pBtnStop;
    widgets.slow = form.m_pBtnSlow;
    widgets.fast = form.m_pBtnFast;
    widgets.frame = form.m_pBtnFrame;
    widgets.zoom = form.m_pBtnZoom;
    widgets.toOpenSound = form.m_pBtnToOpenSound;
    widgets.toCloseSound = form.m_pBtnToCloseSound;
    widgets.slider = form.m_pSlider;
    widgets.playArea = form.m_pFramePlayWnd;
    widgets.speed = form.m_pLabelSpeed;
    widgets.state = form.m_pLabelState;
    return widgets;
}

#endif