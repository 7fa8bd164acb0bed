#ifndef KELO_MODULE_PREVIEWEX_CFISHEYEPTZCTRL_H
#define KELO_MODULE_PREVIEWEX_CFISHEYEPTZCTRL_H

#include <vector>

#include "PreviewEx/FishEyePTZTypes.h"
#include "XRNetSDK.h"

namespace Kelo7310 {
namespace PreviewLogical {

// A fisheye camera's own PTZ functions on the device: its stream output
// mode, its virtual PTZ point, presets and patrols. Addressed by the login
// and channel of the PTZInfo it is bound to; without one nothing is sent.
// SDK failures return false (the error is not kept). GUI thread only; the
// status callback comes on the SDK's thread.
class CFishEyePTZCtrl {
public:
    // Not owned.
    void SetPTZCtrlImpl(PTZInfo* info) { m_pInfo = info; }

    bool GetFishEyeMode(int& mode);
    bool RegisterFishEyeStatus(LONG& handle, LONG userID, NET_DVR_REMOTE_CONFIG_CALLBACK callback, void* user);
    bool UnregisterFishEyeStatus(LONG handle);
    bool GetPTZPos(tagNET_VCA_POINT& point);
    bool SetPTZPos(const tagNET_VCA_POINT& point);
    // A value of -1 goes out as 0.
    bool Drag(LONG handle, const tagNET_VCA_POINT& from, const tagNET_VCA_POINT& to, int value);
    // The speed is brought into 1-7.
    bool Control(int command, int stop, int speed);
    bool Preset(int command, int preset);
    bool Cruise(int command, unsigned char route, unsigned char point, unsigned short value);
    bool GetPresertCount(int& count);
    bool GetCruiseCount(int& count);
    bool GetAllPresets(std::vector<FishEyePresetInfo>& presets);
    bool GetAllCruisePaths(std::vector<FishEyeCruisePathInfo>& paths);
    bool AddPreset(const FishEyePresetInfo& preset);
    bool RemovePreset(const FishEyePresetInfo& preset);
    bool AddPresetToCruise(unsigned path, unsigned point, const FishEyePresetInfo& preset);
    bool SetCruisePtDwell(unsigned path, unsigned point, unsigned char dwell);
    bool SetCruisePtSpeed(unsigned path, unsigned point, unsigned char speed);
    bool RemovePresetFromCurisePt(unsigned path, unsigned point);
    bool RemoveCurisePath(unsigned path);
    bool WrapRemoteControlCruise(LONG userID, const tagFishEyeCruiseCtrl& record);

private:
    // The address; false without a PTZInfo, or with `needLogin` and no login.
    bool Address(LONG& userID, LONG& channel, bool needLogin) const;
    bool Totals(DWORD command, int& total, int& requests);
    // The totals, then the entries request by request; each entry the
    // device marked answered (status 0) goes to `take`, in order.
    template <class Entry, class Take>
    bool ReadBatches(DWORD totalsCommand, DWORD batchCommand, Take take);
    bool PresetControl(const FishEyePresetInfo& preset, uint32_t operation);
    bool CruiseControl(unsigned path, unsigned point, uint32_t operation, const FishEyePresetInfo* preset,
                       unsigned value);
    static bool Failed(const char* operation);
    // A batch call that went through with its item refused.
    static bool ItemFailed(const char* operation, int error);

    PTZInfo* m_pInfo = nullptr;
};

}  // namespace PreviewLogical
}  // namespace Kelo7310

#endif
