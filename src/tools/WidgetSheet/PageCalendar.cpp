// Sheet pages: the month calendar in its modes, and the calendar's pop-ups,
// each in two locales, on 15 March 2024.
#include <QGridLayout>
#include <QTest>

#include "CSheetPages.h"
#include "Public/Calendar/CCalendarLabel.h"
#include "Public/Calendar/CCalendarTimePopup.h"
#include "Public/Calendar/CCalendarView.h"
#include "Public/Calendar/CCalendarWidget.h"

using namespace KELO_GUI_NS;

namespace {

// A fixed day keeps the month shown the same whenever the sheet is drawn. The ticks, range and
// bounds below are written for this March, so a change of month here means changing them too.
const QDate kSheetDay(2024, 3, 15);

// Both pages take these by position: 0 is English, 1 is French.
const QLocale kSheetLocales[] = {QLocale(QLocale::English, QLocale::UnitedKingdom),
                                 QLocale(QLocale::French, QLocale::France)};

// A widget in the locale, showing the sheet's day.
template <class Widget>
Widget* OnSheetDay(Widget* widget, const QLocale& locale, void (Widget::*setDate)(const QDate&)) {
    // The locale comes first, so the date is set on a widget that already has its language. The
    // setter is passed as a member pointer because the widgets name theirs differently:
    // SetSelectedDate in the calendar, setDate in the label.
    widget->setLocale(locale);
    (widget->*setDate)(kSheetDay);
    return widget;
}

CCalendarWidget* SheetCalendar(QWidget* page, const QLocale& locale) {
    // The cast names the overload that takes one date; Range() calls the one that takes two.
    return OnSheetDay(new CCalendarWidget(page), locale,
                      static_cast<void (CCalendarWidget::*)(const QDate&)>(&CCalendarWidget::SetSelectedDate));
}

CCalendarWidget* Ticked(QWidget* page, const QLocale& locale) {
    CCalendarWidget* calendar = SheetCalendar(page, locale);
    // The 15th is also the selected day, so one cell shows a tick and the selection together,
    // while the other six show the tick alone.
    for (int day : {1, 4, 5, 11, 15, 22, 29}) {
        calendar->SetDayTick(QDate(2024, 3, day), CCalendarWidget::DayTickRecord);
    }
    return calendar;
}

CCalendarWidget* Range(QWidget* page, const QLocale& locale) {
    CCalendarWidget* calendar = SheetCalendar(page, locale);
    calendar->SetSelectionMode(CCalendarWidget::MultiSelection);
    // In weeks that start on Monday this covers three rows: Tuesday 12 to Sunday 17, the full week
    // 18 to 24, then Monday 25 to Wednesday 27. The selection thus has a cut start, a whole row
    // and a cut end.
    calendar->SetSelectedDate(QDate(2024, 3, 12), QDate(2024, 3, 27));
    return calendar;
}

CCalendarWidget* Bounded(QWidget* page, const QLocale& locale) {
    CCalendarWidget* calendar = SheetCalendar(page, locale);
    // Both bounds lie inside March, so no day of another month or year is allowed, which is why
    // the row's caption expects the buttons off. The selected 15th is within the bounds.
    calendar->SetDateRange(QDate(2024, 3, 6), QDate(2024, 3, 24));
    return calendar;
}

CCalendarLabel* Badge(QWidget* page, const QLocale& locale) {
    // The template deduces its type from the label and from the setter, and the two must agree, so
    // setDate has to be declared in CCalendarLabel itself, not in a base class.
    return OnSheetDay(new CCalendarLabel(page), locale, &CCalendarLabel::setDate);
}

CCalendarTimePopup* DatePopup(QWidget* page, const QLocale& locale) {
    auto* popup = new CCalendarTimePopup(page);
    // Turns the pop-up into a plain child, as CSheetPages::Embedded does, so that the grid can
    // place it instead of it opening as a window.
    popup->setWindowFlags(Qt::Widget);
    // The locale goes to the calendar inside and the date to the pop-up itself, so OnSheetDay,
    // which sets both on one widget, does not fit here.
    popup->GetCalendarWidget()->setLocale(locale);
    popup->SetDate(kSheetDay);
    popup->GetCalendarWidget()->SetDayTick(QDate(2024, 3, 8), CCalendarWidget::DayTickRecord);
    return popup;
}

const CSheetPages::Registration kCalendarPage({
    QStringLiteral("calendar"),
    [](QWidget* page, QGridLayout* grid) {
        const QLocale& english = kSheetLocales[0];
        const QLocale& french = kSheetLocales[1];
        CSheetPages::AddRow(grid, QStringLiteral("Single selection,\nticked days"),
                            {Ticked(page, english), Ticked(page, french)});
        CSheetPages::AddRow(grid, QStringLiteral("Range across weeks\n(12 to 27 March)"),
                            {Range(page, english), Range(page, french)});
        CSheetPages::AddRow(grid, QStringLiteral("Bounds 6 to 24 March:\nall buttons off"),
                            {Bounded(page, english), Bounded(page, french)});
    },
    nullptr,
});

const CSheetPages::Registration kCalendarPopupsPage({
    QStringLiteral("calendarpopups"),
    [](QWidget* page, QGridLayout* grid) {
        const QLocale& english = kSheetLocales[0];
        const QLocale& french = kSheetLocales[1];
        auto* typingEnglish = SheetCalendar(page, english);
        // Both calendars share this name on purpose: the step after showing finds the two by it
        // and leaves the calendars inside the pop-ups untouched.
        typingEnglish->setObjectName(QStringLiteral("SheetTypedEntry"));
        auto* typingFrench = SheetCalendar(page, french);
        typingFrench->setObjectName(QStringLiteral("SheetTypedEntry"));
        CSheetPages::AddRow(grid, QStringLiteral("Typed entry\n(\"2\" typed)"), {typingEnglish, typingFrench});
        CSheetPages::AddRow(grid, QStringLiteral("CCalendarLabel"), {Badge(page, english), Badge(page, french)});
        CSheetPages::AddRow(grid, QStringLiteral("CCalendarTimePopup"),
                            {DatePopup(page, english), DatePopup(page, french)});
    },
    [](QWidget* page) {
        for (CCalendarWidget* calendar : page->findChildren<CCalendarWidget*>(QStringLiteral("SheetTypedEntry"))) {
            // The key goes to the view inside the calendar, not to the calendar widget, and is
            // typed only after the page is shown. Each calendar gets its own \"2\", so neither
            // depends on which one has the focus.
            QTest::keyClicks(calendar->findChild<CCalendarView*>(), QStringLiteral("2"));
        }
    },
});

}  // namespace
