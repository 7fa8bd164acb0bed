/*
 * Builds the controls of one playback window and later changes only how they look. The constructor
 * creates the labels, buttons, menus and actions, hands the buttons to the banner and keeps plain
 * pointers in m_w, which the other methods work on. Apply, EnablePlayTools, SetSoundLook and
 * SetClipLook change a banner button together with its menu action, so that both show the same
 * state. PlaceLabels lays the title bar out from right to left, because the width left for the
 * title is known only after the speed and time labels are placed.
 */
#include "playback/CPlaybackWndLook.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QList>
#include <QRect>
#include <QToolButton>

#include <algorithm>

#include "playback/CPlayWndBottom.h"
#include "playback/CPlayWndTitle.h"
#include "playback/CPlaybackControlLook.h"
#include "playback/CSmartMenu.h"
#include "playback/CTagMenu.h"

namespace {

// Style of the narrow banner buttons; the wide ones take kPlayBarStyle, as MakeButton decides.
const char* const kPlaybackWndToolStyle =
    " QToolButton{border: transparent;color: rgb(255, 255, 255);}QToolButton:hover{border-image: "
    "url(:/images/MainView/Preview/hover.png);}";

const char* const kPlaybackWndPlayIcon = ":/images/MainView/PlayBack/play.png";
const char* const kPlaybackWndPauseIcon = ":/images/MainView/PlayBack/pause.png";
const char* const kPlaybackWndStopIcon = ":/images/MainView/PlayBack/stop.png";
const char* const kPlaybackWndFastIcon = ":/images/MainView/PlayBack/playfastly.png";
const char* const kPlaybackWndSlowIcon = ":/images/MainView/PlayBack/playslowly.png";
const char* const kPlaybackWndFrameIcon = ":/images/MainView/PlayBack/forwardplay.png";
const char* const kPlaybackWndZoomIcon = ":/images/MainView/Preview/eZoom.png";
const char* const kPlaybackWndDownLoadIcon = ":/images/MainView/Preview/DownLoad.png";
const char* const kPlaybackWndSnapshotIcon = ":/images/MainView/Preview/snapshot.png";
const char* const kPlaybackWndRecordIcon = ":/images/MainView/Preview/record.png";
const char* const kPlaybackWndRecordingIcon = ":/images/MainView/Preview/Recording.png";
const char* const kPlaybackWndSoundOpenIcon = ":/images/public/Volume/OpenSound.png";
const char* const kPlaybackWndSoundClosedIcon = ":/images/public/Volume/CloseSound.png";

}  // namespace

// The texts keep the window's translation context.
CPlaybackWndLook::CPlaybackWndLook(QWidget* window, CPlayWndBottom* banner) {
    m_w.title = new CPlayWndTitle(window);
    // The style sheet below selects the label by this object name, so the two must change
    // together. The time and speed labels depend on their names in the same way.
    m_w.title->setObjectName("m_pTitlelabel");
    m_w.title->setStyleSheet(
        "QLabel#m_pTitlelabel{border-image:url(:/images/title/title_bg.png);color:rgb(255,255,255);}");
    // The placeholder is as long as a real time stamp, so the size hint PlaceLabels reads is
    // useful before anything plays.
    m_w.time = new QLabel(kNoTime, window);
    m_w.time->setObjectName("m_pTimeLabel");
    m_w.time->setStyleSheet(
        "QLabel#m_pTimeLabel{border-image:url(:/images/title/title_bg.png);color:rgb(0,255,0);font-size:11px;}");
    m_w.speed = new QLabel(window);
    m_w.speed->setObjectName("m_pSpeedLabel");
    m_w.speed->setStyleSheet(
        "QLabel#m_pSpeedLabel{border-image:url(:/images/title/title_bg.png);color:rgb(255,255,255);font-size:11px;}");
    m_w.speed->setAlignment(Qt::AlignCenter);
    // These two stay one line high. The title is left out because PlaceLabels may give it several
    // lines.
    for (QLabel* label : {m_w.time, m_w.speed}) {
        label->setFixedHeight(kTitleHeight);
    }

    m_w.play = MakeButton(window, "playback_pPlayBtn", 36, kPlaybackWndPlayIcon,
                          QCoreApplication::translate("CPlaybackWnd", "Play"));
    m_w.pause = MakeButton(window, "playback_pPauseBtn", 36, kPlaybackWndPauseIcon,
                           QCoreApplication::translate("CPlaybackWnd", "Pause"));
    m_w.stop = MakeButton(window, "playback_pStopBtn", 36, kPlaybackWndStopIcon,
                          QCoreApplication::translate("CPlaybackWnd", "Stop"));
    m_w.fast = MakeButton(window, "playback_pFastBtn", 36, kPlaybackWndFastIcon,
                          QCoreApplication::translate("CPlaybackWnd", "Fast"));
    m_w.slow = MakeButton(window, "playback_pSlowBtn", 36, kPlaybackWndSlowIcon,
                          QCoreApplication::translate("CPlaybackWnd", "Slow"));
    m_w.frame = MakeButton(window, "playback_pSingleFrameBtn", 36, kPlaybackWndFrameIcon,
                           QCoreApplication::translate("CPlaybackWnd", "Single Frame"));
    m_w.zoom = MakeButton(window, "playback_pDigitalZoomBtn", 36, kPlaybackWndZoomIcon,
                          QCoreApplication::translate("CPlaybackWnd", "Digital Zoom"));
    m_w.openTag = MakeButton(window, "playback_pOpenTagBtn", 22, ":/images/Playback/ShowTagToolBar.png",
                             QCoreApplication::translate("CPlaybackWnd", "Tag Control"));
    m_w.openDynamic = MakeButton(window, "playback_pOpenDynamicBtn", 22, ":/images/Playback/SwitchDynamicAnalysis.png",
                                 QCoreApplication::translate("CPlaybackWnd", "Smart Search"));

    m_w.tagMenu = new CTagMenu(window);
    m_w.tagMenu->setEnabled(false);
    m_w.smartMenu = new CSmartMenu(window);
    m_w.smartMenu->setEnabled(false);

    m_w.download = MakeButton(window, "playback_pBtnDownLoad", 22, kPlaybackWndDownLoadIcon,
                              QCoreApplication::translate("CPlaybackWnd", "Download"));
    m_w.snapshot = MakeButton(window, "playback_pBtnSnapshot", 22, kPlaybackWndSnapshotIcon,
                              QCoreApplication::translate("CPlaybackWnd", "Capture"));
    m_w.record = MakeButton(window, "playback_pBtnRecord", 22, kPlaybackWndRecordIcon,
                            QCoreApplication::translate("CPlaybackWnd", "Start Recording"));
    m_w.voice = MakeButton(window, "playback_pBtnVoice", 22, kPlaybackWndSoundClosedIcon,
                           QCoreApplication::translate("CPlaybackWnd", "Open Sound"));
    // MakeButton returns disabled buttons; play is the one button that can be used before a
    // playback exists.
    m_w.play->setEnabled(true);

    // The lists set the order handed to the banner, which differs from the order of creation: slow
    // comes before fast. The buttons must exist by now, since the lists copy the pointers.
    QList<QAbstractButton*> left{m_w.play, m_w.pause, m_w.stop, m_w.slow, m_w.fast, m_w.frame, m_w.zoom};
    QList<QAbstractButton*> right{m_w.openTag, m_w.openDynamic, m_w.snapshot, m_w.record, m_w.download, m_w.voice};
    banner->AddButtons(left, right);
    banner->LayoutAll();
    // The window starts out stopped, with play shown and pause hidden. Apply sets the visibility
    // of both from then on.
    m_w.pause->hide();

    // The actions are children of the window, which deletes them with itself. They start disabled
    // like their buttons.
    auto action = [window](const char* icon, const QString& text) {
        auto* made = new QAction(QIcon(icon), text, window);
        made->setEnabled(false);
        return made;
    };
    m_w.playAction = action(kPlaybackWndPlayIcon, QCoreApplication::translate("CPlaybackWnd", "Play"));
    m_w.pauseAction = action(kPlaybackWndPauseIcon, QCoreApplication::translate("CPlaybackWnd", "Pause"));
    m_w.stopAction = action(kPlaybackWndStopIcon, QCoreApplication::translate("CPlaybackWnd", "Stop"));
    m_w.slowAction = action(kPlaybackWndSlowIcon, QCoreApplication::translate("CPlaybackWnd", "Slow"));
    m_w.fastAction = action(kPlaybackWndFastIcon, QCoreApplication::translate("CPlaybackWnd", "Fast"));
    m_w.frameAction = action(kPlaybackWndFrameIcon, QCoreApplication::translate("CPlaybackWnd", "Single Frame"));
    m_w.zoomAction = action(kPlaybackWndZoomIcon, QCoreApplication::translate("CPlaybackWnd", "Digital Zoom"));
    m_w.downloadAction = action(kPlaybackWndDownLoadIcon, QCoreApplication::translate("CPlaybackWnd", "DownLoad"));
    m_w.snapshotAction = action(kPlaybackWndSnapshotIcon, QCoreApplication::translate("CPlaybackWnd", "Snapshot"));
    m_w.recordAction = action(kPlaybackWndRecordIcon, QCoreApplication::translate("CPlaybackWnd", "Start Recording"));
    // The fisheye has no banner button, so EnablePlayTools sets this action directly.
    m_w.fishAction = action(":/Fish/images/Fish/FishEyeExpansion.png",
                            QCoreApplication::translate("CPlaybackWnd", "Fisheye Expansion"));
    m_w.fishAction->setObjectName("pFishAction");
    m_w.voiceAction = action(kPlaybackWndSoundClosedIcon, QCoreApplication::translate("CPlaybackWnd", "Open Sound"));
    // Built without the helper above, so it starts enabled: full screen does not depend on a
    // playback.
    m_w.fullScreenAction = new QAction(QIcon(":/images/MenuBar/FullScreen.png"),
                                       QCoreApplication::translate("CPlaybackWnd", "Full Screen"), window);
}

// Makes a disabled button, 22 pixels high, as a child of the window. The callers pass the tip
// already translated, in the window's context.
QToolButton* CPlaybackWndLook::MakeButton(QWidget* window, const char* objectName, int width, const char* icon,
                                          const QString& tip) const {
    auto* button = new QToolButton(window);
    button->setObjectName(objectName);
    button->setFixedSize(width, 22);
    // The width also selects the style. Play, at 36, gets the play bar's border images, while
    // snapshot, at 22, gets the transparent tool style. Any width other than 36 falls to the tool
    // style, so changing the 36 in a call changes the button's look as well.
    button->setStyleSheet(width == 36 ? kPlayBarStyle : kPlaybackWndToolStyle);
    button->setIcon(QIcon(icon));
    button->setToolTip(tip);
    button->setEnabled(false);
    return button;
}

// The level is a power of two: -3 gives 1/8x, 0 gives 1x and 3 gives 8x. A level outside -3 to 3
// gives a null string, which a label shows as empty text.
QString CPlaybackWndLook::SpeedTextOf(int level) {
    switch (level) {
        case -3:
            return "1/8x";
        case -2:
            return "1/4x";
        case -1:
            return "1/2x";
        case 0:
            return "1x";
        case 1:
            return "2x";
        case 2:
            return "4x";
        case 3:
            return "8x";
        default:
            return QString();
    }
}

// Either pointer may be null, for a control that exists only as a button or only as an action.
void CPlaybackWndLook::SetEnabled(QToolButton* button, QAction* action, bool enabled) {
    if (button != nullptr) {
        button->setEnabled(enabled);
    }
    if (action != nullptr) {
        action->setEnabled(enabled);
    }
}

// Play and pause are the only pair that is shown and hidden; the others stay in place and are just
// enabled or disabled. Zoom, download, record, sound and fisheye are not touched here, so a caller
// that changes the play state must see to them separately.
void CPlaybackWndLook::Apply(const CPlaybackControlLook& look) const {
    using Look = CPlaybackControlLook;
    Look::ApplyVisible(look.play.visible, m_w.play, m_w.playAction);
    Look::ApplyVisible(look.pause.visible, m_w.pause, m_w.pauseAction);
    Look::ApplyEnabled(look.play.enabled, m_w.play, m_w.playAction);
    Look::ApplyEnabled(look.pause.enabled, m_w.pause, m_w.pauseAction);
    Look::ApplyEnabled(look.stop.enabled, m_w.stop, m_w.stopAction);
    Look::ApplyEnabled(look.frame.enabled, m_w.frame, m_w.frameAction);
    Look::ApplyEnabled(look.fast.enabled, m_w.fast, m_w.fastAction);
    Look::ApplyEnabled(look.slow.enabled, m_w.slow, m_w.slowAction);
    Look::ApplyEnabled(look.snapshot.enabled, m_w.snapshot, m_w.snapshotAction);
}

void CPlaybackWndLook::EnablePlayTools(bool enabled) const {
    SetEnabled(m_w.record, m_w.recordAction, enabled);
    m_w.fishAction->setEnabled(enabled);
    SetEnabled(m_w.voice, m_w.voiceAction, enabled);
}

// The icon shows the present state, while the text names what a click would do next: with the
// sound open, the open icon goes with "Close Sound". This changes the look only and does not
// switch the sound.
void CPlaybackWndLook::SetSoundLook(bool open) const {
    const QIcon icon(open ? kPlaybackWndSoundOpenIcon : kPlaybackWndSoundClosedIcon);
    const QString text = open ? QCoreApplication::translate("CPlaybackWnd", "Close Sound")
                              : QCoreApplication::translate("CPlaybackWnd", "Open Sound");
    m_w.voice->setIcon(icon);
    m_w.voice->setText(text);
    // A tool button shows only its icon by Qt's default, so the tip is where the user reads the
    // new text.
    m_w.voice->setToolTip(text);
    m_w.voiceAction->setIcon(icon);
    m_w.voiceAction->setText(text);
    m_w.voiceAction->setToolTip(text);
}

// Follows the same rule as SetSoundLook: while a clip runs, the recording icon goes with "Stop
// Recording". It neither starts nor stops the clip.
void CPlaybackWndLook::SetClipLook(bool clipping) const {
    const QIcon icon(clipping ? kPlaybackWndRecordingIcon : kPlaybackWndRecordIcon);
    const QString text = clipping ? QCoreApplication::translate("CPlaybackWnd", "Stop Recording")
                                  : QCoreApplication::translate("CPlaybackWnd", "Start Recording");
    m_w.record->setIcon(icon);
    m_w.record->setText(text);
    m_w.record->setToolTip(text);
    m_w.recordAction->setIcon(icon);
    m_w.recordAction->setText(text);
    m_w.recordAction->setToolTip(text);
}

// With w 400, both borders 2 and a time hint below 125, the speed label spans 353 to 396, the time
// 228 to 352 and the title 2 to 227. Fit is then asked for a width of 226. The returned height is
// the title's, since the other two keep one line.
int CPlaybackWndLook::PlaceLabels(int w, int bx, int by) const {
    // Right to left: the speed overlay, which is always shown, then the
    // time as wide as its digits need at its font, so that the speed does
    // not cover its seconds, then the title in what is left.
    PlaceSpeedLabel(w, bx, by);
    // The time's font comes from its style sheet.
    m_w.time->ensurePolished();
    // Reads the position that PlaceSpeedLabel has just set, so that call has to stay first.
    const int timeRight = m_w.speed->geometry().left() - 1;
    // The minimum width keeps the label from shrinking below 125 when the font is small; a wider
    // hint wins and takes the room from the title.
    const int timeLeft = timeRight - std::max(kTimeWidth, m_w.time->sizeHint().width()) + 1;
    // A QRect made from two points includes both corners, hence the -1 on the right and bottom
    // edges and the +1 in timeLeft.
    m_w.time->setGeometry(QRect(QPoint(timeLeft, by), QPoint(timeRight, by + kTitleHeight - 1)));
    const int titleHeight = m_w.title->Fit(timeLeft - bx);
    m_w.title->setGeometry(QRect(QPoint(bx, by), QPoint(timeLeft - 1, by + titleHeight - 1)));
    return titleHeight;
}

// The label is 44 pixels wide, both ends included, whatever its text. A change from 1x to 1/8x
// therefore moves neither the time nor the title.
void CPlaybackWndLook::PlaceSpeedLabel(int w, int bx, int by) const {
    m_w.speed->setGeometry(QRect(QPoint(w - 2 * bx - 43, by), QPoint(w - 2 * bx, by + kTitleHeight - 1)));
}
