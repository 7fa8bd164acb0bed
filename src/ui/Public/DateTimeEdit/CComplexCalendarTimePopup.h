#ifndef KELO_UI_PUBLIC_DATETIMEEDIT_CCOMPLEXCALENDARTIMEPOPUP_H
#define KELO_UI_PUBLIC_DATETIMEEDIT_CCOMPLEXCALENDARTIMEPOPUP_H

#include "Public/DateTimeEdit/CTimeEditPopup.h"

#include <QDateTime>
#include <QItemSelection>
#include <QPointer>
#include <QWidget>

#include <memory>

class QStandardItemModel;

namespace KELO_VARIANT_NAME(KeloUiForMac, YKConfig) {
    class Ui_CComplexCalendarTimePopupClass;
}

KELO_WIDGET_NS_BEGIN

// The date-time edit's pop-up: calendar, half-hour quick choices around the
// edit's time, a time field with hour and minute grids, and Confirm. Only
// Confirm reports, and only a changed value.
class CComplexCalendarTimePopup : public QWidget {
    Q_OBJECT

public:
    explicit CComplexCalendarTimePopup(QWidget* parent = nullptr);
    ~CComplexCalendarTimePopup() override;

    void SetDateTime(const QDateTime& dateTime);
    void SetDateRange(const QDate& minimum, const QDate& maximum);

    KELO_VARIANT_NAME(KeloUiForMac, YKConfig)::Ui_CComplexCalendarTimePopupClass* Form() const { return m_ui.get(); }
    QStandardItemModel* QuickModel() const { return m_quickModel; }
    CTimeEditPopup* HourGrid() const { return m_hourGrid; }
    CTimeEditPopup* MinuteGrid() const { return m_minuteGrid; }

signals:
    void SignalNewDateSelected(QDateTime dtTime);

public slots:
    void OnClickedTimeEdit();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnClickedConfirmBtn();
    void OnHidePopupTimeWnd();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The grid of the section, made and placed on first use.
    CTimeEditPopup* ShowGrid(QPointer<CTimeEditPopup>& grid, int section);

    std::unique_ptr<KELO_VARIANT_NAME(KeloUiForMac, YKConfig)::Ui_CComplexCalendarTimePopupClass> m_ui;
    QStandardItemModel* m_quickModel;
    QDateTime m_dateTime;
    QPointer<CTimeEditPopup> m_hourGrid;
    QPointer<CTimeEditPopup> m_minuteGrid;
};

KELO_WIDGET_NS_END

#endif
