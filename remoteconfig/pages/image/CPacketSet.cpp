#include "image/CPacketSet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

#include "CLabelLeft.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "YKConfigPageHelper.h"
#include "image/AtmFrameRules.h"

// The form's widgets are the library's classes: its header is read inside
// the library's namespace, after what it includes. Everything the form
// header includes comes first, so that no Qt header is first read inside
// the namespace when a unity file puts this source before another.
namespace YKConfig {
#include "ui_CPacketSet.h"
}  // namespace YKConfig

namespace YKConfig {

namespace {

constexpr int kPacketWidth = 450;
constexpr int kPacketHeight = 300;
constexpr int kPacketCodeBytes = 10;

}  // namespace

CPacketSet::CPacketSet(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(std::make_unique<Ui_CPacketSetClass>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    setFixedSize(kPacketWidth, kPacketHeight);
    SetConfirmBtnText(tr("Save"));
    RouteConfirmToSave(this, &CPacketSet::OnSlotSettings);
    for (QLineEdit* edit : {m_ui->m_plineEdit_Start_ID, m_ui->m_plineEdit_Stop_ID, m_ui->m_plineEdit_Filter}) {
        edit->setValidator(new CRegExpValidator(kPacketCodeBytes, edit));
    }
    m_ui->m_plineEdit_Position->setValidator(new CIntValidator(0, 255, m_ui->m_plineEdit_Position));
    m_ui->m_plineEdit_Position->setToolTip(tr("Position range is 0 to 255."));
    connect(m_ui->m_pcheckBox_Filter, &QCheckBox::stateChanged, this, &CPacketSet::OnEnableFilter);
    LetNumbersStand(this);
}

CPacketSet::~CPacketSet() = default;

int CPacketSet::CheckHex(QString text) { return AtmFrameRules::CheckHex(text); }

void CPacketSet::SetPacketInfo() {
    const AtmFrameRules::SPacketForm form = AtmFrameRules::PacketForm(m_struPacketIdentify, m_struPacketFilter);
    m_ui->m_plineEdit_Start_ID->setText(form.startText);
    (form.startHex ? m_ui->m_pradio_HEX_StartID : m_ui->m_pradio_ASCII_StartID)->setChecked(true);
    m_ui->m_plineEdit_Stop_ID->setText(form.stopText);
    (form.stopHex ? m_ui->m_pradio_HEX_StopID : m_ui->m_pradio_ASCII_StopID)->setChecked(true);
    OnEnableFilter(form.filterOn ? Qt::Checked : Qt::Unchecked);
    m_ui->m_plineEdit_Filter->setText(form.filterText);
    m_ui->m_plineEdit_Position->setText(form.positionText);
    (form.filterHex ? m_ui->m_pradio_HEX_Filter : m_ui->m_pradio_ASCII_Filter)->setChecked(true);
}

void CPacketSet::OnEnableFilter(int iState) {
    const bool enabled = iState == Qt::Checked;
    for (QWidget* control :
         {static_cast<QWidget*>(m_ui->m_plineEdit_Filter), static_cast<QWidget*>(m_ui->m_plineEdit_Position),
          static_cast<QWidget*>(m_ui->m_pradio_ASCII_Filter), static_cast<QWidget*>(m_ui->m_pradio_HEX_Filter)}) {
        control->setEnabled(enabled);
    }
    m_ui->m_pcheckBox_Filter->setCheckState(enabled ? Qt::Checked : Qt::Unchecked);
}

void CPacketSet::Refuse(QLineEdit* field, const QString& message) {
    field->setFocus(Qt::OtherFocusReason);
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), message, field);
}

void CPacketSet::OnSlotSettings() {
    AtmFrameRules::SPacketForm form;
    form.startText = m_ui->m_plineEdit_Start_ID->text().trimmed();
    form.startHex = m_ui->m_pradio_HEX_StartID->isChecked();
    form.stopText = m_ui->m_plineEdit_Stop_ID->text().trimmed();
    form.stopHex = m_ui->m_pradio_HEX_StopID->isChecked();
    form.filterOn = m_ui->m_pcheckBox_Filter->isChecked();
    form.filterText = m_ui->m_plineEdit_Filter->text().trimmed();
    form.filterHex = m_ui->m_pradio_HEX_Filter->isChecked();
    form.positionText = m_ui->m_plineEdit_Position->text();
    const AtmFrameRules::SPacketRefusal refusal = AtmFrameRules::CheckPacket(form);
    switch (refusal.field) {
        case AtmFrameRules::EPacketField::Start:
            Refuse(m_ui->m_plineEdit_Start_ID, refusal.message);
            return;
        case AtmFrameRules::EPacketField::Stop:
            Refuse(m_ui->m_plineEdit_Stop_ID, refusal.message);
            return;
        case AtmFrameRules::EPacketField::Filter:
            Refuse(m_ui->m_plineEdit_Filter, refusal.message);
            return;
        case AtmFrameRules::EPacketField::Position:
            Refuse(m_ui->m_plineEdit_Position, refusal.message);
            return;
        case AtmFrameRules::EPacketField::None:
            break;
    }
    if (RefuseNumberOutOfRange(this)) {
        return;
    }
    AtmFrameRules::StorePacket(form, m_struPacketIdentify, m_struPacketFilter);
    accept();
}

void CPacketSet::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            // Consumed whether or not a check refuses: the frame's own
            // Return would accept without storing.
            OnSlotSettings();
            event->accept();
            return;
        default:
            CBaseDialog::keyPressEvent(event);
    }
}

}  // namespace YKConfig
