#ifndef KELO_UI_PUBLIC_DATETIMEEDIT_CDATETIMEEDIT_H
#define KELO_UI_PUBLIC_DATETIMEEDIT_CDATETIMEEDIT_H

#include "Public/DateTimeEdit/CComplexCalendarTimePopup.h"

#include <QDateTimeEdit>
#include <QPointer>

KELO_WIDGET_NS_BEGIN

// A date-and-time field "yyyy-MM-dd hh:mm:ss" whose arrow opens the
// system's calendar-and-time pop-up instead of the toolkit's calendar. The
// pop-up is always on.
class CDateTimeEdit : public QDateTimeEdit {
    Q_OBJECT

public:
    explicit CDateTimeEdit(QWidget* parent = nullptr);
    CDateTimeEdit(const QDateTime& dateTime, QWidget* parent = nullptr);
    CDateTimeEdit(const QDate& date, QWidget* parent = nullptr);
    CDateTimeEdit(const QTime& time, QWidget* parent = nullptr);
    CDateTimeEdit(const QVariant& value, QVariant::Type type, QWidget* parent = nullptr);

    void setCalendarPopup(bool enable);
    // Null until the arrow is first pressed.
    CComplexCalendarTimePopup* Popup() const { return m_popup; }
    // The arrow's rectangle in the edit's coordinates.
    QRect ArrowRect() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Init();

    QPointer<CComplexCalendarTimePopup> m_popup;
};

KELO_WIDGET_NS_END

#endif
