#ifndef YK_CONFIG_ALARMHOST_POINTS_ANALOGREALDATA_H
#define YK_CONFIG_ALARMHOST_POINTS_ANALOGREALDATA_H

#include <memory>

#include "CRecordPage.h"

class Ui_AnalogRealDataWidget;

namespace YKConfig {

// The live reading of one analog sensor of the panel, chosen by its number:
// every choice and every Refresh asks the panel again, the sensor picked
// being the page's live slot. The page only reads.
class AnalogRealData : public CRecordPage {
    Q_OBJECT

public:
    explicit AnalogRealData(QWidget* parent = nullptr);
    ~AnalogRealData() override;

    // Fills the lists from the capabilities and shows the first sensor.
    bool ShowWnd() override;
    // Reads the selected sensor from the panel; a failure keeps the fields.
    bool DisplayRealData();
    Ui_AnalogRealDataWidget* Form() const { return m_ui.get(); }

public slots:
    void RefreshData() { DisplayRealData(); }
    void SensorNumChanged(int) { DisplayRealData(); }

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override { return {}; }
    QPushButton* ApplyButton() override { return nullptr; }
    // A failed reading is told as the reading it was, not as a bare error.
    QString ReadFailureName() const override { return tr("Analog Real Data"); }

private:
    // The sensor picked, from 1; 0 with none.
    int PickedSensor() const;

    std::unique_ptr<Ui_AnalogRealDataWidget> m_ui;
    CRecordSlot<AnalogRealDataConfig>& m_reading;
};

}  // namespace YKConfig

#endif
