#include "playback/CPlayWndControls.h"

#include "Playback/StreamPlayer/CObservableStreamPlayer.h"
#include "Public/Volume/CVolumeButton.h"
#include "playback/CPlaySlider.h"
#include "playback/CPlaybackControlLook.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

namespace {

const char kZoomOnStyle[] =
    "QToolButton{border-image: url(:/images/Player/ZoomHover.png);}"
    "QToolButton:hover{border-image: url(:/images/Player/ZoomHover.png);}";
const char kZoomOffStyle[] =
    "QToolButton{border-image: url(:/images/Player/Zoom.png);}"
    "QToolButton:hover{border-image: url(:/images/Player/ZoomHover.png);}";
const char kSizeButtonStyle[] = "QPushButton{border: none;margin:0px;border-image:url(:/images/Player/%1);}";

void SetShown(QWidget* widget, bool shown) {
    if (widget != nullptr) {
        widget->setVisible(shown);
    }
}

void SetEnabled(QWidget* widget, bool enabled) {
    if (widget != nullptr) {
        widget->setEnabled(enabled);
    }
}

}  // namespace

CPlayWndControls::CPlayWndControls(const Widgets& widgets) : m_w(widgets) {
    // The size buttons belong to the dialog frame's title bar.
    m_pCifBtn = m_w.dialog->findChild<QPushButton*>("m_pCifBtn");
    m_p4CifBtn = m_w.dialog->findChild<QPushButton*>("m_p4CifBtn");
}

void CPlayWndControls::Prepare(const char* context) {
    const auto tip = [context](QWidget* widget, const char* text) {
        if (widget != nullptr) {
            widget->setToolTip(QCoreApplication::translate(context, text));
        }
    };
    tip(m_w.play, "Play");
    tip(m_w.normal, "Play");
    tip(m_w.pause, "Pause");
    tip(m_w.stop, "Stop");
    tip(m_w.slow, "Slow");
    tip(m_w.fast, "Fast");
    tip(m_w.frame, "Frame");
    tip(m_w.zoom, "Digital Zoom");
    tip(m_w.toOpenSound, "Open Sound");
    tip(m_w.toCloseSound, "Close Sound");
    tip(m_w.snapshot, "Snapshot");
    m_w.toOpenSound->SetPopupIcon(QIcon(":/images/public/Volume/CloseSound.png"));
    m_w.toOpenSound->SetVoiceOpened(false);
    m_w.toCloseSound->SetPopupIcon(QIcon(":/images/public/Volume/OpenSound.png"));
    m_w.toCloseSound->SetVoiceOpened(true);
    if (m_pCifBtn != nullptr && m_p4CifBtn != nullptr) {
        m_pCifBtn->show();
        m_p4CifBtn->show();
    }
    QWidget* above = m_w.playArea->parentWidget();
    m_w.speed->setParent(above);
    m_w.speed->raise();
    m_w.speed->hide();
    m_w.state->setText(StateText(0, 0));
}

void CPlayWndControls::ShowLook(const CPlaybackControlLook& look) {
    using Look = CPlaybackControlLook;
    // One place holds play (a stopped file), normal (a paused one) and
    // pause; the look names play for both of the first two.
    Look::Flag startShown = look.play.visible;
    Look::Flag resumeShown = look.play.visible;
    if (look.play.visible == Look::Flag::On) {
        (look.stopped ? resumeShown : startShown) = Look::Flag::Off;
    }
    Look::ApplyVisible(startShown, m_w.play);
    Look::ApplyVisible(resumeShown, m_w.normal);
    Look::ApplyVisible(look.pause.visible, m_w.pause);
    Look::ApplyEnabled(look.play.enabled, look.stopped ? m_w.play : m_w.normal);
    Look::ApplyEnabled(look.pause.enabled, m_w.pause);
    Look::ApplyEnabled(look.stop.enabled, m_w.stop);
    Look::ApplyEnabled(look.frame.enabled, m_w.frame);
    Look::ApplyEnabled(look.fast.enabled, m_w.fast);
    Look::ApplyEnabled(look.slow.enabled, m_w.slow);
    Look::ApplyEnabled(look.snapshot.enabled, m_w.snapshot);
}

void CPlayWndControls::ShowIdle() {
    using Look = CPlaybackControlLook;
    ShowLook(Look::Of(Look::Kind::FilePlayer, Kelo7310::CObservableStreamPlayer::StatePlayStop, 0, false, true));
    SetShown(m_w.toCloseSound, false);
    SetShown(m_w.speed, false);
    SetShown(m_w.toOpenSound, true);
    for (QWidget* widget : {static_cast<QWidget*>(m_w.toOpenSound), static_cast<QWidget*>(m_w.toCloseSound),
                            static_cast<QWidget*>(m_w.zoom)}) {
        SetEnabled(widget, false);
    }
}

void CPlayWndControls::ShowStarted(unsigned totalSeconds, int volume) {
    using Look = CPlaybackControlLook;
    ShowLook(Look::Of(Look::Kind::FilePlayer, Kelo7310::CObservableStreamPlayer::StatePlayStart, 0, false, true));
    SetEnabled(m_w.toOpenSound, true);
    SetEnabled(m_w.toCloseSound, true);
    SetEnabled(m_w.zoom, true);
    m_w.toCloseSound->SetVolumeValue(volume);
    // The player paints the play area; Qt must not paint over it.
    m_w.playArea->setUpdatesEnabled(false);
    m_w.slider->setValue(0);
    m_w.slider->setEnabled(true);
    m_w.speed->setText("X1");
    m_uTotalSeconds = totalSeconds;
    m_w.state->setText(StateText(0, totalSeconds));
}

void CPlayWndControls::ShowStopped() {
    ShowIdle();
    m_w.playArea->setUpdatesEnabled(true);
    m_w.slider->setValue(0);
    m_w.slider->setEnabled(false);
}

void CPlayWndControls::ShowSoundOpened(bool opened, int volume) {
    SetShown(m_w.toOpenSound, !opened);
    SetShown(m_w.toCloseSound, opened);
    (opened ? m_w.toCloseSound : m_w.toOpenSound)->SetVolumeValue(volume);
}

void CPlayWndControls::SetSpeedLevel(int level) { m_w.speed->setText(SpeedText(level)); }

void CPlayWndControls::SetPlayedTime(unsigned playedSeconds) {
    m_w.state->setText(StateText(playedSeconds, m_uTotalSeconds));
}

QString CPlayWndControls::SpeedText(int level) {
    if (level >= 0) {
        return QString::asprintf("X%d", 1 << level);
    }
    return QString::asprintf("X1/%d", 1 << -level);
}

QString CPlayWndControls::TimeText(unsigned seconds) {
    return QTime(0, 0).addSecs(static_cast<int>(seconds % 86400u)).toString("hh:mm:ss");
}

QString CPlayWndControls::StateText(unsigned playedSeconds, unsigned totalSeconds) {
    return TimeText(playedSeconds) + "/" + TimeText(totalSeconds);
}

void CPlayWndControls::ShowCif() {
    if (m_pCifBtn != nullptr && m_p4CifBtn != nullptr) {
        m_pCifBtn->setEnabled(false);
        m_pCifBtn->setStyleSheet(QString(kSizeButtonStyle).arg("CifHover.png"));
        m_p4CifBtn->setEnabled(true);
        m_p4CifBtn->setStyleSheet(QString(kSizeButtonStyle).arg("4cif.png"));
    }
    m_w.playArea->setMinimumSize(352, 288);
    m_w.dialog->resize(kCifWidth, kCifHeight);
}

void CPlayWndControls::Show4Cif() {
    if (m_pCifBtn != nullptr && m_p4CifBtn != nullptr) {
        m_pCifBtn->setEnabled(true);
        m_pCifBtn->setStyleSheet(QString(kSizeButtonStyle).arg("Cif.png"));
        m_p4CifBtn->setEnabled(false);
        m_p4CifBtn->setStyleSheet(QString(kSizeButtonStyle).arg("4cifHover.png"));
    }
    m_w.playArea->setMinimumSize(704, 576);
    m_w.dialog->resize(k4CifWidth, k4CifHeight);
}

void CPlayWndControls::SetZoom(bool zoom) {
    m_bZoom.store(zoom);
    m_w.zoom->setStyleSheet(zoom ? kZoomOnStyle : kZoomOffStyle);
    m_w.playArea->SetZoomCursor(zoom);
}

void CPlayWndControls::DrawZoom() const {
    if (m_bZoom.load()) {
        m_w.playArea->DrawRectWithOpenGL();
    }
}

bool CPlayWndControls::TakeZoomRelease(QObject* watched, QEvent* event, CPlayWndFrame::ZoomRect& rect) const {
    if (watched != m_w.playArea || event->type() != QEvent::MouseButtonRelease || !m_bZoom.load()) {
        return false;
    }
    rect = m_w.playArea->GetZoomRect();
    return true;
}

void CPlayWndControls::FollowPointer(QObject* watched, QEvent* event, bool fileOpen) {
    if (watched == m_w.playArea && event->type() == QEvent::Resize) {
        const int width = static_cast<QResizeEvent*>(event)->size().width();
        m_w.speed->move(width - m_w.speed->width(), 0);
    } else if (watched == m_w.dialog && event->type() == QEvent::Enter) {
        if (fileOpen) {
            m_w.speed->show();
        }
    } else if (watched == m_w.dialog && event->type() == QEvent::Leave) {
        m_w.speed->hide();
    }
}
