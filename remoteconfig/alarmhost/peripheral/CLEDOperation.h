#ifndef YK_CONFIG_ALARMHOST_PERIPHERAL_CLEDOPERATION_H
#define YK_CONFIG_ALARMHOST_PERIPHERAL_CLEDOPERATION_H

#include <memory>

#include <QStringList>

#include "CRecordPage.h"

namespace YKConfig {

class Ui_CLEDOperation;

// Operates an alarm panel's LED screen: power and brightness by hand, the
// on/off and brightness schedules, and the screen's clock. The switch and
// brightness commands go out only for a status the page read and for
// controls it shows, so Apply never darkens a lit screen by accident.
class CLEDOperation : public CRecordPage {
    Q_OBJECT

public:
    explicit CLEDOperation(QWidget* parent = nullptr);
    ~CLEDOperation() override;

    bool ShowWnd() override;
    void InitControl();
    void FillControl();
    Ui_CLEDOperation* Form() const { return m_ui.get(); }

public slots:
    void OnSlotSettings() { Save(); }
    void OnCheckTime();
    void OnSwitchIndexChanged(int index);
    void OnBrightIndexChanged(int index);

protected:
    void ShowForm() override {}
    SPageRefusal FormFromWidgets() override;
    // Commands and schedules go out in order; every failure is one line of
    // one "Error" box.
    SPageSent SendSlots() override;

private:
    void StoreShownSwitchEntry(int entry);
    void StoreShownSegment(int segment);
    bool SendControl(int command, int brightness, const QString& prefix);

    std::unique_ptr<Ui_CLEDOperation> m_ui;
    CRecordSlot<LEDStatusConfig>& m_status;
    CRecordSlot<LEDTimeSwitchConfig>& m_switch;
    CRecordSlot<LEDTimeBrightnessConfig>& m_bright;
    CRecordSlot<LEDCheckTimeConfig>& m_clock;
    int m_shownSwitch = 0;
    int m_shownSegment = 0;
    // Whether this visit read the status: an unread one is no state to
    // switch away from.
    bool m_statusRead = false;
    QStringList m_failures;
};

}  // namespace YKConfig

#endif
