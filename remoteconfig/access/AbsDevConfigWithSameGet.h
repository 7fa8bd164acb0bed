#ifndef YK_CONFIG_ACCESS_ABSDEVCONFIGWITHSAMEGET_H
#define YK_CONFIG_ACCESS_ABSDEVCONFIGWITHSAMEGET_H

#include "AbstractDeviceConfig.h"

namespace YKConfig {

// A whole-device accessor that moves T with the SDK's generic configuration
// calls: one command reads, one writes, both with the same channel argument.
// -999 stands for a direction the device lacks; it fails without asking the
// device, logging or recording an error.
template <class T>
class AbsDevConfigWithSameGet : public AbstractDeviceConfig<T> {
public:
    static constexpr int kNoCommand = -999;

    AbsDevConfigWithSameGet(int getCommand, int setCommand, int channel)
        : m_iGetCmd(getCommand), m_iSetCmd(setCommand), m_iChannel(channel) {}

    int GetStruFromDev() override {
        if (m_iGetCmd == kNoCommand) {
            return 0;
        }
        return this->ReadRecord([this](T& scratch, DWORD& returned) {
            returned = 0;
            if (NET_DVR_GetDVRConfig(this->m_lUserID, static_cast<DWORD>(m_iGetCmd), m_iChannel, &scratch, sizeof(T),
                                     &returned)) {
                return true;
            }
            // The store logs its own line; read the SDK's error before that.
            const int code = static_cast<int>(NET_DVR_GetLastError());
            YK_REM_OutputDebug(YK_REM_LOG_ERROR, "NET_DVR_GetDVRConfig failed! Errorcode is %d", code);
            CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, code);
            return false;
        });
    }

    int SaveStruToDev() override {
        if (m_iSetCmd == kNoCommand) {
            return 0;
        }
        ZUL_AutoLock lock(this->m_mutex);
        if (!NET_DVR_SetDVRConfig(this->m_lUserID, static_cast<DWORD>(m_iSetCmd), m_iChannel, &this->m_struWorking,
                                  sizeof(T))) {
            const int code = static_cast<int>(NET_DVR_GetLastError());
            YK_REM_OutputDebug(YK_REM_LOG_ERROR, "NET_DVR_SetDVRConfig failed! Errorcode is %d", code);
            CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, code);
            return 0;
        }
        this->CommitWrite();
        return 1;
    }

protected:
    int m_iGetCmd;
    int m_iSetCmd;
    int m_iChannel;
};

}  // namespace YKConfig

#endif
