#include "operation/CPowerControl.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVariant>
#include <QWidget>

#include <cstring>
#include <optional>

#include "CDevConfigUnify.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Table/CTableView.h"
#include "Public/Validator/CIntValidator.h"
#include "YKConfigPageHelper.h"
#include "common/AlarmHostPageHelper.h"
#include "common/CAlarmDeviceAbilityHelper.h"
#include "operation/AlarmOperationRules.h"

// The form's widgets are the library's classes: its header is read inside
// the library's namespace, after what it includes.
namespace YKConfig {
#include "ui_PowerControl.h"
}  // namespace YKConfig

namespace YKConfig {

CPowerControl::CPowerControl(QWidget* parent)
    : CAlarmOperationPage(parent),
      m_ui(std::make_unique<Ui_PowerControl>()),
      m_strRangeHint(AlarmOperationRules::TemperatureHint()) {
    m_ui->setupUi(GetSetUpUiWidget());
    std::memset(&m_struParam, 0, sizeof(m_struParam));
    m_ui->m_plineEdit_Temperature->setValidator(new CIntValidator(
        AlarmOperationRules::kMinTemperature, AlarmOperationRules::kMaxTemperature, m_ui->m_plineEdit_Temperature));
    // Each command refuses a temperature out of range with the range.
    LetNumbersStand(this);
    connect(m_ui->m_ppushButton_DeviceControl_Open, &QPushButton::clicked, this, &CPowerControl::OnOpen);
    connect(m_ui->m_ppushButton_DeviceControl_Close, &QPushButton::clicked, this, &CPowerControl::OnClose);
}

CPowerControl::~CPowerControl() = default;

int CPowerControl::GetCurrentChannel() const { return CurrentNumber(m_ui->m_pcomboBox_DeviceControls); }

bool CPowerControl::InitUIControl() {
    if (Hub() == nullptr) {
        return true;
    }
    InitCombox(m_ui->m_pcomboBox_DeviceControls, Counts() != nullptr ? Counts()->GetTotalRS485Num() : 0, 1);
    m_ui->m_pcomboBox_DeviceControls->setCurrentIndex(m_ui->m_pcomboBox_DeviceControls->count() > 0 ? 0 : -1);
    std::vector<QString> modes;
    std::vector<QVariant> values;
    const QStringList texts = AlarmOperationRules::ModeTexts();
    for (int mode = 0; mode < texts.size(); ++mode) {
        modes.push_back(texts.at(mode));
        values.emplace_back(mode);
    }
    m_ui->m_pcomboBox_AirConditionModal->clear();
    InitCombox(m_ui->m_pcomboBox_AirConditionModal, modes, values);
    m_ui->m_pcomboBox_AirConditionModal->setCurrentIndex(0);
    m_ui->m_plineEdit_Temperature->setText(QString::number(AlarmOperationRules::kMinTemperature));
    m_ui->m_plineEdit_Temperature->setToolTip(m_strRangeHint);
    return true;
}

bool CPowerControl::SaveUIData() {
    const std::optional<SAirConditionCommand> command =
        AlarmOperationRules::AirCondition(GetCurrentChannel(), CurrentNumber(m_ui->m_pcomboBox_AirConditionModal),
                                          m_ui->m_plineEdit_Temperature->text(), m_struParam.byEnable);
    if (!command) {
        Context().TipAt(this, m_ui->m_plineEdit_Temperature, m_strRangeHint);
        return false;
    }
    m_struParam = command->block;
    return true;
}

void CPowerControl::doExecute(EnumOperatorType operation, const QString& failText) {
    m_struParam.byEnable = static_cast<BYTE>(operation);
    if (!SaveUIData()) {
        return;
    }
    Execute(OPERATOR_AIR_CONDITIONING, GetCurrentChannel(), failText, m_struParam);
}

void CPowerControl::OnOpen() { doExecute(OPERATOR_OPEN, tr("Failed to open the Air Condition.")); }

void CPowerControl::OnClose() { doExecute(OPERATOR_CLOSE, tr("Failed to close the Air Condition.")); }

}  // namespace YKConfig
