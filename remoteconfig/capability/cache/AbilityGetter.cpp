#include "AbilityGetter.h"

#include <cstring>
#include <new>

namespace YKConfig {

AbilityGetter::AbilityGetter() {
    for (auto& buffer : m_fixed) {
        buffer.reset(new (std::nothrow) char[kFixedBufferSize + 1]);
        if (buffer) {
            std::memset(buffer.get(), 0, kFixedBufferSize + 1);
        }
    }
}

AbilityGetter::~AbilityGetter() = default;

bool AbilityGetter::FixedMissing() const {
    for (const auto& buffer : m_fixed) {
        if (!buffer) {
            return true;
        }
    }
    return false;
}

void AbilityGetter::SetText(Kind kind, std::string text) { m_texts[kind].reset(new std::string(std::move(text))); }

const char* AbilityGetter::Text(Kind kind) {
    if (IsFixed(kind)) {
        const char* buffer = m_fixed[kind].get();
        return buffer != nullptr ? buffer : "";
    }
    if (!m_texts[kind]) {
        m_texts[kind].reset(new std::string());
    }
    return m_texts[kind]->c_str();
}

const char* AbilityGetter::GetCameraAbility() { return Text(CAMERA); }
const char* AbilityGetter::GetBasicAbility() { return Text(BASIC); }
const char* AbilityGetter::GetNetworkAbility() { return Text(NETWORK); }
const char* AbilityGetter::GetSerialAbility() { return Text(SERIAL); }
const char* AbilityGetter::GetNetAppAbility() { return Text(NETAPP); }
const char* AbilityGetter::GetAlarmHostAbility() { return Text(ALARMHOST); }
const char* AbilityGetter::GetRecordAbility() { return Text(RECORD); }
const char* AbilityGetter::GetEventAbility() { return Text(EVENT); }
const char* AbilityGetter::GetNPlusOneAbility() { return Text(NPLUSONE); }
const char* AbilityGetter::GetIPAccessFileAbility() { return Text(IPACCESS); }
const char* AbilityGetter::GetHardDiskAbility() { return Text(HARDDISK); }
const char* AbilityGetter::GetUserAbility() { return Text(USER); }
const char* AbilityGetter::GetCVRAbility() { return Text(CVR); }
const char* AbilityGetter::GetRaidAbility() { return Text(RAIDKIND); }
const char* AbilityGetter::GetRemoteCtrlAbility() { return Text(REMOTECTRL); }
const char* AbilityGetter::GetDecoderAbility() { return Text(DECODER); }

void AbilityGetter::SetDevSerial(std::string serial) { m_serial = std::move(serial); }

bool AbilityGetter::IsNotSupportErrorCode(int sdkError) { return sdkError == 11 || sdkError == 23 || sdkError == 1000; }

}  // namespace YKConfig
