#ifndef YK_CONFIG_ACCESS_DEVICECONFIGINTERFACE_H
#define YK_CONFIG_ACCESS_DEVICECONFIGINTERFACE_H

namespace YKConfig {

// One structure for the whole device, kept as a device copy (last read from
// or written to the device) and a working copy that the pages edit. Results
// are truth values; a failure leaves its reason in the calling thread's
// library error. The hub deletes accessors through this interface, and the
// slot order is the one every accessor of the library is built against.
class DeviceConfigInterface {
public:
    virtual ~DeviceConfigInterface() = default;
    // Forgets what was fetched, so the next GetConfig reads the device.
    virtual void SetUserID(int userId) = 0;
    virtual int SetConfig(const void* source) = 0;
    // A null buffer only fetches; a failed fetch leaves the buffer untouched.
    virtual int GetConfig(void* buffer, int refresh) = 0;
    // Writes whether or not anything changed; callers ask Changed first.
    virtual int UpdateToDevice() = 0;
    virtual int Changed() const = 0;
    // `what` picks the field group; its meaning belongs to each accessor.
    virtual int IsNeedReboot(int what) = 0;
    virtual int ResetConfig() = 0;
    virtual int GetStruFromDev() = 0;
    virtual int SaveStruToDev() = 0;
};

}  // namespace YKConfig

#endif
