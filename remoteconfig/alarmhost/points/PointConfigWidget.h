#ifndef YK_CONFIG_ALARMHOST_POINTS_POINTCONFIGWIDGET_H
#define YK_CONFIG_ALARMHOST_POINTS_POINTCONFIGWIDGET_H

#include <memory>

#include <QList>

#include "CRecordPage.h"
#include "CWindowWorkerSeat.h"
#include "XRNetSDK.h"
#include "alarmhost/AlarmGetVaribleList.h"
#include "alarmhost/AlarmPointConfig.h"
#include "points/PointConfigRules.h"

class QLabel;
class QLineEdit;
class Ui_PointConfig;

namespace YKConfig {

class GetVariableListThread;

// The alarm panel's measuring points: the operator picks a channel, reads
// its variables from the panel on a worker while a busy dialog runs, picks
// one and then reads (Get) and writes (Set) that variable's point, each
// time from the panel afresh. The panel's device parameters are a slot of
// the visit and the variable's point a point slot of Get and Set: a failed
// read is told once, and Set writes only a point it could read.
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
    // The point Get read, into the form; Set's own read shows nothing, so
    // what the operator typed is what it stores.
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QPushButton* ApplyButton() override { return nullptr; }
    QString ReadFailureNameOf(int configId) const override;
    QString SaveFailureName() const override;
    // Only a point that was read may be written.
    bool HoldsRecords() const override { return m_point.WasRead(); }

private:
    bool InitControl();
    void ClearPointConfigControl();
    void VariableTypeMode(int type);
    void SwitchMode();
    void Connect();
    void Disconnect();
    // The condition of the chosen channel and slot, with `variable`.
    NET_DVR_INPUT_INFO Condition(int variable) const;
    // Reads the chosen variable's point afresh through its slot; false
    // without a variable or when the read failed (told once).
    bool ReadPoint(bool show);
    // A row's range from its capability element: shown with its range as
    // tooltip and validator when the element is given, hidden otherwise.
    // `factor` scales a decimal element to the unit the row shows.
    void LineEditByAbility(QLabel* label, QLineEdit* edit, const MinMaxAttributeElement& element);
    void LineEditByAbility(QLabel* label, QLineEdit* edit, const MinMaxAttributeElementF& element, int decimals,
                           double factor = 1.0);
    // True when the edit's text lies in the element's range; otherwise the
    // range is told at the edit, which takes the focus (nothing is told for
    // an element the capability lacks). Set runs them through the rules'
    // Store, in its order.
    bool CheckLineEditValidByAbility(QLineEdit* edit, const MinMaxAttributeElement& element);
    bool CheckLineEditValidByAbility(QLineEdit* edit, const MinMaxAttributeElementF& element, int decimals,
                                     double factor = 1.0);
    void ShowRange(QLabel* label, QLineEdit* edit, const SPointRange& range);
    bool CheckRange(QLineEdit* edit, const SPointRange& range);
    // The two above for a number field (an EPointField), by its element.
    void SetUpField(int field);
    bool CheckField(int field);
    void ShowRow(QWidget* label, QWidget* field, bool shown);
    QLineEdit* EditOf(int field) const;
    QLabel* LabelOf(int field) const;

    std::unique_ptr<Ui_PointConfig> m_ui;
    CRecordSlot<SoftHardwareConfig>& m_device;
    CRecordSlot<AlarmPointParamConfig>& m_point;
    NET_DVR_INPUT_INFO m_picked{};
    bool m_pointPicked = false;
    bool m_showPoint = true;
    std::unique_ptr<GetVariableListThread> m_reader;
    // The reader's place on the window's roster: the close stops it, and
    // a list it had still queued is not shown.
    CWindowWorkerSeat m_readerSeat;
    QList<NET_DVR_ALARM_VARIABLE_CFG> m_variables;
    int m_sensorCount = 0;
    int m_switchCount = 0;
    int m_rs485Count = 0;
    // The capability elements as the last show copied them.
    AlarmGetVaribleList m_variableAbility;
    AlarmPointConfig m_pointAbility;
    SPointLimits m_limits;
};

}  // namespace YKConfig

#endif
