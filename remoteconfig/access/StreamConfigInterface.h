#ifndef YK_CONFIG_ACCESS_STREAMCONFIGINTERFACE_H
#define YK_CONFIG_ACCESS_STREAMCONFIGINTERFACE_H

#include <map>
#include <vector>

namespace YKConfig {

// One structure per channel, each channel with its own device and working
// copy. The channel -1 means every channel in ResetChannel and
// RestoreChannel. Results are truth values unless said otherwise.
class StreamConfigInterface {
public:
    virtual ~StreamConfigInterface() = default;
    virtual int GetAbility(void* buffer, int size) = 0;
    // Drops every cached channel, also when the id is unchanged.
    virtual void SetUserID(int userId) = 0;
    virtual int SetConfig(const void* source, int channel) = 0;
    // Reads the device when the channel has no working copy or on refresh;
    // a null buffer only fills the cache.
    virtual int GetConfig(void* buffer, int channel, int refresh) = 0;
    virtual int UpdateToDevice(int channel) = 0;
    virtual int Changed(int channel) const = 0;
    virtual int IsNeedReboot(int channel, int what) const = 0;
    virtual int CopyTo(int source, const std::vector<int>& targets) = 0;
    // Failed channels mapped to the SDK error code of their failure; empty
    // when every target was written.
    virtual std::map<int, int> CopyToWithError(int source, const std::vector<int>& targets) = 0;
    virtual int ResetChannel(int channel) = 0;
    virtual int RestoreChannel(int channel) = 0;
    virtual int GetStruFromDev(int channel) = 0;
    virtual int SaveStruToDev(int channel) = 0;
};

}  // namespace YKConfig

#endif
