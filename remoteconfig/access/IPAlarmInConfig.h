#ifndef YK_CONFIG_ACCESS_IPALARMINCONFIG_H
#define YK_CONFIG_ACCESS_IPALARMINCONFIG_H

#include "AbstractDeviceConfig.h"

namespace YKConfig {

// The alarm inputs of the IP cameras, read only. A device without IP
// channels has no such list and refuses the command, so the device
// parameters are asked first and the list is read only when there are any.
template <class T, DWORD Command>
class IPAlarmInReader : public AbstractDeviceConfig<T> {
public:
    int GetStruFromDev() override {
        ZUL_AutoLock lock(this->m_mutex);
        NET_DVR_DEVICECFG_V40 parameters;
        std::memset(&parameters, 0, sizeof(parameters));
        DWORD returned = 0;
        if (!NET_DVR_GetDVRConfig(this->m_lUserID, NET_DVR_GET_DEVICECFG_V40, -1, &parameters, sizeof(parameters),
                                  &returned)) {
            this->RecordSdkError();
            return 0;
        }
        // Zeros in part of the record could hide the IP channels.
        if (!RecordAnswer::Take(parameters, returned)) {
            RecordAnswer::RecordShort(returned, RecordAnswer::StatedSize(parameters), sizeof(parameters));
            return 0;
        }
        const auto* bytes = reinterpret_cast<const uint8_t*>(&parameters);
        const unsigned ipChannels = bytes[131] | (static_cast<unsigned>(bytes[170]) << 8);
        if (ipChannels == 0) {
            this->ResetConfig();
            return 1;
        }
        return this->ReadRecord([this](T& scratch, DWORD& listed) {
            listed = 0;
            if (NET_DVR_GetDVRConfig(this->m_lUserID, Command, 0, &scratch, sizeof(T), &listed)) {
                return true;
            }
            this->RecordSdkError();
            return false;
        });
    }

    // Read only: nothing is sent and no error is recorded.
    int SaveStruToDev() override { return 0; }
};

class IPAlarmInConfig : public IPAlarmInReader<NET_DVR_IPALARMINCFG, 1050> {};

}  // namespace YKConfig

#endif
