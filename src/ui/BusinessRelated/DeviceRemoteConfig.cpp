#include "BusinessRelated/DeviceRemoteConfig.h"

#include "DeviceConfig/CRemoteConfigMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfg.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "Public/CSingleton.h"

namespace {

// The system options keep the folder in at most this many characters.
constexpr size_t kFolderChars = 256;
// The longest login user name the remote configuration takes.
constexpr size_t kUserNameChars = 64;

}  // namespace

bool g_ShowDeviceRemoteConfig(int loginId, const std::string& userName, QWidget* parent) {
    Kelo7310::CRemoteConfigMgr* bridge = Kelo7310::CSingleton<Kelo7310::CRemoteConfigMgr>::Instance();
    if (const Kelo7310::CSystemCfg* options =
            Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg()) {
        // Its result is not used: a failure is shown, and the window opens
        // on the folder it had.
        bridge->SetDefaultPath(options->GetDeviceConfigFile().substr(0, kFolderChars));
    }
    return bridge->ShowEncodeDeviceRemoteConfig(loginId, userName.substr(0, kUserNameChars), parent);
}
