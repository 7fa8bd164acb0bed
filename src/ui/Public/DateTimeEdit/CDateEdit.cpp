#include "Public/DateTimeEdit/CDateEdit.h"

#include "Public/Calendar/CCalendarTimePopup.h"
#include "Public/DateTimeEdit/DropDownArrow.h"

#include <QMouseEvent>

KELO_WIDGET_NS_BEGIN

CDateEdit::CDateEdit(QWidget* parent) : QDateEdit(parent) { QDateEdit::setCalendarPopup(true); }

CDateEdit::CDateEdit(const QDate& date, QWidget* parent) : QDateEdit(date, parent) {
    QDateEdit::setCalendarPopup(true);
}

void CDateEdit::setCalendarPopup(bool /*enable*/) { QDateEdit::setCalendarPopup(true); }

void CDateEdit::mousePressEvent(QMouseEvent* event) {
    if (!m_popup) {
        m_popup = new CCalendarTimePopup(this);
        connect(m_popup, &CCalendarTimePopup::newDateSelected, this, &QDateEdit::setDate);
        connect(m_popup, &CCalendarTimePopup::hidingCalendar, this, &QDateEdit::setDate);
        connect(m_popup, &CCalendarTimePopup::activated, this, &QDateEdit::setDate);
        connect(m_popup, &CCalendarTimePopup::activated, m_popup, &QWidget::close);
        // The arrow is drawn released again by a plain repaint.
        connect(m_popup, &CCalendarTimePopup::resetButton, this, [this] { update(); });
    }
    if (!KELO_GUI_NS::IsOnDropDownArrow(this, event->pos())) {
        event->ignore();
        return;
    }
    m_popup->SetDateRange(minimumDate(), maximumDate());
    m_popup->SetDate(date());
    m_popup->move(mapToGlobal(rect().bottomLeft()));
    m_popup->show();
}

KELO_WIDGET_NS_END
