/*
 * Combines a navigation bar, the day grid and typed date entry into one calendar and keeps them in
 * step with CCalendarModel, which holds the current date, the selected range, the bounds and the
 * shown month. Two positions exist side by side: the model's current date, which is the user's
 * choice, and the grid's current cell, which paging moves without choosing anything. Input from
 * the view and the text navigator arrives in OnChangeDate, OnShowDate and OnSlotSelectDate. These
 * update the model first, then the page, and let Update() rebuild the grid's selection from the
 * model.
 */
#include "Public/Calendar/CCalendarWidget.h"

#include <QCursor>
#include <QDebug>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "Public/Base/CTimerFactory.h"
#include "Public/Base/CWidgetProvider.h"
#include "Public/Calendar/CCalendarDelegate.h"
#include "Public/Calendar/CCalendarModel.h"
#include "Public/Calendar/CCalendarTextNavigator.h"
#include "Public/Calendar/CCalendarView.h"
#include "Public/Calendar/CalendarClock.h"
#include "Public/GuiUtility.h"

KELO_WIDGET_NS_BEGIN

namespace {

// Builds an auto-raised arrow button owned by the given parent. An empty object name leaves the
// button unnamed, as the year buttons are.
QToolButton* NewNavigationButton(QWidget* parent, const QString& objectName, const char* picture) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    if (!objectName.isEmpty()) {
        button->setObjectName(objectName);
    }
    const QPixmap arrow(QString::fromLatin1(picture));
    QIcon icon(arrow);
    // The style's own disabled form of a light arrow on the dark bar is
    // hardly darker; a faded arrow shows the bound.
    QPixmap faded(arrow.size());
    // A new pixmap starts with undefined content, so it is cleared before the arrow is drawn at 30
    // percent opacity.
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(0.3);
    painter.drawPixmap(0, 0, arrow);
    // Painting has to end before the pixmap is handed to the icon, since a pixmap should not be
    // copied while a painter is active on it.
    painter.end();
    icon.addPixmap(faded, QIcon::Disabled);
    button->setIcon(icon);
    return button;
}

}  // namespace

CCalendarWidget::CCalendarWidget(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setObjectName(QStringLiteral("CCalendarWidget"));
    setStyleSheet(QStringLiteral("QWidget#CCalendarWidget{background:none;border:none;}"));
    if (const std::optional<QLocale> locale = CWidgetProvider::Get().GetLanguageLocale()) {
        setLocale(*locale);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("pFrameBack"));
    frame->setStyleSheet(QStringLiteral("QFrame#pFrameBack{background:none;background-color:rgb(155,155,155);}"));
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(4, 0, 4, 2);

    m_model = new CCalendarModel(frame);
    QTextCharFormat weekend;
    weekend.setForeground(QBrush(Qt::red));
    // These are only starting values; SetWeekdayTextFormat replaces them day by day.
    m_model->DayFormats().insert(Qt::Saturday, weekend);
    m_model->DayFormats().insert(Qt::Sunday, weekend);

    m_view = new CCalendarView(frame);
    m_view->setObjectName(QStringLiteral("qt_calendar_calendarview"));
    m_view->setModel(m_model);
    m_model->SetView(m_view);
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->horizontalHeader()->setDefaultSectionSize(25);
    m_view->horizontalHeader()->setMinimumSectionSize(25);
    for (int column = 0; column < 8; ++column) {
        m_view->horizontalHeader()->resizeSection(column, 25);
    }
    m_view->horizontalHeader()->setSectionsClickable(false);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_view->verticalHeader()->setSectionsClickable(false);
    // setModel() gives the view a new selection model, so the pointer is fetched after it. Setting
    // another model on the view later would leave m_selection pointing at the old one.
    m_selection = m_view->selectionModel();

    CreateNavigationBar();
    m_view->setFrameStyle(QFrame::NoFrame);
    m_delegate = new CCalendarDelegate(this, this);
    m_view->setItemDelegate(m_delegate);
    Update();
    UpdateNavigationBar();

    setFocusPolicy(Qt::StrongFocus);
    // Focus given to the calendar goes on to the grid, so key presses reach the view and the text
    // navigator that filters its events.
    setFocusProxy(m_view);
    // With tracking on, the view also gets moves while no button is held, which its hover display
    // depends on.
    m_view->setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    connect(m_model, &CCalendarModel::SignalDateChanged, this, &CCalendarWidget::SignalDateChanged);
    connect(m_view, &CCalendarView::showDate, this, &CCalendarWidget::OnShowDate);
    connect(m_view, &CCalendarView::changeDate, this,
            qOverload<const QDate&, bool, bool>(&CCalendarWidget::OnChangeDate));
    connect(m_view, &CCalendarView::clicked, this, &CCalendarWidget::clicked);
    connect(m_view, &CCalendarView::editingFinished, this, &CCalendarWidget::OnEditingFinished);
    connect(m_view, &CCalendarView::SignalSelectDate, this, &CCalendarWidget::OnSlotSelectDate);
    connect(m_prevMonth, &QToolButton::clicked, this, &CCalendarWidget::OnPrevMonthClicked);
    connect(m_nextMonth, &QToolButton::clicked, this, &CCalendarWidget::OnNextMonthClicked);
    connect(m_prevYear, &QToolButton::clicked, this, &CCalendarWidget::OnPrevYearClicked);
    connect(m_nextYear, &QToolButton::clicked, this, &CCalendarWidget::OnNextYearClicked);

    grid->addWidget(m_view, 0, 0);
    layout->addWidget(m_navBar);
    layout->addWidget(frame);

    // The navigator has to exist before SetDateEditEnabled and SetSelectionMode are called, as
    // both end in SwitchTextNavigator, which uses it.
    m_navigator = new CCalendarTextNavigator(this);
    m_navigator->setDateEditAcceptDelay(1500);
    m_navigator->setDate(m_model->CurrentDate());
    SetDateEditEnabled(true);

    SetVerticalHeaderFormat(NoVerticalHeader);
    SetHorizontalHeaderFormat(SingleLetterDayNames);
    // Needs the bar's buttons and labels, because it measures them to find the width of the
    // calendar.
    FitToFont();

    SetSelectionMode(SingleSelection);
    Update();
    SetOtherDayShown(true);
}

CCalendarWidget::~CCalendarWidget() = default;

void CCalendarWidget::CreateNavigationBar() {
    m_navBar = new QWidget(this);
    m_navBar->setObjectName(QStringLiteral("qt_calendar_navigationbar"));
    m_navBar->setAutoFillBackground(true);
    m_navBar->setFixedHeight(26);
    m_navBar->setStyleSheet(QStringLiteral("border:none;background-color: rgb(96, 95, 93);"));

    const char* previous = ":/images/public/Calendar/CalendarPre.png";
    const char* next = ":/images/public/Calendar/CalendarNext.png";
    m_prevMonth = NewNavigationButton(m_navBar, QStringLiteral("qt_calendar_prevmonth"), previous);
    m_nextMonth = NewNavigationButton(m_navBar, QStringLiteral("qt_calendar_nextmonth"), next);
    m_prevYear = NewNavigationButton(m_navBar, QString(), previous);
    m_nextYear = NewNavigationButton(m_navBar, QString(), next);

    QFont bold = font();
    bold.setWeight(75);
    m_monthLabel = new QLabel(m_navBar);
    m_monthLabel->setObjectName(QStringLiteral("qt_calendar_m_monthlabel"));
    m_monthLabel->setStyleSheet(QStringLiteral("background:transparent;"));
    // The fixed policy lets the label take the width of its text, so the button after it moves
    // with the length of the month name. The year label gets a constant width in FitToFont
    // instead.
    m_monthLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_monthLabel->setFont(bold);
    m_yearLabel = new QLabel(m_navBar);
    m_yearLabel->setObjectName(QStringLiteral("qt_calendar_m_yearlabel"));
    m_yearLabel->setAlignment(Qt::AlignCenter);
    m_yearLabel->setFont(bold);

    auto* bar = new QHBoxLayout(m_navBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    bar->addWidget(m_prevMonth);
    bar->addWidget(m_monthLabel);
    bar->addWidget(m_nextMonth);
    bar->addSpacerItem(new QSpacerItem(10, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    bar->addWidget(m_prevYear);
    bar->addWidget(m_yearLabel);
    bar->addWidget(m_nextYear);
}

// Computes column width, overall width and height from the fonts in use, with the constants as
// lower limits, and fixes the widget to that size. It has to run again when the font or the month
// names change, which event() takes care of.
void CCalendarWidget::FitToFont() {
    constexpr int kColumn = 25;
    constexpr int kWidth = 183;
    constexpr int kHeight = 200;
    constexpr int kBarHeight = 26;
    constexpr int kGridSides = 4 + 4;
    constexpr int kGridBottom = 2;
    constexpr int kBarSpacer = 10;

    // A day's digits with the item delegate's text margins on both sides.
    const int margin = m_view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_view) + 1;
    const int digits = m_view->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 2 * margin + 1;

    const QFontMetrics bold(m_monthLabel->font());
    int month = 0;
    // The widest of the twelve names counts, not the shown one, so paging through the months never
    // changes the calendar's size.
    for (int number = 1; number <= 12; ++number) {
        month = std::max(month, bold.horizontalAdvance(locale().standaloneMonthName(number, QLocale::LongFormat)));
    }
    const int year = std::max(30, bold.horizontalAdvance(QStringLiteral("0000")) + 4);
    m_yearLabel->setFixedWidth(year);
    const int buttons = m_prevMonth->sizeHint().width() + m_nextMonth->sizeHint().width() +
                        m_prevYear->sizeHint().width() + m_nextYear->sizeHint().width();
    const int bar = buttons + month + 4 + kBarSpacer + year;

    // A bar wider than the days spreads the days over its width.
    const int columns = m_model->columnCount();
    // Adding columns - 1 before dividing rounds up, so the columns together are never narrower
    // than the bar. With seven columns and a bar of 200, (200 - 8 + 6) / 7 gives 28, and 7 * 28 +
    // 8 = 204 covers it, where 27 would reach only 197.
    const int column = std::max({kColumn, digits, (bar - kGridSides + columns - 1) / columns});
    m_view->horizontalHeader()->setDefaultSectionSize(column);
    m_view->horizontalHeader()->setMinimumSectionSize(column);
    for (int section = 0; section < 8; ++section) {
        m_view->horizontalHeader()->resizeSection(section, column);
    }

    // The day names are the model's first row, so the grid holds seven rows
    // of at least the vertical header's smallest section each.
    const int grid = m_model->rowCount() * m_view->verticalHeader()->minimumSectionSize();
    // Seven columns of 25 plus the 8 pixels of side margin make exactly 183, so the result exceeds
    // kWidth as soon as seven columns get wider than 25.
    const int width = std::max(kWidth, columns * column + kGridSides);
    // The minimum height of 200 leaves 172 pixels for the grid after the bar and the bottom
    // margin; only a taller grid makes the calendar grow.
    const int height = std::max(kHeight, kBarHeight + grid + kGridBottom);
    setFixedSize(width, height);
    // A QRect made from two points includes both, so at 183 by 200 the rectangle spans x from 0 to
    // 186 and y from 0 to 199: as high as the widget, but 4 pixels wider.
    setMask(KELO_GUI_NS::RoundedTopRect(QRect(QPoint(0, 0), QPoint(width + 3, height - 1)), 2));
}

void CCalendarWidget::UpdateNavigationBar() {
    m_monthLabel->setText(locale().standaloneMonthName(m_model->ShownMonth(), QLocale::LongFormat));
    m_yearLabel->setText(QString::number(m_model->ShownYear()));
}

// A button is disabled only while the bound's own month is shown. A year step from a later month
// can still overshoot, and OnShowDate then clamps it: with a minimum of 10 March 2020, going back
// a year from June 2020 lands on 10 March 2020.
void CCalendarWidget::UpdateButtonIcons() {
    const int year = m_model->ShownYear();
    const int month = m_model->ShownMonth();
    const QDate& minimum = m_model->MinimumDate();
    const QDate& maximum = m_model->MaximumDate();
    const bool atMinimum = minimum.year() == year && minimum.month() == month;
    const bool atMaximum = maximum.year() == year && maximum.month() == month;
    m_prevMonth->setEnabled(!atMinimum);
    m_prevYear->setEnabled(!atMinimum);
    m_nextMonth->setEnabled(!atMaximum);
    m_nextYear->setEnabled(!atMaximum);
}

QDate CCalendarWidget::SelectedDate() const { return m_model->CurrentDate(); }

void CCalendarWidget::GetSelectedDate(QDate& begin, QDate& end) const {
    begin = m_model->RangeBegin();
    end = m_model->RangeEnd();
}

// Reads the date under the grid's current cell, which differs from SelectedDate() once the user
// has paged away. Without a current cell the row and column passed on are -1, so callers should
// check the result with isValid().
QDate CCalendarWidget::GetCurrentDate() const {
    const QModelIndex cell = m_view->currentIndex();
    return m_model->DateForCell(cell.row(), cell.column());
}

int CCalendarWidget::YearShown() const { return m_model->ShownYear(); }

int CCalendarWidget::MonthShown() const { return m_model->ShownMonth(); }

QDate CCalendarWidget::MinimumDate() const { return m_model->MinimumDate(); }

QDate CCalendarWidget::MaximumDate() const { return m_model->MaximumDate(); }

// Moves the current cell without touching the selection. A date that has no cell on the shown page
// leaves everything as it is.
void CCalendarWidget::SetCurrentCell(const QDate& date) {
    int row = -1;
    int column = -1;
    m_model->CellForDate(date, &row, &column);
    if (row >= 0 && column >= 0) {
        m_selection->setCurrentIndex(m_model->index(row, column), QItemSelectionModel::NoUpdate);
    }
}

// Rebuilds the grid's selection from the model, so it has to follow any change of date, range or
// page. Outside MultiSelection that is the current date's cell alone; in MultiSelection it is each
// day of the range that has a cell.
void CCalendarWidget::Update() {
    m_selection->clearSelection();
    auto selectCell = [this](const QDate& date) {
        int row = -1;
        int column = -1;
        m_model->CellForDate(date, &row, &column);
        if (row >= 0 && column >= 0) {
            // Select makes the cell current as well, so after a range the last day found on the
            // page is the current cell.
            m_selection->setCurrentIndex(m_model->index(row, column), QItemSelectionModel::Select);
        }
    };
    if (GetSelectionMode() != MultiSelection) {
        selectCell(m_model->CurrentDate());
        return;
    }
    const QDate end = m_model->RangeEnd();
    // An invalid RangeBegin() ends the loop at once and leaves nothing selected.
    for (QDate date = m_model->RangeBegin(); date.isValid() && date <= end; date = date.addDays(1)) {
        selectCell(date);
    }
}

// Switches the page and refreshes everything that depends on it; asking for the month already
// shown does nothing and emits nothing. The model changes first because the bar, the selection and
// the buttons all read the shown month from it.
void CCalendarWidget::ShowMonth(int year, int month) {
    if (m_model->ShownYear() == year && m_model->ShownMonth() == month) {
        return;
    }
    m_model->ShowMonth(year, month);
    UpdateNavigationBar();
    // Receivers run before the selection is rebuilt for the new page, so during this signal the
    // grid's current cell is not yet settled.
    emit CurrentPageChanged(year, month);
    m_view->updateGeometry();
    Update();
    UpdateButtonIcons();
}

// Pages to a date without choosing it: the date is brought within the bounds, the page and the
// current cell move, but the model's current date stays and SelectionChanged is not emitted.
void CCalendarWidget::OnShowDate(const QDate& date) {
    if (!date.isValid()) {
        return;
    }
    const QDate shown = m_model->Clamped(date);
    ShowMonth(shown.year(), shown.month());
    // Has to come after ShowMonth, whose Update() makes the selected date's cell current whenever
    // that date is on the new page.
    SetCurrentCell(shown);
}

void CCalendarWidget::SetCurrentPage(int iYear, int iMonth) {
    // Building the first of the month doubles as the check of the arguments: month 13 or year 0
    // gives an invalid date and the call is dropped.
    const QDate first(iYear, iMonth, 1);
    if (!first.isValid()) {
        return;
    }
    QDate current = GetCurrentDate();
    if (!current.isValid()) {
        current = m_model->CurrentDate();
    }
    // The day is kept where the new month has it and shortened otherwise: from 31 January to
    // February 2023 the current cell becomes the 28th.
    const int day = qMin(current.day(), first.daysInMonth());
    ShowMonth(iYear, iMonth);
    SetCurrentCell(QDate(iYear, iMonth, day));
}

void CCalendarWidget::ShowNextMonth() {
    const int year = m_model->ShownYear();
    const int month = m_model->ShownMonth();
    // December wraps into January of the next year, so 12/2024 is followed by 1/2025.
    SetCurrentPage(month == 12 ? year + 1 : year, month == 12 ? 1 : month + 1);
}

void CCalendarWidget::ShowPreviousMonth() {
    const int year = m_model->ShownYear();
    const int month = m_model->ShownMonth();
    SetCurrentPage(month == 1 ? year - 1 : year, month == 1 ? 12 : month - 1);
}

void CCalendarWidget::ShowNextYear() { SetCurrentPage(m_model->ShownYear() + 1, m_model->ShownMonth()); }

void CCalendarWidget::ShowPreviousYear() { SetCurrentPage(m_model->ShownYear() - 1, m_model->ShownMonth()); }

// Only brings the page of the current date back; it sets no date and emits no SelectionChanged.
void CCalendarWidget::ShowSelectedDate() {
    const QDate date = m_model->CurrentDate();
    SetCurrentPage(date.year(), date.month());
}

void CCalendarWidget::ShowToDay() {
    const QDate today = KELO_GUI_NS::CalendarNow().date();
    SetCurrentPage(today.year(), today.month());
}

// The navigation buttons step from the grid's current cell; the page update
// keeps the result within the bounds.
void CCalendarWidget::OnPrevMonthClicked() { OnShowDate(GetCurrentDate().addMonths(-1)); }

void CCalendarWidget::OnNextMonthClicked() { OnShowDate(GetCurrentDate().addMonths(1)); }

void CCalendarWidget::OnPrevYearClicked() { OnShowDate(GetCurrentDate().addYears(-1)); }

void CCalendarWidget::OnNextYearClicked() { OnShowDate(GetCurrentDate().addYears(1)); }

void CCalendarWidget::OnChangeDate(const QDate& date) { OnChangeDate(date, true, false); }

// Takes over a date chosen in the grid or typed. The date is read back from the model after
// SetDate, so the page, the navigator and the listeners follow what the model holds and not what
// was asked for.
void CCalendarWidget::OnChangeDate(const QDate& date, bool changeMonth, bool bChangeDate) {
    const QDate old = m_model->CurrentDate();
    m_model->SetDate(date);
    const QDate now = m_model->CurrentDate();
    if (changeMonth) {
        // Comes before the check for an unchanged date, so choosing the current date again after
        // paging away still returns to its month.
        ShowMonth(now.year(), now.month());
    }
    // bChangeDate lets an unchanged date through. The view sets it after a drag that returned to
    // its start, where the cells drawn on the way have to be cleared by Update().
    if (now == old && !bChangeDate) {
        return;
    }
    Update();
    m_navigator->setDate(now);
    emit SelectionChanged();
}

// The model stores the range before the signal, so a receiver calling GetSelectedDate gets the new
// one. Outside MultiSelection the closing Update() replaces the dragged cells with the current
// date's cell, although the range stays in the model.
void CCalendarWidget::OnSlotSelectDate(const QDate& dtBegin, const QDate& dtEnd) {
    m_model->SetSelectDate(dtBegin, dtEnd);
    emit SignalSelectDate(dtBegin, dtEnd);
    Update();
}

void CCalendarWidget::OnEditingFinished() { emit activated(m_model->CurrentDate()); }

// Sets a range and makes its first day the current date. Unlike the overload for one date, it
// emits no SelectionChanged and leaves the navigator's date alone. An invalid end or a range equal
// to the stored one is ignored.
void CCalendarWidget::SetSelectedDate(const QDate& begin, const QDate& end) {
    if (!begin.isValid() || !end.isValid()) {
        return;
    }
    if (m_model->RangeBegin() == begin && m_model->RangeEnd() == end) {
        return;
    }
    m_model->SetSelectDate(begin, end);
    // The current date decides which month ShowMonth opens below, so it is set to the start of the
    // range first.
    m_model->SetDate(begin);
    Update();
    const QDate now = m_model->CurrentDate();
    ShowMonth(now.year(), now.month());
}

void CCalendarWidget::SetSelectedDate(const QDate& date) {
    if (!date.isValid()) {
        return;
    }
    // Both positions must match before the call is skipped. If the user has paged away, setting
    // the same date again still brings its month back, and SelectionChanged is emitted although
    // the date is equal.
    if (date == m_model->CurrentDate() && date == GetCurrentDate()) {
        return;
    }
    m_model->SetDate(date);
    Update();
    const QDate now = m_model->CurrentDate();
    ShowMonth(now.year(), now.month());
    m_navigator->setDate(now);
    emit SelectionChanged();
}

// Common end of the three bound setters. oldDate must be read before the bounds change, because
// comparing it with the model's date afterwards is how a current date moved by the new bounds is
// noticed.
void CCalendarWidget::AfterRangeChange(const QDate& oldDate) {
    // Runs even when the current date stayed, since a new bound alone can turn the shown month
    // into the first or last one.
    UpdateButtonIcons();
    const QDate now = m_model->CurrentDate();
    if (now == oldDate) {
        return;
    }
    Update();
    ShowMonth(now.year(), now.month());
    m_navigator->setDate(now);
    emit SelectionChanged();
}

void CCalendarWidget::SetMinimumDate(const QDate& date) {
    if (!date.isValid() || date == m_model->MinimumDate()) {
        return;
    }
    const QDate old = m_model->CurrentDate();
    m_model->SetMinimumDate(date);
    AfterRangeChange(old);
}

void CCalendarWidget::SetMaximumDate(const QDate& date) {
    if (!date.isValid() || date == m_model->MaximumDate()) {
        return;
    }
    const QDate old = m_model->CurrentDate();
    m_model->SetMaximumDate(date);
    AfterRangeChange(old);
}

void CCalendarWidget::SetDateRange(const QDate& minDate, const QDate& maxDate) {
    if (minDate == m_model->MinimumDate() && maxDate == m_model->MaximumDate()) {
        return;
    }
    // Both ends have to be valid; with only one valid end neither bound is changed.
    if (!minDate.isValid() || !maxDate.isValid()) {
        return;
    }
    const QDate old = m_model->CurrentDate();
    m_model->SetRange(minDate, maxDate);
    AfterRangeChange(old);
}

void CCalendarWidget::SetDayTick(const QDate& date, DayTickType type) {
    // Appends without looking for an existing entry, so one date can be listed under several types
    // or twice under the same one.
    m_dayTicks[type].append(date);
    UpdateCell(date);
}

void CCalendarWidget::RemoveDayTick(const QDate& date) {
    for (auto it = m_dayTicks.begin(); it != m_dayTicks.end(); ++it) {
        if (it.value().removeOne(date)) {
            // Stops after one entry, so a date that was added twice still counts as ticked after a
            // single removal.
            break;
        }
    }
    UpdateCell(date);
}

void CCalendarWidget::RemoveAllDayTick(DayTickType type) {
    m_dayTicks.remove(type);
    UpdateCells();
}

bool CCalendarWidget::IsHasDayTick(const QDate& date) const { return GetDayTickType(date) >= 0; }

// Returns the type of the first list that contains the date. -1 stands for no tick, which is why
// callers test for values below zero.
int CCalendarWidget::GetDayTickType(const QDate& date) const {
    for (auto it = m_dayTicks.constBegin(); it != m_dayTicks.constEnd(); ++it) {
        if (it.value().contains(date)) {
            return it.key();
        }
    }
    return -1;
}

QColor CCalendarWidget::GetColorByTickType(int type) {
    if (type >= DayTickRecord && type <= DayTickType3) {
        return QColor(250, 90, 55);
    }
    return QColor();
}

// Lets the delegate draw the day first and then puts the tick on top as a triangle in the bottom
// right corner.
void CCalendarWidget::paintCell(QPainter* painter, const QRect& rect, const QDate& date) const {
    m_delegate->paintCell(painter, rect, date);
    const int type = GetDayTickType(date);
    if (type < 0) {
        return;
    }
    // For a cell of 25 by 24 at the origin the leg is 24 / 3 = 8. bottomRight() is (24, 23), so
    // the triangle's points are (24, 23), (24, 15) and (16, 23).
    const int leg = qMin(rect.width(), rect.height()) / 3;
    const QPoint corner = rect.bottomRight();
    const QPoint triangle[3] = {corner, QPoint(corner.x(), corner.y() - leg), QPoint(corner.x() - leg, corner.y())};
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(GetColorByTickType(type));
    painter->drawPolygon(triangle, 3);
    painter->restore();
}

CCalendarWidget::SelectionMode CCalendarWidget::GetSelectionMode() const {
    // The cast works only while the values of SelectionMode equal those of
    // QAbstractItemView::SelectionMode. The view compares its own mode with NoSelection, so a
    // value that differs would change how it treats input.
    return static_cast<SelectionMode>(m_view->selectionMode());
}

void CCalendarWidget::SetSelectionMode(SelectionMode mode) {
    m_view->setSelectionMode(static_cast<QAbstractItemView::SelectionMode>(mode));
    // NoSelection also turns typing off, and leaving that mode turns it on again if date entry is
    // enabled.
    SwitchTextNavigator();
    Update();
}

void CCalendarWidget::SetDateEditEnabled(bool enabled) {
    if (m_dateEditEnabled == enabled) {
        return;
    }
    m_dateEditEnabled = enabled;
    SwitchTextNavigator();
}

// Typing is active only when it is enabled and the mode allows a selection. m_navigatorInstalled
// remembers the present state, so repeated calls neither connect the signals twice, which would
// handle each typed date twice, nor disconnect what was never connected.
void CCalendarWidget::SwitchTextNavigator() {
    const bool on = m_dateEditEnabled && GetSelectionMode() != NoSelection;
    if (on == m_navigatorInstalled) {
        return;
    }
    m_navigatorInstalled = on;
    if (on) {
        m_navigator->setWidget(this);
        // The filter sits on the view and not on this widget, because the view is the focus proxy
        // and receives the keys.
        m_view->installEventFilter(m_navigator);
        connect(m_navigator, &CCalendarTextNavigator::dateChanged, this,
                qOverload<const QDate&>(&CCalendarWidget::OnChangeDate));
        connect(m_navigator, &CCalendarTextNavigator::editingFinished, this, &CCalendarWidget::OnEditingFinished);
    } else {
        m_navigator->setWidget(nullptr);
        m_view->removeEventFilter(m_navigator);
        disconnect(m_navigator, &CCalendarTextNavigator::dateChanged, this,
                   qOverload<const QDate&>(&CCalendarWidget::OnChangeDate));
        disconnect(m_navigator, &CCalendarTextNavigator::editingFinished, this, &CCalendarWidget::OnEditingFinished);
    }
}

int CCalendarWidget::DateEditAcceptDelay() const { return m_navigator->dateEditAcceptDelay(); }

void CCalendarWidget::SetDateEditAcceptDelay(int delay) { m_navigator->setDateEditAcceptDelay(delay); }

Qt::DayOfWeek CCalendarWidget::FirstDayOfWeek() const { return m_model->FirstColumnDay(); }

void CCalendarWidget::SetFirstDayOfWeek(Qt::DayOfWeek day) {
    if (m_model->FirstColumnDay() == day) {
        return;
    }
    m_model->SetFirstColumnDay(day);
    // A new first day moves the dates to other columns, so the selection has to be set again on
    // the cells that now hold them.
    Update();
}

CCalendarWidget::HorizontalHeaderFormat CCalendarWidget::GetHorizontalHeaderFormat() const {
    return m_model->HorHeaderFormat();
}

void CCalendarWidget::SetHorizontalHeaderFormat(HorizontalHeaderFormat format) {
    if (m_model->HorHeaderFormat() == format) {
        return;
    }
    m_model->SetHorHeaderFormat(format);
    m_view->viewport()->update();
    m_view->updateGeometry();
}

CCalendarWidget::VerticalHeaderFormat CCalendarWidget::GetVerticalHeaderFormat() const {
    return m_model->IsWeekNumbersShown() ? ISOWeekNumbers : NoVerticalHeader;
}

void CCalendarWidget::SetVerticalHeaderFormat(VerticalHeaderFormat format) {
    // Any format other than ISOWeekNumbers hides the week numbers.
    m_model->SetWeekNumbersShown(format == ISOWeekNumbers);
    m_view->viewport()->update();
    m_view->updateGeometry();
}

bool CCalendarWidget::IsGridVisible() const { return m_view->showGrid(); }

void CCalendarWidget::SetGridVisible(bool bShow) {
    m_view->setShowGrid(bShow);
    m_view->viewport()->update();
    m_view->updateGeometry();
}

QTextCharFormat CCalendarWidget::GetHeaderTextFormat() const { return m_model->HeaderFormat(); }

void CCalendarWidget::SetHeaderTextFormat(const QTextCharFormat& format) {
    m_model->HeaderFormat() = format;
    m_view->viewport()->update();
}

// A weekday without an entry gives a default QTextCharFormat, and reading it adds nothing to the
// map.
QTextCharFormat CCalendarWidget::WeekdayTextFormat(Qt::DayOfWeek day) const { return m_model->DayFormats().value(day); }

void CCalendarWidget::SetWeekdayTextFormat(Qt::DayOfWeek day, const QTextCharFormat& format) {
    m_model->DayFormats()[day] = format;
    m_view->viewport()->update();
}

QMap<QDate, QTextCharFormat> CCalendarWidget::DateTextFormat() const { return m_model->DateFormats(); }

QTextCharFormat CCalendarWidget::DateTextFormat(const QDate& date) const { return m_model->DateFormats().value(date); }

void CCalendarWidget::SetDateTextFormat(const QDate& date, const QTextCharFormat& format) {
    if (date.isNull()) {
        // A null date removes the formats of all dates at once.
        m_model->DateFormats().clear();
    } else {
        m_model->DateFormats()[date] = format;
    }
    m_view->viewport()->update();
}

void CCalendarWidget::SetOtherDayShown(bool shown) {
    if (m_model->IsOtherDayShown() == shown) {
        return;
    }
    m_model->SetOtherDayShown(shown);
    UpdateCells();
}

void CCalendarWidget::UpdateCell(const QDate& date) {
    if (!date.isValid()) {
        qWarning("CCalendarWidget::updateCell: Invalid date");
        return;
    }
    // Nothing is lost by returning while hidden, as the widget is painted in full when it is
    // shown.
    if (!isVisible()) {
        return;
    }
    int row = -1;
    int column = -1;
    m_model->CellForDate(date, &row, &column);
    if (row < 0 || column < 0) {
        return;
    }
    // Repaints just the one cell. A date that is not on the page has already returned above and is
    // drawn when its month is opened.
    m_view->viewport()->update(m_view->visualRect(m_model->index(row, column)));
}

void CCalendarWidget::UpdateCells() {
    if (isVisible()) {
        m_view->viewport()->update();
    }
}

void CCalendarWidget::SetHeaderVisible(bool visible) { SetNavigationBarVisible(visible); }

void CCalendarWidget::SetNavigationBarVisible(bool bVisible) {
    m_navBarVisible = bVisible;
    m_navBar->setVisible(bVisible);
    updateGeometry();
}

// Compares the real pointer position with the widget's area, so a Leave event that arrives while
// the pointer is still inside does not emit LeaveCalendar.
void CCalendarWidget::OnCallJudgePos() {
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    if (!rect().contains(pointer)) {
        emit LeaveCalendar();
    }
}

bool CCalendarWidget::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
            // A pop-up shown away from the pointer never sees a leave event.
            CTimerFactory::SingleShot(100, this, [this] { OnCallJudgePos(); });
            break;
        case QEvent::Leave:
            OnCallJudgePos();
            break;
        case QEvent::LocaleChange:
            // Month and day names follow a locale set after construction
            // (the constructor sets one before the bar and grid exist).
            if (m_monthLabel != nullptr) {
                UpdateNavigationBar();
                m_model->InternalUpdate();
                // Month names differ in length between languages, so the size is worked out again
                // after the texts have changed.
                FitToFont();
            }
            break;
        case QEvent::FontChange:
            // Guards against a font change that arrives before the navigation bar has been
            // created, when FitToFont would have no labels to measure.
            if (m_monthLabel != nullptr) {
                FitToFont();
            }
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

KELO_WIDGET_NS_END
