#ifndef KELO_UI_PUBLIC_SCHEDULE_SCHEDULEWIDGET_H
#define KELO_UI_PUBLIC_SCHEDULE_SCHEDULEWIDGET_H

#include "Public/Dialog/CBaseDialog.h"
#include "Public/Schedule/ScheduleData.h"
#include "Public/Schedule/ScheduleTimeItem.h"

#include <QStringList>

#include <memory>

class QAbstractButton;
class QShowEvent;

namespace KELO_VARIANT_NAME(KeloUiForMac, YKConfig) {
    class Ui_ScheduleWidgetClass;
}

KELO_WIDGET_NS_BEGIN

class CRadioEditComb;
class ScheduleDaySelect;
class ScheduleFrame;

// The weekly schedule editor. In selection mode the operator picks one of
// the eleven stored templates of the schedule kind (shown read-only) or
// draws a custom week, and OK hands the week to the caller; in template
// edit mode the editable templates are renamed and redrawn and Save writes
// them to the record schedule manager. Callers run it through
// CModalSeam::ExecDialog; its questions go through CWarningDlg.
class ScheduleWidget : public CBaseDialog {
    Q_OBJECT

public:
    enum Option {
        OptConfirm = 0x2,
        OptEditEntry = 0x4,
        OptRecord = 0x10,
        OptMotion = 0x20,
        OptTamper = 0x40,
        OptVideoLoss = 0x80,
        OptAlarm = 0x100,
        OptCapture = 0x200,
    };
    typedef int Options;
    // The most segments a day until SetMaxItemNum says otherwise.
    static constexpr int kDefaultMaxItems = 8;

    ScheduleWidget(Options options, bool holiday, QWidget* parent, bool showOther);
    ScheduleWidget(Options options, QWidget* parent);
    ~ScheduleWidget() override;

    // What an editor of `options` whose days hold at most `maxItems`
    // segments answers to CompareRecordParameters and GetTempTextByIndex,
    // without building one: pages label a schedule at every selection, and
    // an editor builds a whole week of views for it.
    static int CompareWeek(Options options, int maxItems, const ScheduleWeek& week);
    static QString TemplateText(Options options, int id);

    void SetRecordParameters(const ScheduleWeek& week);
    int CompareRecordParameters(const ScheduleWeek& week);
    ScheduleWeek GetRecordParameters() const;
    QString GetTempText() const;
    QString GetTempTextByIndex(int id) const;
    void SetMaxItemNum(int count);
    void SetPCNVRMode();
    void SetNoneNVRMode();

    int GetCurrentTemplate() const { return m_currentTemplate; }
    int GetAppliedTemplate() const { return m_appliedTemplate; }
    bool IsEditMode() const { return m_editMode; }
    bool IsTemplateEditable() const { return m_editable; }
    int GetSelectType() const { return m_selectType; }
    ScheduleFrame* GetScheduleFrame() const;
    // Null until Copy to was first pressed.
    ScheduleDaySelect* GetDaySelect() const { return m_daySelect; }

signals:
    void SignalTypeChange(ScheduleTimeItem::ScheduleItemType type);
    void SignalDeleteSelectItem();
    void LoadTempByType(int iType);
    void SaveScheduleTemp(bool bEditMode);
    void SetSaveBtnEnable(bool bEnabled);

protected slots:
    void OnBtnContinue();
    void OnBtnEvent();
    void OnBtnDelete();
    void OnBtnEmpty();
    void OnBtnCopy();
    void OnTempChanged(int iType);
    void OnBtnCommand();
    void OnBtnEventCommand();
    void OnBtnOther();
    void OnBtnMotion();
    void OnBtnAlarm();
    void OnScenceSelected(bool bSel);
    void OnEditTemplate();
    void OnConfirm();
    void OnCancleClicked();
    void OnCloseClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void InitSchedule(bool holiday, bool showOther);
    void InitTempByType(int id);
    bool SaveTemplateName();
    void ReturnToSelectionMode();
    void CancleTemplateEdit();
    bool TemplateNameModified() const;

    // The stored templates' first number for the first kind `options` names.
    static int BaseOf(Options options);
    static int CompareWeekAt(int base, int maxItems, const ScheduleWeek& week);
    // The text of the choice at `position` in form order: the stored name of
    // the template, or the default text of the position.
    static QString ChoiceText(int base, int position);
    // Record and capture schedules have three fixed templates, the others two.
    static bool HasThreeFixedTemplates(int base) { return base == 0 || base == 55; }
    bool HasThreeFixedTemplates() const;
    int FirstRenamableId() const;
    CRadioEditComb* SelectedPair() const;
    // Remembers a segment type and, in the program, lights its button.
    void Highlight(int type, QAbstractButton* active, std::initializer_list<QAbstractButton*> normal);
    // Shows the applied template again; nothing when none was applied.
    void ShowAppliedTemplate();
    void Fix(int width, int height);

    std::unique_ptr<KELO_VARIANT_NAME(KeloUiForMac, YKConfig)::Ui_ScheduleWidgetClass> m_ui;
    int m_currentTemplate = -1;
    int m_appliedTemplate = -1;
    ScheduleDaySelect* m_daySelect = nullptr;
    Options m_options;
    int m_base = 0;
    bool m_holiday;
    bool m_editable = false;
    int m_selectType = ScheduleTimeItem::TypeContinuous;
    bool m_editMode = false;
    QStringList m_pairTexts;
    int m_maxItems = kDefaultMaxItems;
    bool m_templateModified = false;
    bool m_showOther;
};

KELO_WIDGET_NS_END

#endif
