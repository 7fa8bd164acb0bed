#ifndef KELO_UI_PUBLIC_CALENDAR_CCALENDARTIMEPOPUP_H
#define KELO_UI_PUBLIC_CALENDAR_CCALENDARTIMEPOPUP_H

#include "Public/Calendar/CCalendarWidget.h"
#include "Public/GuiVariant.h"

#include <QDate>
#include <QPointer>
#include <QWidget>

KELO_WIDGET_NS_BEGIN

// The date edit's pop-up: one calendar in a frameless pop-up window. It
// reports every date the user moves to, the date chosen, and, when it closes
// without a choice, the date it was opened with, so the edit can go back.
class CCalendarTimePopup : public QWidget {
    Q_OBJECT

public:
    // Without a calendar the pop-up makes its own; a given one is adopted.
    explicit CCalendarTimePopup(QWidget* parent = nullptr, CCalendarWidget* calendar = nullptr);

    CCalendarWidget* GetCalendarWidget() const { return m_calendar; }
    // Replaces (and deletes) the calendar held so far.
    void SetCalendarWidget(CCalendarWidget* calendar);
    QDate SelectedDate() const;
    void SetDate(const QDate& date);
    void SetDateRange(const QDate& min, const QDate& max);
    void SetFirstDayOfWeek(Qt::DayOfWeek day);

signals:
    void activated(const QDate& date);
    void newDateSelected(const QDate& newDate);
    void hidingCalendar(const QDate& oldDate);
    void resetButton();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void dateSelected(const QDate& date);
    void dateSelectionChanged();

private:
    QPointer<CCalendarWidget> m_calendar;
    QDate m_oldDate;
    bool m_dateChanged = false;
};

KELO_WIDGET_NS_END

#endif
