/*
 * Drives a window that shows a fisheye picture while another window, the play window, keeps the
 * stream. The play window is reached loosely: its state is read from the property "vp", its
 * buttons are found by object name and its methods are called by name. setControlObject and
 * setFishEyeMainPort store what startFishEye needs, so both come before it. After that a timer
 * refreshes the camera and time line, clicks are passed on and the play window's look is copied
 * back. A seek stops the views, moves the stream and restarts them on the port then in use. The
 * views and the mode panel are known class-wide through ViewWidget and CutModePtzButton, so the
 * destructor clears those references again.
 */
#include "FishEye/FishEyeDialog.h"

#include "ui_FishEyeDialog.h"

#include <QAbstractButton>
#include <QDebug>
#include <QToolButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QScreen>
#include <QVariant>

#include "FishEye/CutModePtzButton.h"
#include "FishEye/CFishEyeSound.h"
#include "FishEye/CutModeWidget.h"
#include "FishEye/ViewController.h"
#include "FishEye/ViewWidget.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Base/CWidgetTimer.h"
#include "Public/TimeLine/CDateTimePair.h"
#include "Public/TimeLine/CMultiTimeSlider.h"

namespace {

const char* const kOpenVolume = ":/Button/images/public/Button/OpenVolume.png";
const char* const kCloseVolume = ":/Button/images/public/Button/CloseVolume.png";
const char* const kSepHide = "://images/public/separate/SepHide.png";
const char* const kSepShow = "://images/public/separate/SepShow.png";

}  // namespace

FishEyeDialog::FishEyeDialog(QWidget* parent, bool bPlayback)
    : CBaseDialog(parent, true, true, true, false, true), m_bPlayback(bPlayback) {
    setObjectName(QStringLiteral("FishEyeDialog"));
    m_pUi = new Ui_FishEyeDialog;
    m_pUi->setupUi(GetSetUpUiWidget());
    GetSetUpUiWidget()->resize(603, 458);
    // The parent serves as sound source only if it has the CFishEyeSound interface and is of the
    // same kind, live or playback, as this dialog. Otherwise m_pSound stays null, which is why
    // each use of it tests for null first.
    auto* sound = dynamic_cast<CFishEyeSound*>(parent);
    if (sound != nullptr && sound->IsFishEyePlayback() == bPlayback) {
        m_pSound = sound;
    }
    SetTitle(tr("Fisheye Expansion"));
    SetBottomVisible(false);
    SetShowCloseBtn(true);
    SetMaxBtnVisible(true);
    connect(this, &CBaseDialog::SignalMaxBtnClicked, this, &FishEyeDialog::OnMaxBtnClicked);

    m_pViewController = new ViewController(m_pUi->test_play_widget);
    m_pCutModeWidget = new CutModeWidget(this);
    m_pCutModeWidget->setViewController(m_pViewController);
    // Views and direction buttons find the panel through these class-wide pointers, so a dialog
    // built later takes them over from an earlier one.
    ViewWidget::setCutModeWidget(m_pCutModeWidget);
    CutModePtzButton::setCutModeWidget(m_pCutModeWidget);
    m_pUi->verticalLayout->addWidget(m_pCutModeWidget);

    // A fixed size sets minimum and maximum together, so every later size change, such as
    // maximising, has to go through setFixedSize again.
    setFixedSize(kWidth, kHeight);
    // Remembers the full-screen state for toggleFullScreen; the code that changes the state has to
    // update it.
    setProperty("showFullScreen", false);
    m_pUi->btnFullScreen->hide();
    m_pUi->btnReverse->hide();
    m_pUi->btnFrameLower->hide();
    connect(m_pUi->btnFullScreen, &QAbstractButton::clicked, this, &FishEyeDialog::onFullScreen);

    m_pUi->btnVolPreview->setIconSize(QSize(32, 32));
    m_pUi->btnVolPreview->setToolTip(tr("Volume"));
    // Without a sound source the button keeps the look that the form gave it.
    if (m_pSound != nullptr) {
        const bool open = m_pSound->IsFishEyeSoundOpen();
        m_pUi->btnVolPreview->SetVoiceOpened(open);
        m_pUi->btnVolPreview->setIcon(QIcon(QLatin1String(open ? kOpenVolume : kCloseVolume)));
    }
    m_pUi->btnVol->setIconSize(QSize(32, 32));
    m_pUi->btnVol->setToolTip(tr("Volume"));
    m_pUi->btnSpeedUp->setToolTip(tr("Fast"));
    m_pUi->btnSpeedLower->setToolTip(tr("Slow"));
    m_pUi->btnFrameUp->setToolTip(tr("Frame"));
    m_pUi->btnHideCutWidget->setIcon(QIcon(QLatin1String(kSepHide)));
    m_pUi->btnHideCutWidget->setIconSize(QSize(10, 39));
    m_pUi->btnHideCutWidget->setProperty("isClip", false);
    // Only created here: its slot reads the control objects, so startFishEye connects and starts
    // it once they are known.
    m_timerOSD = CTimerFactory::Create(this);
}

FishEyeDialog::~FishEyeDialog() {
    // The timer goes first because its slot uses m_pUi and the mode panel, which are being taken
    // down.
    m_timerOSD->Stop();
    ViewWidget::viewList().clear();
    // A window that never started knows no camera whose choices it could
    // keep.
    if (m_bStarted) {
        m_pCutModeWidget->saveCurrentValueFromConfig();
    }
    ViewWidget::removeFishModule();
    // The class-wide references must not outlive the panel they name.
    if (ViewWidget::cutModeWidget() == m_pCutModeWidget) {
        ViewWidget::setCutModeWidget(nullptr);
    }
    // The comparison matters when another dialog has installed its own panel since: that reference
    // has to stay.
    if (CutModePtzButton::cutModeWidget() == m_pCutModeWidget) {
        CutModePtzButton::setCutModeWidget(nullptr);
    }
    // Frees just the struct of pointers. The widgets it names belong to the Qt parent tree and are
    // deleted with the window.
    delete m_pUi;
}

// The property "ControlType" set here is what the later branches read to tell live view from
// playback. Both objects are held in QPointer members, which turn null when the play window or its
// tool bar is destroyed, so their users test them each time.
void FishEyeDialog::setControlObject(const QString& strType, QObject* pToolBar, QObject* pControl) {
    setProperty("ControlType", strType);
    m_pToolBar = pToolBar;
    m_pControlObject = pControl;
    // Any type other than "preview" gets the playback bar.
    if (strType == QLatin1String("preview")) {
        m_pUi->playbackWidget->hide();
    } else {
        m_pUi->previewWidget->hide();
    }
}

// Only stores the values; startFishEye passes them to the mode panel. A seek hands its new port
// straight to ViewWidget and leaves these fields alone.
void FishEyeDialog::setFishEyeMainPort(int iPort, int iUserID, unsigned int uChannelLsh, unsigned int uChannelNo) {
    m_iMainPort = iPort;
    m_iUserID = iUserID;
    m_uChannelLsh = uChannelLsh;
    m_uChannelNo = uChannelNo;
}

// Can run more than once: the state is loaded and mirrored again each time, while the signal
// connections are made on the first run only. The calls with true copy the play window's look
// without triggering anything in it.
void FishEyeDialog::startFishEye() {
    if (m_pCutModeWidget == nullptr) {
        return;
    }
    const QString type = property("ControlType").toString();
    ViewWidget::setViewMode(type);
    m_pCutModeWidget->initCurrentValueFromConfig(m_iMainPort, m_iUserID, m_uChannelLsh, m_uChannelNo);
    if (type == QLatin1String("playback")) {
        initTimeLine();
        m_pCutModeWidget->playBackUi();
    } else {
        // Live view has no recorded spans to show, so the time bar is taken out of the layout.
        m_pUi->plackTimeSlider->hide();
    }
    changeVol(true);
    changeOnBtnClick(true, QStringLiteral("playback_pFastBtn"), m_pUi->btnSpeedUp);
    changeOnBtnClick(true, QStringLiteral("playback_pSlowBtn"), m_pUi->btnSpeedLower);
    changeOnBtnClick(true, QStringLiteral("playback_pPlayBtn"), m_pUi->btnPause);
    changeOnBtnClick(true, QStringLiteral("playback_pSingleFrameBtn"), m_pUi->btnFrameUp);
    // Runs after the mirroring above, so a sound source that reports a running playback has the
    // last word over the "vp" property.
    if (type == QLatin1String("playback")) {
        showPauseState();
    }
    // The empty name means that no tool bar button is mirrored: live view loads a fixed stop icon,
    // and playback leaves the button untouched.
    changeOnBtnClick(true, QString(), m_pUi->btnStop);
    // Qt keeps duplicate connections, so connecting again on a second start would run each slot
    // twice per click, and a pause click would pause and resume at once. The flag also tells the
    // destructor and stopFishEye that there are choices worth saving.
    if (!m_bStarted) {
        m_bStarted = true;
        connect(m_pUi->btnVol, &QAbstractButton::clicked, this, &FishEyeDialog::onControlBtnClicked);
        connect(m_pUi->btnVolPreview, &CVolumeButton::SignalVolumeValueChanged, this, &FishEyeDialog::OnVolumeChanged);
        connect(m_pUi->btnVolPreview, &CVolumeButton::SignalVoiceOpened, this, &FishEyeDialog::OnOpenVoice);
        for (QAbstractButton* button :
             {static_cast<QAbstractButton*>(m_pUi->btnSpeedUp), static_cast<QAbstractButton*>(m_pUi->btnSpeedLower),
              static_cast<QAbstractButton*>(m_pUi->btnPause), static_cast<QAbstractButton*>(m_pUi->btnFrameUp),
              static_cast<QAbstractButton*>(m_pUi->btnStop)}) {
            connect(button, &QAbstractButton::clicked, this, &FishEyeDialog::onControlBtnClicked);
        }
        connect(m_pUi->btnHideCutWidget, &QAbstractButton::clicked, this, &FishEyeDialog::onBtnHideCutWidgetClick);
        connect(m_timerOSD, &CWidgetTimer::SignalTimeout, this, &FishEyeDialog::onOSDTime);
    }
    m_timerOSD->Start(kOsdMs);
}

// Also runs from hideEvent, possibly before any start; the flag then skips the saving. The panel
// is saved before the views are stopped and the module is removed.
void FishEyeDialog::stopFishEye() {
    if (m_bStarted) {
        m_pCutModeWidget->saveCurrentValueFromConfig();
    }
    ViewWidget::stopAllView();
    ViewWidget::removeFishModule();
}

// A view counts only if it is marked as displayed and its controller is valid. With no views the
// answer is false.
bool FishEyeDialog::IsShowingPicture() const {
    for (ViewWidget* view : ViewWidget::viewList()) {
        if (view->property("isDisplay").toBool() && view->getFishControlSoft()->IsValid()) {
            return true;
        }
    }
    return false;
}

// The method has to be a slot or marked invokable, take no arguments and return exactly a QString,
// or the call fails and an empty string comes back. A direct connection runs it before
// invokeMethod returns, which the result needs. Since the name is matched at run time, renaming a
// method in the play window breaks this without a compile error.
QString FishEyeDialog::callStrMetaFunction(const QString& strMethod, QObject* pObject) {
    QString result;
    if (pObject == nullptr || !QMetaObject::invokeMethod(pObject, strMethod.toLatin1().constData(),
                                                         Qt::DirectConnection, Q_RETURN_ARG(QString, result))) {
        return QString();
    }
    return result;
}

// Works like the string variant, with -1 for a null object or a failed call. onSetClick relies on
// this by treating a negative port as no playback.
int FishEyeDialog::callIntMetaFunction(const QString& strMethod, QObject* pObject) {
    int result = -1;
    if (pObject == nullptr || !QMetaObject::invokeMethod(pObject, strMethod.toLatin1().constData(),
                                                         Qt::DirectConnection, Q_RETURN_ARG(int, result))) {
        return -1;
    }
    return result;
}

void FishEyeDialog::callVoidMetaFunction(const QString& strMethod, QObject* pObject) {
    if (pObject != nullptr) {
        QMetaObject::invokeMethod(pObject, strMethod.toLatin1().constData(), Qt::DirectConnection);
    }
}

// One slot serves all the buttons and tells them apart by sender(), which is null when the slot is
// called directly instead of by a signal.
void FishEyeDialog::onControlBtnClicked() {
    QObject* from = sender();
    if (from == nullptr) {
        return;
    }
    if (from == m_pUi->btnVol) {
        changeVol(false);
    } else if (from == m_pUi->btnSpeedUp) {
        changeOnBtnClick(false, QStringLiteral("playback_pFastBtn"), m_pUi->btnSpeedUp);
    } else if (from == m_pUi->btnSpeedLower) {
        changeOnBtnClick(false, QStringLiteral("playback_pSlowBtn"), m_pUi->btnSpeedLower);
    } else if (from == m_pUi->btnPause) {
        // The name can stay empty because the pause branch in changeOnBtnClick for playback
        // returns before it looks at the name.
        changeOnBtnClick(false, QString(), m_pUi->btnPause);
    } else if (from == m_pUi->btnFrameUp) {
        changeOnBtnClick(false, QStringLiteral("playback_pSingleFrameBtn"), m_pUi->btnFrameUp);
    } else if (from == m_pUi->btnStop) {
        changeOnBtnClick(false, QString(), m_pUi->btnStop);
        // onOSDTime reads this flag: while it is false the line shows a zero time, and once it is
        // true again the volume button disabled below is enabled again.
        m_pCutModeWidget->setProperty("play", false);
        if (property("ControlType").toString() == QLatin1String("preview")) {
            m_pUi->btnVolPreview->setEnabled(false);
        }
    }
}

// The icon comes from the play window's own button for the opposite action: a running playback
// lends its pause icon, a paused one its play icon. If that button is not found the old icon stays
// and just the tool tip changes.
void FishEyeDialog::setPauseLook(bool playing) {
    QObject* window = m_pControlObject;
    if (window == nullptr) {
        return;
    }
    auto* mirrored = window->findChild<QAbstractButton*>(playing ? QStringLiteral("playback_pPauseBtn")
                                                                 : QStringLiteral("playback_pPlayBtn"));
    if (mirrored != nullptr) {
        m_pUi->btnPause->setIcon(mirrored->icon());
    }
    m_pUi->btnPause->setToolTip(playing ? QStringLiteral("Pause") : QStringLiteral("Play"));
}

void FishEyeDialog::showPauseState() {
    // The sound source is asked first. If it reports no running playback, only a "vp" of 0
    // switches to the paused look; other values leave the button as it is.
    if (m_pSound != nullptr && m_pSound->IsFishEyePlayingBack()) {
        setPauseLook(true);
    } else if (m_pControlObject != nullptr && m_pControlObject->property("vp").toInt() == 0) {
        setPauseLook(false);
    }
}

void FishEyeDialog::changeOnBtnClick(bool bInit, const QString& strName, QToolButton* pBtn) {
    const QString type = property("ControlType").toString();
    QObject* window = m_pControlObject;
    if (pBtn == m_pUi->btnPause && type == QLatin1String("playback")) {
        // In playback "vp" is 1 while running and 0 while paused. Other values fit neither branch
        // below, so a click then does no more than refresh the speed label. A missing window
        // counts as 0, and the calls made for it do nothing on null.
        const int vp = window != nullptr ? window->property("vp").toInt() : 0;
        if (bInit) {
            if (vp == 1 || vp == 0) {
                setPauseLook(vp == 1);
            }
        } else if (vp == 1) {
            // The look follows from the call just made, not from a fresh read of "vp".
            callVoidMetaFunction(QStringLiteral("OnPause"), window);
            setPauseLook(false);
        } else if (vp == 0) {
            callVoidMetaFunction(QStringLiteral("OnPlay"), window);
            setPauseLook(true);
        }
        m_pUi->labelSpeed->setText(callStrMetaFunction(QStringLiteral("getFastText"), window));
        return;
    }
    if (pBtn == m_pUi->btnStop && type == QLatin1String("preview")) {
        if (bInit) {
            m_pUi->btnStop->setIcon(QIcon(QStringLiteral("://images/MainView/PlayBack/stop.png")));
        } else {
            // In live view the stop button ends the dewarped views only; no method of the play
            // window is called.
            ViewWidget::stopAllView();
        }
        return;
    }
    if (type != QLatin1String("preview") && type != QLatin1String("playback")) {
        return;
    }
    auto* mirrored = m_pToolBar != nullptr ? m_pToolBar->findChild<QAbstractButton*>(strName) : nullptr;
    // The empty name needs its own test, because findChild with a null name matches any button and
    // would lend a random icon.
    if (strName.isEmpty() || mirrored == nullptr) {
        return;
    }
    if (bInit) {
        if (pBtn == m_pUi->btnSpeedUp) {
            m_pUi->labelSpeed->setText(callStrMetaFunction(QStringLiteral("getFastText"), window));
        }
    } else if (pBtn == m_pUi->btnSpeedUp || pBtn == m_pUi->btnSpeedLower) {
        // A paused playback resumes before it changes speed.
        if (window != nullptr && window->property("vp").toInt() == 0) {
            // Goes through the pause branch above, which calls OnPlay and updates the button. For
            // example, a click on the faster button with "vp" 0 first calls OnPlay and then
            // OnFastPlayRText.
            changeOnBtnClick(false, QString(), m_pUi->btnPause);
        }
        const QString step =
            pBtn == m_pUi->btnSpeedUp ? QStringLiteral("OnFastPlayRText") : QStringLiteral("OnSlowPlayRText");
        // One call does two jobs: the name selects the speed step and the returned text becomes
        // the label. If the call fails the label goes empty.
        m_pUi->labelSpeed->setText(callStrMetaFunction(step, window));
    } else if (pBtn == m_pUi->btnFrameUp) {
        // A running playback pauses before it steps.
        if (window != nullptr && window->property("vp").toInt() != 0) {
            changeOnBtnClick(false, QString(), m_pUi->btnPause);
        }
        callVoidMetaFunction(QStringLiteral("OnSingleFrame"), window);
    }
    // Copied after the action, so the icon is the one the tool bar button has now.
    pBtn->setIcon(mirrored->icon());
    pBtn->setIconSize(QSize(24, 24));
}

// Searches all time sliders in the program for the play window's bar, by object name. Null means
// there is none: initTimeLine then leaves the dialog's bar alone and onSetClick does not seek.
CMultiTimeSlider* FishEyeDialog::mainTimeLine() {
    for (CMultiTimeSlider* line : CMultiTimeSlider::AllMultiTimeSliders()) {
        if (line->objectName() == QLatin1String("m_pMultiTimeSlider")) {
            return line;
        }
    }
    return nullptr;
}

// Removes each colon and blank, so "Window 03:" becomes "Window03", the form in which the row is
// looked up in the main time bar.
QString FishEyeDialog::rowNameOfTitle(const QString& title) {
    QString name = title;
    name.remove(QLatin1Char(':'));
    name.remove(QLatin1Char(' '));
    return name;
}

QString FishEyeDialog::cameraOfTitle(const QString& titleText, const QString& title) {
    // The window's title alone ("Window03") is no camera name.
    const QString names = !title.isEmpty() && titleText.startsWith(title) ? titleText.mid(title.size()) : titleText;
    // With the text "Window03 10:Gate" and the title "Window03", the rest " 10:Gate" splits into "
    // 10" and "Gate", and the result is "Gate". Empty parts are skipped, so a trailing colon does
    // not produce an empty name.
    const QStringList parts = names.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) {
        return QString();
    }
    const QStringList words = parts.last().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return words.isEmpty() ? QString() : words.last();
}

// Copies one row of the main time bar, the one of this play window, into the dialog's own bar.
void FishEyeDialog::initTimeLine() {
    CMultiTimeSlider* main = mainTimeLine();
    CMultiTimeSlider* own = m_pUi->plackTimeSlider;
    if (main != nullptr) {
        own->SetTimeSliderCount(1);
        const QList<QDate> range = main->getRange();
        // Both ends of the range are needed; with fewer dates the bar keeps its present range.
        if (range.size() >= 2) {
            own->SetTimeRange(range.at(0), range.at(1));
        }
        const QString row =
            rowNameOfTitle(m_pControlObject != nullptr ? m_pControlObject->property("title").toString() : QString());
        // Keeps the row's place in the main bar, because onSetClick has to name that row there,
        // while here it is the only one. indexOf gives -1 if the main bar has no such row.
        own->setProperty("parentIndex", main->GetChartNames().indexOf(row));
        // Drops the spans of an earlier start before the new ones are added under row 0.
        own->ClearAllTimeRectSeries();
        own->SetChartNames(QStringList{row});
        QMap<unsigned int, QList<CDateTimePair>> spans;
        spans.insert(0, main->getTimeByName(row));
        own->AddTime(spans);
        // The unique connection keeps a repeated start from seeking twice per click.
        connect(own, QOverload<int, time_t>::of(&CMultiTimeSlider::MouseClick), this, &FishEyeDialog::onSetClick,
                Qt::UniqueConnection);
    }
}

void FishEyeDialog::onOSDTime() {
    if (m_pControlObject == nullptr || m_pToolBar == nullptr) {
        return;
    }
    // Both kinds build the same line, camera then time, from different sources: live view takes
    // the camera from this dialog's "camera_name" property, playback cuts it out of the play
    // window's title label.
    const QString type = property("ControlType").toString();
    if (type == QLatin1String("preview")) {
        const bool play = m_pCutModeWidget->property("play").toBool();
        const QString time =
            play ? callStrMetaFunction(QStringLiteral("getOSDTime"), m_pControlObject) : tr("0000-00-00 00-00-00");
        m_pUi->labelOSD->setText(property("camera_name").toString() + QLatin1Char(' ') + time);
        // Undoes the disabling done by the stop button once the panel reports playing again.
        if (play && !m_pUi->btnVolPreview->isEnabled()) {
            m_pUi->btnVolPreview->setEnabled(true);
        }
    } else if (type == QLatin1String("playback")) {
        const QString time = callStrMetaFunction(QStringLiteral("getOSDText"), m_pControlObject);
        auto* title = m_pControlObject->findChild<QLabel*>(QStringLiteral("m_pTitlelabel"));
        const QString camera =
            title != nullptr ? cameraOfTitle(title->text(), m_pControlObject->property("title").toString()) : QString();
        // A title with no camera part shows the time alone, not after a
        // stray blank.
        m_pUi->labelOSD->setText(camera.isEmpty() ? time : camera + QLatin1Char(' ') + time);
    }
}

// Seeks to the clicked time and restarts the views. A time of 0 skips the seek and only restarts
// them, which is how OnPlaybackRemoteEvent uses it.
void FishEyeDialog::onSetClick(int index, time_t time) {
    Q_UNUSED(index);
    if (property("ControlType").toString() != QLatin1String("playback")) {
        return;
    }
    int port = callIntMetaFunction(QStringLiteral("getMainPort"), m_pControlObject);
    qDebug() << "onSetClick"
             << " pre " << port;
    // Saving, stopping and removing the module come before the seek, since the views are still
    // bound to the old port.
    m_pCutModeWidget->saveCurrentValueFromConfig();
    ViewWidget::stopAllView();
    ViewWidget::removeFishModule();
    CMultiTimeSlider* main = mainTimeLine();
    if (time != 0 && main != nullptr) {
        // Events the seek raises on this thread are this seek's own; the
        // restart below reads the new port itself.
        m_bAcceptPlaybackEvent = false;
        // Replays the click on the play window's own bar, so that window does the seeking itself.
        main->toEmitMouseClick(m_pUi->plackTimeSlider->property("parentIndex").toInt(), static_cast<long>(time));
        m_bAcceptPlaybackEvent = true;
    }
    // Read again because the seek can leave the playback on a different port.
    port = callIntMetaFunction(QStringLiteral("getMainPort"), m_pControlObject);
    qDebug() << "onSetClick"
             << " last " << port;
    // No port means nothing to draw: the views stay stopped and the pause button is locked until a
    // later restart finds a port.
    if (port < 0) {
        m_pUi->btnPause->setEnabled(false);
        setPauseLook(false);
        return;
    }
    // The port is set first, so the module and the views come up on the new stream.
    ViewWidget::setMainPort(port);
    ViewWidget::FishModuleEnable();
    ViewWidget::startAllView();
    m_pUi->btnPause->setEnabled(true);
    showPauseState();
}

void FishEyeDialog::OnPlaybackRemoteEvent(CPlaybackRemoteEvent& event) {
    // 1: the playback started; 2: the player reopened its stream at
    // another time. Either way the views need the port it uses now.
    if ((event.m_nState == 1 || event.m_nState == 2) && m_bAcceptPlaybackEvent) {
        // The zero time restarts without seeking. While onSetClick is seeking, the flag drops such
        // events, which would otherwise start a second restart inside the first.
        onSetClick(0, 0);
    }
}

// Works through the play window's voice button instead of m_pSound: at the start it only reads
// that button, later it clicks it and then shows the result.
void FishEyeDialog::changeVol(bool bInit) {
    const QString type = property("ControlType").toString();
    if (type != QLatin1String("preview") && type != QLatin1String("playback")) {
        return;
    }
    if (m_pToolBar == nullptr) {
        return;
    }
    const QString name = type == QLatin1String("preview") ? QStringLiteral("preview_pBtnVoiceCtrl")
                                                          : QStringLiteral("playback_pBtnVoice");
    auto* button = m_pToolBar->findChild<QAbstractButton*>(name);
    if (button == nullptr) {
        return;
    }
    if (!bInit) {
        button->click();
    }
    // "vp" right after a click tells what the click did (true: closed);
    // at the start it is the sound's state.
    const bool vp = button->property("vp").toBool();
    const bool open = bInit ? vp : !vp;
    m_pUi->btnVolPreview->setIcon(QIcon(QLatin1String(open ? kOpenVolume : kCloseVolume)));
}

void FishEyeDialog::OnOpenVoice(bool bOpen) {
    if (m_pSound == nullptr) {
        return;
    }
    // The state is read back after the request, so the button shows what the sound source really
    // did and not what was asked for.
    m_pSound->OpenFishEyeSound(bOpen);
    const bool open = m_pSound->IsFishEyeSoundOpen();
    m_pUi->btnVolPreview->SetVoiceOpened(open);
    m_pUi->btnVolPreview->setIcon(QIcon(QLatin1String(open ? kOpenVolume : kCloseVolume)));
}

void FishEyeDialog::OnVolumeChanged(int iValue) {
    if (m_pSound != nullptr) {
        m_pSound->SetFishEyeVolume(iValue);
    }
}

// Example for the overlap step: two areas of 1920 x 1040 side by side and an 880 x 704 window at
// (1300, 700). Its centre (1739, 1051) lies below both. The left overlap is 620 x 340 = 210800,
// the right one 260 x 340 = 88400, so the left area is returned.
QRect FishEyeDialog::MaximisedArea(const QList<QRect>& availableAreas, const QRect& window) {
    if (availableAreas.isEmpty()) {
        return window;
    }
    for (const QRect& area : availableAreas) {
        if (area.contains(window.center())) {
            return area;
        }
    }
    QRect best = availableAreas.first();
    // Starting below zero lets the first area win even with no overlap. The strict comparison
    // keeps the earlier area on a tie.
    long long bestOverlap = -1;
    for (const QRect& area : availableAreas) {
        const QRect overlap = area.intersected(window);
        // The width is widened before multiplying, so the product is computed in 64 bits.
        const long long size = overlap.isEmpty() ? 0 : static_cast<long long>(overlap.width()) * overlap.height();
        if (size > bestOverlap) {
            bestOverlap = size;
            best = area;
        }
    }
    return best;
}

void FishEyeDialog::OnMaxBtnClicked(bool bMax) {
    if (bMax) {
        // Saved before the move, as it is the position that the restore branch returns to.
        m_normalPos = pos();
        QList<QRect> areas;
        for (QScreen* screen : QGuiApplication::screens()) {
            areas.append(screen->availableGeometry());
        }
        const QRect area = MaximisedArea(areas, frameGeometry());
        move(area.topLeft());
        setFixedSize(area.size());
    } else {
        setFixedSize(kWidth, kHeight);
        move(m_normalPos);
    }
}

void FishEyeDialog::onFullScreen() {
    showFullScreen();
    setProperty("showFullScreen", true);
}

// Decides by the property and not by the window state, so onFullScreen has to set it as well, or
// the next toggle would go the wrong way.
void FishEyeDialog::toggleFullScreen() {
    if (property("showFullScreen").toBool()) {
        showNormal();
        setProperty("showFullScreen", false);
    } else {
        showFullScreen();
        setProperty("showFullScreen", true);
    }
}

void FishEyeDialog::keyPressEvent(QKeyEvent* event) {
    CBaseDialog::keyPressEvent(event);
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F11) {
        toggleFullScreen();
    }
}

// At the normal height of 704 the button becomes 667 px tall.
void FishEyeDialog::resizeEvent(QResizeEvent* event) {
    CBaseDialog::resizeEvent(event);
    // The column under the title bar is 37 px shorter than the dialog: a
    // taller button would hang past its bottom edge.
    m_pUi->btnHideCutWidget->setFixedHeight(height() - 37);
}

void FishEyeDialog::hideEvent(QHideEvent* event) {
    // However the window gets hidden, the choices are saved and the views stop drawing.
    stopFishEye();
    CBaseDialog::hideEvent(event);
}

// The button's "isClip" property holds whether the mode panel is folded away; each click flips it,
// and icon and panel follow.
void FishEyeDialog::onBtnHideCutWidgetClick() {
    const bool clipped = !m_pUi->btnHideCutWidget->property("isClip").toBool();
    m_pUi->btnHideCutWidget->setProperty("isClip", clipped);
    m_pUi->btnHideCutWidget->setIcon(QIcon(QLatin1String(clipped ? kSepShow : kSepHide)));
    m_pCutModeWidget->setVisible(!clipped);
}
