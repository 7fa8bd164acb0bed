#include "system/GeneralPageRules.h"

#include <cstring>

#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"

namespace YKConfig {

namespace {

// A trimmed decimal number, or false when the text is none.
bool GeneralDecimal(const QString& text, unsigned int* number) {
    bool ok = false;
    const unsigned int value = text.trimmed().toUInt(&ok, 10);
    if (ok) {
        *number = value;
    }
    return ok;
}

unsigned int GeneralDecimalOrZero(const QString& text) {
    unsigned int number = 0;
    return GeneralDecimal(text, &number) ? number : 0;
}

}  // namespace

int GeneralPageRules::BoxCode(uint32_t word) { return word <= 1 ? static_cast<int>(word) : -1; }

void GeneralPageRules::ShowDevice(const NET_DVR_DEVICECFG_V40& device, SForm& form) {
    form.name = DeviceFieldText(device.sDVRName, true);
    form.number = QString::number(device.dwDVRID);
    form.recordReplace = BoxCode(device.dwRecycleRecord);
}

void GeneralPageRules::ShowScale(const NET_DVR_SCALECFG& scale, SForm& form) {
    form.mainScale = BoxCode(scale.dwMajorScale);
    form.spotScale = BoxCode(scale.dwMinorScale);
}

bool GeneralPageRules::SynchronousOn(const NET_DVR_SYNCHRONOUS_IPC& record) { return record.byEnable == 1; }

QString GeneralPageRules::ClipText(const NET_DVR_RECORD_PACK& record) {
    return record.dwPackageTime == 0 ? QString() : QString::number(record.dwPackageTime);
}

bool GeneralPageRules::DeviceNumber(const QString& text, int* number) {
    unsigned int value = 0;
    if (!GeneralDecimal(text, &value) || value < kMinDeviceNumber || value > kMaxDeviceNumber) {
        return false;
    }
    if (number != nullptr) {
        *number = static_cast<int>(value);
    }
    return true;
}

bool GeneralPageRules::NameStorable(const QString& name) { return CanEncodeText(name.trimmed(), true); }

bool GeneralPageRules::ClipLengthAccepted(const QString& text) {
    if (text.trimmed().isEmpty()) {
        return true;
    }
    unsigned int value = 0;
    return GeneralDecimal(text, &value) && value >= kMinClipMinutes && value <= kMaxClipMinutes;
}

void GeneralPageRules::StoreDevice(const SForm& form, NET_DVR_DEVICECFG_V40& device) {
    StoreDeviceField(device.sDVRName, form.name.trimmed(), true);
    device.dwDVRID = GeneralDecimalOrZero(form.number);
    if (form.recordReplace >= 0) {
        device.dwRecycleRecord = static_cast<DWORD>(form.recordReplace);
    }
}

void GeneralPageRules::StoreScale(const SForm& form, NET_DVR_SCALECFG& scale) {
    if (form.mainScale >= 0) {
        scale.dwMajorScale = static_cast<DWORD>(form.mainScale);
    }
    if (form.spotScale >= 0) {
        scale.dwMinorScale = static_cast<DWORD>(form.spotScale);
    }
}

void GeneralPageRules::StoreSynchronous(bool on, NET_DVR_SYNCHRONOUS_IPC& record) { record.byEnable = on ? 1 : 0; }

NET_DVR_RECORD_PACK GeneralPageRules::PackRecord(const QString& clipMinutes) {
    NET_DVR_RECORD_PACK record;
    std::memset(&record, 0, sizeof(record));
    record.dwSize = sizeof(record);
    record.dwPackageTime = GeneralDecimalOrZero(clipMinutes);
    return record;
}

std::vector<int> GeneralPageRules::Writable(const SRecords& records) {
    std::vector<int> ids;
    if (records.deviceRead) {
        ids.push_back(kDeviceId);
    }
    if (records.scaleOffered && records.scaleRead) {
        ids.push_back(kScaleId);
    }
    if (records.synchronousOffered && records.synchronousRead) {
        ids.push_back(kSynchronousId);
    }
    if (records.packOffered && records.packRead) {
        ids.push_back(kPackId);
    }
    return ids;
}

std::vector<int> GeneralPageRules::WriteOrder(const SRecords& records, const std::function<bool(int)>& changed) {
    std::vector<int> ids;
    for (int id : Writable(records)) {
        if (changed(id)) {
            ids.push_back(id);
        }
    }
    return ids;
}

}  // namespace YKConfig
