/*
 * Creates the buttons of a play window's bar once and then swaps which of them are on display. The
 * constructor builds both sets hidden; SetPlayState hides whatever is showing, picks the lists for
 * the left and right side and lets the base class place them. Because buttons are reused and not
 * rebuilt, the connections, icons and enabled states set by the play window survive a change of
 * mode.
 */
#include "MainView/CPreviewPlayBottom.h"

#include <QIcon>
#include <QToolButton>
#include <QVariant>

namespace {

// The icon buttons are transparent until hovered, whereas the playback controls below always carry
// a background image.
const char kPreviewBarToolStyle[] =
    "QToolButton{border: transparent; color: rgb(255, 255, 255)}"
    "QToolButton:hover{border-image: url(:/images/MainView/Preview/hover.png);}";
const char kPreviewBarControlStyle[] =
    "QToolButton{border-image:url(:/images/MainView/PlayBack/playbar_normal.png); border: none;}\n"
    "QToolButton:hover{border-image:url(:/images/MainView/PlayBack/playbar_hover.png); border: none;}";

}  // namespace

// CreateButtons has to run first, since SetPlayState puts the button pointers into its lists.
CPreviewPlayBottom::CPreviewPlayBottom(QWidget* parent) : CPlayWndBottom(parent) {
    CreateButtons();
    m_state = StatePreview;
    SetPlayState(StatePreview, false);
}

// The bar becomes the Qt parent, which deletes the button with it. The name is a lookup key for
// other windows, so renaming one breaks them without a compile error.
QToolButton* CPreviewPlayBottom::MakeButton(const char* name, const char* icon, const QString& tip, bool control) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setToolTip(tip);
    // Equal minimum and maximum sizes stop a layout from stretching the button: 36 x 22 for
    // playback controls, 25 x 25 for the others.
    const QSize size = control ? QSize(36, 22) : QSize(25, 25);
    button->setMinimumSize(size);
    button->setMaximumSize(size);
    button->resize(size);
    button->setStyleSheet(QString::fromLatin1(control ? kPreviewBarControlStyle : kPreviewBarToolStyle));
    // An explicit hide keeps the button from appearing together with the bar before its set is
    // chosen.
    button->hide();
    return button;
}

// Meant to run once, from the constructor. Another call would overwrite the pointers while the
// earlier buttons stayed alive as children of the bar.
void CPreviewPlayBottom::CreateButtons() {
    m_pBtnQuickTag =
        MakeButton("preview_pBtnQuickTag", ":/images/MainView/Preview/QuickAddTag.png", tr("Quick Add Tag"), false);
    // The quick and custom tag buttons start disabled, so being part of the playback set does not
    // yet make them clickable; the play window has to enable them.
    m_pBtnQuickTag->setEnabled(false);
    m_pBtnCustomTag =
        MakeButton("preview_pBtnCustomTag", ":/images/MainView/Preview/CustomAddTag.png", tr("Custom Add Tag"), false);
    m_pBtnCustomTag->setEnabled(false);
    m_pBtnDownLoadTag =
        MakeButton("preview_pBtnDownLoadTag", ":/images/MainView/Preview/DownLoadTag.png", tr("DownLoad Tag"), false);
    m_pBtnSnapshot =
        MakeButton("preview_pBtnSnapshot", ":/images/MainView/Preview/snapshot.png", tr("Snapshot"), false);
    m_pBtnRecord =
        MakeButton("preview_pBtnRecord", ":/images/MainView/Preview/record.png", tr("Start Recording"), false);
    m_pBtnZoom = MakeButton("preview_pBtnZoom", ":/images/MainView/Preview/eZoom.png", tr("Digital Zoom"), false);
    m_pBtnPTZ = MakeButton("preview_pBtnPTZ", ":/images/MainView/Preview/PTZ.png", tr("PTZ"), false);
    m_pBtnStreamState =
        MakeButton("preview_pBtnStreamState", ":/images/MainView/Preview/StreamState.png", tr("Camera State"), false);
    m_pBtnStreamConfig = MakeButton("preview_pBtnStreamConfig", ":/images/MainView/Preview/stream_configure.png",
                                    tr("Camera Configure"), false);
    m_pBtnStopPreview = MakeButton("preview_pBtnStopPreview", ":/images/MainView/ButtonIcon/StopViewing.png",
                                   tr("Stop Preview"), false);
    m_pBtnSwitchState =
        MakeButton("preview_pBtnSwitchState", ":/images/MainView/Preview/playback.png", tr("Switch"), false);
    m_pBtnVoiceCtrl =
        MakeButton("preview_pBtnVoiceCtrl", ":/images/public/Volume/CloseSound.png", tr("Open Sound"), false);
    // Gives the property a defined value for readers that come before the first click.
    m_pBtnVoiceCtrl->setProperty("vp", false);
    m_pBtnPlaybackVoice =
        MakeButton("preview_pBtnPlaybackVoice", ":/images/public/Volume/CloseSound.png", tr("Open Voice"), false);
    m_pBtnPlaybackRecord =
        MakeButton("preview_pBtnPlaybackRecord", ":/images/MainView/Preview/record.png", tr("Start Recording"), false);
    m_pBtnPlaybackSnapshot =
        MakeButton("preview_pBtnPlaybackSnapshot", ":/images/MainView/Preview/snapshot.png", tr("Snapshot"), false);
    m_pBtnPlay = MakeButton("preview_pBtnPlay", ":/images/MainView/PlayBack/play.png", tr("Play"), true);
    m_pBtnStop = MakeButton("preview_pBtnStop", ":/images/MainView/PlayBack/stop.png", tr("Stop"), true);
    m_pBtnFast = MakeButton("preview_pBtnFast", ":/images/MainView/PlayBack/playfastly.png", tr("Fast"), true);
    m_pBtnSlow = MakeButton("preview_pBtnSlow", ":/images/MainView/PlayBack/playslowly.png", tr("Slow"), true);
    m_pBtnSigeleFrame =
        MakeButton("preview_pBtnSigeleFrame", ":/images/MainView/PlayBack/forwardplay.png", tr("Single Frame"), true);
}

void CPreviewPlayBottom::HideAllBtns() {
    // The bar's rows take the buttons over, so they are not direct children.
    for (QToolButton* button : findChildren<QToolButton*>()) {
        // The extend button belongs to the base class, so its visibility is left alone here.
        if (button != GetExtendButton()) {
            button->hide();
        }
    }
}

// Choosing a set starts by hiding all of the other one, as a button left visible would stay on the
// bar without being in either list. `withTags` has no effect for the preview set, which has
// nothing on the left.
void CPreviewPlayBottom::SetPlayState(State state, bool withTags) {
    HideAllBtns();
    QList<QAbstractButton*> left;
    QList<QAbstractButton*> right;
    if (state == StatePreview) {
        right = {m_pBtnSnapshot,     m_pBtnRecord,      m_pBtnZoom,        m_pBtnPTZ,      m_pBtnStreamState,
                 m_pBtnStreamConfig, m_pBtnStopPreview, m_pBtnSwitchState, m_pBtnVoiceCtrl};
    } else {
        left = {m_pBtnPlay, m_pBtnStop, m_pBtnSlow, m_pBtnFast, m_pBtnSigeleFrame};
        // With tags the right side holds seven buttons, three for tags and then four others;
        // without them it holds four.
        if (withTags) {
            right = {m_pBtnQuickTag, m_pBtnCustomTag, m_pBtnDownLoadTag};
        }
        // The switch button is in both sets, so its single connection must handle both directions.
        // Snapshot, record and sound have a separate button for each mode.
        right += {m_pBtnPlaybackSnapshot, m_pBtnPlaybackRecord, m_pBtnSwitchState, m_pBtnPlaybackVoice};
    }
    AddButtons(left, right);
    LayoutAll();
    // Set last, so GetState still reports the previous set while the base class is laying out the
    // new one.
    m_state = state;
}
