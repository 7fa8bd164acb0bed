#include "system/RegisterExternalDevice.h"

namespace YKConfig {

namespace {
constexpr unsigned int kRegisterExternalDeviceCommand = 2042;
}

void fRegisterExternalDevice(DWORD type, void* buffer, DWORD length, void* user) {
    if (user == nullptr) {
        return;
    }
    static_cast<RegisterExternalDevice*>(user)->Report(type, buffer, length);
}

RegisterExternalDevice::RegisterExternalDevice(QObject* parent)
    : ExternalModuleSession(kRegisterExternalDeviceCommand, &fRegisterExternalDevice, parent) {}

}  // namespace YKConfig
