/*
 * Runs one blocking pass of Qt's event loop, with a 2 ms single-shot timer as its latest wake-up.
 */
#include "ServeEvents.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace kelotest {

void ServeEventsUntilNextLook() {
    QTimer look;
    look.setTimerType(Qt::PreciseTimer);
    look.setSingleShot(true);
    look.start(2);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace kelotest
