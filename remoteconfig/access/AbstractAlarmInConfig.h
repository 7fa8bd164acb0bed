#ifndef YK_CONFIG_ACCESS_ABSTRACTALARMINCONFIG_H
#define YK_CONFIG_ACCESS_ABSTRACTALARMINCONFIG_H

#include "AbstractAlarmConfig.h"

namespace YKConfig {

// Alarm inputs in the fixed numbering: entries 0-31 the device's own, 32 on
// those of its IP cameras. Only the inputs that exist are read.
template <class T>
class AbstractAlarmInConfig : public AbstractAlarmConfig<T> {
public:
    using AbstractAlarmConfig<T>::AbstractAlarmConfig;

    int GetStruFromDev() override {
        ZUL_AutoLock lock(this->m_mutex);
        return this->ReadFixedEntries(false);
    }

    int SaveStruToDev() override {
        ZUL_AutoLock lock(this->m_mutex);
        if (this->m_iSetCmd == this->kNoCommand) {
            return 0;
        }
        if (!this->m_pWorking) {
            return 1;
        }
        return this->SendChangedEntries("AlarmConfig Set Failed. No is %d", [](int i) { return i; });
    }
};

}  // namespace YKConfig

#endif
