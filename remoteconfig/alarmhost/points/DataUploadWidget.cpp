#include "points/DataUploadWidget.h"

#include "CDevConfigUnify.h"
#include "common/AlarmHostPageSteps.h"
#include "points/DataUploadRules.h"
#include "ui_DataUpdateMode.h"

namespace YKConfig {

DataUploadWidget::DataUploadWidget(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_DataUpdateMode>()),
      m_mode(AddSlot<DataUploadModeConfig>(-1)) {
    m_ui->setupUi(GetSetUpUiWidget());
    connect(m_ui->btnApply, &QPushButton::clicked, this, &DataUploadWidget::OnApply);
    m_ui->btnApply->setEnabled(false);
}

DataUploadWidget::~DataUploadWidget() = default;

bool DataUploadWidget::ShowWnd() {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return false;
    }
    const std::vector<SDataUploadOption> options =
        DataUploadRules::Options(hub->GetAlarmHostAbility().AlarmModeConfig.dataUploadMode.m_options);
    if (options.empty()) {
        return false;
    }
    m_ui->comboUploadMode->clear();
    for (const SDataUploadOption& option : options) {
        m_ui->comboUploadMode->addItem(option.text, option.value);
    }
    return CRecordPage::ShowWnd();
}

void DataUploadWidget::ShowForm() { SelectItemByValue(m_ui->comboUploadMode, DataUploadRules::Mode(m_mode.Get())); }

SPageRefusal DataUploadWidget::FormFromWidgets() {
    m_mode.Put(DataUploadRules::Record(m_mode.Get(), m_ui->comboUploadMode->currentIndex() >= 0,
                                       SelectedItemValue(m_ui->comboUploadMode)));
    return {};
}

QString DataUploadWidget::ReadFailureName() const { return DataUploadRules::SettingName(); }

QString DataUploadWidget::SaveFailureName() const { return DataUploadRules::SettingName(); }

QPushButton* DataUploadWidget::ApplyButton() { return m_ui->btnApply; }

}  // namespace YKConfig
