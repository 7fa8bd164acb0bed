#ifndef KELO_UI_PUBLIC_CALENDAR_CCALENDARMODEL_H
#define KELO_UI_PUBLIC_CALENDAR_CCALENDARMODEL_H

#include "Public/Calendar/CCalendarWidget.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QMap>
#include <QTextCharFormat>

KELO_WIDGET_NS_BEGIN

class CCalendarView;

// The month page of the calendar as a table: an optional header row of day
// names, an optional week-number column, then six rows of seven days. It
// holds no cells; every cell's date is computed from the shown month and the
// first day of the week, so a page change is a refresh of the whole grid.
class CCalendarModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit CCalendarModel(QObject* parent = nullptr);

    // Grid arithmetic; weekdays 1 (Monday) to 7 (Sunday).
    int DayOfWeekForColumn(int column) const;
    int ColumnForDayOfWeek(int day) const;
    // The first valid date of the shown month.
    QDate ReferenceDate() const;
    int ColumnForFirstOfMonth(const QDate& date) const;
    // Invalid outside the day block, and for hidden days of other months.
    QDate DateForCell(int row, int column) const;
    // -1, -1 for a date off the page; hidden other-month days keep their cell.
    void CellForDate(const QDate& date, int* row, int* column) const;

    QString DayName(Qt::DayOfWeek day) const;
    QTextCharFormat FormatForCell(int row, int column) const;

    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;

    void SetView(CCalendarView* view) { m_view = view; }
    void SetDate(const QDate& date);
    void SetSelectDate(const QDate& begin, const QDate& end);
    void ShowMonth(int year, int month);
    void InternalUpdate();
    void SetMinimumDate(const QDate& date);
    void SetMaximumDate(const QDate& date);
    void SetRange(const QDate& min, const QDate& max);
    void SetHorHeaderFormat(CCalendarWidget::HorizontalHeaderFormat format);
    void SetFirstColumnDay(Qt::DayOfWeek day);
    Qt::DayOfWeek FirstColumnDay() const { return m_firstDay; }
    void SetWeekNumbersShown(bool shown);
    bool IsWeekNumbersShown() const { return m_weekNumbersShown; }
    void SetOtherDayShown(bool shown) { m_otherDaysShown = shown; }
    bool IsOtherDayShown() const { return m_otherDaysShown; }

    int FirstRow() const { return m_firstRow; }
    int FirstColumn() const { return m_firstColumn; }
    const QDate& CurrentDate() const { return m_date; }
    const QDate& MinimumDate() const { return m_minimumDate; }
    const QDate& MaximumDate() const { return m_maximumDate; }
    int ShownYear() const { return m_shownYear; }
    int ShownMonth() const { return m_shownMonth; }
    CCalendarWidget::HorizontalHeaderFormat HorHeaderFormat() const { return m_horHeaderFormat; }
    const QDate& RangeBegin() const { return m_rangeBegin; }
    const QDate& RangeEnd() const { return m_rangeEnd; }
    // The date raised to the minimum or lowered to the maximum.
    QDate Clamped(const QDate& date) const;
    bool InRange(const QDate& date) const { return date.isValid() && date >= m_minimumDate && date <= m_maximumDate; }

    // The text formats merged into the cells: per weekday, per date and for
    // header cells.
    QMap<Qt::DayOfWeek, QTextCharFormat>& DayFormats() { return m_dayFormats; }
    QMap<QDate, QTextCharFormat>& DateFormats() { return m_dateFormats; }
    QTextCharFormat& HeaderFormat() { return m_headerFormat; }

signals:
    void SignalDateChanged(const QDate& dt);

private:
    // Brings the current date into new bounds and refreshes the grid.
    void AfterBoundsChanged();

    int m_firstColumn = 1;
    int m_firstRow = 1;
    QDate m_date;
    QDate m_minimumDate;
    QDate m_maximumDate;
    int m_shownYear = 0;
    int m_shownMonth = 0;
    Qt::DayOfWeek m_firstDay = Qt::Sunday;
    CCalendarWidget::HorizontalHeaderFormat m_horHeaderFormat = CCalendarWidget::ShortDayNames;
    bool m_weekNumbersShown = true;
    bool m_otherDaysShown = true;
    QMap<Qt::DayOfWeek, QTextCharFormat> m_dayFormats;
    QMap<QDate, QTextCharFormat> m_dateFormats;
    QTextCharFormat m_headerFormat;
    CCalendarView* m_view = nullptr;
    QDate m_rangeBegin;
    QDate m_rangeEnd;
};

KELO_WIDGET_NS_END

#endif
