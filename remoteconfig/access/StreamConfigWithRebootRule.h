#ifndef YK_CONFIG_ACCESS_STREAMCONFIGWITHREBOOTRULE_H
#define YK_CONFIG_ACCESS_STREAMCONFIGWITHREBOOTRULE_H

#include "AbsStreamConfigWithSameGet.h"
#include "StreamConfigRules.h"

namespace YKConfig {

// A per-channel accessor whose record has edits that take effect only after
// a reboot; the rule for T is the NeedsReboot overload of its record. A
// channel that lacks either copy has nothing pending for the device: a
// channel only set, or one whose read failed, needs no reboot.
template <class T>
class StreamConfigWithRebootRule : public AbsStreamConfigWithSameGet<T> {
public:
    using AbsStreamConfigWithSameGet<T>::AbsStreamConfigWithSameGet;

    int IsNeedReboot(int channel, int) const override {
        ZUL_AutoLock lock(this->m_mutex);
        const T* working = this->Find(this->m_mapWorking, channel);
        const T* device = this->Find(this->m_mapDevice, channel);
        return working && device ? NeedsReboot(*working, *device) : 0;
    }
};

}  // namespace YKConfig

#endif
