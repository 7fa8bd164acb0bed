#ifndef KELO_UI_ORBIS_CORBISEVENT_H
#define KELO_UI_ORBIS_CORBISEVENT_H

#include <QEvent>

#include "orbis/UiORBIS_DEVICE_INFO.h"

// One report of the search library on its way from the library's thread to
// the search dialog; the record travels by value.
class COrbisEvent : public QEvent {
public:
    static constexpr int kType = 1100;

    COrbisEvent(int kind, const UiORBIS_DEVICE_INFO& info)
        : QEvent(static_cast<QEvent::Type>(kType)), m_kind(kind), m_info(info) {}

    int Kind() const { return m_kind; }
    const UiORBIS_DEVICE_INFO& Info() const { return m_info; }

private:
    int m_kind;
    UiORBIS_DEVICE_INFO m_info;
};

#endif
