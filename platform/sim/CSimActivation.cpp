// The activation of a recorder's IP camera through the recorder: the camera
// named by the channel's binding takes the password and accepts logins.
#include "CSimWorld.h"

namespace kelosim {

uint32_t CSimWorld::ActivateIpCamera(int32_t login, int32_t channel, const std::string& password,
                                     bool recorderPassword) {
    WaitForDevice(login);
    std::lock_guard<std::mutex> lock(m_mutex);
    uint32_t error = 0;
    auto recorder = DeviceOfLoginLocked(login, &error);
    if (!recorder) {
        return error;
    }
    const SChannelDesc* bound = recorder->Desc().FindChannel(channel);
    if (bound == nullptr || bound->kind != EChannelKind::Ip) {
        return NET_DVR_CHANNEL_ERROR;
    }
    auto camera = bound->sourceId.empty() ? nullptr : FindDeviceLocked(bound->sourceId);
    if (!camera || !camera->Online()) {
        return NET_DVR_IPCHAN_NOTALIVE;
    }
    const std::string taken = recorderPassword ? recorder->AdminPassword() : password;
    if (taken.empty()) {
        return NET_DVR_PARAMETER_ERROR;
    }
    return camera->Activate(taken) ? 0 : NET_DVR_DVROPRATEFAILED;
}

}  // namespace kelosim
