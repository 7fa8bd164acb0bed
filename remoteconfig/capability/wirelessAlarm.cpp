/*
 * Reads three optional child elements from its XML and marks the whole capability as capable as
 * soon as one of them is.
 */
#include "wirelessAlarm.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

wirelessAlarm::wirelessAlarm(const std::string& xml) { Parse(xml); }

void wirelessAlarm::Parse(const std::string& xml) {
    // Empty markup changes nothing, so a default-constructed object keeps its initial members.
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (ReadChildOptions(reader, "enabled", enabled)) {
        SetCapable();
    }
    if (reader.FindChildElem("wirelessAlarmID")) {
        // A missing attribute counts as 0: with max 8 and no min, SetValue gets 0 and 8.
        const auto limit = [&reader](const char* name) {
            const std::string text = reader.GetChildAttrib(name);
            return text.empty() ? 0u : ConvertFromString<unsigned int>(text);
        };
        wirelessAlarmID.SetValue(limit("min"), limit("max"));
        if (wirelessAlarmID.m_bCapable) {
            SetCapable();
        }
    }
    if (ReadChildOptions(reader, "alarmHandleType", alarmHandleType)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
