#ifndef YK_CONFIG_ACCESS_RAIDLISTREADER_H
#define YK_CONFIG_ACCESS_RAIDLISTREADER_H

#include "AbstractDeviceConfig.h"

namespace YKConfig {

// A list of the disk array views, read with its own SDK call and never
// written. A failed read is recorded, not logged.
template <class T, BOOL (*Read)(LONG, T*)>
class RaidListReader : public AbstractDeviceConfig<T> {
public:
    int GetStruFromDev() override {
        return this->ReadRecord([this](T& scratch) {
            if (Read(this->m_lUserID, &scratch)) {
                return true;
            }
            this->RecordSdkError();
            return false;
        });
    }

    // Read only: nothing is sent and no error is recorded.
    int SaveStruToDev() override { return 0; }
};

}  // namespace YKConfig

#endif
