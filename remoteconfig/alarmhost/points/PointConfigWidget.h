#ifndef YK_CONFIG_ALARMHOST_POINTS_POINTCONFIGWIDGET_H
#define YK_CONFIG_ALARMHOST_POINTS_POINTCONFIGWIDGET_H

#include <memory>
#include <optional>

#include <QList>

#include "CRecordPage.h"
#include "XRNetSDK.h"
#include "alarmhost/AlarmGetVaribleList.h"
#include "points/PointConfigRules.h"

class QLabel;
class QLineEdit;
class Ui_PointConfig;

namespace YKConfig {

class GetVariableListThread;

// The alarm panel's measuring points: the operator picks a channel, reads
// its variables from the panel on a worker while a busy dialog runs, picks
// one and then reads (Get) and writes (Set) that variable's point, each
// time from the panel afresh. The page holds the last variable list only;
// Get and Set keep no copy of the point between them.
class PointConfigWidget : public CRecordPage {
    Q_OBJECT

public:
    explicit PointConfigWidget(QWidget* parent = nullptr);
    // Waits for a variable list still being read: the worker reports to the
    // page and must not outlive it.
    ~PointConfigWidget() override;

    // Clears the form and fills it from the capabilities and the panel's
    // counts; true also when the panel could not be read, so the page stays
    // usable for another visit.
    bool ShowWnd() override;
    Ui_PointConfig* Form() const { return m_ui.get(); }

public slots:
    void OnChannelTypeChanged(int nIndex);
    void OnVariableTypeChanged(int nIndex);
    void OnGetVariableList();
    void OnFinishGetVariableList();
    void OnChangeVariableNum(int nIndex);
    void OnGetPointConfig();
    void OnSetPointConfig();
    void OnChannelNoChanged(int nIndex);

protected:
    // Points are read and written by Get and Set, not by the page kit's
    // visit and Apply.
    void ShowForm() override {}
    SPageRefusal FormFromWidgets() override { return {}; }
    QPushButton* ApplyButton() override { return nullptr; }

private:
    bool InitControl();
    void ClearPointConfigControl();
    void VariableTypeMode(int type);
    void SwitchMode();
    void Connect();
    void Disconnect();
    // The condition of the chosen channel and slot, with `variable`.
    NET_DVR_INPUT_INFO Condition(int variable) const;
    // The chosen variable's point, read afresh from the panel; none without
    // a variable or a hub, or when the read fails (the failure shown).
    std::optional<CRecordSlot<AlarmPointParamConfig>> ReadPoint();
    void LineEditByAbility(QLabel* label, QLineEdit* edit, const SPointRange& range);
    void ShowRow(QWidget* label, QWidget* field, bool shown);
    QLineEdit* EditOf(int field) const;
    QLabel* LabelOf(int field) const;

    std::unique_ptr<Ui_PointConfig> m_ui;
    std::unique_ptr<GetVariableListThread> m_reader;
    QList<NET_DVR_ALARM_VARIABLE_CFG> m_variables;
    int m_sensorCount = 0;
    int m_switchCount = 0;
    int m_rs485Count = 0;
    // The capability elements as the last show copied them.
    AlarmGetVaribleList m_variableAbility;
    SPointLimits m_limits;
};

}  // namespace YKConfig

#endif
