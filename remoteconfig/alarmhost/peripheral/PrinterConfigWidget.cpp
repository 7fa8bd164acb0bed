#include "peripheral/PrinterConfigWidget.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "CDevConfigUnify.h"
#include "Public/Table/CTableView.h"
#include "common/CheckListMask.h"
#include "ui_PrinterConfig.h"

namespace YKConfig {

PrinterConfigWidget::PrinterConfigWidget(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_PrinterConfig>()),
      m_printer(AddSlot<PrinterCfg>(-1)) {
    m_ui->setupUi(GetSetUpUiWidget());
    connect(m_ui->btnApply, &QPushButton::clicked, this, &PrinterConfigWidget::SaveParam);
    m_ui->btnApply->setEnabled(false);
}

PrinterConfigWidget::~PrinterConfigWidget() = default;

QPushButton* PrinterConfigWidget::ApplyButton() { return m_ui->btnApply; }

QString PrinterConfigWidget::ReadFailureName() const { return PrinterConfigRules::SettingName(); }

QString PrinterConfigWidget::SaveFailureName() const { return PrinterConfigRules::SettingName(); }

bool PrinterConfigWidget::ShowWnd() {
    CRecordPage::ShowWnd();
    return true;
}

void PrinterConfigWidget::AddCheckRow(CTableView* table, const QString& text, int bit, bool checked) {
    const int row = table->AddBottomLevelItem();
    table->SetText(row, 0, text);
    table->SetCheckState(row, 0, checked);
    table->SetUserDefineData(row, 0, bit, Qt::UserRole);
}

void PrinterConfigWidget::InitInfoTable(CTableView* table, PrinterConfigRules::EList list,
                                        const std::vector<std::string>& tokens) {
    table->Clear();
    table->setHeaderHidden(true);
    table->ShowGridLine(false);
    const uint32_t mask = PrinterConfigRules::Mask(m_printer.Get(), list);
    for (const SPrinterRow& entry : PrinterConfigRules::Rows(list, tokens)) {
        AddCheckRow(table, entry.text, entry.bit, ((mask >> entry.bit) & 1u) != 0);
    }
}

void PrinterConfigWidget::InitAlarmInfoTable() {
    InitInfoTable(m_ui->tableAlarmInfo, PrinterConfigRules::AlarmInfo,
                  Context().Hub()->GetAlarmHostAbility().PrinterConfig.alarmInfo.m_options);
}

void PrinterConfigWidget::InitDeviceInfoTable() {
    InitInfoTable(m_ui->tableDeviceInfo, PrinterConfigRules::DeviceInfo,
                  Context().Hub()->GetAlarmHostAbility().PrinterConfig.deviceInfo.m_options);
}

void PrinterConfigWidget::InitOperationInfoTable() {
    InitInfoTable(m_ui->tableOperationInfo, PrinterConfigRules::OperateInfo,
                  Context().Hub()->GetAlarmHostAbility().PrinterConfig.operateInfo.m_options);
}

void PrinterConfigWidget::ShowForm() { SetToUI(); }

void PrinterConfigWidget::SetToUI() {
    const AlarmPrinterConfig& ability = Context().Hub()->GetAlarmHostAbility().PrinterConfig;
    const SPrinterForm form = PrinterConfigRules::Form(m_printer.Get());
    m_ui->checkEnablePrinter->setChecked(form.enabled);
    m_ui->checkPrintTime->setVisible(ability.printTime);
    if (ability.printTime) {
        m_ui->checkPrintTime->setChecked(form.printTime);
    }
    m_ui->checkFaultDetection->setVisible(ability.faultDetect);
    if (ability.faultDetect) {
        m_ui->checkFaultDetection->setChecked(form.faultDetect);
    }
    const bool alarmInfo = !ability.alarmInfo.m_options.empty();
    m_ui->labelAlarmInfo->setVisible(alarmInfo);
    m_ui->tableAlarmInfo->setVisible(alarmInfo);
    if (alarmInfo) {
        InitAlarmInfoTable();
    } else {
        // A list the panel does not offer keeps no rows, so its mask goes
        // back as read.
        m_ui->tableAlarmInfo->Clear();
    }
    InitDeviceInfoTable();
    InitOperationInfoTable();
}

NET_DVR_ALARMHOST_PRINTER_CFG PrinterConfigWidget::GetFromUI() const {
    const AlarmPrinterConfig& ability = Context().Hub()->GetAlarmHostAbility().PrinterConfig;
    NET_DVR_ALARMHOST_PRINTER_CFG record = m_printer.Get();
    SPrinterForm form;
    form.enabled = m_ui->checkEnablePrinter->isChecked();
    form.printTime = m_ui->checkPrintTime->isChecked();
    form.faultDetect = m_ui->checkFaultDetection->isChecked();
    PrinterConfigRules::Store(record, form, ability);
    const struct {
        const CTableView* table;
        PrinterConfigRules::EList list;
    } lists[] = {{m_ui->tableAlarmInfo, PrinterConfigRules::AlarmInfo},
                 {m_ui->tableDeviceInfo, PrinterConfigRules::DeviceInfo},
                 {m_ui->tableOperationInfo, PrinterConfigRules::OperateInfo}};
    for (const auto& entry : lists) {
        PrinterConfigRules::SetMask(record, entry.list,
                                    MaskFromCheckList(entry.table, PrinterConfigRules::Mask(record, entry.list)));
    }
    return record;
}

SPageRefusal PrinterConfigWidget::FormFromWidgets() {
    m_printer.Put(GetFromUI());
    return {};
}

}  // namespace YKConfig
