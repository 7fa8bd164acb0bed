#ifndef KELO_UI_PUBLIC_DATETIMEEDIT_CDATEEDIT_H
#define KELO_UI_PUBLIC_DATETIMEEDIT_CDATEEDIT_H

#include "Public/Calendar/CCalendarTimePopup.h"
#include "Public/Calendar/CCalendarWidget.h"

#include <QDateEdit>
#include <QPointer>

KELO_WIDGET_NS_BEGIN

// A date field whose arrow opens the system's calendar pop-up. The pop-up
// is always on.
class CDateEdit : public QDateEdit {
    Q_OBJECT

public:
    explicit CDateEdit(QWidget* parent = nullptr);
    CDateEdit(const QDate& date, QWidget* parent = nullptr);

    void setCalendarPopup(bool enable);
    // Null until the arrow is first pressed.
    CCalendarTimePopup* Popup() const { return m_popup; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPointer<CCalendarTimePopup> m_popup;
};

KELO_WIDGET_NS_END

#endif
