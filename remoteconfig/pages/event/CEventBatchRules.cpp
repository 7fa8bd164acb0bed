#include "event/CEventBatchRules.h"

#include <cstring>

namespace YKConfig {

namespace {

using BatchLinkage = CEventLinkageRules;

}  // namespace

NET_DVR_CHANNEL_GROUP CEventBatchRules::Condition(int channel) {
    NET_DVR_CHANNEL_GROUP condition;
    std::memset(&condition, 0, sizeof(condition));
    condition.dwSize = sizeof(condition);
    condition.dwChannel = static_cast<DWORD>(channel);
    condition.dwGroup = 1;
    return condition;
}

NET_VCA_DEFOCUSPARAM CEventBatchRules::BlankDefocus() {
    NET_VCA_DEFOCUSPARAM item;
    std::memset(&item, 0, sizeof(item));
    item.dwSize = sizeof(item);
    return item;
}

NET_DVR_AUDIO_EXCEPTION CEventBatchRules::BlankAudio() {
    NET_DVR_AUDIO_EXCEPTION item;
    std::memset(&item, 0, sizeof(item));
    item.dwSize = sizeof(item);
    return item;
}

CEventBatchRules::SDefocusForm CEventBatchRules::DefocusFormOf(const NET_VCA_DEFOCUSPARAM& item) {
    SDefocusForm form;
    form.enabled = item.byEnable != 0;
    form.boxes = BatchLinkage::BoxesOf(item.dwHandleType, BatchLinkage::DefocusBits());
    form.outputs = BatchLinkage::Marks(item.dwRelAlarmOut, item.dwRelAlarmOutChanNum, BatchLinkage::kBatchOutputs);
    return form;
}

void CEventBatchRules::StoreDefocus(bool enabled, const BoxStates& boxes, const std::vector<int>& outputs,
                                    bool storageServer, NET_VCA_DEFOCUSPARAM& item) {
    item.byEnable = enabled ? 1 : 0;
    const std::set<BatchLinkage::EBox> zeroed =
        storageServer ? std::set<BatchLinkage::EBox>{BatchLinkage::EBox::Monitor} : std::set<BatchLinkage::EBox>{};
    item.dwHandleType = BatchLinkage::WordOf(boxes, BatchLinkage::DefocusBits(), zeroed);
    item.dwRelAlarmOutChanNum = BatchLinkage::WriteList(outputs, BatchLinkage::kBatchOutputs, item.dwRelAlarmOut);
}

CEventBatchRules::SAudioForm CEventBatchRules::AudioFormOf(const NET_DVR_AUDIO_EXCEPTION& item) {
    SAudioForm form;
    form.exception = item.byEnableAudioInException != 0;
    form.abnormal = item.byEnableAudioAbnormal != 0;
    form.sensitivity = item.byAudioAbnormalSensitivity;
    form.threshold = item.byAudioAbnormalThreshold;
    form.boxes = BatchLinkage::BoxesOf(item.dwHandleType, BatchLinkage::AudioBits());
    form.outputs = BatchLinkage::Marks(item.dwRelAlarmOut, item.dwRelAlarmOutChanNum, BatchLinkage::kBatchOutputs);
    form.records = BatchLinkage::Marks(item.dwRelRecordChan, item.dwRelRecordChanNum, BatchLinkage::kBatchRecords);
    return form;
}

void CEventBatchRules::StoreAudio(const SAudioForm& form, const std::vector<int>& outputs,
                                  const std::vector<int>& records, bool storageServer, NET_DVR_AUDIO_EXCEPTION& item) {
    item.byEnableAudioInException = form.exception ? 1 : 0;
    item.byEnableAudioAbnormal = form.abnormal ? 1 : 0;
    item.byAudioAbnormalSensitivity = static_cast<BYTE>(form.sensitivity & 0xFF);
    item.byAudioAbnormalThreshold = static_cast<BYTE>(form.threshold & 0xFF);
    const std::set<BatchLinkage::EBox> zeroed =
        storageServer ? std::set<BatchLinkage::EBox>{BatchLinkage::EBox::Monitor} : std::set<BatchLinkage::EBox>{};
    item.dwHandleType = BatchLinkage::WordOf(form.boxes, BatchLinkage::AudioBits(), zeroed);
    item.dwRelAlarmOutChanNum = BatchLinkage::WriteList(outputs, BatchLinkage::kBatchOutputs, item.dwRelAlarmOut);
    item.dwRelRecordChanNum = BatchLinkage::WriteList(records, BatchLinkage::kBatchRecords, item.dwRelRecordChan);
}

bool CEventBatchRules::ArmsAllDay(const NET_DVR_AUDIO_EXCEPTION& stored) {
    return stored.byEnableAudioInException == 0 && stored.byEnableAudioAbnormal == 0;
}

void CEventBatchRules::SetAllDay(NET_DVR_AUDIO_EXCEPTION& item) { BatchLinkage::SetAllDay(item.struAlarmSched); }

ScheduleWeek CEventBatchRules::ShowWeek(const NET_DVR_AUDIO_EXCEPTION& item) {
    return BatchLinkage::ShowWeek(item.struAlarmSched, nullptr);
}

void CEventBatchRules::StoreWeek(const ScheduleWeek& week, NET_DVR_AUDIO_EXCEPTION& item) {
    BatchLinkage::StoreWeek(week, item.struAlarmSched);
}

std::array<uint8_t, CEventBatchRules::kLevelConditionSize> CEventBatchRules::LevelCondition(int channel) {
    std::array<uint8_t, kLevelConditionSize> condition{};
    const uint32_t size = kLevelConditionSize;
    std::memcpy(condition.data(), &size, sizeof(size));
    condition[4] = static_cast<uint8_t>(channel & 0xFF);
    return condition;
}

int32_t CEventBatchRules::LevelOf(const void* buffer, uint32_t length) {
    int32_t level = 0;
    if (buffer != nullptr) {
        std::memcpy(&level, buffer, length < sizeof(level) ? length : sizeof(level));
    }
    return level;
}

bool CEventBatchRules::ThresholdFraction(int value, unsigned int maximum, float* fraction) {
    if (maximum == 0 || fraction == nullptr) {
        return false;
    }
    *fraction = static_cast<float>(value) / static_cast<float>(maximum);
    return true;
}

}  // namespace YKConfig
