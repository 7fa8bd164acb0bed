#ifndef KELO_UI_PUBLIC_CALENDAR_CCALENDARTEXTNAVIGATOR_H
#define KELO_UI_PUBLIC_CALENDAR_CCALENDARTEXTNAVIGATOR_H

#include "Public/Calendar/CCalendarDateValidator.h"

#include <QDate>
#include <QFrame>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;

KELO_WIDGET_NS_BEGIN

class CWidgetTimer;

// Typing a date on the calendar: the first printable key opens a small label
// in the middle of the calendar showing the date being typed; the date is
// taken over after a pause (without confirming it) or with Return (which
// confirms it), and dropped with Escape. Installed as key filter of the
// calendar's grid while the calendar allows it.
class CCalendarTextNavigator : public QObject {
    Q_OBJECT

public:
    explicit CCalendarTextNavigator(QObject* parent = nullptr);
    ~CCalendarTextNavigator() override;

    QWidget* widget() const { return m_widget; }
    // The calendar to type on; null switches typing off.
    void setWidget(QWidget* widget);
    QDate date() const { return m_date; }
    void setDate(const QDate& date) { m_date = date; }
    int dateEditAcceptDelay() const { return m_acceptDelay; }
    void setDateEditAcceptDelay(int delay) { m_acceptDelay = delay; }
    // The entry's label while one is open.
    QLabel* DateLabel() const { return m_dateText; }

    bool eventFilter(QObject* object, QEvent* event) override;

signals:
    void dateChanged(const QDate& date);
    void editingFinished();

protected:
    void OnAcceptTimeout();

private:
    void applyDate();
    void updateDateLabel();
    void createDateLabel();
    void removeDateLabel();

    QLabel* m_dateText = nullptr;
    QPointer<QFrame> m_dateFrame;
    CWidgetTimer* m_acceptTimer = nullptr;
    std::unique_ptr<KELO_VARIANT_NAME(QCalendarDateValidator, CCalendarDateValidator)> m_dateValidator;
    QPointer<QWidget> m_widget;
    int m_acceptDelay = 1500;
    QDate m_date;
};

KELO_WIDGET_NS_END

#endif
