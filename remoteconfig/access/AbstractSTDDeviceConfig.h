#ifndef YK_CONFIG_ACCESS_ABSTRACTSTDDEVICECONFIG_H
#define YK_CONFIG_ACCESS_ABSTRACTSTDDEVICECONFIG_H

#include "STDDeviceConfigInterface.h"

namespace YKConfig {

// The standard-protocol calls over one get and one set command (-999: no
// get command); `Control` sends the set command. The requests carry the
// caller's buffers, which may hold a password, so nothing of them is ever
// logged.
class AbstractSTDDeviceConfig : public STDDeviceConfigInterface {
public:
    AbstractSTDDeviceConfig(int getCommand, int setCommand) : m_iGetCmd(getCommand), m_iSetCmd(setCommand) {}

    void SetUserID(int userId) override { m_lUserID = userId; }
    bool SetConfig(const tagNET_DVR_STD_CONFIG& config) override;
    bool GetConfig(tagNET_DVR_STD_CONFIG& config) override;
    bool Control(const tagNET_DVR_STD_CONTROL& control) override;

protected:
    int m_lUserID = -1;
    int m_iGetCmd;
    int m_iSetCmd;
};

}  // namespace YKConfig

#endif
