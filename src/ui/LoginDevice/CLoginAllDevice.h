#ifndef KELO_UI_LOGINDEVICE_CLOGINALLDEVICE_H
#define KELO_UI_LOGINDEVICE_CLOGINALLDEVICE_H

#include <QList>

class CLoginDevice;

// The start-up login of every registered device: one worker per kind
// (recorders and cameras, storage servers, decoders), each retrying its
// failed devices once a minute until shut-down. LoginAll returns at once so
// that the main window shows without waiting for any device.
//
// GUI thread only. The destructor stops the workers, also when the entry
// unwinds, before anything they log in is torn down.
class CLoginAllDevice {
public:
    CLoginAllDevice() = default;
    ~CLoginAllDevice();
    CLoginAllDevice(const CLoginAllDevice&) = delete;
    CLoginAllDevice& operator=(const CLoginAllDevice&) = delete;

    // Creates and starts the three workers; a worker whose thread did not
    // start is kept all the same, so that the stop handles it alike.
    void LoginAll();
    // Stops and deletes the workers one after the other, in start order.
    void StopAll();

private:
    QList<CLoginDevice*> m_listWorkers;
};

#endif
