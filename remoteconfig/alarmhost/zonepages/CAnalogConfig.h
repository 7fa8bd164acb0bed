#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_CANALOGCONFIG_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_CANALOGCONFIG_H

#include <memory>

#include "CRecordPage.h"
#include "zonepages/AnalogSensorRules.h"

class QComboBox;
class QLineEdit;

namespace YKConfig {

class CTableView;
class Ui_CAnalogConfig;

// An alarm panel's analog sensors, one at a time: the sensor's range,
// alarm limits and sensitivity, and the outputs and sirens its alarms
// drive, by channel or by alarm type. "Copy to..." hands the shown values to
// other sensors.
class CAnalogConfig : public CRecordPage {
    Q_OBJECT

public:
    explicit CAnalogConfig(QWidget* parent = nullptr);
    ~CAnalogConfig() override;

    // Rebuilds what the capability decides and shows sensor 1.
    bool ShowWnd() override;
    Ui_CAnalogConfig* Form() const { return m_ui.get(); }
    // Whether the shown sensor's records were read: a sensor that could not
    // be read is shown disabled and never written or copied.
    bool SensorRead() const { return m_sensorRead; }

public slots:
    void OnSlotApply();
    void OnCboSensorIndexChanged(int index);
    void OnCopyClikced();
    void OnClickByChannel();
    void OnClickByType();
    void OnAlarmOutChannelChanged(int nIndex);
    void OnSirenChannelChannged(int nIndex);

protected:
    // The page reads per sensor, not on the kit's visit.
    void ShowForm() override {}
    SPageRefusal FormFromWidgets() override { return {}; }
    QPushButton* ApplyButton() override;

private:
    bool InitUIControl();
    void ShowAnalogConfig();
    void InitJointConfig();
    void SaveAnalogConfig();
    bool CheckUIData();
    void SetSensorUsable(bool usable);
    QLineEdit* FieldEdit(int field) const;
    int Channel() const;
    void LoadTypeTable(CTableView* table, const BYTE* field, int capacity, QComboBox* selector);
    void StoreTypeTable(CTableView* table, BYTE* field, int capacity, QComboBox* selector);

    std::unique_ptr<Ui_CAnalogConfig> m_ui;
    NET_DVR_SENSOR_INFO m_info;
    NET_DVR_ALARMHOST_SENSOR_JOINT_CFG m_joint;
    SAnalogLimits m_limits;
    SAnalogLinkChoice m_link;
    int m_outputs = 0;
    int m_sirens = 0;
    bool m_sensorRead = false;
};

}  // namespace YKConfig

#endif
