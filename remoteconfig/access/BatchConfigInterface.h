#ifndef YK_CONFIG_ACCESS_BATCHCONFIGINTERFACE_H
#define YK_CONFIG_ACCESS_BATCHCONFIGINTERFACE_H

#include <map>
#include <vector>

namespace YKConfig {

// Many structures addressed by condition records and moved in one SDK call.
// A call passes `count` condition records and, where values flow, `count`
// value structures in the same order (values first). The transfer hooks over
// the condition type live on the batch template; the hub never calls them.
class BatchConfigInterface {
public:
    virtual ~BatchConfigInterface() = default;
    virtual void SetUserID(int userId) = 0;
    virtual int SetConfig(const void* values, const void* conditions, unsigned int count) = 0;
    // A null `values` only reads.
    virtual int GetConfig(void* values, void* conditions, unsigned int count, int refresh) = 0;
    virtual int UpdateToDevice(void* conditions, unsigned int count) = 0;
    // The per-item errors of the read or write: position -> code.
    virtual std::map<int, int> GetConfigWithError(void* values, void* conditions, unsigned int count, int refresh) = 0;
    virtual std::map<int, int> UpdateToDeviceWithError(void* conditions, unsigned int count) = 0;
    // Target channel -> error code of its first failed item.
    virtual std::map<int, int> CopyToWithError(int source, const std::vector<int>& targets) = 0;
    // Null conditions compare every record.
    virtual int Changed(void* conditions, unsigned int count) const = 0;
    virtual int IsNeedReboot(int what) const = 0;
    // Null conditions reset every record.
    virtual int ResetConfig(const void* conditions, unsigned int count) = 0;
    virtual int RestoreChannel(int channel) = 0;
};

}  // namespace YKConfig

#endif
