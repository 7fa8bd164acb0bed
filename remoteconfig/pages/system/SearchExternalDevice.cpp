#include "system/SearchExternalDevice.h"

namespace YKConfig {

namespace {
constexpr unsigned int kSearchExternalDeviceCommand = 2041;
}

void fSearchExternalDevice(DWORD type, void* buffer, DWORD length, void* user) {
    if (user == nullptr) {
        return;
    }
    static_cast<SearchExternalDevice*>(user)->Report(type, buffer, length);
}

SearchExternalDevice::SearchExternalDevice()
    : ExternalModuleSession(kSearchExternalDeviceCommand, &fSearchExternalDevice, nullptr) {}

}  // namespace YKConfig
