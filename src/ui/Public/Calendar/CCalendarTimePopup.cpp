/*
 * Hosts a calendar in a Qt::Popup window and turns its signals into the answers a date edit needs.
 * Selection changes are passed on as newDateSelected, while a click or activation goes through
 * dateSelected, which emits activated and closes the window. The flag m_dateChanged ties the
 * handlers together: showing the pop-up or pressing Escape clears it, a selection sets it, and
 * hideEvent reads it and sends m_oldDate back when it is still false.
 */
#include "Public/Calendar/CCalendarTimePopup.h"

#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include "Public/Calendar/CCalendarWidget.h"
#include "Public/GuiUtility.h"

KELO_WIDGET_NS_BEGIN

CCalendarTimePopup::CCalendarTimePopup(QWidget* parent, CCalendarWidget* calendar) : QWidget(parent, Qt::Popup) {
    setAttribute(Qt::WA_WindowPropagation);
    if (calendar != nullptr) {
        SetCalendarWidget(calendar);
        return;
    }
    SetCalendarWidget(new CCalendarWidget(this));
    setMask(KELO_GUI_NS::RoundedTopRect(QRect(0, 0, m_calendar->width(), m_calendar->height()), 2));
}

void CCalendarTimePopup::SetCalendarWidget(CCalendarWidget* calendar) {
    auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
    if (layout == nullptr) {
        layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    // Setting the calendar already held skips the delete, and Qt::UniqueConnection below then
    // keeps its signals from being connected a second time.
    if (m_calendar != nullptr && m_calendar != calendar) {
        delete m_calendar;
    }
    m_calendar = calendar;
    if (calendar == nullptr) {
        return;
    }
    if (calendar->parentWidget() != this) {
        calendar->setParent(this);
    }
    layout->addWidget(calendar);
    resize(calendar->size());
    connect(calendar, &CCalendarWidget::activated, this, &CCalendarTimePopup::dateSelected, Qt::UniqueConnection);
    connect(calendar, &CCalendarWidget::clicked, this, &CCalendarTimePopup::dateSelected, Qt::UniqueConnection);
    connect(calendar, &CCalendarWidget::SelectionChanged, this, &CCalendarTimePopup::dateSelectionChanged,
            Qt::UniqueConnection);
    calendar->setFocus();
}

QDate CCalendarTimePopup::SelectedDate() const { return m_calendar != nullptr ? m_calendar->SelectedDate() : QDate(); }

void CCalendarTimePopup::SetDate(const QDate& date) {
    m_oldDate = date;
    if (m_calendar != nullptr) {
        // This call can emit SelectionChanged, which sets m_dateChanged through
        // dateSelectionChanged, so the flag can only be cleared after it.
        m_calendar->SetSelectedDate(date);
    }
    // Setting the opening date is no choice of the user's.
    m_dateChanged = false;
}

void CCalendarTimePopup::SetDateRange(const QDate& min, const QDate& max) {
    if (m_calendar != nullptr) {
        m_calendar->SetMinimumDate(min);
        m_calendar->SetMaximumDate(max);
    }
}

void CCalendarTimePopup::SetFirstDayOfWeek(Qt::DayOfWeek day) {
    if (m_calendar != nullptr) {
        m_calendar->SetFirstDayOfWeek(day);
    }
}

void CCalendarTimePopup::dateSelectionChanged() {
    m_dateChanged = true;
    emit newDateSelected(SelectedDate());
}

void CCalendarTimePopup::dateSelected(const QDate& date) {
    // Must be set before close(), because hiding the window runs hideEvent, which would otherwise
    // report the old date on top of the chosen one.
    m_dateChanged = true;
    emit activated(date);
    close();
}

bool CCalendarTimePopup::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Escape takes back dates already reported through newDateSelected: with the flag cleared,
        // the hideEvent that follows sends m_oldDate.
        m_dateChanged = false;
    }
    return QWidget::event(event);
}

void CCalendarTimePopup::showEvent(QShowEvent* event) {
    // Changes count from the opening on; the edit's earlier setting of the
    // date is none of the user's.
    m_dateChanged = false;
    QWidget::showEvent(event);
}

void CCalendarTimePopup::mousePressEvent(QMouseEvent* event) {
    if (auto* edit = qobject_cast<QDateTimeEdit*>(parentWidget())) {
        QStyleOptionComboBox option;
        option.initFrom(edit);
        QRect arrow = edit->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, edit);
        // subControlRect answers in the edit's own coordinates, so the arrow is moved to global
        // ones before it is compared with globalPos().
        arrow.moveTo(edit->mapToGlobal(arrow.topLeft()));
        // The press that closes the pop-up must not reopen it from the arrow.
        if (arrow.contains(event->globalPos()) || rect().contains(event->pos())) {
            setAttribute(Qt::WA_NoMouseReplay);
        }
    }
    QWidget::mousePressEvent(event);
}

void CCalendarTimePopup::mouseReleaseEvent(QMouseEvent*) { emit resetButton(); }

void CCalendarTimePopup::hideEvent(QHideEvent*) {
    emit resetButton();
    if (!m_dateChanged) {
        emit hidingCalendar(m_oldDate);
    }
}

KELO_WIDGET_NS_END
