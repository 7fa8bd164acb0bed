#ifndef KELO_MODULE_DEVICECONFIG_CDEVICEABILITYMGR_H
#define KELO_MODULE_DEVICECONFIG_CDEVICEABILITYMGR_H

#include <set>

namespace Kelo7310 {

// What a device of a given type code supports, decided without asking the
// device: from the type code that the network device SDK reports at login.
// Reached through CSingleton<CDeviceAbilityMgr>::Instance(); the type sets
// are filled once by the constructor and only read afterwards, so the
// predicates are safe from any thread.
class CDeviceAbilityMgr {
public:
    CDeviceAbilityMgr();
    CDeviceAbilityMgr(const CDeviceAbilityMgr&) = delete;
    CDeviceAbilityMgr& operator=(const CDeviceAbilityMgr&) = delete;

    // Neither a decoder, an alarm host nor a matrix, and not a PC storage
    // server (202, 203); matrix encoders count as encoders.
    bool IsEncodeDevice(unsigned short type) const;
    bool IsMatrixEncDev(unsigned short type) const;

private:
    std::set<unsigned short> m_setDecoderTypes;
    std::set<unsigned short> m_setAlarmTypes;
    std::set<unsigned short> m_setMatrixTypes;
    std::set<unsigned short> m_setMatrixEncTypes;
};

}  // namespace Kelo7310

#endif
