#include "Public/Volume/CVolumeWidget.h"

#include <QMouseEvent>

#include "Public/Volume/CVolumeButton.h"

// What the form's generated header includes, before the form opens in the
// widget namespace (as the dialog frame does).
#include <QApplication>
#include <QGridLayout>
#include <QSlider>
#include <QToolButton>
#include <QVariant>
#include <QWidget>

KELO_WIDGET_NS_BEGIN

#include "ui_CVolumeWidgetUi.h"

CVolumeWidget::CVolumeWidget(QWidget* parent)
    : QFrame(parent, Qt::Popup), m_ui(std::make_unique<KeloUiForMac::Ui_CVolumeWidgetUi>()) {
    setAttribute(Qt::WA_WindowPropagation);
    m_ui->setupUi(this);
    setFixedSize(27, 128);
    if (auto* button = qobject_cast<CVolumeButton*>(parent)) {
        connect(m_ui->m_pVolumeSlider, &QSlider::valueChanged, button, &CVolumeButton::SignalVolumeValueChanged);
        connect(m_ui->m_pVolumnBtn, &QToolButton::clicked, button, &CVolumeButton::OnVolumnBtnClicked);
    }
}

CVolumeWidget::~CVolumeWidget() = default;

QSlider* CVolumeWidget::Slider() const { return m_ui->m_pVolumeSlider; }

QToolButton* CVolumeWidget::SoundButton() const { return m_ui->m_pVolumnBtn; }

void CVolumeWidget::SetIcon(const QIcon& icon) { m_ui->m_pVolumnBtn->setIcon(icon); }

void CVolumeWidget::SetVolumeSliderEnable(bool enable) { m_ui->m_pVolumeSlider->setEnabled(enable); }

void CVolumeWidget::SetVolumeValue(int value) { m_ui->m_pVolumeSlider->setValue(value); }

int CVolumeWidget::GetVolumeValue() const { return m_ui->m_pVolumeSlider->value(); }

void CVolumeWidget::mousePressEvent(QMouseEvent* event) {
    // The press that closes the pop-up over its own button must not reach the
    // button again, which would open the pop-up at once.
    if (auto* button = qobject_cast<CVolumeButton*>(parentWidget())) {
        if (QRect(button->mapToGlobal(QPoint(0, 0)), button->size()).contains(event->globalPos())) {
            setAttribute(Qt::WA_NoMouseReplay);
        }
    }
    QFrame::mousePressEvent(event);
}

KELO_WIDGET_NS_END
