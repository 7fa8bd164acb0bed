#include "Public/Overlay/CSpeedLabel.h"

// What the form's generated header includes, before the form opens in the
// widget namespace (as the dialog frame does).
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVariant>
#include <QWidget>

KELO_WIDGET_NS_BEGIN

#include "ui_CSpeedLabelUi.h"

CSpeedLabel::CSpeedLabel(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_ui(std::make_unique<KeloUiForMac::Ui_CSpeedLabelUi>()) {
    m_ui->setupUi(this);
}

CSpeedLabel::~CSpeedLabel() = default;

void CSpeedLabel::setText(const QString& text) { m_ui->m_pLabel->setText(text); }

void CSpeedLabel::setAlignment(Qt::Alignment alignment) { m_ui->m_pLabel->setAlignment(alignment); }

QLabel* CSpeedLabel::Label() const { return m_ui->m_pLabel; }

KELO_WIDGET_NS_END
