#include "VideoInputConfigBase.h"

#include "VideoPicAbility.h"
#include "request/CCapabilityApp.h"

namespace YKConfig {

int VideoInputConfigBase::GetAbility(VideoPicAbility& ability, int channel) {
    unsigned int error = 0;
    if (CCapabilityApp::GetVideoPicAbility(ability, error, m_lUserID, channel, "")) {
        return 1;
    }
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, static_cast<int>(error));
    return 0;
}

}  // namespace YKConfig
