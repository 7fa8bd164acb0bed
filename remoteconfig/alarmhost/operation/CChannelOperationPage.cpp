#include "operation/CChannelOperationPage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>

#include "common/AlarmHostPageHelper.h"

namespace YKConfig {

CChannelOperationPage::CChannelOperationPage(QWidget* parent) : CAlarmOperationPage(parent) {}

void CChannelOperationPage::BindChannelControls(const SChannelControls& controls) {
    m_controls = controls;
    connect(m_controls.open, &QPushButton::clicked, this, &CChannelOperationPage::OnOpen);
    connect(m_controls.close, &QPushButton::clicked, this, &CChannelOperationPage::OnClose);
}

int CChannelOperationPage::CurrentNumber() const { return CAlarmOperationPage::CurrentNumber(m_controls.selector); }

bool CChannelOperationPage::InitUIControl() {
    if (Hub() == nullptr) {
        return true;
    }
    const int count = ChannelCount();
    // Refilling loads no name: only the first item's is read below.
    disconnect(m_controls.selector, QOverload<int>::of(&QComboBox::currentIndexChanged), nullptr, nullptr);
    InitCombox(m_controls.selector, count, 1);
    if (count != 0) {
        m_controls.selector->setCurrentIndex(0);
        ShowName(0);
    }
    connect(m_controls.selector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CChannelOperationPage::ShowName);
    // Without a device a command would go to number 0.
    const bool any = m_controls.selector->count() > 0;
    m_controls.open->setEnabled(any);
    m_controls.close->setEnabled(any);
    return true;
}

void CChannelOperationPage::ShowName(int index) {
    if (index < 0) {
        return;
    }
    QString name;
    // A name that cannot be read is no name: the last device's would stand
    // beside this one's number. The operator is told, or an empty name would
    // pass for the device's own.
    if (!ReadName(m_controls.selector->itemData(index).toInt(), &name)) {
        name.clear();
        Context().ShowLastErrorOf(this, ReadFailName(), true);
    }
    m_controls.name->setText(name);
}

void CChannelOperationPage::doExecute(EnumOperatorCommandID id, const QString& failText) {
    if (m_controls.selector->count() == 0) {
        return;
    }
    Execute(id, CurrentNumber(), failText);
}

void CChannelOperationPage::OnOpen() { doExecute(OpenCommand(), OpenFailText()); }

void CChannelOperationPage::OnClose() { doExecute(CloseCommand(), CloseFailText()); }

}  // namespace YKConfig
