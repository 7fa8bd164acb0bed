#ifndef KELO_TESTS_UI_GUIEVENTRELAY_H
#define KELO_TESTS_UI_GUIEVENTRELAY_H

#include <QObject>
#include <thread>
#include <vector>

#include "Public/CDeviceEvent.h"
#include "Public/CObserver.h"

// Written unqualified, as the program's models declare them, so that the
// signatures name the registered types.
using qKelo7310::CDeviceEvent;

namespace kelotest {

// Turns a device's notifications into queued signals, as the device model
// does: the event is built on the notifying thread while the state is
// published.
class DeviceEventRelay : public QObject, public Kelo7310::CObserver {
    Q_OBJECT

public:
    explicit DeviceEventRelay(const Kelo7310::CHandle<Kelo7310::CDevice>& device) : m_device(device) {
        RegisterWith(m_device.GetObservable());
    }
    ~DeviceEventRelay() override { UnregisterWith(m_device.GetObservable()); }
    void Update() override {
        CDeviceEvent event(m_device);
        emit SignalDeviceEvent(event);
    }

signals:
    void SignalDeviceEvent(CDeviceEvent& event);

private:
    Kelo7310::CHandle<Kelo7310::CDevice> m_device;
};

// Receives the copies on the thread it lives on.
class DeviceEventSink : public QObject {
    Q_OBJECT

public:
    std::vector<int> states;
    std::vector<std::thread::id> threads;
    std::vector<const void*> addresses;

public slots:
    void OnDeviceEvent(CDeviceEvent& event) {
        states.push_back(event.m_nState);
        threads.push_back(std::this_thread::get_id());
        addresses.push_back(&event);
    }
};

}  // namespace kelotest

#endif
