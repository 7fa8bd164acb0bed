#include "CAlarmDeviceAbilityHelper.h"

#include "CDevConfigUnify.h"

namespace YKConfig {

namespace {

int RangeSize(const MinMaxAttributeElement& range) {
    if (!range.m_bCapable || range.m_nMax < range.m_nMin) {
        return 0;
    }
    return static_cast<int>(range.m_nMax - range.m_nMin + 1);
}

}  // namespace

CAlarmDeviceAbilityHelper::CAlarmDeviceAbilityHelper(CDevConfigUnify* hub) : m_pConfigUnify(hub) {}

int CAlarmDeviceAbilityHelper::GetLocalTriggerNum() const {
    return m_pConfigUnify != nullptr ? RangeSize(m_pConfigUnify->GetBasicAbility().m_hardware.TriggerNum.localTriggerNo)
                                     : 0;
}

int CAlarmDeviceAbilityHelper::GetExtendTriggerNum() const {
    return m_pConfigUnify != nullptr
               ? RangeSize(m_pConfigUnify->GetBasicAbility().m_hardware.TriggerNum.extendTriggerNo)
               : 0;
}

}  // namespace YKConfig
