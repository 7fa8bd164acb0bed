#include "orbis/CActiveDeviceThread.h"

#include <cstring>

#include "Orbis.h"
#include "XRNetSDK.h"

namespace {

template <size_t N>
std::string RecordText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

}  // namespace

CActiveDeviceThread::CActiveDeviceThread(const QList<Kelo7310::tagDeviceData>& devices, const int& mode)
    : m_devices(devices), m_mode(mode) {}

CActiveDeviceThread::~CActiveDeviceThread() {
    stop();
    wait();
}

void CActiveDeviceThread::stop() { m_stop.store(true); }

void CActiveDeviceThread::OnStopThread() { stop(); }

void CActiveDeviceThread::Fail(unsigned int position, unsigned int code) {
    m_failed.append(position);
    m_codes.append(code);
}

void CActiveDeviceThread::run() {
    const CountedRun counted(*this);
    if (m_mode == ModeDeviceSdk) {
        ActiveDeviceFromManagement();
    } else if (m_mode == ModeSearchLibrary) {
        ActiveDeviceFromORBIS();
    }
    emit SignalActiveEnd(m_succeeded, m_failed, m_codes);
    emit SignalOver();
}

void CActiveDeviceThread::ActiveDeviceFromManagement() {
    for (int i = 0; i < m_devices.size(); ++i) {
        const Kelo7310::tagDeviceData& device = m_devices[i];
        const std::string password = RecordText(device.UserPwd);
        NET_DVR_ACTIVATECFG record;
        std::memset(&record, 0, sizeof(record));
        record.dwSize = sizeof(record);
        std::memcpy(record.sPassword, password.data(), std::min(password.size(), sizeof(record.sPassword)));
        const std::string address = RecordText(device.Address);
        if (m_stop.load() || password.empty() || address.empty() || device.Port == 0) {
            Fail(static_cast<unsigned int>(i), kNotTried);
            continue;
        }
        if (NET_DVR_ActivateDevice(address.c_str(), device.Port, &record)) {
            m_succeeded.append(static_cast<unsigned int>(i));
        } else {
            Fail(static_cast<unsigned int>(i), NET_DVR_GetLastError());
        }
    }
}

void CActiveDeviceThread::ActiveDeviceFromORBIS() {
    for (int i = 0; i < m_devices.size(); ++i) {
        const Kelo7310::tagDeviceData& device = m_devices[i];
        const std::string serial = RecordText(device.Identifier);
        const std::string password = RecordText(device.UserPwd);
        if (m_stop.load() || serial.empty() || password.empty()) {
            Fail(static_cast<unsigned int>(i), kNotTried);
            continue;
        }
        if (ORBIS_ActivateDevice(serial.c_str(), password.c_str()) == 1) {
            m_succeeded.append(static_cast<unsigned int>(i));
        } else {
            Fail(static_cast<unsigned int>(i), ORBIS_GetLastError());
        }
    }
}
