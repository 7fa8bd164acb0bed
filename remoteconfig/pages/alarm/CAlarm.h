#ifndef YK_CONFIG_PAGES_ALARM_CALARM_H
#define YK_CONFIG_PAGES_ALARM_CALARM_H

#include <cstdint>
#include <memory>

#include "CRecordPage.h"
#include "XRNetSDK.h"
#include "alarm/CAlarmRules.h"

class QComboBox;
class QLineEdit;

namespace YKConfig {

class Ui_CAlarm;

// The alarm input and output page: names, types, delays, arm schedules and
// the linkage of a recorder's or decoder's alarm inputs and outputs. Every
// edit goes into the hub's working copies, fetched afresh for each
// operation (the input list can be large, so the page keeps none between
// operations); only Apply sends them.
class CAlarm : public CRecordPage {
    Q_OBJECT

public:
    explicit CAlarm(QWidget* parent);
    ~CAlarm() override;

    // Set: the next ShowWnd reads every table again. Clear: it shows the
    // first input and output again from the hub's working copies, whose
    // unsent edits stay (a window that keeps them across page switches).
    bool m_bReload = true;
    bool ShowWnd() override;
    // The reload flag the last ShowWnd found.
    bool LastShowReloaded() const { return m_bLastReloaded; }
    // How many input selections the page took.
    int InputSelections() const { return m_iInputSelections; }

    // Reads every table the page needs and fills it; false without a hub.
    bool GetDeviceConfig_Alarm();

public slots:
    void GetAlarmIn(int row);
    void GetAlarmOut(int row);
    void SetAlarmInState();
    void ShowAlarmInActionDlg();
    void OnShowAlarmInSchedule();
    void OnShowAlarmOutSchedule();
    void OnClickApplyAlarm();

protected:
    void ShowForm() override;
    // The shown input and output into the hub's working copies; nothing is
    // refused.
    SPageRefusal FormFromWidgets() override;
    // Each table that could not be read is named in the load's one box.
    QString ReadFailureNameOf(int configId) const override;
    QString ReadFailuresTitle() const override { return tr("Error"); }
    bool ReportsLackingAsFailure() const override { return true; }
    // The tables go out in the device's order, every failure told in one
    // box, and the reboot follows the device's rule for a type change.
    SPageSent SendSlots() override;
    QPushButton* ApplyButton() override;

private:
    using InputList = CRecordListSlot<AlarmInV40Config>;
    using OutputList = CRecordListSlot<AlarmOutConfig>;

    bool RefusesName(QLineEdit* name, bool input, QComboBox* rows, int current);
    // IP channel groups that name the IP alarms could not be read: told
    // once per showing, however many failed.
    void TellGroupsUnread();
    void ShowDeviceInfo_Alarm(const InputList::CTable& inputs, const NET_DVR_IPALARMINCFG_V40& ipInputs,
                              const OutputList::CTable& outputs, const NET_DVR_IPALARMOUTCFG_V40& ipOutputs);
    void ShowAlarmInAction(const NET_DVR_ALARMINCFG_V40& record);
    // SetAlarmInState; `current`, when given, is the current input's record
    // as the hub holds it, and one whose actions are on needs no fetch.
    void ApplyAlarmInState(const NET_DVR_ALARMINCFG_V40* current);
    void ShowAlarmOutAction(const NET_DVR_ALARMOUTCFG_V30& record);
    void SaveDeviceInfo_Alarm();
    void CommitShown();
    // Whether the device may have IP inputs: it has IP channels, or its
    // parameters could not be read.
    bool IpChannelsPossible();

    CAlarmRules::SInputForm InputForm() const;
    CAlarmRules::SOutputForm OutputForm() const;
    // The place text of an input or output: "Local", "Off Line" or the IP
    // device's address.
    QString PlaceText(const CAlarmRules::SPlace& place);
    // The label of a week: the stored template it equals, else the
    // custom choice.
    QString ScheduleLabelOf(const ScheduleWeek& week) const;
    void SetScheduleLabel(bool output, const QString& text);
    // Whether holidays take part in the schedules: the editor's holiday row,
    // and the holiday records used besides.
    bool HolidayEnabled();
    bool HolidayUsed();
    int EditorMaxSegments();
    // The holiday table when holidays are used and the device filled its
    // record `record`; a holiday table is read as the schedules need it and
    // its failure is not told.
    template <class Holidays>
    bool ReadHoliday(Holidays& slot, int record, typename Holidays::CTable& table);
    void ShowFailures(const QStringList& failures, const QString& title, QWidget* over);

    // Page state: the counts of the last load, the current input and
    // output (-1: none listed), every input's type as last known on the
    // device, and the words one save carries between its steps.
    CAlarmRules::SCounts m_counts;
    int m_iCurAlarmIn = -1;
    int m_iCurAlarmOut = -1;
    uint8_t m_byAlarmInType[CAlarmRules::kMaxInputs] = {};
    int m_iOutSaveResult = 0;
    int m_iInSaveResult = 0;
    int m_iSelfReboot = 0;
    int m_iRebootQuestion = 0;
    std::unique_ptr<Ui_CAlarm> m_ui;
    bool m_bLastReloaded = false;
    bool m_bGroupsUnreadTold = false;
    int m_iInputSelections = 0;
    // The tables of a load, in the order they are read and named; a table
    // whose read failed is neither edited nor sent.
    CRecordSlot<IPAlarmInV40Config>& m_ipInputs;
    InputList& m_inputs;
    OutputList& m_outputs;
    CRecordSlot<IPAlarmOutV40Config>& m_ipOutputs;
    CRecordListSlot<HolidayAlarmInConfig> m_holidayInputs{nullptr};
    CRecordListSlot<HolidayAlarmOutConfig> m_holidayOutputs{nullptr};
};

}  // namespace YKConfig

#endif
