#include "operation/CSirenOperation.h"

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
#include "ui_SirenOperation.h"
}  // namespace YKConfig

namespace YKConfig {

CSirenOperation::CSirenOperation(QWidget* parent)
    : CChannelOperationPage(parent), m_ui(std::make_unique<Ui_SirenOperation>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    BindChannelControls({m_ui->m_pcomboBox_SirenNo, m_ui->m_plineEdit_SirenName, m_ui->m_pBtnOpen, m_ui->m_pBtnClose});
}

CSirenOperation::~CSirenOperation() = default;

int CSirenOperation::ChannelCount() const { return Counts() != nullptr ? Counts()->GetSirenNum() : 0; }

bool CSirenOperation::ReadName(int number, QString* name) const {
    CRecordSlot<SirenConfig> slot = Hub()->Record<SirenConfig>(number);
    if (!slot.Read(false).ok()) {
        return false;
    }
    *name = AlarmOperationRules::SirenName(slot.Get());
    return true;
}

}  // namespace YKConfig
