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
// other sensors. The sensor's two records are point slots of the sensor
// picked: both or none make the sensor usable, and only a sensor read
// whole is written or copied.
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
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QPushButton* ApplyButton() override;
    QString ReadFailureNameOf(int configId) const override;
    bool HoldsRecords() const override;
    // The linkage goes whether or not the parameters went, and every
    // failure is named in one box.
    SPageSent SendSlots() override;
    // The sensor is shown again from the hub's copy, as the panel took it.
    bool AfterSend(bool changed) override;

private:
    bool InitUIControl();
    void ShowPicked();
    void ShowAnalogConfig();
    void InitJointConfig();
    void SaveAnalogConfig();
    SPageRefusal CheckUIData() const;
    void SetSensorUsable(bool usable);
    QLineEdit* FieldEdit(int field) const;
    int Channel() const;
    void LoadTypeTable(CTableView* table, const BYTE* field, int capacity, QComboBox* selector);
    void StoreTypeTable(CTableView* table, BYTE* field, int capacity, QComboBox* selector);

    std::unique_ptr<Ui_CAnalogConfig> m_ui;
    CRecordSlot<SensorConfig>& m_infoSlot;
    CRecordSlot<SensorJointConfig>& m_jointSlot;
    NET_DVR_SENSOR_INFO m_info;
    NET_DVR_ALARMHOST_SENSOR_JOINT_CFG m_joint;
    // The linkage as the untouched form stores it: a tick is a byte the
    // panel may hold as any value, which the form would store as 0 or 1.
    NET_DVR_ALARMHOST_SENSOR_JOINT_CFG m_shownJoint;
    SAnalogLimits m_limits;
    SAnalogLinkChoice m_link;
    int m_outputs = 0;
    int m_sirens = 0;
    bool m_sensorRead = false;
};

}  // namespace YKConfig

#endif
