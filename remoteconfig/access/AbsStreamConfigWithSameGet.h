#ifndef YK_CONFIG_ACCESS_ABSSTREAMCONFIGWITHSAMEGET_H
#define YK_CONFIG_ACCESS_ABSSTREAMCONFIGWITHSAMEGET_H

#include <memory>

#include "AbstractStreamConfig.h"
#include "YKRemOutputDebug.h"

namespace YKConfig {

// A per-channel accessor that moves T with the SDK's generic configuration
// calls: one command to read a channel, one to write it. -999 stands for a
// direction the device lacks; it fails without asking the device and without
// recording an error.
template <class T>
class AbsStreamConfigWithSameGet : public AbstractStreamConfig<T> {
public:
    static constexpr int kNoCommand = -999;

    AbsStreamConfigWithSameGet(int getCommand, int setCommand) : m_iGetCmd(getCommand), m_iSetCmd(setCommand) {}

    int GetStruFromDev(int channel) override {
        if (m_iGetCmd == kNoCommand) {
            return 0;
        }
        std::unique_ptr<T> read(this->NewBlock());
        if (!read) {
            this->RecordNoMemory();
            return 0;
        }
        DWORD returned = 0;
        if (!NET_DVR_GetDVRConfig(this->m_lUserID, static_cast<DWORD>(m_iGetCmd), channel, read.get(), sizeof(T),
                                  &returned)) {
            // The store logs its own line; read the SDK's error before that.
            const int code = static_cast<int>(NET_DVR_GetLastError());
            YK_REM_OutputDebug(YK_REM_LOG_ERROR, "NET_DVR_GetDVRConfig  %d error.", m_iGetCmd);
            CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, code);
            return 0;
        }
        return this->StoreRead(*read, channel, false, returned);
    }

    int SaveStruToDev(int channel) override {
        if (m_iSetCmd == kNoCommand) {
            return 0;
        }
        ZUL_AutoLock lock(this->m_mutex);
        const T* working = this->Find(this->m_mapWorking, channel);
        if (!working) {
            return 0;
        }
        if (!NET_DVR_SetDVRConfig(this->m_lUserID, static_cast<DWORD>(m_iSetCmd), channel, working, sizeof(T))) {
            const int code = static_cast<int>(NET_DVR_GetLastError());
            YK_REM_OutputDebug(YK_REM_LOG_ERROR, "NET_DVR_SetDVRConfig  %d error.", m_iSetCmd);
            CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, code);
            return 0;
        }
        return this->CommitWrite(channel);
    }

protected:
    int m_iGetCmd;
    int m_iSetCmd;
};

}  // namespace YKConfig

#endif
