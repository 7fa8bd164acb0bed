#include "FishEyeDialog.h"

#include "ui_FishEyeDialog.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QScreen>
#include <QVariant>

#include "FishEye/CutModePtzButton.h"
#include "FishEye/CutModeWidget.h"
#include "FishEye/ViewController.h"
#include "FishEye/ViewWidget.h"
#include "PreviewPlayWnd.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Base/CWidgetTimer.h"
#include "playback/CPlaybackWnd.h"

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
    if (bPlayback) {
        m_pPlaybackWnd = qobject_cast<CPlaybackWnd*>(parent);
    } else {
        m_pPreviewWnd = qobject_cast<CPreviewPlayWnd*>(parent);
    }
    SetTitle(tr("Fisheye Expansion"));
    SetBottomVisible(false);
    SetShowCloseBtn(true);
    SetMaxBtnVisible(true);
    connect(this, &CBaseDialog::SignalMaxBtnClicked, this, &FishEyeDialog::OnMaxBtnClicked);

    m_pViewController = new ViewController(m_pUi->test_play_widget);
    m_pCutModeWidget = new CutModeWidget(this);
    m_pCutModeWidget->setViewController(m_pViewController);
    ViewWidget::setCutModeWidget(m_pCutModeWidget);
    CutModePtzButton::setCutModeWidget(m_pCutModeWidget);
    m_pUi->verticalLayout->addWidget(m_pCutModeWidget);

    setFixedSize(kWidth, kHeight);
    setProperty("showFullScreen", false);
    m_pUi->btnFullScreen->hide();
    m_pUi->btnReverse->hide();
    m_pUi->btnFrameLower->hide();
    connect(m_pUi->btnFullScreen, &QAbstractButton::clicked, this, &FishEyeDialog::onFullScreen);

    m_pUi->btnVolPreview->setIconSize(QSize(32, 32));
    m_pUi->btnVolPreview->setToolTip(tr("Volume"));
    bool haveWindow = false;
    bool open = false;
    if (m_bPlayback && m_pPlaybackWnd != nullptr) {
        haveWindow = true;
        open = m_pPlaybackWnd->IsVoiceOpen();
    } else if (!m_bPlayback && m_pPreviewWnd != nullptr) {
        haveWindow = true;
        open = m_pPreviewWnd->IsOpenVoice();
    }
    if (haveWindow) {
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
    m_timerOSD = CTimerFactory::Create(this);
}

FishEyeDialog::~FishEyeDialog() {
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
    if (CutModePtzButton::cutModeWidget() == m_pCutModeWidget) {
        CutModePtzButton::setCutModeWidget(nullptr);
    }
    delete m_pUi;
}

void FishEyeDialog::setControlObject(const QString& strType, QObject* pToolBar, QObject* pControl) {
    setProperty("ControlType", strType);
    m_pToolBar = pToolBar;
    m_pControlObject = pControl;
    if (strType == QLatin1String("preview")) {
        m_pUi->playbackWidget->hide();
    } else {
        m_pUi->previewWidget->hide();
    }
}

void FishEyeDialog::setFishEyeMainPort(int iPort, int iUserID, unsigned int uChannelLsh, unsigned int uChannelNo) {
    m_iMainPort = iPort;
    m_iUserID = iUserID;
    m_uChannelLsh = uChannelLsh;
    m_uChannelNo = uChannelNo;
}

void FishEyeDialog::startFishEye() {
    if (m_pCutModeWidget == nullptr) {
        return;
    }
    const QString type = property("ControlType").toString();
    ViewWidget::setViewMode(type);
    m_pCutModeWidget->initCurrentValueFromConfig(m_iMainPort, m_iUserID, m_uChannelLsh, m_uChannelNo);
    if (type == QLatin1String("playback")) {
        // The one-row time line and the playback tool buttons follow the
        // playback window; they come with the playback controls.
        m_pCutModeWidget->playBackUi();
    } else {
        m_pUi->plackTimeSlider->hide();
    }
    changeVol(true);
    if (type != QLatin1String("playback")) {
        m_pUi->btnStop->setIcon(QIcon(QStringLiteral("://images/MainView/PlayBack/stop.png")));
    }
    if (!m_bStarted) {
        m_bStarted = true;
        connect(m_pUi->btnVol, &QAbstractButton::clicked, this, &FishEyeDialog::onControlBtnClicked);
        connect(m_pUi->btnVolPreview, &CVolumeButton::SignalVolumeValueChanged, this, &FishEyeDialog::OnVolumeChanged);
        connect(m_pUi->btnVolPreview, &CVolumeButton::SignalVoiceOpened, this, &FishEyeDialog::OnOpenVoice);
        for (QAbstractButton* button : {static_cast<QAbstractButton*>(m_pUi->btnSpeedUp),
                                        static_cast<QAbstractButton*>(m_pUi->btnSpeedLower),
                                        static_cast<QAbstractButton*>(m_pUi->btnPause),
                                        static_cast<QAbstractButton*>(m_pUi->btnFrameUp),
                                        static_cast<QAbstractButton*>(m_pUi->btnStop)}) {
            connect(button, &QAbstractButton::clicked, this, &FishEyeDialog::onControlBtnClicked);
        }
        connect(m_pUi->btnHideCutWidget, &QAbstractButton::clicked, this, &FishEyeDialog::onBtnHideCutWidgetClick);
        connect(m_timerOSD, &CWidgetTimer::SignalTimeout, this, &FishEyeDialog::onOSDTime);
    }
    m_timerOSD->Start(kOsdMs);
}

void FishEyeDialog::stopFishEye() {
    if (m_bStarted) {
        m_pCutModeWidget->saveCurrentValueFromConfig();
    }
    ViewWidget::stopAllView();
    ViewWidget::removeFishModule();
}

bool FishEyeDialog::IsShowingPicture() const {
    for (ViewWidget* view : ViewWidget::viewList()) {
        if (view->property("isDisplay").toBool() && view->getFishControlSoft()->IsValid()) {
            return true;
        }
    }
    return false;
}

QString FishEyeDialog::callStrMetaFunction(const QString& strMethod, QObject* pObject) {
    QString result;
    if (pObject == nullptr ||
        !QMetaObject::invokeMethod(pObject, strMethod.toLatin1().constData(), Qt::DirectConnection,
                                   Q_RETURN_ARG(QString, result))) {
        return QString();
    }
    return result;
}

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

void FishEyeDialog::onControlBtnClicked() {
    if (sender() == m_pUi->btnVol) {
        changeVol(false);
    }
    // The playback buttons and the stop button come with the playback
    // controls.
}

void FishEyeDialog::onOSDTime() {
    if (m_pControlObject == nullptr || m_pToolBar == nullptr) {
        return;
    }
    const QString type = property("ControlType").toString();
    if (type == QLatin1String("preview")) {
        const bool play = m_pCutModeWidget->property("play").toBool();
        const QString time =
            play ? callStrMetaFunction(QStringLiteral("getOSDTime"), m_pControlObject) : tr("0000-00-00 00-00-00");
        m_pUi->labelOSD->setText(property("camera_name").toString() + QLatin1Char(' ') + time);
        if (play && !m_pUi->btnVolPreview->isEnabled()) {
            m_pUi->btnVolPreview->setEnabled(true);
        }
    }
    // The playback line ("getOSDText" and the window's title label) comes
    // with the playback controls.
}

void FishEyeDialog::onSetClick(int, time_t) {}

void FishEyeDialog::OnPlaybackRemoteEvent(CPlaybackRemoteEvent& event) {
    // The views restart on the playback's new decoder port once the
    // playback controls come; until then the event changes nothing here.
    Q_UNUSED(event);
}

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
    bool open = false;
    if (m_bPlayback && m_pPlaybackWnd != nullptr) {
        m_pPlaybackWnd->OnOpenVoice();
        open = m_pPlaybackWnd->IsVoiceOpen();
    } else if (m_pPreviewWnd != nullptr) {
        if (bOpen) {
            m_pPreviewWnd->OpenVoice();
        } else {
            m_pPreviewWnd->CloseVoice();
        }
        open = m_pPreviewWnd->IsOpenVoice();
    } else {
        return;
    }
    m_pUi->btnVolPreview->SetVoiceOpened(open);
    m_pUi->btnVolPreview->setIcon(QIcon(QLatin1String(open ? kOpenVolume : kCloseVolume)));
}

void FishEyeDialog::OnVolumeChanged(int iValue) {
    if (m_bPlayback && m_pPlaybackWnd != nullptr) {
        m_pPlaybackWnd->ChangeVolume(iValue);
    }
    if (m_pPreviewWnd != nullptr && m_pPreviewWnd->GetVolume() != iValue) {
        m_pPreviewWnd->SetVolume(static_cast<unsigned short>(iValue));
    }
}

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
    long long bestOverlap = -1;
    for (const QRect& area : availableAreas) {
        const QRect overlap = area.intersected(window);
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

void FishEyeDialog::resizeEvent(QResizeEvent* event) {
    CBaseDialog::resizeEvent(event);
    m_pUi->btnHideCutWidget->setFixedHeight(height() - 36);
}

void FishEyeDialog::hideEvent(QHideEvent* event) {
    stopFishEye();
    CBaseDialog::hideEvent(event);
}

void FishEyeDialog::onBtnHideCutWidgetClick() {
    const bool clipped = !m_pUi->btnHideCutWidget->property("isClip").toBool();
    m_pUi->btnHideCutWidget->setProperty("isClip", clipped);
    m_pUi->btnHideCutWidget->setIcon(QIcon(QLatin1String(clipped ? kSepShow : kSepHide)));
    m_pCutModeWidget->setVisible(!clipped);
}
