/*
 * Drives a calendar widget, its grid model, its date pop-up and its date badge with synthetic
 * input, then checks the signals they emit and the dates, texts and pixels they end with.
 * CalendarProbe turns dates into grid positions and sends mouse, wheel and key events to the view.
 * ShownCalendar joins a shown calendar to a probe and four signal spies, emptied once setup is
 * done, so a test counts what its own calls cause. Emitted then writes a spy's contents as one
 * string to compare. Tests of delays advance time with Step, in milliseconds, and check both sides
 * of a deadline.
 */
#ifndef KELO_TESTS_UI_WIDGETS_CALENDARSHAREDTESTS_H
#define KELO_TESTS_UI_WIDGETS_CALENDARSHAREDTESTS_H

// The calendar's tests both builds run: its month grid, mouse and keys,
// typed date entry, bounds and marks, the date badge and the date pop-up.

#include "WidgetTestSupport.h"

#include "Public/Calendar/CCalendarDateValidator.h"
#include "Public/Calendar/CCalendarLabel.h"
#include "Public/Calendar/CCalendarModel.h"
#include "Public/Calendar/CCalendarTextNavigator.h"
#include "Public/Calendar/CCalendarTimePopup.h"
#include "Public/Calendar/CCalendarView.h"
#include "Public/Calendar/CCalendarWidget.h"
#include "Public/ProgramFont.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <set>

// Dates in failure messages.
inline void PrintTo(const QDate& date, std::ostream* out) { *out << date.toString(Qt::ISODate).toStdString(); }

namespace kelotest {

// A calendar on a known page with handles on its grid, and the user's
// mouse and keys on that grid.
class CalendarProbe {
public:
    // The view is looked up first and the model is read from it, which works because m_view is
    // declared before m_model. The calendar must already have its CCalendarView child, as the
    // pointer is used unchecked, and it must outlive the probe, which holds only a reference and
    // plain pointers.
    explicit CalendarProbe(CCalendarWidget& calendar)
        : m_calendar(calendar),
          m_view(calendar.findChild<CCalendarView*>()),
          m_model(qobject_cast<CCalendarModel*>(m_view->model())) {}

    CCalendarView* View() const { return m_view; }
    CCalendarModel* Model() const { return m_model; }
    // Looked up on each call, so the navigator need not exist when the probe is built. EntryText
    // uses the result unchecked, so it must exist by then.
    CCalendarTextNavigator* Navigator() const { return m_calendar.findChild<CCalendarTextNavigator*>(); }

    // Gives a point in viewport coordinates for a date on the page shown at the time of the call.
    // After a page turn the same date can lie elsewhere or nowhere. A date off the page records a
    // failure through the row of -1, but the test goes on, since EXPECT does not stop it.
    QPoint CentreOf(const QDate& date) const {
        int row = -1;
        int column = -1;
        m_model->CellForDate(date, &row, &column);
        EXPECT_GE(row, 0) << date.toString(Qt::ISODate).toStdString();
        return m_view->visualRect(m_model->index(row, column)).center();
    }
    // The dates of the selected cells.
    std::set<QDate> SelectedDates() const {
        // The set is ordered by date, so comparisons do not depend on the order in which the view
        // lists its selected cells.
        std::set<QDate> dates;
        for (const QModelIndex& cell : m_view->selectionModel()->selectedIndexes()) {
            dates.insert(m_model->DateForCell(cell.row(), cell.column()));
        }
        return dates;
    }

    // Sends the event straight to the viewport, where a Qt item view takes its mouse input, so its
    // direct effects are done when this returns. `held` is the button state after the event: the
    // left button for a press or a drag, none for a release. A move is caused by no button, so it
    // names none and only `held` tells a drag from plain hovering.
    void Mouse(QEvent::Type type, const QDate& date, Qt::MouseButtons held) const {
        const QPoint at = CentreOf(date);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, m_view->viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(m_view->viewport(), &event);
    }
    void Press(const QDate& date) const { Mouse(QEvent::MouseButtonPress, date, Qt::LeftButton); }
    void DragTo(const QDate& date) const { Mouse(QEvent::MouseMove, date, Qt::LeftButton); }
    void Release(const QDate& date) const { Mouse(QEvent::MouseButtonRelease, date, Qt::NoButton); }
    // Sends the double click alone, without the press and release that come first with a real
    // mouse. The day is therefore not chosen beforehand, and a test sees the effect of the double
    // click by itself.
    void DoubleClick(const QDate& date) const { Mouse(QEvent::MouseButtonDblClick, date, Qt::LeftButton); }
    // The delta goes in as the vertical angle, in Qt's eighths of a degree: 120 is one notch, and
    // positive values turn the wheel away from the user. The pixel delta is left empty.
    void Wheel(int delta) const {
        const QPoint at = m_view->viewport()->rect().center();
        QWheelEvent event(at, m_view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_view->viewport(), &event);
    }
    // Keys go to the view itself, not to its viewport as the mouse events do.
    void Keys(const QString& keys) const { QTest::keyClicks(m_view, keys); }
    void Key(Qt::Key key) const { QTest::keyClick(m_view, key); }
    // The text of the typed-entry label without its bold markup; empty while
    // no entry is open.
    QString EntryText() const {
        const QLabel* label = Navigator()->DateLabel();
        return label == nullptr ? QString() : label->text();
    }

private:
    CCalendarWidget& m_calendar;
    CCalendarView* m_view;
    CCalendarModel* m_model;
};

// Strips the bold tags that EntryText leaves around the active section, for checks where only the
// date matters.
inline QString PlainText(QString text) { return text.remove(QStringLiteral("<b>")).remove(QStringLiteral("</b>")); }

// Checks that DateForCell and CellForDate undo each other on 2 x 7 x 24 = 336 pages of 42 cells.
// The loops start at FirstRow and FirstColumn instead of 0, so the same checks hold with and
// without week numbers.
TEST_P(WidgetTest, CalendarGridDateAndCellAgreeOverTwoYearsAndEveryFirstWeekday) {
    for (bool weekNumbers : {false, true}) {
        for (int first = Qt::Monday; first <= Qt::Sunday; ++first) {
            CCalendarModel model;
            model.SetWeekNumbersShown(weekNumbers);
            model.SetFirstColumnDay(static_cast<Qt::DayOfWeek>(first));
            // The 24 months run from January 2023 to December 2024, so both a February of 28 days
            // and one of 29 are covered.
            for (int step = 0; step < 24; ++step) {
                const QDate month = QDate(2023, 1, 1).addMonths(step);
                model.ShowMonth(month.year(), month.month());
                SCOPED_TRACE(testing::Message() << "first day " << first << ", week numbers " << weekNumbers << ", "
                                                << month.toString(Qt::ISODate).toStdString());
                // Starts invalid on each page, so the first cell has no predecessor to be compared
                // with and the chain of days does not run over from the month before.
                QDate previous;
                for (int row = model.FirstRow(); row < model.FirstRow() + 6; ++row) {
                    for (int column = model.FirstColumn(); column < model.FirstColumn() + 7; ++column) {
                        const QDate date = model.DateForCell(row, column);
                        ASSERT_TRUE(date.isValid());
                        // Consecutive days, left to right and row after row.
                        if (previous.isValid()) {
                            ASSERT_EQ(previous.daysTo(date), 1);
                        }
                        previous = date;
                        int r = -1;
                        int c = -1;
                        model.CellForDate(date, &r, &c);
                        ASSERT_EQ(r, row);
                        ASSERT_EQ(c, column);
                        ASSERT_EQ(model.DayOfWeekForColumn(column), date.dayOfWeek());
                    }
                }
                // The whole month is on its page.
                int r = -1;
                // CellForDate accepts null for a coordinate the caller does not need. A last day
                // that had fallen off the page would give row -1 and fail the check below.
                model.CellForDate(QDate(month.year(), month.month(), month.daysInMonth()), &r, nullptr);
                EXPECT_GE(r, model.FirstRow());
            }
        }
    }
}

// At the program's font a day's digits need more than the 25-pixel columns
// and the bar more than 183 pixels: the calendar grows until every day,
// month name and year is whole, at a small font as at the program's.
TEST_P(WidgetTest, CalendarDaysMonthsAndYearsAreWholeAtTheProgramFont) {
    // The application font is shared by the whole process, so it is kept here and put back at the
    // end; otherwise later tests would lay out their widgets with the last font of the loop.
    const QFont before = QApplication::font();
    QFont small = KeloProgramFont();
    small.setPointSize(7);
    for (const QFont& font : {small, KeloProgramFont()}) {
        // Set before the calendar is made, so that the calendar is built and measured with this
        // font from the start.
        QApplication::setFont(font);
        SCOPED_TRACE(font.toString().toStdString());
        CCalendarWidget calendar;
        calendar.show();
        CalendarProbe probe(calendar);
        CCalendarView* view = probe.View();
        // Qt's styles leave this margin on both sides of an item's text, which is why it is added
        // twice to the text's width below.
        const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        auto* month = calendar.findChild<QLabel*>(QStringLiteral("qt_calendar_m_monthlabel"));
        auto* year = calendar.findChild<QLabel*>(QStringLiteral("qt_calendar_m_yearlabel"));
        ASSERT_NE(month, nullptr);
        ASSERT_NE(year, nullptr);
        int cut = 0;
        for (int number = 1; number <= 12; ++number) {
            calendar.SetCurrentPage(2028, number);
            // Lets pending layout work run, so that the sizes read below belong to the page just
            // set.
            QApplication::processEvents();
            const QFontMetrics bold(month->font());
            EXPECT_LE(bold.horizontalAdvance(month->text()), month->contentsRect().width()) << number;
            EXPECT_LE(bold.horizontalAdvance(year->text()), year->contentsRect().width());
            EXPECT_LE(month->geometry().right(), calendar.width()) << number;
            for (int row = 0; row < probe.Model()->rowCount(); ++row) {
                for (int column = 0; column < probe.Model()->columnCount(); ++column) {
                    const QModelIndex cell = probe.Model()->index(row, column);
                    const QString text = cell.data(Qt::DisplayRole).toString();
                    const QRect room = view->visualRect(cell);
                    const int needs = view->fontMetrics().horizontalAdvance(text) + 2 * margin;
                    // Counts a cell whose text with its margins is wider than the cell, or which
                    // ends below the viewport. QRect::bottom() is the last row inside the
                    // rectangle, so in a viewport 200 pixels high 199 still fits and 200 is
                    // already cut. The total is checked once after the loops, giving one failure
                    // instead of one for each cell.
                    cut += needs > room.width() || room.bottom() >= view->viewport()->height() ? 1 : 0;
                }
            }
        }
        EXPECT_EQ(cut, 0);
        // The calendar may grow with the font but must not shrink below this size, even at 7
        // points.
        EXPECT_GE(calendar.width(), 183);
        EXPECT_GE(calendar.height(), 200);
    }
    QApplication::setFont(before);
}

TEST_P(WidgetTest, CalendarGridMonthOnTheFirstColumnStartsOnTheSecondRow) {
    CCalendarModel model;
    model.SetWeekNumbersShown(false);
    model.SetFirstColumnDay(Qt::Sunday);
    model.ShowMonth(2024, 9);  // 1 September 2024 is a Sunday
    // Although 1 September falls on the first column, the first row is a full week of August. The
    // 42 cells are then 7 days of August, 30 of September and 5 of October.
    EXPECT_EQ(model.DateForCell(model.FirstRow(), 0), QDate(2024, 8, 25));
    EXPECT_EQ(model.DateForCell(model.FirstRow(), 6), QDate(2024, 8, 31));
    EXPECT_EQ(model.DateForCell(model.FirstRow() + 1, 0), QDate(2024, 9, 1));
}

TEST_P(WidgetTest, CalendarGridHiddenOtherDaysKeepTheirCellButHaveNoDate) {
    CCalendarModel model;
    model.SetWeekNumbersShown(false);
    model.SetFirstColumnDay(Qt::Sunday);
    model.ShowMonth(2024, 9);
    model.SetOtherDayShown(false);
    // Hiding makes the two directions differ: the cell of 25 August no longer yields a date, while
    // CellForDate below still finds the place of 31 August. Code that goes from a cell to its date
    // must therefore expect an invalid one.
    EXPECT_FALSE(model.DateForCell(model.FirstRow(), 0).isValid());
    EXPECT_EQ(model.data(model.index(model.FirstRow(), 0), Qt::DisplayRole).toString().toStdString(), "");
    EXPECT_EQ(model.DateForCell(model.FirstRow() + 1, 0), QDate(2024, 9, 1));
    int row = -1;
    int column = -1;
    model.CellForDate(QDate(2024, 8, 31), &row, &column);
    EXPECT_EQ(row, model.FirstRow());
    EXPECT_EQ(column, 6);
    // Far off the page.
    model.CellForDate(QDate(2024, 12, 1), &row, &column);
    // Both variables held a real cell before the call, so this shows that CellForDate overwrites
    // them with -1 for a date off the page and does not leave the old values standing.
    EXPECT_EQ(row, -1);
    EXPECT_EQ(column, -1);
}

// Every emission of a signal with date arguments, as "date date; date".
inline std::string Emitted(const QSignalSpy& spy) {
    // Two emissions of one date read "2024-03-16; 2024-03-23", one emission of a range reads
    // "2024-03-05 2024-03-20", and no emission gives an empty string. One comparison thus checks
    // the number, the order and the dates. An argument that cannot be turned into a date comes out
    // as empty text.
    QStringList emissions;
    for (const QList<QVariant>& arguments : spy) {
        QStringList dates;
        for (const QVariant& argument : arguments) {
            dates << argument.toDate().toString(Qt::ISODate);
        }
        emissions << dates.join(QLatin1Char(' '));
    }
    return emissions.join(QStringLiteral("; ")).toStdString();
}

// A shown calendar on a date (15 March 2024 unless given), in a locale whose
// short date format is dd/MM/yyyy, and what it reports from then on.
class ShownCalendar {
public:
    // The locale fixes the order of day, month and year that the typed-entry tests expect, and the
    // mode is set before the date is selected.
    explicit ShownCalendar(const QDate& date = QDate(2024, 3, 15),
                           CCalendarWidget::SelectionMode mode = CCalendarWidget::SingleSelection)
        : probe(calendar) {
        calendar.setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
        calendar.SetSelectionMode(mode);
        calendar.SetSelectedDate(date);
        calendar.show();
        // The spies are members and already connected when this body runs, so they may have
        // recorded the selection made above. Emptying them last makes later counts start from
        // zero.
        for (QSignalSpy* spy : {&range, &clicked, &changed, &activated}) {
            spy->clear();
        }
    }

    // Must stay the first member: the probe searches it for its view and the spies connect to it
    // while they are built. Members are destroyed in reverse order, so the calendar also goes
    // last.
    CCalendarWidget calendar;
    CalendarProbe probe;
    QSignalSpy range{&calendar, &CCalendarWidget::SignalSelectDate};
    QSignalSpy clicked{&calendar, &CCalendarWidget::clicked};
    QSignalSpy changed{&calendar, &CCalendarWidget::SelectionChanged};
    QSignalSpy activated{&calendar, &CCalendarWidget::activated};
};

TEST_P(WidgetTest, CalendarGridDaysOutsideTheBoundsHaveNoFlagsAndTakeNoPress) {
    ShownCalendar shown;
    // 15 March, the selected date, lies inside these bounds, so setting them moves nothing, and
    // the zero counts below cover this call as well as the presses.
    shown.calendar.SetDateRange(QDate(2024, 3, 10), QDate(2024, 3, 25));
    const CCalendarModel* model = shown.probe.Model();
    int row = -1;
    int column = -1;
    model->CellForDate(QDate(2024, 3, 5), &row, &column);
    EXPECT_EQ(model->flags(model->index(row, column)), Qt::NoItemFlags);
    model->CellForDate(QDate(2024, 3, 12), &row, &column);
    EXPECT_NE(model->flags(model->index(row, column)), Qt::NoItemFlags);
    for (const QDate& outside : {QDate(2024, 3, 5), QDate(2024, 3, 28)}) {
        shown.probe.Press(outside);
        shown.probe.Release(outside);
    }
    EXPECT_EQ(shown.clicked.count() + shown.changed.count(), 0);
    EXPECT_EQ(shown.calendar.SelectedDate(), QDate(2024, 3, 15));
}

TEST_P(WidgetTest, CalendarDragBackwardsSelectsTheRangeBetween) {
    ShownCalendar shown;
    shown.probe.Press(QDate(2024, 3, 20));
    shown.probe.DragTo(QDate(2024, 3, 12));
    shown.probe.DragTo(QDate(2024, 3, 5));
    std::set<QDate> expected;
    for (int day = 5; day <= 20; ++day) {
        expected.insert(QDate(2024, 3, day));
    }
    // Read before the release, so it is the highlight drawn during the drag: the 16 days from 5 to
    // 20 March, both ends included.
    EXPECT_EQ(shown.probe.SelectedDates(), expected);
    shown.probe.Release(QDate(2024, 3, 5));
    // The range is reported with its earlier date first although the drag ran backwards, while
    // clicked carries the day under the release.
    EXPECT_EQ(Emitted(shown.range), "2024-03-05 2024-03-20");
    EXPECT_EQ(Emitted(shown.clicked), "2024-03-05");
    // A drag chooses a range, not the current date.
    EXPECT_EQ(shown.calendar.SelectedDate(), QDate(2024, 3, 15));
}

TEST_P(WidgetTest, CalendarDragReleasedOverAnotherMonthIsAClickOnThePressedDay) {
    ShownCalendar shown;
    shown.probe.Press(QDate(2024, 3, 20));
    shown.probe.DragTo(QDate(2024, 3, 5));
    // 29 February shares the first row of the March page.
    shown.probe.DragTo(QDate(2024, 2, 29));
    shown.probe.Release(QDate(2024, 2, 29));
    // Ending on a day of another month gives up the range, although 5 March was passed on the way.
    // What remains is a plain click on 20 March: a range of that single day and, unlike after a
    // completed drag, a new current date.
    EXPECT_EQ(Emitted(shown.range), "2024-03-20 2024-03-20");
    EXPECT_EQ(Emitted(shown.clicked), "2024-03-20");
    EXPECT_EQ(shown.calendar.SelectedDate(), QDate(2024, 3, 20));
    EXPECT_EQ(shown.changed.count(), 1);
}

TEST_P(WidgetTest, CalendarClickInsideAHighlightedRangeReportsASelectionChange) {
    ShownCalendar shown(QDate(2024, 3, 5), CCalendarWidget::MultiSelection);
    shown.calendar.SetSelectedDate(QDate(2024, 3, 5), QDate(2024, 3, 20));
    ASSERT_EQ(shown.probe.SelectedDates().size(), 16u);
    shown.probe.Press(QDate(2024, 3, 5));
    shown.probe.Release(QDate(2024, 3, 5));
    // The spy has been counting since before the range was set, so setting the range and clicking
    // in it report one change between them.
    EXPECT_EQ(shown.changed.count(), 1);
    // Without a highlighted range the same click changes nothing.
    shown.calendar.SetSelectionMode(CCalendarWidget::SingleSelection);
    shown.probe.Press(QDate(2024, 3, 5));
    shown.probe.Release(QDate(2024, 3, 5));
    EXPECT_EQ(shown.changed.count(), 1);
}

TEST_P(WidgetTest, CalendarRangeAcrossMonthsShowsItsDaysOnEachPage) {
    ShownCalendar shown(QDate(2024, 3, 15), CCalendarWidget::MultiSelection);
    shown.calendar.SetSelectedDate(QDate(2024, 3, 28), QDate(2024, 4, 3));
    std::set<QDate> range;
    for (QDate day(2024, 3, 28); day <= QDate(2024, 4, 3); day = day.addDays(1)) {
        range.insert(day);
    }
    // The March page shows 1 to 6 April too.
    EXPECT_EQ(shown.calendar.MonthShown(), 3);
    EXPECT_EQ(shown.probe.SelectedDates(), range);
    // Keys move from the current cell, the range's last day on the page;
    // the April page then shows the range's days it has.
    shown.probe.Key(Qt::Key_Left);
    EXPECT_EQ(shown.calendar.SelectedDate(), QDate(2024, 4, 2));
    EXPECT_EQ(shown.changed.count(), 1);
    EXPECT_EQ(shown.calendar.MonthShown(), 4);
    // The April page begins on Sunday 31 March, so 28, 29 and 30 March drop out and four days stay
    // highlighted, 31 March to 3 April. The erase leaves out its end position, which keeps the
    // 31st.
    range.erase(range.begin(), range.find(QDate(2024, 3, 31)));
    EXPECT_EQ(shown.probe.SelectedDates(), range);
    QDate begin;
    QDate end;
    // The stored range stays whole, although the page can highlight only part of it and the
    // current date has moved to 2 April.
    shown.calendar.GetSelectedDate(begin, end);
    EXPECT_EQ(begin, QDate(2024, 3, 28));
    EXPECT_EQ(end, QDate(2024, 4, 3));
}

TEST_P(WidgetTest, CalendarPressOnANextMonthDayDrawsNoRange) {
    ShownCalendar shown;
    QSignalSpy page(&shown.calendar, &CCalendarWidget::CurrentPageChanged);
    shown.probe.Press(QDate(2024, 4, 2));
    // This needs the March page to be still on show, since 28 March is not on the April page and
    // CentreOf would record a failure. The press alone must therefore not turn the page.
    shown.probe.DragTo(QDate(2024, 3, 28));
    EXPECT_LE(shown.probe.SelectedDates().size(), 1u);
    shown.probe.Release(QDate(2024, 4, 2));
    EXPECT_EQ(Emitted(shown.range), "2024-04-02 2024-04-02");
    EXPECT_EQ(shown.calendar.SelectedDate(), QDate(2024, 4, 2));
    // One page change for the whole gesture. The signal carries the year and then the month, so
    // argument 1 is the month.
    ASSERT_EQ(page.count(), 1);
    EXPECT_EQ(page.at(0).at(1).toInt(), 4);
}

TEST_P(WidgetTest, CalendarWithoutSelectionIgnoresTheUser) {
    ShownCalendar shown(QDate(2024, 3, 15), CCalendarWidget::NoSelection);
    CalendarProbe& probe = shown.probe;
    probe.Press(QDate(2024, 3, 20));
    probe.DragTo(QDate(2024, 3, 5));
    probe.Release(QDate(2024, 3, 5));
    // 15 March is the current date, which a double click activates in single selection mode, so
    // the zero count below is due to the mode and not to the choice of day.
    probe.DoubleClick(QDate(2024, 3, 15));
    probe.Key(Qt::Key_Return);
    probe.Key(Qt::Key_Right);
    probe.Keys(QStringLiteral("2"));
    EXPECT_EQ(shown.range.count() + shown.clicked.count() + shown.changed.count() + shown.activated.count(), 0);
    EXPECT_EQ(shown.calendar.SelectedDate(), QDate(2024, 3, 15));
    EXPECT_TRUE(probe.EntryText().isEmpty());
}

TEST_P(WidgetTest, CalendarDoubleClickOnTheCurrentDateActivatesIt) {
    ShownCalendar shown;
    shown.probe.DoubleClick(QDate(2024, 3, 14));
    // 14 March is not the current date, and the probe sends no press that would make it so, hence
    // no activation.
    EXPECT_EQ(shown.activated.count(), 0);
    shown.probe.DoubleClick(QDate(2024, 3, 15));
    EXPECT_EQ(Emitted(shown.activated), "2024-03-15");
}

TEST_P(WidgetTest, CalendarWheelNotchGoesBackOneMonth) {
    ShownCalendar shown;
    // One short of a notch, which must not turn the page. The later -240 is two notches the other
    // way and goes from February to April.
    shown.probe.Wheel(119);
    EXPECT_EQ(shown.calendar.MonthShown(), 3);
    shown.probe.Wheel(120);
    EXPECT_EQ(shown.calendar.MonthShown(), 2);
    shown.probe.Wheel(-240);
    EXPECT_EQ(shown.calendar.MonthShown(), 4);
    // Paging does not choose a date.
    EXPECT_EQ(shown.calendar.SelectedDate(), QDate(2024, 3, 15));
}

TEST_P(WidgetTest, CalendarTypedEntryShowsTheSectionsAsTyped) {
    struct Row {
        const char* keys;
        const char* label;
    };
    // In the year, typed digits fill up from the right and the leading digits of 2024 stay: 1, 19
    // and 198 give 2021, 2019 and 2198. A day typed with two digits is finished, so the bold mark
    // moves to the month, and 45 is held at 31. A lone 0 stays visible as 00 while the entry is
    // open.
    const Row rows[] = {
        {"2", "0<b>2</b>/03/2024"},     {"25", "25/<b>03</b>/2024"},     {"45", "31/<b>03</b>/2024"},
        {"15031", "15/03/202<b>1</b>"}, {"150319", "15/03/20<b>19</b>"}, {"1503198", "15/03/2<b>198</b>"},
        {"0", "0<b>0</b>/03/2024"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.keys);
        ShownCalendar shown;
        shown.probe.Keys(QString::fromLatin1(row.keys));
        EXPECT_EQ(shown.probe.EntryText().toStdString(), row.label);
    }
    ShownCalendar shown;
    shown.probe.Keys(QStringLiteral("15031987"));
    // Four typed digits replace the year completely. The tags are stripped because this check is
    // about the date, not about which section is active after the last digit.
    EXPECT_EQ(PlainText(shown.probe.EntryText()).toStdString(), "15/03/1987");
    shown.probe.Key(Qt::Key_Return);
    EXPECT_EQ(shown.calendar.SelectedDate(), QDate(1987, 3, 15));
}

TEST_P(WidgetTest, CalendarTypedEntryArrowsStepAndWrapSections) {
    {
        ShownCalendar shown;
        shown.probe.Keys(QStringLiteral("31"));
        shown.probe.Key(Qt::Key_Left);
        shown.probe.Key(Qt::Key_Up);
        // Typing 31 finished the day and moved on to the month; Left goes back to the day, and Up
        // from 31 wraps to 01 without touching the month.
        EXPECT_EQ(shown.probe.EntryText().toStdString(), "<b>01</b>/03/2024");
    }
    {
        ShownCalendar shown(QDate(2024, 1, 15));
        shown.probe.Keys(QStringLiteral("1"));
        shown.probe.Key(Qt::Key_Right);
        shown.probe.Key(Qt::Key_Down);
        // Right leaves the day after a single digit, which stands as 01. Down from January wraps
        // to December, and the year stays 2024 instead of going back to 2023.
        EXPECT_EQ(shown.probe.EntryText().toStdString(), "01/<b>12</b>/2024");
        shown.probe.Key(Qt::Key_Return);
        EXPECT_EQ(shown.calendar.SelectedDate(), QDate(2024, 12, 1));
    }
    {
        // Backspace after a finished section goes back into it.
        ShownCalendar shown;
        shown.probe.Keys(QStringLiteral("25"));
        shown.probe.Key(Qt::Key_Backspace);
        // The 5 is taken away and the 2 remains as an unfinished day, the same state as after
        // typing only 2.
        EXPECT_EQ(shown.probe.EntryText().toStdString(), "0<b>2</b>/03/2024");
    }
}

TEST_P(WidgetTest, CalendarTypedDayBeyondTheMonthTakesItsLastDay) {
    ShownCalendar shown(QDate(2024, 2, 10));
    shown.probe.Keys(QStringLiteral("31"));
    shown.probe.Key(Qt::Key_Return);
    // 2024 is a leap year, so the 31 typed for February becomes 29.
    EXPECT_EQ(shown.calendar.SelectedDate(), QDate(2024, 2, 29));
}

TEST_P(WidgetTest, CalendarTypedEntryEndsByEscapeTimeOrReturn) {
    {
        ShownCalendar shown;
        shown.probe.Keys(QStringLiteral("2"));
        shown.probe.Key(Qt::Key_Escape);
        EXPECT_TRUE(shown.probe.EntryText().isEmpty());
        // Far longer than the 1500 ms after which an open entry is taken, so an entry left by
        // Escape must not be applied late.
        Step(5000);
        EXPECT_EQ(shown.calendar.SelectedDate(), QDate(2024, 3, 15));
        EXPECT_EQ(shown.changed.count() + shown.activated.count(), 0);
    }
    {
        ShownCalendar shown;
        shown.probe.Keys(QStringLiteral("2"));
        Step(1499);
        EXPECT_EQ(shown.calendar.SelectedDate(), QDate(2024, 3, 15));
        // Completes 1500 ms since the key, the moment at which the entry is taken. The date
        // changes and the entry closes, but nothing is activated; Return, in the next block,
        // activates as well.
        Step(1);
        EXPECT_EQ(shown.calendar.SelectedDate(), QDate(2024, 3, 2));
        EXPECT_TRUE(shown.probe.EntryText().isEmpty());
        EXPECT_EQ(shown.changed.count(), 1);
        EXPECT_EQ(shown.activated.count(), 0);
    }
    {
        ShownCalendar shown;
        shown.probe.Keys(QStringLiteral("2"));
        shown.probe.Key(Qt::Key_Return);
        EXPECT_EQ(shown.calendar.SelectedDate(), QDate(2024, 3, 2));
        EXPECT_EQ(Emitted(shown.activated), "2024-03-02");
    }
}

TEST_P(WidgetTest, CalendarKeysWithoutAnEntryMoveInTheGrid) {
    ShownCalendar shown;
    shown.probe.Key(Qt::Key_Right);
    EXPECT_EQ(shown.calendar.SelectedDate(), QDate(2024, 3, 16));
    shown.probe.Key(Qt::Key_Down);
    EXPECT_EQ(shown.calendar.SelectedDate(), QDate(2024, 3, 23));
    // Paging by key carries the current date along, to the same day of the next month, whereas the
    // wheel turns the page and leaves the date alone.
    shown.probe.Key(Qt::Key_PageDown);
    EXPECT_EQ(shown.calendar.SelectedDate(), QDate(2024, 4, 23));
    EXPECT_EQ(shown.calendar.MonthShown(), 4);
    EXPECT_TRUE(shown.probe.EntryText().isEmpty());
    shown.probe.Key(Qt::Key_Return);
    EXPECT_EQ(Emitted(shown.activated), "2024-04-23");
}

TEST_P(WidgetTest, CalendarBoundsDisableTheButtonsAtTheirMonths) {
    CCalendarWidget calendar;
    calendar.SetSelectedDate(QDate(2015, 3, 20));
    calendar.SetMinimumDate(QDate(2015, 3, 10));
    calendar.show();
    const QList<QToolButton*> buttons = calendar.findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 4);
    QToolButton* prevMonth = calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth"));
    QToolButton* nextMonth = calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth"));
    ASSERT_NE(prevMonth, nullptr);
    ASSERT_NE(nextMonth, nullptr);
    QToolButton* prevYear = nullptr;
    QToolButton* nextYear = nullptr;
    // The two year buttons have no object name, so they are told apart by their order among the
    // calendar's children: the first found is the previous year's. A new unnamed button, or a
    // changed order, would break this.
    for (QToolButton* button : buttons) {
        if (button->objectName().isEmpty()) {
            (prevYear == nullptr ? prevYear : nextYear) = button;
        }
    }
    ASSERT_NE(nextYear, nullptr);
    EXPECT_FALSE(prevMonth->isEnabled());
    EXPECT_FALSE(prevYear->isEnabled());
    EXPECT_TRUE(nextMonth->isEnabled());
    nextMonth->click();
    EXPECT_EQ(calendar.MonthShown(), 4);
    EXPECT_TRUE(prevMonth->isEnabled());
    EXPECT_TRUE(prevYear->isEnabled());
    // One year back from April 2015 would be April 2014, before the minimum, so the page stops at
    // March 2015, the minimum's month.
    prevYear->click();
    EXPECT_EQ(calendar.YearShown(), 2015);
    EXPECT_EQ(calendar.MonthShown(), 3);
    EXPECT_FALSE(prevYear->isEnabled());
    // The current date is untouched by paging.
    EXPECT_EQ(calendar.SelectedDate(), QDate(2015, 3, 20));

    calendar.SetMaximumDate(QDate(2015, 3, 25));
    EXPECT_FALSE(nextMonth->isEnabled());
    EXPECT_FALSE(nextYear->isEnabled());
}

TEST_P(WidgetTest, CalendarDateRangeIsSwappedOrIgnored) {
    CCalendarWidget calendar;
    calendar.SetSelectedDate(QDate(2024, 3, 15));
    QSignalSpy changed(&calendar, &CCalendarWidget::SelectionChanged);
    // Bounds given in the wrong order are swapped. 15 March lies between them, so no change is
    // reported.
    calendar.SetDateRange(QDate(2024, 3, 31), QDate(2024, 3, 1));
    EXPECT_EQ(calendar.MinimumDate(), QDate(2024, 3, 1));
    EXPECT_EQ(calendar.MaximumDate(), QDate(2024, 3, 31));
    EXPECT_EQ(changed.count(), 0);
    // One invalid bound makes the whole call void: the valid 1 May is not taken over either, and
    // both old bounds stay.
    calendar.SetDateRange(QDate(), QDate(2024, 5, 1));
    EXPECT_EQ(calendar.MinimumDate(), QDate(2024, 3, 1));
    EXPECT_EQ(calendar.MaximumDate(), QDate(2024, 3, 31));
    // A bound that moves the current date reports it.
    QSignalSpy dateChanged(&calendar, &CCalendarWidget::SignalDateChanged);
    // 15 March lies before the new minimum, so the current date moves up to 20 March, and both
    // signals report it once.
    calendar.SetDateRange(QDate(2024, 3, 20), QDate(2024, 4, 30));
    EXPECT_EQ(calendar.SelectedDate(), QDate(2024, 3, 20));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(Emitted(dateChanged), "2024-03-20");
}

TEST_P(WidgetTest, CalendarDayTicksCountEveryMark) {
    CCalendarWidget calendar;
    const QDate day(2024, 3, 15);
    calendar.SetDayTick(day, CCalendarWidget::DayTickRecord);
    calendar.SetDayTick(day, CCalendarWidget::DayTickRecord);
    // Takes off one mark, not all of the day's: of the two set above one is left, and only the
    // second removal clears the day.
    calendar.RemoveDayTick(day);
    EXPECT_TRUE(calendar.IsHasDayTick(day));
    calendar.RemoveDayTick(day);
    EXPECT_FALSE(calendar.IsHasDayTick(day));
    EXPECT_EQ(calendar.GetDayTickType(day), -1);

    calendar.SetDayTick(day, CCalendarWidget::DayTickType2);
    calendar.SetDayTick(day, CCalendarWidget::DayTickRecord);
    EXPECT_EQ(calendar.GetDayTickType(day), 0);
    // Clears only the given type, so the day's other mark shows through again as type 2.
    calendar.RemoveAllDayTick(CCalendarWidget::DayTickRecord);
    EXPECT_EQ(calendar.GetDayTickType(day), 2);
    EXPECT_EQ(CCalendarWidget::GetColorByTickType(3), QColor(250, 90, 55));
    EXPECT_FALSE(CCalendarWidget::GetColorByTickType(4).isValid());
}

TEST_P(WidgetTest, CalendarTickIsATriangleWithAThirdOfTheCellAsLegs) {
    CCalendarWidget calendar;
    calendar.SetSelectedDate(QDate(2024, 3, 1));
    calendar.show();
    // A first paint hands the grid to the cell painting.
    calendar.grab();
    const QDate day(2024, 3, 15);
    calendar.SetDayTick(day, CCalendarWidget::DayTickRecord);
    QImage image(25, 24, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The painter lives only in this block, so it has finished with the image before the
        // pixels are read.
        QPainter painter(&image);
        calendar.paintCell(&painter, QRect(0, 0, 25, 24), day);
    }
    const QRgb tick = QColor(250, 90, 55).rgb();
    // Add up a pixel's distances from the bottom right pixel (24, 23), across and down. Here they
    // are 1 + 1 = 2; for (20, 19) 4 + 4 = 8, the last inside; for (19, 19) 5 + 4 = 9, just
    // outside. The last two pixels have 10 and lie beyond the ends of the legs.
    EXPECT_EQ(image.pixel(23, 22), tick);
    EXPECT_EQ(image.pixel(20, 19), tick);  // on the inner side of the hypotenuse of legs 8
    EXPECT_NE(image.pixel(19, 19), tick);  // outside legs 8, inside legs 9
    EXPECT_NE(image.pixel(23, 14), tick);
    EXPECT_NE(image.pixel(15, 22), tick);
}

TEST_P(WidgetTest, CalendarSetSelectedDateReportsOnlyChanges) {
    CCalendarWidget calendar;
    calendar.SetSelectedDate(QDate(2024, 3, 15));
    QSignalSpy changed(&calendar, &CCalendarWidget::SelectionChanged);
    QSignalSpy dateChanged(&calendar, &CCalendarWidget::SignalDateChanged);
    calendar.SetSelectedDate(QDate(2024, 3, 15));
    calendar.SetSelectedDate(QDate());
    // Neither the date already selected nor an invalid one reports anything.
    EXPECT_EQ(changed.count() + dateChanged.count(), 0);
    calendar.SetSelectedDate(QDate(2024, 7, 4));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(dateChanged.count(), 1);
    EXPECT_EQ(calendar.MonthShown(), 7);
}

TEST_P(WidgetTest, CalendarPopupLeavesWhenThePointerIsElsewhere) {
    CCalendarTimePopup popup;
    CCalendarWidget* calendar = popup.GetCalendarWidget();
    ASSERT_NE(calendar, nullptr);
    QSignalSpy left(calendar, &CCalendarWidget::LeaveCalendar);
    // The pointer is placed before the pop-up is shown, well away from its corner at (10, 10). Its
    // absence is reported 100 ms after showing, which the steps of 99 and 1 pin down.
    QCursor::setPos(QPoint(1000, 900));
    popup.move(10, 10);
    popup.show();
    Step(99);
    EXPECT_EQ(left.count(), 0);
    Step(1);
    EXPECT_EQ(left.count(), 1);
    popup.close();
    // With the pointer on it nothing is reported.
    QCursor::setPos(QPoint(40, 60));
    popup.show();
    Step(100);
    // The count is still the one from the first showing.
    EXPECT_EQ(left.count(), 1);
    popup.close();
}

TEST_P(WidgetTest, CalendarBadgeLaysOutItsTexts) {
    struct Row {
        QSize size;
        QRect month, weekday, day, year;
    };
    // A QRect made from two points includes both corners, so neighbouring parts share no pixel: at
    // 100 x 50 the month ends in row 29 and the weekday starts in row 30.
    const Row rows[] = {
        {QSize(100, 50), QRect(QPoint(5, 12), QPoint(60, 29)), QRect(QPoint(5, 30), QPoint(60, 47)),
         QRect(QPoint(66, 9), QPoint(93, 32)), QRect(QPoint(66, 33), QPoint(93, 44))},
        {QSize(130, 60), QRect(QPoint(5, 12), QPoint(80, 35)), QRect(QPoint(5, 36), QPoint(80, 59)),
         QRect(QPoint(86, 9), QPoint(123, 40)), QRect(QPoint(86, 41), QPoint(123, 56))},
    };
    for (const Row& row : rows) {
        CCalendarLabel badge;
        badge.setFixedSize(row.size);
        badge.show();
        SCOPED_TRACE(row.size.width());
        EXPECT_EQ(badge.MonthRect(), row.month);
        EXPECT_EQ(badge.WeekdayRect(), row.weekday);
        EXPECT_EQ(badge.DayRect(), row.day);
        EXPECT_EQ(badge.YearRect(), row.year);
        EXPECT_EQ(badge.CachedPixmap().size(), row.size);
    }
}

// The badge's parts are fixed at its 100 x 50 pixels; at the program's font
// the year and the longer names need a smaller size to stay whole, and a
// font that fits keeps its size.
TEST_P(WidgetTest, CalendarBadgeTextsShrinkToTheirPartsAtTheProgramFont) {
    QFont bold = KeloProgramFont();
    bold.setWeight(75);
    CCalendarLabel badge;
    badge.setFixedSize(100, 50);
    badge.show();
    const struct {
        const char* text;
        int points;
        QRect room;
    } parts[] = {
        {"Sep", 14, badge.MonthRect()}, {"Wed", 12, badge.WeekdayRect()}, {"2026", 10, badge.YearRect()},
        {"30", 20, badge.DayRect()},    {"1", 20, badge.DayRect()},
    };
    for (const auto& part : parts) {
        // The points given are an upper limit: the font may come back smaller to fit the room, but
        // not larger. The height checked below is that of the drawn glyphs, not the taller line
        // height.
        const QFont font = CCalendarLabel::FittedFont(bold, part.points, QString::fromLatin1(part.text), part.room);
        const QFontMetrics metrics(font);
        EXPECT_LE(metrics.horizontalAdvance(QString::fromLatin1(part.text)), part.room.width()) << part.text;
        EXPECT_LE(metrics.tightBoundingRect(QString::fromLatin1(part.text)).height(), part.room.height()) << part.text;
        EXPECT_LE(font.pointSize(), part.points);
    }
    const QFont roomy = CCalendarLabel::FittedFont(bold, 10, QStringLiteral("1"), QRect(0, 0, 200, 100));
    EXPECT_EQ(roomy.pointSize(), 10);
    // Nothing fits into 2 x 2 pixels, so the lower limit of six points wins over fitting and the
    // text overflows.
    const QFont tiny = CCalendarLabel::FittedFont(bold, 10, QStringLiteral("2026"), QRect(0, 0, 2, 2));
    EXPECT_EQ(tiny.pointSize(), 6) << "never below six points";
}

TEST_P(WidgetTest, CalendarBadgeFollowsItsCalendarAndPopsUpOnlyWhenAsked) {
    CCalendarLabel badge;
    badge.move(300, 300);
    badge.show();
    CCalendarWidget* calendar = badge.GetCalendarWidget();
    ASSERT_NE(calendar, nullptr);
    calendar->SetSelectedDate(QDate(2024, 3, 15));
    EXPECT_EQ(badge.getDate(), QDate(2024, 3, 15));

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&badge, &enter);
    EXPECT_FALSE(calendar->isVisible());
    badge.SetDisplayCalenderWidget(true);
    QApplication::sendEvent(&badge, &enter);
    ASSERT_TRUE(calendar->isVisible());
    // The bottom left pixel of the badge on the screen. The calendar ends on the same row and
    // starts one pixel further left, so it opens upwards over the badge.
    const QPoint anchor = badge.mapToGlobal(QPoint(0, badge.height() - 1));
    EXPECT_EQ(calendar->geometry().bottomLeft(), QPoint(anchor.x() - 1, anchor.y()));
    badge.HideCalender();
    EXPECT_FALSE(calendar->isVisible());

    QSignalSpy clicked(&badge, &CCalendarLabel::clicked);
    // Emitted by hand to check that the badge passes its calendar's click on as its own.
    emit calendar->clicked(QDate(2024, 3, 9));
    ASSERT_EQ(clicked.count(), 1);
}

TEST_P(WidgetTest, CalendarBadgeRefreshesJustAfterMidnight) {
    const QDateTime morning(QDate(2024, 3, 15), QTime(10, 0, 0));
    // The clock is set before the badge is made, because updateDate works out its interval from
    // the current time.
    ZUL_Clock_SetManual(morning.toMSecsSinceEpoch());
    CCalendarLabel badge;
    badge.show();
    ASSERT_NE(badge.RefreshTimer(), nullptr);
    EXPECT_FALSE(badge.RefreshTimer()->IsActive());
    badge.updateDate();
    // From 10:00:00 to 23:59:59 are 50,399,000 ms; the extra 2000 put the refresh at 00:00:01 of
    // the next day, safely past the date change.
    const int untilRefresh = morning.time().msecsTo(QTime(23, 59, 59)) + 2000;
    EXPECT_EQ(badge.RefreshTimer()->Interval(), untilRefresh);
    // A pixmap's cache key changes when it is redrawn, so a refresh is noticed without comparing
    // pixels.
    const qint64 before = badge.CachedPixmap().cacheKey();
    Step(untilRefresh - 1);
    EXPECT_EQ(badge.CachedPixmap().cacheKey(), before);
    Step(1);
    const qint64 refreshed = badge.CachedPixmap().cacheKey();
    EXPECT_NE(refreshed, before);
    // Re-armed for the next night, and quiet until then.
    EXPECT_EQ(badge.RefreshTimer()->Interval(), QTime(0, 0, 1).msecsTo(QTime(23, 59, 59)) + 2000);
    Step(60 * 60 * 1000);
    EXPECT_EQ(badge.CachedPixmap().cacheKey(), refreshed);
}

// A date pop-up opened on 15 March 2024.
class OpenDatePopup {
public:
    // The date is set before showing, so it is the opening date that closing without a choice must
    // give back.
    OpenDatePopup() {
        popup.SetDate(QDate(2024, 3, 15));
        popup.move(100, 100);
        popup.show();
        calendar = popup.GetCalendarWidget();
    }

    CCalendarTimePopup popup;
    CCalendarWidget* calendar = nullptr;
};

TEST_P(WidgetTest, CalendarDatePopupChoosingADayActivatesOnceWithoutHiding) {
    OpenDatePopup open;
    CalendarProbe probe(*open.calendar);
    QSignalSpy activated(&open.popup, &CCalendarTimePopup::activated);
    QSignalSpy hiding(&open.popup, &CCalendarTimePopup::hidingCalendar);
    probe.Press(QDate(2024, 3, 20));
    probe.Release(QDate(2024, 3, 20));
    EXPECT_EQ(Emitted(activated), "2024-03-20");
    EXPECT_FALSE(open.popup.isVisible());
    // hidingCalendar belongs to closing without a choice; a chosen day is told through activated
    // alone, so a listener to both does not get a second date.
    EXPECT_EQ(hiding.count(), 0);
}

TEST_P(WidgetTest, CalendarDatePopupClosedWithoutChoiceReturnsTheOpeningDate) {
    {
        OpenDatePopup open;
        QSignalSpy hiding(&open.popup, &CCalendarTimePopup::hidingCalendar);
        // The key goes to the grid inside the calendar, so the pop-up must react to Escape
        // although another widget receives it.
        QTest::keyClick(open.calendar->findChild<CCalendarView*>(), Qt::Key_Escape);
        EXPECT_FALSE(open.popup.isVisible());
        EXPECT_EQ(Emitted(hiding), "2024-03-15");
    }
    {
        OpenDatePopup open;
        QSignalSpy hiding(&open.popup, &CCalendarTimePopup::hidingCalendar);
        // 50 pixels past both edges. An open Qt pop-up also receives presses outside its own area,
        // which is imitated here by sending it such a position directly.
        const QPoint outside(open.popup.width() + 50, open.popup.height() + 50);
        QMouseEvent press(QEvent::MouseButtonPress, outside, open.popup.mapToGlobal(outside), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&open.popup, &press);
        EXPECT_FALSE(open.popup.isVisible());
        EXPECT_EQ(Emitted(hiding), "2024-03-15");
    }
}

TEST_P(WidgetTest, CalendarDatePopupArrowsFollowAndEscapeStillReturns) {
    OpenDatePopup open;
    QSignalSpy selected(&open.popup, &CCalendarTimePopup::newDateSelected);
    QSignalSpy hiding(&open.popup, &CCalendarTimePopup::hidingCalendar);
    auto* view = open.calendar->findChild<CCalendarView*>();
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Down);
    // Each arrow reports the day it reaches, so a listener can follow along. Escape still returns
    // 15 March, where the pop-up opened, and not the last day reported.
    EXPECT_EQ(Emitted(selected), "2024-03-16; 2024-03-23");
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_EQ(Emitted(hiding), "2024-03-15");
}

TEST_P(WidgetTest, CalendarDatePopupAdoptsAGivenCalendar) {
    // Made without a parent: the pop-up becomes its parent and thereby its owner, so the test does
    // not delete it.
    auto* calendar = new CCalendarWidget;
    CCalendarTimePopup popup(nullptr, calendar);
    EXPECT_EQ(popup.GetCalendarWidget(), calendar);
    EXPECT_EQ(calendar->parentWidget(), &popup);
    QSignalSpy activated(&popup, &CCalendarTimePopup::activated);
    emit calendar->activated(QDate(2024, 1, 2));
    EXPECT_EQ(activated.count(), 1);
    // A replacement deletes the calendar held before.
    QPointer<CCalendarWidget> previous(calendar);
    popup.SetCalendarWidget(new CCalendarWidget);
    EXPECT_TRUE(previous.isNull());
}

}  // namespace kelotest

#endif
