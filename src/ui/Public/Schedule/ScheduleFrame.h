#ifndef KELO_UI_PUBLIC_SCHEDULE_SCHEDULEFRAME_H
#define KELO_UI_PUBLIC_SCHEDULE_SCHEDULEFRAME_H

#include "Public/CRecordScheduleMgr.h"
#include "Public/GuiVariant.h"
#include "Public/Schedule/ScheduleData.h"
#include "Public/Schedule/ScheduleTimeItem.h"

#include <QFrame>
#include <QList>
#include <QPoint>
#include <QTime>
#include <QVector>

class QFormLayout;
class QLineEdit;
class QPushButton;

KELO_WIDGET_NS_BEGIN

class CGraphicsView;
class ScheduleDayScene;

// The week of the schedule editor: seven day rows (and a holiday row when
// asked for), a tip with the times of the segment being changed, copying of
// one day onto others, and the slots of the eleven stored templates of the
// editor's mode plus its custom week. Slot i holds template base + i; the
// custom week is addressed as base + 1000. Stored slots are written to the
// record schedule manager only by OnSave(true); the custom week never is.
class ScheduleFrame : public QFrame {
    Q_OBJECT

public:
    static constexpr int kCustomIndex = 1000;
    static constexpr int kSlotsPerMode = 11;

    explicit ScheduleFrame(QWidget* parent = nullptr);
    ~ScheduleFrame() override;

    void LoadHoliday();
    void SetSelectScene(ScheduleDayScene* row);
    void GetAllTemplateData(int base);
    void LoadTempFromDatabase(int index);
    bool CheckForSave();
    void UpdateTemplateData();
    void SetRecordParameters(const ScheduleWeek& week);
    ScheduleWeek GetRecordParameters() const;
    void LoadCustomTemp();
    void Clear();
    void SetMaxItemNum(int count);
    int GetMaxItemNum() const { return m_maxItems; }
    void SetEnableEdit(bool enable) { m_editable = enable; }
    int IntToWeek(int day) const { return day; }

    // Every row's view refuses or allows drawing.
    void SetViewsReadOnly(bool readOnly);

    int RowCount() const { return m_days.size(); }
    ScheduleDayScene* Row(int day) const { return m_days.value(day); }
    CGraphicsView* View(int day) const { return m_views.value(day); }
    QPushButton* DayLabel(int day) const { return m_dayLabels.value(day); }
    QLineEdit* TimeTip() const { return m_timeTip; }
    int SelectedRow() const { return m_selectedRow; }
    int CurrentTemplate() const { return m_currentTemplate; }
    int SlotCount() const { return m_slots.size(); }
    ScheduleWeek Slot(int index) const { return m_slots.value(index); }
    bool IsSlotModified(int index) const { return m_slotModified.value(index); }

    // Conversions between the rows and the manager's recording times, in the
    // numbering of this build. A record type the table does not know comes
    // back as type r + 1, which saves as r again, so such a segment
    // survives a load and a save.
    static int ToRecordType(int itemType);
    static ScheduleTimeItem::ScheduleItemType ToItemType(int recordType);
    static KELO_CORE_NS::CRecordingTime ToRecordingTime(const ScheduleData& segment);
    static ScheduleData FromRecordingTime(const KELO_CORE_NS::CRecordingTime& period);

    // The manager the editor keeps its templates in: the process-wide one,
    // unless another was set (null goes back to it). Tests give the editor a
    // manager over a fresh store.
    static KELO_CORE_NS::CRecordScheduleMgr& TemplateManager();
    static void SetTemplateManager(KELO_CORE_NS::CRecordScheduleMgr* manager);

signals:
    void SignalTypeChange(ScheduleTimeItem::ScheduleItemType type);
    void SignalDeleteSelectItem();
    void SetSaveBtnEnable(bool bEnabled);
    void SignalScenceSelected(bool bSel);

public slots:
    void OnTimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse);
    void OnCopy(int iForm, int iTo);
    void OnSave(bool bEditMode);
    void OnSceneSelectChaned();
    void OnCheckdDay(int iDay);
    void TimeItemDeleteSelect();
    void OnBtnClickedDay();
    void OnLoadTemp(int iType);

private:
    void InitScheduleWeek(int day);
    void MarkDayLabel(int day, bool selected);
    // Shows the first segments of each day of `week` (up to the maximum).
    void ShowWeek(const ScheduleWeek& week, bool setEditable);
    // The slot of a template index; -1 when there is none.
    int SlotOf(int templateIndex) const;

    QVector<QPushButton*> m_dayLabels;
    QVector<ScheduleDayScene*> m_days;
    QVector<CGraphicsView*> m_views;
    QLineEdit* m_timeTip = nullptr;
    int m_selectedRow = -1;
    int m_base = -1;
    int m_maxItems = 8;
    bool m_editable = false;
    int m_currentTemplate = 0;
    QFormLayout* m_layout = nullptr;
    ScheduleWeek m_customWeek;
    QList<ScheduleWeek> m_slots;
    QList<bool> m_slotModified;
};

KELO_WIDGET_NS_END

#endif
