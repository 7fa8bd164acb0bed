#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"

#include <string>

#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "Public/CError.h"

namespace Kelo7310 {

void CSystemCfgMgr::InitSystemMgr() {
    tagSystemParamData data;
    data.TVWallCycleTime = 0xFFFFFFFFu;
    data.LogRetentionTime = 0xFFFFFFFFu;
    data.EnableRuleShow = true;
    CopyFieldText(data.SyncTime, "00:00:00");
    std::unique_ptr<CSystemCfg> systemCfg;
    if (CSystemParamDataProcess::Select(data, tagSystemParamData::CustomizeConfig)) {
        systemCfg.reset(new CSystemCfg(data, false));
    } else if (CSystemParamDataProcess::Select(data, tagSystemParamData::DefaultConfig)) {
        systemCfg.reset(new CSystemCfg(data, true));
    } else {
        throw CError(4,
                     DatabaseDataAbnormalText() +
                         "CSystemParamDataProcess::Select(struSysParamData, SYSTEM_PARAM_DATA::Default)",
                     0);
    }
    tagEmailData mail;
    CEmailDataProcess::Select(mail);
    m_pEmailCfg.reset(new CEmailCfg(mail));
    m_pSystemCfg = std::move(systemCfg);
}

void CSystemCfgMgr::UninitSystemMgr() {
    m_pSystemCfg.reset();
    m_pEmailCfg.reset();
}

}  // namespace Kelo7310
