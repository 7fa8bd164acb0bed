#ifndef YK_CONFIG_ACCESS_ABSTRACTALARMINV40CONFIG_H
#define YK_CONFIG_ACCESS_ABSTRACTALARMINV40CONFIG_H

#include "AbstractAlarmConfig.h"

namespace YKConfig {

// The large alarm input list: as many entries as the device has inputs
// (analog plus IP, at most 4128), so a read may change the entry count and
// with it the size of the pages' buffers. Until a read succeeded the count
// is only a bound, and a page's buffer cannot be sized from it: SetConfig
// is refused until then.
template <class T>
class AbstractAlarmInV40Config : public AbstractAlarmConfig<T> {
public:
    using AbstractAlarmConfig<T>::AbstractAlarmConfig;

    int SetConfig(const void* source) override {
        ZUL_AutoLock lock(this->m_mutex);
        if (this->m_lUserID < 0) {
            return 0;
        }
        if (!m_bCounted) {
            CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, CYKRemErrorCode::InvalidParameter);
            return 0;
        }
        return AbstractAlarmConfig<T>::SetConfig(source);
    }

    int GetStruFromDev() override {
        ZUL_AutoLock lock(this->m_mutex);
        if (this->m_iGetCmd == this->kNoCommand) {
            this->m_iReadCount = 0;
            return 0;
        }
        NET_DVR_DEVICECFG_V40 parameters;
        if (!this->ReadDeviceParameters(parameters)) {
            return 0;
        }
        const SAlarmDeviceCounts counts = AlarmDeviceCounts(&parameters);
        std::unique_ptr<NET_DVR_IPALARMINCFG_V40> ipList(new (std::nothrow) NET_DVR_IPALARMINCFG_V40);
        if (!ipList) {
            return this->NoMemory();
        }
        this->ReadIpTable(counts.ipChannels, NET_DVR_GET_IPALARMINCFG_V40, ipList.get(), sizeof(*ipList));
        const std::vector<SAlarmEntryRead> reads =
            PlanAlarmInV40Reads(counts.analogInputs, counts.firstAnalogInput, ipList->dwCurIPAlarmInNum);
        const int count = static_cast<int>(reads.size());
        typename AbstractAlarmConfig<T>::ScratchArray device(this->AllocateZeroed(count));
        typename AbstractAlarmConfig<T>::ScratchArray working(this->AllocateZeroed(count));
        if (!device || !working) {
            return this->NoMemory();
        }
        const int read = this->ReadEntries(reads, device.get());
        if (read < 0) {
            return 0;
        }
        std::memcpy(static_cast<void*>(working.get()), device.get(), static_cast<size_t>(count) * sizeof(T));
        this->Free(this->m_pDevice);
        this->Free(this->m_pWorking);
        this->m_pDevice = device.release();
        this->m_pWorking = working.release();
        this->m_iCount = count;
        this->m_iReadCount = read;
        m_bCounted = true;
        return 1;
    }

    int SaveStruToDev() override {
        ZUL_AutoLock lock(this->m_mutex);
        if (this->m_iSetCmd == this->kNoCommand) {
            return 0;
        }
        if (!this->m_pWorking) {
            return 1;
        }
        // The numbering of the analog inputs is the device's own: ask again.
        NET_DVR_DEVICECFG_V40 parameters;
        if (!this->ReadDeviceParameters(parameters)) {
            return 0;
        }
        const SAlarmDeviceCounts counts = AlarmDeviceCounts(&parameters);
        return this->SendChangedEntries("AlarmConfig Set Failed. No is %d", [&counts](int i) {
            return AlarmInV40Channel(i, counts.analogInputs, counts.firstAnalogInput);
        });
    }

private:
    bool m_bCounted = false;  // a read succeeded: the entry count is the device's
};

}  // namespace YKConfig

#endif
