/*
 * Shows and feeds the slider pop-up of a tool button. A press reads the shared volume, moves the
 * slider to it silently and places the pop-up above the button, pulled back inside the screen. The
 * operator's slider moves come out as this button's own signal, wired in the pop-up's constructor.
 */
#include "Public/Volume/CVolumeButton.h"

#include <QScreen>
#include <QSignalBlocker>

#include "Public/Base/CWidgetProvider.h"
#include "Public/GuiUtility.h"
#include "Public/Volume/CVolumeWidget.h"

KELO_WIDGET_NS_BEGIN

CVolumeButton::CVolumeButton(QWidget* parent) : QToolButton(parent) { m_popup = new CVolumeWidget(this); }

void CVolumeButton::setIcon(const QIcon& icon) {
    QToolButton::setIcon(icon);
    m_popup->SetIcon(icon);
}

void CVolumeButton::SetPopupIcon(const QIcon& icon) { m_popup->SetIcon(icon); }

void CVolumeButton::SetVolumeValue(int value) {
    // The slider's change signal is forwarded through this button, so blocking the button silences
    // the report while the slider itself still moves and repaints.
    const QSignalBlocker quiet(this);
    m_popup->SetVolumeValue(value);
}

int CVolumeButton::GetVolumeValue() const { return m_popup->GetVolumeValue(); }

void CVolumeButton::SetVoiceOpened(bool opened) {
    m_voiceOpened = opened;
    m_popup->SetVolumeSliderEnable(opened);
}

// Asks for the opposite state but leaves m_voiceOpened alone; until SetVoiceOpened is called, a
// second click asks for the same thing again.
void CVolumeButton::OnVolumnBtnClicked() { emit SignalVoiceOpened(!m_voiceOpened); }

QPoint CVolumeButton::PopupAnchor(const QRect& buttonGlobal, const QSize& popup) {
    // A 27x128 pop-up over a 41 wide button at (100, 500) goes to x = 100 + 14 / 2 = 107, y = 500
    // - 128 = 372.
    return QPoint(buttonGlobal.x() + (buttonGlobal.width() - popup.width()) / 2, buttonGlobal.y() - popup.height());
}

QPoint CVolumeButton::KeepInArea(const QPoint& point, const QSize& popup, const QRect& area) {
    QPoint placed = point;
    // One past the last pixel, unlike QRect::right(). With an area of 0 to 1920, a 27 wide pop-up
    // at 1900 would end at 1927 and moves to 1893.
    const int right = area.x() + area.width();
    const int bottom = area.y() + area.height();
    if (placed.x() + popup.width() > right) {
        placed.setX(right - popup.width());
    }
    if (placed.y() + popup.height() > bottom) {
        placed.setY(bottom - popup.height());
    }
    return placed;
}

void CVolumeButton::mousePressEvent(QMouseEvent* event) {
    QToolButton::mousePressEvent(event);
    ShowVolumeWidget();
}

void CVolumeButton::ShowVolumeWidget() {
    // A binary without a sound controller leaves the slider where it was.
    if (const std::optional<unsigned short> volume = CWidgetProvider::Get().GetSoundVolume()) {
        SetVolumeValue(*volume);
    }
    const QRect button(mapToGlobal(QPoint(0, 0)), size());
    QPoint placed = KELO_GUI_NS::GetAvailablePoint(PopupAnchor(button, m_popup->size()));
    if (QScreen* shown = screen()) {
        placed = KeepInArea(placed, m_popup->size(), shown->availableGeometry());
    }
    m_popup->move(placed);
    m_popup->show();
}

void CVolumeButton::hideEvent(QHideEvent* event) {
    // The pop-up is a window of its own, which Qt does not hide together with its parent widget.
    m_popup->hide();
    QToolButton::hideEvent(event);
}

KELO_WIDGET_NS_END
