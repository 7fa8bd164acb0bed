#ifndef YK_CONFIG_ACCESS_STDDEVICECONFIGINTERFACE_H
#define YK_CONFIG_ACCESS_STDDEVICECONFIGINTERFACE_H

// The SDK's standard-protocol blocks; the interface only passes them on.
struct tagNET_DVR_STD_CONFIG;
struct tagNET_DVR_STD_CONTROL;

namespace YKConfig {

// Standard-protocol configuration: the caller fills the buffers the block
// points to; the accessor keeps no copies and tracks no changes.
class STDDeviceConfigInterface {
public:
    virtual ~STDDeviceConfigInterface() = default;
    virtual void SetUserID(int userId) = 0;
    virtual bool SetConfig(const tagNET_DVR_STD_CONFIG& config) = 0;
    virtual bool GetConfig(tagNET_DVR_STD_CONFIG& config) = 0;
    virtual bool Control(const tagNET_DVR_STD_CONTROL& control) = 0;
};

}  // namespace YKConfig

#endif
