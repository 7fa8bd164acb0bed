#include "FishEyeDialog.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>
#include <QVariant>

namespace {

// The fisheye's whole round picture, as a ceiling camera delivers it.
constexpr int kFishEyeCeiling = 3;
constexpr int kFishEyeWholePicture = 0;

}  // namespace

FishEyeDialog::FishEyeDialog(QWidget* parent, bool playback)
    : CBaseDialog(parent, false, false, false, false, true), m_bPlayback(playback) {
    setObjectName(QStringLiteral("FishEyeDialog"));
    setProperty("showFullScreen", false);
    SetTitle(tr("Fisheye Expansion"));
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pLabelOSD = new QLabel(content);
    m_pLabelOSD->setObjectName(QStringLiteral("labelOSD"));
    m_pLabelOSD->setStyleSheet(
        QStringLiteral("QLabel{background-color:#434445;color:#7293a4;font-weight:bold;font-size:14px;}"));
    layout->addWidget(m_pLabelOSD);
    m_pView = new QFrame(content);
    m_pView->setObjectName(QStringLiteral("test_play_widget"));
    m_pView->setStyleSheet(QStringLiteral("QFrame{background-color:black;border:none;}"));
    // The decoder draws the picture into it by handle.
    m_pView->setAttribute(Qt::WA_NativeWindow);
    m_pView->setMinimumSize(480, 360);
    layout->addWidget(m_pView, 1);
    SetContentWnd(content);
    resize(603, 458);
}

FishEyeDialog::~FishEyeDialog() { StopFishEye(); }

void FishEyeDialog::setControlObject(const QString& type, QObject* control, QObject* window) {
    setProperty("ControlType", type);
    m_pToolBar = control;
    m_pControlObject = window;
}

void FishEyeDialog::setFishEyeMainPort(int port, int userId, unsigned int channelKey, unsigned int channelNumber) {
    m_iMainPort = port;
    m_iUserID = userId;
    m_uChannelLsh = channelKey;
    m_uChannelNo = channelNumber;
}

bool FishEyeDialog::startFishEye() {
    const QString name = property("camera_name").toString();
    if (!name.isEmpty()) {
        SetTitle(name);
    }
    m_pLabelOSD->setText(name);
    StopFishEye();
    if (!m_fishEye.FishEyeEnable(m_iMainPort)) {
        return false;
    }
    unsigned int subPort = 0;
    if (!m_fishEye.FishEyeGetSubPort(subPort, m_iMainPort, kFishEyeCeiling, kFishEyeWholePicture)) {
        m_fishEye.FishEyeDisable(m_iMainPort);
        return false;
    }
    m_uSubPort = subPort;
    m_bSubPort = true;
    m_fishEye.FishEyeSetWnd(m_iMainPort, m_uSubPort,
                            static_cast<MOVRA_HWND>(static_cast<uintptr_t>(m_pView->winId())));
    return true;
}

void FishEyeDialog::StopFishEye() {
    if (!m_bSubPort) {
        return;
    }
    // The play window's decoder goes on: only the view is given back.
    m_fishEye.FishEyeSetWnd(m_iMainPort, m_uSubPort, 0);
    m_fishEye.FishEyeDeleteSubPort(m_iMainPort, m_uSubPort);
    m_fishEye.FishEyeDisable(m_iMainPort);
    m_bSubPort = false;
}

bool FishEyeDialog::ToggleSound() {
    QObject* bar = m_pToolBar;
    auto* button = bar != nullptr ? bar->findChild<QAbstractButton*>(QStringLiteral("preview_pBtnVoiceCtrl")) : nullptr;
    if (button == nullptr) {
        return false;
    }
    button->click();
    // "vp" says, right after the click, what the click did: true when it
    // closed the sound.
    return !button->property("vp").toBool();
}

void FishEyeDialog::OnPlaybackRemoteEvent(CPlaybackRemoteEvent& event) {
    // The views restart on the playback's new decoder port once playback
    // controls come; until then the event changes nothing here.
    Q_UNUSED(event);
}
