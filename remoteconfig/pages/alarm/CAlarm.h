#ifndef YK_CONFIG_PAGES_ALARM_CALARM_H
#define YK_CONFIG_PAGES_ALARM_CALARM_H

#include <cstdint>
#include <memory>

#include "CBaseDlgWithBusiness.h"
#include "CPageContext.h"
#include "XRNetSDK.h"
#include "alarm/CAlarmRules.h"

class QComboBox;
class QLineEdit;

namespace YKConfig {

class Ui_CAlarm;

// The alarm input and output page: names, types, delays, arm schedules and
// the linkage of a recorder's or decoder's alarm inputs and outputs. Every
// edit goes into the hub's working copies, fetched afresh for each
// operation (the input table can be large, so the page keeps none between
// operations); only Apply sends them.
class CAlarm : public CBaseDlgWithBusiness {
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

    // Reads every table the page needs and fills it; false when the input
    // table's memory could not be had.
    bool GetDeviceConfig_Alarm();
    // The page keeps the whole context: its messages go through it.
    void SetPageContext(const CPageContext& context) override;

public slots:
    void GetAlarmIn(int row);
    void GetAlarmOut(int row);
    void SetAlarmInState();
    void ShowAlarmInActionDlg();
    void OnShowAlarmInSchedule();
    void OnShowAlarmOutSchedule();
    void OnClickApplyAlarm();

protected:
    // Return, Enter and Select apply, as the Apply button does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct SInputTable;
    bool RefusesName(QLineEdit* name, bool input, QComboBox* rows, int current);
    bool FetchInputs(SInputTable& table);
    bool FetchOutputs(NET_DVR_ALARMOUTCFG_V30* table);
    void ShowDeviceInfo_Alarm(const SInputTable& inputs, const NET_DVR_IPALARMINCFG_V40& ipInputs,
                              const NET_DVR_ALARMOUTCFG_V30* outputs, const NET_DVR_IPALARMOUTCFG_V40& ipOutputs);
    void ShowAlarmInAction(const NET_DVR_ALARMINCFG_V40& record);
    void ShowAlarmOutAction(const NET_DVR_ALARMOUTCFG_V30& record);
    void SaveDeviceInfo_Alarm();

    CAlarmRules::SInputForm InputForm() const;
    CAlarmRules::SOutputForm OutputForm() const;
    // The place text of an input or output: "Local", "Off Line" or the IP
    // device's address.
    QString PlaceText(const CAlarmRules::SPlace& place);
    void SetScheduleLabel(bool output, const QString& text);
    // Whether holidays take part in the schedules: the editor's holiday row,
    // and the holiday records used besides.
    bool HolidayEnabled();
    bool HolidayUsed();
    int EditorMaxSegments();
    // The holiday record `record` of table `id` when holidays are used and
    // the device filled it.
    bool ReadHoliday(int id, int entries, int record, std::unique_ptr<NET_DVR_HOLIDAY_HANDLE[]>& table);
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
    // A table whose read failed at the load is neither edited nor sent.
    bool m_bInputsRead = false;
    bool m_bOutputsRead = false;
    bool m_bLastReloaded = false;
    int m_iInputSelections = 0;
    CPageContext m_context;
};

}  // namespace YKConfig

#endif
