#ifndef KELO_UI_PUBLIC_BASE_CWIDGETTIMER_H
#define KELO_UI_PUBLIC_BASE_CWIDGETTIMER_H

#include "Public/GuiVariant.h"

#include <QObject>

#include <cstdint>

class QTimer;

KELO_WIDGET_NS_BEGIN

// A timer of the widget library, made by CTimerFactory. It stands in for the
// basic timers, single shots and QTimers the widgets would otherwise start,
// so that every widget timer follows the project's one clock: while the
// clock runs free a Qt timer does the waiting; while a test holds the clock
// (ZUL_Clock_SetManual) the timer waits for the clock to be stepped past its
// deadline and fires from CTimerFactory::FireDue on the GUI thread. The
// choice is made at each start.
class CWidgetTimer : public QObject {
    Q_OBJECT

public:
    ~CWidgetTimer() override;

    // (Re)starts with the given interval in milliseconds, replacing a running
    // start, as QBasicTimer::start and QTimer::start do.
    void Start(int milliseconds);
    // Starts with the stored interval.
    void Start();
    void Stop();
    bool IsActive() const;

    void SetInterval(int milliseconds);
    int Interval() const { return m_interval; }
    // A single-shot timer stops itself when it fires; a periodic one starts
    // its next period.
    void SetSingleShot(bool singleShot) { m_singleShot = singleShot; }
    bool IsSingleShot() const { return m_singleShot; }

signals:
    void SignalTimeout();

private:
    friend class CTimerFactory;

    explicit CWidgetTimer(QObject* parent);
    // Called by the factory when the held clock has passed the deadline.
    void FireStepped();

    int m_interval = 0;
    bool m_singleShot = false;
    QTimer* m_qtTimer = nullptr;  // created on the first free-running start
    bool m_stepped = false;       // waiting on the held clock
    uint64_t m_deadline = 0;      // on ZUL_GetTimeTick64, while stepped
    uint64_t m_order = 0;         // start order, to fire equal deadlines in turn
};

KELO_WIDGET_NS_END

#endif
