#ifndef KELO_UI_PUBLIC_CALENDAR_CCALENDARWIDGET_H
#define KELO_UI_PUBLIC_CALENDAR_CCALENDARWIDGET_H

#include "Public/GuiVariant.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QMap>
#include <QTextCharFormat>
#include <QWidget>

class QItemSelectionModel;
class QLabel;
class QToolButton;

KELO_WIDGET_NS_BEGIN

class CCalendarModel;
class CCalendarView;
class CCalendarDelegate;
class CCalendarTextNavigator;

// The month calendar of the pages: a navigation bar over a month grid, with
// days marked by coloured corner ticks, one current date or a dragged range
// of days, bounds that disable the navigation at their months, typed date
// entry, and a signal once the pointer is outside it, for the pop-ups that
// hold it. GUI thread only.
class CCalendarWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QDate SelectedDate READ SelectedDate WRITE SetSelectedDate)
    Q_PROPERTY(QDate MinimumDate READ MinimumDate WRITE SetMinimumDate)
    Q_PROPERTY(QDate MaximumDate READ MaximumDate WRITE SetMaximumDate)
    Q_PROPERTY(Qt::DayOfWeek FirstDayOfWeek READ FirstDayOfWeek WRITE SetFirstDayOfWeek)
    Q_PROPERTY(bool gridVisible READ IsGridVisible WRITE SetGridVisible)
    Q_PROPERTY(bool headerVisible READ IsHeaderVisible WRITE SetHeaderVisible)
    Q_PROPERTY(bool navigationBarVisible READ IsHeaderVisible WRITE SetNavigationBarVisible)
    Q_PROPERTY(bool dateEditEnabled READ IsDateEditEnabled WRITE SetDateEditEnabled)
    Q_PROPERTY(SelectionMode GetSelectionMode READ GetSelectionMode WRITE SetSelectionMode)
    Q_PROPERTY(
        HorizontalHeaderFormat GetHorizontalHeaderFormat READ GetHorizontalHeaderFormat WRITE SetHorizontalHeaderFormat)
    Q_PROPERTY(VerticalHeaderFormat GetVerticalHeaderFormat READ GetVerticalHeaderFormat WRITE SetVerticalHeaderFormat)
    Q_PROPERTY(int DateEditAcceptDelay READ DateEditAcceptDelay WRITE SetDateEditAcceptDelay)

public:
    enum HorizontalHeaderFormat {
        NoHorizontalHeader = 0,
        SingleLetterDayNames = 1,
        ShortDayNames = 2,
        LongDayNames = 3,
    };
    Q_ENUM(HorizontalHeaderFormat)

    enum VerticalHeaderFormat {
        NoVerticalHeader = 0,
        ISOWeekNumbers = 1,
    };
    Q_ENUM(VerticalHeaderFormat)

    enum SelectionMode {
        NoSelection = 0,
        SingleSelection = 1,
        MultiSelection = 2,
    };
    Q_ENUM(SelectionMode)

    // Kinds of day marks; the playback pages mark days with recordings as
    // DayTickRecord. All kinds are drawn alike.
    enum DayTickType {
        DayTickRecord = 0,
        DayTickType1 = 1,
        DayTickType2 = 2,
        DayTickType3 = 3,
    };

    explicit CCalendarWidget(QWidget* parent = nullptr);
    ~CCalendarWidget() override;

    QDate SelectedDate() const;
    void GetSelectedDate(QDate& begin, QDate& end) const;
    // Sets the range of the multi-selection mode from a page, quietly.
    void SetSelectedDate(const QDate& begin, const QDate& end);
    // The date of the grid's current cell.
    QDate GetCurrentDate() const;
    int YearShown() const;
    int MonthShown() const;

    QDate MinimumDate() const;
    void SetMinimumDate(const QDate& date);
    QDate MaximumDate() const;
    void SetMaximumDate(const QDate& date);

    void SetDayTick(const QDate& date, DayTickType type);
    // Removes one mark of the date, from the first kind that has it.
    void RemoveDayTick(const QDate& date);
    void RemoveAllDayTick(DayTickType type);
    bool IsHasDayTick(const QDate& date) const;
    // -1 when the date has no mark.
    int GetDayTickType(const QDate& date) const;
    // An invalid colour for a number that is no kind.
    static QColor GetColorByTickType(int type);

    SelectionMode GetSelectionMode() const;
    void SetSelectionMode(SelectionMode mode);
    bool IsDateEditEnabled() const { return m_dateEditEnabled; }
    void SetDateEditEnabled(bool enabled);
    int DateEditAcceptDelay() const;
    void SetDateEditAcceptDelay(int delay);
    Qt::DayOfWeek FirstDayOfWeek() const;
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    HorizontalHeaderFormat GetHorizontalHeaderFormat() const;
    void SetHorizontalHeaderFormat(HorizontalHeaderFormat format);
    VerticalHeaderFormat GetVerticalHeaderFormat() const;
    void SetVerticalHeaderFormat(VerticalHeaderFormat format);
    bool IsGridVisible() const;
    QTextCharFormat GetHeaderTextFormat() const;
    void SetHeaderTextFormat(const QTextCharFormat& format);
    QTextCharFormat WeekdayTextFormat(Qt::DayOfWeek day) const;
    void SetWeekdayTextFormat(Qt::DayOfWeek day, const QTextCharFormat& format);
    QMap<QDate, QTextCharFormat> DateTextFormat() const;
    QTextCharFormat DateTextFormat(const QDate& date) const;
    // A null date clears every date's format.
    void SetDateTextFormat(const QDate& date, const QTextCharFormat& format);
    void SetOtherDayShown(bool shown);
    void UpdateCell(const QDate& date);
    void UpdateCells();
    bool IsHeaderVisible() const { return m_navBarVisible; }
    void SetHeaderVisible(bool visible);

    // Draws one day: the grid's own painting, then the day's mark.
    virtual void paintCell(QPainter* painter, const QRect& rect, const QDate& date) const;

public slots:
    void SetSelectedDate(const QDate& date);
    // Bounds in either order; nothing unless both are valid.
    void SetDateRange(const QDate& minDate, const QDate& maxDate);
    void SetCurrentPage(int iYear, int iMonth);
    void SetGridVisible(bool bShow);
    void SetNavigationBarVisible(bool bVisible);
    void ShowNextMonth();
    void ShowPreviousMonth();
    void ShowNextYear();
    void ShowPreviousYear();
    void ShowSelectedDate();
    void ShowToDay();
    void OnCallJudgePos();

signals:
    void SelectionChanged();
    void clicked(const QDate& date);
    void activated(const QDate& date);
    void SignalDateChanged(const QDate& dt);
    void SignalSelectDate(const QDate& dtBegin, const QDate& dtEnd);
    void CurrentPageChanged(int iYear, int iMonth);
    void LeaveCalendar();

protected:
    bool event(QEvent* event) override;

protected slots:
    void OnShowDate(const QDate& date);
    void OnChangeDate(const QDate& date);
    void OnChangeDate(const QDate& date, bool changeMonth, bool bChangeDate = false);
    void OnSlotSelectDate(const QDate& dtBegin, const QDate& dtEnd);
    void OnEditingFinished();
    void OnPrevMonthClicked();
    void OnNextMonthClicked();
    void OnPrevYearClicked();
    void OnNextYearClicked();

private:
    void CreateNavigationBar();
    // The calendar's size at its font: at least 183 x 200 with 25-pixel day
    // columns, wider and taller where a day, the longest month name with the
    // bar's buttons, or a year needs more, so no cell or label is cut.
    void FitToFont();
    void UpdateNavigationBar();
    void UpdateButtonIcons();
    // Applies the current date or the stored range to the grid's selection.
    void Update();
    void ShowMonth(int year, int month);
    // Makes the date's cell current without touching the selection.
    void SetCurrentCell(const QDate& date);
    void SwitchTextNavigator();
    // After a bound moved: the follow-up of a moved current date.
    void AfterRangeChange(const QDate& oldDate);

    QMap<DayTickType, QList<QDate>> m_dayTicks;
    CCalendarModel* m_model = nullptr;
    CCalendarView* m_view = nullptr;
    CCalendarDelegate* m_delegate = nullptr;
    QItemSelectionModel* m_selection = nullptr;
    CCalendarTextNavigator* m_navigator = nullptr;
    bool m_dateEditEnabled = false;
    QToolButton* m_nextMonth = nullptr;
    QToolButton* m_prevMonth = nullptr;
    QLabel* m_monthLabel = nullptr;
    QToolButton* m_nextYear = nullptr;
    QToolButton* m_prevYear = nullptr;
    QLabel* m_yearLabel = nullptr;
    QWidget* m_navBar = nullptr;
    bool m_navBarVisible = true;
    bool m_navigatorInstalled = false;
};

KELO_WIDGET_NS_END

#endif
