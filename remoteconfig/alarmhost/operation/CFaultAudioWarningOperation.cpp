#include "operation/CFaultAudioWarningOperation.h"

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

#include <vector>

#include "CDevConfigUnify.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Table/CTableView.h"
#include "common/AlarmHostPageHelper.h"
#include "operation/AlarmOperationRules.h"

// The form's widgets are the library's classes: its header is read inside
// the library's namespace, after what it includes.
namespace YKConfig {
#include "ui_FaultAudioWarningOperation.h"
}  // namespace YKConfig

namespace YKConfig {

CFaultAudioWarningOperation::CFaultAudioWarningOperation(QWidget* parent)
    : CAlarmOperationPage(parent), m_ui(std::make_unique<Ui_FaultAudioWarningOperation>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    connect(m_ui->m_pPushButtonTurnOff, &QPushButton::clicked, this, &CFaultAudioWarningOperation::OnTurnOff);
}

CFaultAudioWarningOperation::~CFaultAudioWarningOperation() = default;

bool CFaultAudioWarningOperation::InitUIControl() {
    if (Hub() == nullptr) {
        return true;
    }
    std::vector<QString> texts;
    std::vector<QVariant> values;
    for (const SSubsystemEntry& entry : AlarmOperationRules::FaultSoundEntries(*Ability())) {
        texts.push_back(entry.text);
        values.emplace_back(entry.value);
    }
    m_ui->m_pComboBoxFaultKeyboard->clear();
    InitCombox(m_ui->m_pComboBoxFaultKeyboard, texts, values);
    // An empty selector reads as the panel-wide silence, which the panel
    // may not offer.
    m_ui->m_pPushButtonTurnOff->setEnabled(m_ui->m_pComboBoxFaultKeyboard->count() > 0);
    return true;
}

void CFaultAudioWarningOperation::OnTurnOff() {
    if (m_ui->m_pComboBoxFaultKeyboard->count() == 0) {
        return;
    }
    const SOperationCommand command =
        AlarmOperationRules::FaultSoundCommand(CurrentNumber(m_ui->m_pComboBoxFaultKeyboard));
    Execute(command.command, command.target, command.failText);
}

}  // namespace YKConfig
