#ifndef YK_CONFIG_ALARMHOST_CALARMINTEGRATEDCONFIG_H
#define YK_CONFIG_ALARMHOST_CALARMINTEGRATEDCONFIG_H

#include <atomic>
#include <map>
#include <vector>

#include "CAlarmHostLogin.h"
#include "XRNetSDK.h"

namespace YKConfig {

// An alarm panel's lists and abilities for its pages, over the panel's
// login. Each read fills the caller's record only when the panel answered,
// so a page keeps what it showed after a failure; the failure is the
// calling thread's last error.
class CAlarmIntegratedConfig : public CAlarmHostLogin {
public:
    CAlarmIntegratedConfig() = default;
    ~CAlarmIntegratedConfig();
    CAlarmIntegratedConfig(const CAlarmIntegratedConfig&) = delete;
    CAlarmIntegratedConfig& operator=(const CAlarmIntegratedConfig&) = delete;

    // The zone numbers of one subsystem (255: of every subsystem) in the
    // panel's order. The vector is emptied once the list started; 1 only
    // for a list the panel finished, so a list it broke off is never taken
    // for the whole (the zones collected stay in the vector). A panel
    // listing more zones than a panel can have is broken off after them.
    // Waits on the clock between polls.
    int GetSubsystemZoneList(int subsystem, std::vector<int>& zones);
    // Every trigger's record by its number; of two records with one
    // number the first stays. Finished, broken off and bounded as the zone
    // list.
    int GetTriggerList(std::map<int, NET_DVR_ALARMOUT_PARAM>& triggers);

    // The RS-485 external device types the panel knows.
    int GetDeviceTypeList(NET_DVR_DEVICE_TYPE_LIST& list);
    // The protocols of one of those types.
    int GetDeviceProtoList(int deviceType, NET_DVR_DEVICE_PROTO_LIST& list);
    // The panel's binary ability (type 1280). On a failure the record keeps
    // only its size word, set here, and nothing is logged: the pages that
    // ask treat a missing ability as an old panel.
    int GetAlarmHostStruAbility(NET_DVR_ALARMHOST_ABILITY& ability);

    // The external module search (2041) and registration (2042) sessions:
    // the search start gives its handle or -1, the register start 1 or 0;
    // a stop of a session not running asks nothing and gives 0. A failure
    // is recorded, not logged. Destruction stops what still runs.
    int StartAutoSearchExternalMoudle();
    int StopAutoSearchExternalMoudle();
    int StartAutoRegisterExternalMoudle();
    int StopAutoRegisterExternalMoudle();
    // The last value each session's callback delivered (-1 before any).
    int GetSearchState() const { return m_iSearchState.load(); }
    int GetRegisterState() const { return m_iRegisterState.load(); }

    // The sessions' callbacks, on the SDK's thread: a progress message
    // (type 1) carries a value of up to 4 bytes, any other message none.
    static void fAutoSearchCallback(unsigned int type, void* data, unsigned int length, void* user);
    static void fAutoRegisterCallback(unsigned int type, void* data, unsigned int length, void* user);

private:
    int m_lSearchHandle = -1;
    std::atomic<int> m_iSearchState{-1};
    int m_lRegisterHandle = -1;
    std::atomic<int> m_iRegisterState{-1};
};

}  // namespace YKConfig

#endif
