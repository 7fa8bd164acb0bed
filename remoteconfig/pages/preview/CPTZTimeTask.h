#ifndef YK_CONFIG_PAGES_PREVIEW_CPTZTIMETASK_H
#define YK_CONFIG_PAGES_PREVIEW_CPTZTIMETASK_H

#include <memory>
#include <vector>

#include "CBaseDlgWithBusiness.h"
#include "CPageContext.h"
#include "PTZAbility.h"
#include "preview/CPTZTimeTaskRules.h"
#include "xrnetsdk/NetSdkChannelSettings.h"

class QComboBox;
class QTimeEdit;

namespace YKConfig {

class CDevConfigUnify;
class Ui_CPTZTimeTask;

// The week of a PTZ camera's timed tasks: per day one all-day action or up
// to ten periods with their actions, the task switch and the park time. It
// edits its own copy of the channel's tasks and writes it on "OK".
class CPTZTimeTask : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    using ScheduleTime = CPTZTimeTaskRules::ScheduleTime;

    CPTZTimeTask(CDevConfigUnify* hub, QWidget* parent);
    // Kept for the page's reports.
    void SetPageContext(const CPageContext& context) override;
    ~CPTZTimeTask() override;

    void SetPTZTimeTask(const NET_DVR_TIME_TASK& task);
    // Asks the channel's capability and shows Monday.
    void ShowPTZTimeTask(int channel);
    void AddActionType(QComboBox* combo);
    void AddActionNum(QComboBox* types, QComboBox* numbers);
    // Stores the controls into the day; false when a period fails its check
    // (its tool tip is shown).
    bool SaveScheduleTask(int day);
    std::vector<ScheduleTime> SortTimeVector() const;
    bool CheckTime(const std::vector<ScheduleTime>& sorted) const;

    // The structure being edited, and the day the table shows (-1 none).
    const NET_DVR_TIME_TASK& TimeTask() const { return m_struTimeTask; }
    int CurrentDay() const { return m_iCurDay; }

public slots:
    void OnShowCurrentDay(int day);
    void ActionTypeChange(int index);
    void AlldayATChange(int index);
    void OnClickRBtnAllday();
    void OnClickRBBtnSeg();
    void OnClickBtnSelectAll();
    void OnClickBtnCopy();
    void SlotSettings();

private:
    CPageContext m_context;
    QTimeEdit* RowTime(int row, int column) const;
    QComboBox* RowCombo(int row, int column) const;
    QWidget* DayBox(int day) const;
    void ShowTip(QWidget* at, const QString& text);
    static void SelectByData(QComboBox* combo, int value);
    static int CurrentValue(const QComboBox* combo);

    KELO_CORE_NS::PTZAbility m_struPTZAbility;
    std::unique_ptr<Ui_CPTZTimeTask> ui;
    int m_iCurDay = -1;
    int m_iChannel = 0;
    std::vector<ScheduleTime> m_vecScheduleTime;
    NET_DVR_TIME_TASK m_struTimeTask{};
};

}  // namespace YKConfig

#endif
