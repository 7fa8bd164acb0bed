#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_COUTPUTSHEDULERULECONFIG_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_COUTPUTSHEDULERULECONFIG_H

#include <memory>
#include <vector>

#include <QDate>
#include <QTime>

#include "CRecordPage.h"
#include "zonepages/OutputScheduleRules.h"

namespace YKConfig {

class Ui_COutputSheduleRuleConfig;

// The rules by which an alarm panel switches its outputs by itself: each
// rule's dates and daily segments, one rule shown at a time. A rule's edits
// are kept when another rule is chosen and reach the panel by Apply.
class COutputSheduleRuleConfig : public CRecordPage {
    Q_OBJECT

public:
    explicit COutputSheduleRuleConfig(QWidget* parent = nullptr);
    ~COutputSheduleRuleConfig() override;

    Ui_COutputSheduleRuleConfig* Form() const { return m_ui.get(); }
    // -1 while no rule is shown.
    int CurrentRule() const { return m_currentRule; }

public slots:
    void OnRuleIndexChanged(int index);
    void OnSlotApply() { Save(); }

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override;
    QString SaveFailureName() const override;
    QPushButton* ApplyButton() override;

private:
    void InitUI();
    // The shown rule's refusal, at its field; none when it passes.
    SPageRefusal CheckCurRuleCfg();
    void SaveScheduleConfig(int rule);
    void ShowScheduleConfig(int rule);
    SScheduleRule FormRule() const;
    int Year() const;

    std::unique_ptr<Ui_COutputSheduleRuleConfig> m_ui;
    CRecordSlot<OutputSheduleRuleConfig>& m_rules;
    NET_DVR_OUTPUT_SCHEDULE_RULECFG m_record;
    int m_currentRule = -1;
    int m_ruleCount = 0;
    // The dates shown when the rule had none: left untouched they keep the
    // rule without dates.
    QDate m_placedStart;
    QDate m_placedEnd;
    bool m_startShown = false;
    bool m_endShown = false;
    // The same for each segment's times: an hour or minute the panel cannot
    // mean shows as the edit's time and, untouched, keeps the panel's bytes.
    struct SPlacedTimes {
        QTime start;
        QTime end;
        bool startShown = false;
        bool endShown = false;
    };
    std::vector<SPlacedTimes> m_placedTimes;
};

}  // namespace YKConfig

#endif
