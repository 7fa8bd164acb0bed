#ifndef KELO_UI_ALARMEVENT_CERROREVENT_H
#define KELO_UI_ALARMEVENT_CERROREVENT_H

#include <QDateTime>
#include <QEvent>
#include <QString>

// One message on its way to the event list; posted by any thread, owned and
// deleted by the event loop after delivery.
class CErrorEvent : public QEvent {
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(1000);

    CErrorEvent(const QDateTime& time, const QString& text) : QEvent(kType), m_time(time), m_text(text) {}

    const QDateTime& GetTime() const { return m_time; }
    const QString& GetText() const { return m_text; }

private:
    QDateTime m_time;
    QString m_text;
};

#endif
