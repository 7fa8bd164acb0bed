#ifndef KELO_UI_PLAYBACK_CPLAYBACKWNDLOOK_H
#define KELO_UI_PLAYBACK_CPLAYBACKWNDLOOK_H

#include <QString>

#include "playback/CPlayWndTitle.h"

class CPlayWndBottom;
class CPlaybackControlLook;
class CSmartMenu;
class CTagMenu;
class QAction;
class QLabel;
class QToolButton;
class QWidget;

// The face of a playback window of the playback page: its three title
// labels, the buttons of its banner, its context-menu actions and the tag
// and smart-search menus, all children of the window, and what they show
// for a play state, the sound and a clip. It connects nothing: the window
// wires the controls to its slots. GUI thread only.
class CPlaybackWndLook {
public:
    struct Widgets {
        CPlayWndTitle* title = nullptr;
        QLabel* time = nullptr;
        QLabel* speed = nullptr;
        QToolButton* play = nullptr;
        QToolButton* pause = nullptr;
        QToolButton* stop = nullptr;
        QToolButton* fast = nullptr;
        QToolButton* slow = nullptr;
        QToolButton* frame = nullptr;
        QToolButton* zoom = nullptr;
        QToolButton* openTag = nullptr;
        QToolButton* openDynamic = nullptr;
        QToolButton* download = nullptr;
        QToolButton* snapshot = nullptr;
        QToolButton* record = nullptr;
        QToolButton* voice = nullptr;
        CTagMenu* tagMenu = nullptr;
        CSmartMenu* smartMenu = nullptr;
        QAction* playAction = nullptr;
        QAction* pauseAction = nullptr;
        QAction* stopAction = nullptr;
        QAction* slowAction = nullptr;
        QAction* fastAction = nullptr;
        QAction* frameAction = nullptr;
        QAction* zoomAction = nullptr;
        QAction* downloadAction = nullptr;
        QAction* snapshotAction = nullptr;
        QAction* recordAction = nullptr;
        QAction* fishAction = nullptr;
        QAction* voiceAction = nullptr;
        QAction* fullScreenAction = nullptr;
    };

    static constexpr int kTitleHeight = CPlayWndTitle::kLineHeight;
    // The time overlay's width at the least.
    static constexpr int kTimeWidth = 125;
    static constexpr const char* kNoTime = "0000-00-00 00:00:00";
    static constexpr const char* kPlayBarStyle =
        "QToolButton{border-image:url(:/images/MainView/PlayBack/playbar_normal.png); border: none;}\n"
        "QToolButton:hover{border-image:url(:/images/MainView/PlayBack/playbar_hover.png); border: none;}";
    // A mode button while its mode is on.
    static constexpr const char* kModeOnStyle = "QToolButton{border-image: url(:/images/MainView/Preview/hover.png);}";

    // Makes the controls as children of `window` and lays the buttons out
    // on its banner; every control but play starts disabled.
    CPlaybackWndLook(QWidget* window, CPlayWndBottom* banner);

    const Widgets& W() const { return m_w; }

    static QString SpeedTextOf(int level);
    // The button and its context-menu action alike.
    static void SetEnabled(QToolButton* button, QAction* action, bool enabled);

    // The play controls after a state of the remote playback.
    void Apply(const CPlaybackControlLook& look) const;
    // Clip, fisheye, sound and zoom: usable while something plays.
    void EnablePlayTools(bool enabled) const;
    void SetSoundLook(bool open) const;
    void SetClipLook(bool clipping) const;
    // The labels along the title bar of a window `w` wide, inside its
    // borders. Returns the bar's height: more than one line's when the
    // title needs more lines to be whole.
    int PlaceLabels(int w, int borderX, int borderY) const;
    void PlaceSpeedLabel(int w, int borderX, int borderY) const;

private:
    QToolButton* MakeButton(QWidget* window, const char* objectName, int width, const char* icon,
                            const QString& tip) const;

    Widgets m_w;
};

#endif
