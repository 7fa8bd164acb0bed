/*
 * Creates one login worker per device kind, keeps them in a list, and stops and deletes them from
 * there.
 */
#include "LoginDevice/CLoginAllDevice.h"

#include "LoginDevice/CLoginDevice.h"

CLoginAllDevice::~CLoginAllDevice() {
    if (!m_listWorkers.isEmpty()) {
        StopAll();
    }
}

void CLoginAllDevice::LoginAll() {
    const CLoginDevice::CDeviceType kinds[] = {CLoginDevice::DeviceDVR, CLoginDevice::DeviceNVR,
                                               CLoginDevice::DeviceDecoder};
    for (CLoginDevice::CDeviceType kind : kinds) {
        // Listed before it starts, so that a later failure still stops it.
        CLoginDevice* worker = new CLoginDevice;
        m_listWorkers.append(worker);
        worker->LoginAll(kind);
    }
}

void CLoginAllDevice::StopAll() {
    for (CLoginDevice* worker : m_listWorkers) {
        // The stop waits for the worker's thread, which still uses the object, so it comes before
        // the delete.
        worker->StopLoginAll();
        delete worker;
    }
    m_listWorkers.clear();
}
