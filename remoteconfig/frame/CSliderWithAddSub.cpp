#include "CSliderWithAddSub.h"

#include <QGridLayout>
#include <QPushButton>
#include <QSlider>

CSliderWithAddSub::CSliderWithAddSub(QWidget* /*parent*/)
    // Parentless: the form that lays it out becomes its parent.
    : QFrame(nullptr),
      m_pAddButton(new QPushButton(QStringLiteral("+"), this)),
      m_pSubButton(new QPushButton(QStringLiteral("-"), this)),
      m_pSlider(new QSlider(this)),
      m_pLayout(new QGridLayout(this)) {
    m_pAddButton->setFocusPolicy(Qt::ClickFocus);
    m_pSubButton->setFocusPolicy(Qt::ClickFocus);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->addWidget(m_pSubButton, 0, 0);
    m_pLayout->addWidget(m_pSlider, 0, 1);
    m_pLayout->addWidget(m_pAddButton, 0, 2);
    connect(m_pSlider, &QSlider::valueChanged, this, &CSliderWithAddSub::OnSliderValueChanged);
    // One step per click; the slider's own limits stop it at either end.
    connect(m_pSubButton, &QPushButton::clicked, m_pSlider, [this] { m_pSlider->setValue(m_pSlider->value() - 1); });
    connect(m_pAddButton, &QPushButton::clicked, m_pSlider, [this] { m_pSlider->setValue(m_pSlider->value() + 1); });
}

void CSliderWithAddSub::OnSliderValueChanged(int iValue) { emit valueChanged(iValue); }
