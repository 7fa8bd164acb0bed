#include "points/AnalogRealData.h"

#include "CDevConfigUnify.h"
#include "common/AlarmHostPageHelper.h"
#include "common/AlarmHostPageSteps.h"
#include "common/CAlarmDeviceAbilityHelper.h"
#include "points/AnalogRealDataRules.h"
#include "ui_AnalogRealDataWidget.h"

namespace YKConfig {

namespace {

void FillList(QComboBox* box, const OptElement& element, const std::vector<SAnalogOption>& options) {
    // An absent list keeps the entries it had.
    if (element.m_options.empty()) {
        return;
    }
    box->clear();
    for (const SAnalogOption& option : options) {
        box->addItem(option.text, option.value);
    }
}

}  // namespace

AnalogRealData::AnalogRealData(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true), m_ui(std::make_unique<Ui_AnalogRealDataWidget>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    connect(m_ui->btnGetData, &QPushButton::clicked, this, &AnalogRealData::RefreshData);
    connect(m_ui->combSensor, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AnalogRealData::SensorNumChanged);
}

AnalogRealData::~AnalogRealData() = default;

bool AnalogRealData::ShowWnd() {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return true;
    }
    const AlarmGetSensorValue& ability = hub->GetAlarmHostAbility().Sensor.GetSensorValue;
    {
        // One read for the page, not one per entry the refill selects.
        const QSignalBlocker quiet(m_ui->combSensor);
        if (const CAlarmDeviceAbilityHelper* counts = hub->GetAlarmDevAbilityHepler()) {
            InitCombox(m_ui->combSensor, counts->GetTotalSensorNum(), 1);
        }
    }
    FillList(m_ui->combSensorType, ability.sensorType, AnalogRealDataRules::SensorTypes(ability.sensorType.m_options));
    FillList(m_ui->combAlarmType, ability.alarmType, AnalogRealDataRules::AlarmTypes(ability.alarmType.m_options));
    FillList(m_ui->combAlarmMode, ability.alarmMode, AnalogRealDataRules::AlarmModes(ability.alarmMode.m_options));
    DisplayRealData();
    return true;
}

bool AnalogRealData::DisplayRealData() {
    CDevConfigUnify* hub = Context().Hub();
    const int sensor = m_ui->combSensor->currentIndex() >= 0 ? m_ui->combSensor->currentData().toInt() : 0;
    if (hub == nullptr || sensor < 1) {
        return false;
    }
    CRecordSlot<AnalogRealDataConfig> slot = hub->Record<AnalogRealDataConfig>(sensor);
    if (!slot.Read(true).ok()) {
        Context().ShowLastError(this);
        return false;
    }
    const AlarmGetSensorValue& ability = hub->GetAlarmHostAbility().Sensor.GetSensorValue;
    const SAnalogReading reading = AnalogRealDataRules::Reading(slot.Get());
    const auto row = [](bool shown, QWidget* label, QWidget* field) {
        label->setVisible(shown);
        field->setVisible(shown);
        return shown;
    };
    if (row(ability.absTime, m_ui->labelAbsTime, m_ui->editAbsTime)) {
        m_ui->editAbsTime->setText(reading.absTime);
    }
    if (row(ability.sensorName, m_ui->labelSensorName, m_ui->editSensorName)) {
        m_ui->editSensorName->setText(reading.name);
        m_ui->editSensorName->setCursorPosition(0);
    }
    if (row(!ability.sensorType.m_options.empty(), m_ui->labelType, m_ui->combSensorType)) {
        SelectItemByValue(m_ui->combSensorType, reading.sensorType);
    }
    if (row(!ability.alarmType.m_options.empty(), m_ui->labelAlarmType, m_ui->combAlarmType)) {
        SelectItemByValue(m_ui->combAlarmType, reading.alarmType);
    }
    if (row(!ability.alarmMode.m_options.empty(), m_ui->labelAlarmMode, m_ui->combAlarmMode)) {
        SelectItemByValue(m_ui->combAlarmMode, reading.alarmMode);
    }
    if (row(ability.value, m_ui->labelCurrentData, m_ui->editAnalogData)) {
        m_ui->editAnalogData->setText(reading.value);
    }
    return true;
}

}  // namespace YKConfig
