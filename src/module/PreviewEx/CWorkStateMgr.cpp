#include "PreviewEx/CWorkStateMgr.h"

#include "PreviewEx/CWorkState.h"
#include "PreviewEx/Private/RealStream/CRealStreamMgr.h"
#include "Public/CSingleton.h"
#include "Public/StringConvert.h"

namespace Kelo7310 {

namespace {

CWorkState* MgrRegistry() { return CSingleton<CWorkState>::Instance(); }

}  // namespace

bool CWorkStateMgr::IsStreamWork(unsigned int streamKey) { return MgrRegistry()->IsStreamWork(streamKey); }

bool CWorkStateMgr::IsGroupWork(unsigned int groupKey) { return MgrRegistry()->IsGroupWork(groupKey); }

bool CWorkStateMgr::IsDeviceWork(unsigned int deviceKey) {
    return MgrRegistry()->IsDeviceWork(deviceKey) || m_previewWorkState.IsDeviceWorkingWithGroup(deviceKey);
}

bool CWorkStateMgr::IsSMSWork(unsigned int smsKey) {
    if (smsKey == kNoSMS) {
        return false;
    }
    return CSingleton<CRealStreamMgr>::Instance()->IsSMSWork(smsKey);
}

void CWorkStateMgr::ClearSpecifiedGroup(unsigned int groupKey) {
    m_previewWorkState.ClearStreamsByGroup(groupKey);
    MgrRegistry()->ClearStreamGroupByGroup(groupKey);
}

void CWorkStateMgr::InitWorkStateMgr() { m_previewWorkState.LoadFromDB(); }

void CWorkStateMgr::UninitWorkStateMgr() { m_previewWorkState.Save(); }

std::string CWorkStateMgr::Log() {
    std::string text = "Group cycling: \n";
    for (const CPreviewWorkState::GroupWorkState& group : m_previewWorkState.GetGroups()) {
        std::string numbers;
        ArrayToString(numbers, group.numbers, ',');
        text += "Group LSH: " + std::to_string(group.groupKey) + "\n";
        text += "Cycline time and windows: " + numbers + "\n";
    }
    text += "Stream work state: \n";
    text += MgrRegistry()->Log();
    return text;
}

}  // namespace Kelo7310
