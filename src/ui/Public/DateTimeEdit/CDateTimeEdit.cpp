#include "Public/DateTimeEdit/CDateTimeEdit.h"

#include "Public/Calendar/CalendarClock.h"
#include "Public/DateTimeEdit/CComplexCalendarTimePopup.h"
#include "Public/DateTimeEdit/DropDownArrow.h"
#include "Public/GuiUtility.h"

#include <QLineEdit>
#include <QMouseEvent>

KELO_WIDGET_NS_BEGIN

CDateTimeEdit::CDateTimeEdit(QWidget* parent) : QDateTimeEdit(parent) { Init(); }

CDateTimeEdit::CDateTimeEdit(const QDateTime& dateTime, QWidget* parent) : QDateTimeEdit(dateTime, parent) { Init(); }

CDateTimeEdit::CDateTimeEdit(const QDate& date, QWidget* parent) : QDateTimeEdit(date, parent) { Init(); }

CDateTimeEdit::CDateTimeEdit(const QTime& time, QWidget* parent) : QDateTimeEdit(time, parent) { Init(); }

CDateTimeEdit::CDateTimeEdit(const QVariant& value, QVariant::Type type, QWidget* parent)
    : QDateTimeEdit(value, type, parent) {
    Init();
}

void CDateTimeEdit::Init() {
    QDateTimeEdit::setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    setDate(KELO_GUI_NS::CalendarNow().date());
}

void CDateTimeEdit::setCalendarPopup(bool /*enable*/) { QDateTimeEdit::setCalendarPopup(true); }

QRect CDateTimeEdit::ArrowRect() const { return KELO_GUI_NS::DropDownArrowRect(this); }

void CDateTimeEdit::mousePressEvent(QMouseEvent* event) {
    if (calendarPopup()) {
        lineEdit()->setCursorPosition(0);
    }
    if (!m_popup) {
        m_popup = new CComplexCalendarTimePopup(this);
        connect(m_popup, &CComplexCalendarTimePopup::SignalNewDateSelected, this, &QDateTimeEdit::setDateTime);
    }
    if (!KELO_GUI_NS::IsOnDropDownArrow(this, event->pos())) {
        event->ignore();
        return;
    }
    m_popup->SetDateRange(minimumDate(), maximumDate());
    m_popup->SetDateTime(dateTime());
    const QRect anchor(mapToGlobal(QPoint(0, 0)), size());
    m_popup->move(KELO_GUI_NS::GetBorderAvailableGeometry(anchor, m_popup).topLeft());
    m_popup->show();
}

KELO_WIDGET_NS_END
