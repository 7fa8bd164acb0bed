#include "status/CExternalDevieStatus.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include <cstring>

#include "Public/Table/CTableView.h"
#include "status/StatusUIForm.h"
#include "common/AlarmHostPageHelper.h"
#include "common/SerialPortChannel.h"
#include "status/AlarmStatusRules.h"
#include "common/CAlarmDeviceAbilityHelper.h"

namespace YKConfig {

CExternalDevieStatus::CExternalDevieStatus(QWidget* parent) : CAlarmStatusPage(parent) {
    Form().m_pLabelChannelOne->setText(tr("485 No.:"));
    Form().m_pLabelChannelTwo->setText(tr("Slot No.:"));
    Table()->SetHeaderLabels({QObject::tr("Unknow Device"), QObject::tr("State Value")});
    Table()->setColumnWidth(0, 240);
}

void CExternalDevieStatus::ShowStatus() {
    CAlarmDeviceAbilityHelper* abilities = Abilities();
    const int portCount = abilities != nullptr ? abilities->GetTotalRS485Num() : 0;
    const int slotCount = abilities != nullptr ? abilities->GetRS485SlotNum() : 0;
    if (portCount <= 0 || slotCount <= 0) {
        return;
    }
    QComboBox* portBox = Form().m_pComboBoxChannelOne;
    QComboBox* slotBox = Form().m_pComboBoxChannelTwo;
    // Refilling the boxes must not read once per entry.
    disconnect(portBox, SIGNAL(currentIndexChanged(int)), nullptr, nullptr);
    disconnect(slotBox, SIGNAL(currentIndexChanged(int)), nullptr, nullptr);
    InitCombox(portBox, portCount, 1);
    InitCombox(slotBox, slotCount, 1);
    portBox->setCurrentIndex(0);
    slotBox->setCurrentIndex(0);
    ShowCurrentExternalDeviceStatus();
    connect(portBox, SIGNAL(currentIndexChanged(int)), this, SLOT(OnCboChanged(int)));
    connect(slotBox, SIGNAL(currentIndexChanged(int)), this, SLOT(OnCboChanged(int)));
}

void CExternalDevieStatus::OnCboChanged(int) { ShowCurrentExternalDeviceStatus(); }

void CExternalDevieStatus::ShowCurrentExternalDeviceStatus() {
    doShowExternalDeviceStatus(Form().m_pComboBoxChannelOne->currentData().toInt(),
                               Form().m_pComboBoxChannelTwo->currentData().toInt());
}

void CExternalDevieStatus::doShowExternalDeviceStatus(int port, int slot) {
    unsigned char record[AlarmStatusRules::kExternalRecordSize];
    std::memset(record, 0, sizeof(record));
    tagStruGetStatusParam request{SerialPortChannel(port, slot), 4, record, 0};
    const bool read = ReadStatus(STATUS_EXTERNAL_DEVICE, request);
    Table()->SetHeaderLabel(0, tr("Unknow Device"));
    if (!read) {
        return;
    }
    const AlarmStatusRules::SExternalDevice device = AlarmStatusRules::ExternalDevice(record, request.dwOutputLen);
    Table()->SetHeaderLabel(0, device.heading);
    for (const auto& entry : device.rows) {
        doAddStateRow(entry.first, entry.second);
    }
}

void CExternalDevieStatus::doAddStateRow(const QString& label, int value) {
    doAddStateRow(label, QString::number(value));
}

void CExternalDevieStatus::doAddStateRow(const QString& label, const QString& value) {
    CTableView* table = Table();
    const int row = table->AddBottomLevelItem();
    table->SetText(row, 0, label);
    table->SetText(row, 1, value);
}

void CExternalDevieStatus::doAddRunStateRow(const QString& label, unsigned char state) {
    doAddRunStateRow(label, AlarmStatusRules::RunStateText(state));
}

void CExternalDevieStatus::doAddRunStateRow(const QString& label, const QString& state) { doAddStateRow(label, state); }

void CExternalDevieStatus::doShowDetail(const std::map<QString, QString>& detail) {
    for (const auto& entry : detail) {
        doAddStateRow(entry.first, entry.second);
    }
}

}  // namespace YKConfig
