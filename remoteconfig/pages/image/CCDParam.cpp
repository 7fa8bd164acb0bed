#include "image/CCDParam.h"

#include <cstring>
#include <memory>

#include "CDevConfigUnify.h"
#include "XRNetSDK.h"
#include "YKRemOutputDebug.h"

namespace YKConfig {

namespace {

const int kCcdIspParamId = 1;
// The sub-page of the scheduled day/night ISP switch.
const int kCcdIspRow = 16;

}  // namespace

CCDParam::CCDParam(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

void CCDParam::OnListItemChanged(int row) { m_iRow = row; }

int CCDParam::InitCCD(int userId) {
    m_lUserID = userId;
    m_hiddenRows.clear();
    CDevConfigUnify* hub = m_pDevConfigUnify;
    auto isp = std::make_unique<NET_DVR_ISP_CAMERAPARAMCFG>();
    std::memset(isp.get(), 0, sizeof(*isp));
    if (hub == nullptr || hub->GetConfig(kCcdIspParamId, isp.get(), 0) == 0) {
        return 0;
    }
    m_cameraPara = hub->GetCameraAbility();
    if (m_cameraPara.ChannelList.empty()) {
        YK_REM_OutputDebug(YK_REM_LOG_DEBUG, "--wrfo-- get IPC ability failed");
        return 0;
    }
    // Without the advanced ISP set the scheduled switch has nothing to
    // switch between.
    const auto& advance = m_cameraPara.ChannelList.front().ISPAdvanceCfg;
    if (!advance.m_bCapable || !advance.ISPCfgSupport.m_bCapable) {
        m_hiddenRows.append(kCcdIspRow);
    }
    return 1;
}

void CCDParam::GetHidedRowList(QList<int>& rows) { rows.append(m_hiddenRows); }

}  // namespace YKConfig
