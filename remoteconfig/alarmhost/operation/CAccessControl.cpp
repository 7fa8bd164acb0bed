#include "operation/CAccessControl.h"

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

#include "CDevConfigUnify.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Table/CTableView.h"
#include "RecordSlot.h"
#include "common/CAlarmDeviceAbilityHelper.h"
#include "operation/AlarmOperationRules.h"

// The form's widgets are the library's classes: its header is read inside
// the library's namespace, after what it includes.
namespace YKConfig {
#include "ui_AccessControl.h"
}  // namespace YKConfig

namespace YKConfig {

CAccessControl::CAccessControl(QWidget* parent)
    : CChannelOperationPage(parent), m_ui(std::make_unique<Ui_AccessControl>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    BindChannelControls({m_ui->m_pcomboBox_No, m_ui->m_plineEdit_Name, m_ui->m_pBtnOpen, m_ui->m_pBtnClose});
}

CAccessControl::~CAccessControl() = default;

int CAccessControl::ChannelCount() const { return Counts() != nullptr ? Counts()->GetAccessNum() : 0; }

bool CAccessControl::ReadName(int number, QString* name) const {
    CRecordSlot<GatewayConfig> slot = Hub()->Record<GatewayConfig>(number);
    if (!slot.Read(false).ok()) {
        return false;
    }
    *name = AlarmOperationRules::GateName(slot.Get());
    return true;
}

}  // namespace YKConfig
