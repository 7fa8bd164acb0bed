#include "ClientPropertyMgr.h"

#include <algorithm>

#include "ClientConfig.h"
#include "ClientConfigMgr.h"
#include "ClientLanguageProperty.h"

namespace {

// A setting of "Setup.xml" as a decimal number; 0 when it is missing or not
// a number.
int SettingNumber(int index) {
    const ClientConfig* config = Kelo7310::CSingleton<ClientConfigMgr>::Instance()->GetClientConfig(index);
    return config != nullptr ? config->GetValue().toInt() : 0;
}

}  // namespace

ClientPropertyMgr::~ClientPropertyMgr() { Clear(); }

void ClientPropertyMgr::AddLanguageProperty(std::unique_ptr<ClientLanguageProperty> property) {
    if (!property) {
        return;
    }
    const int key = property->GetKey();
    for (ClientLanguageProperty*& held : m_properties) {
        if (held->GetKey() == key) {
            delete held;
            held = property.release();
            return;
        }
    }
    const auto place = std::find_if(m_properties.begin(), m_properties.end(),
                                    [key](const ClientLanguageProperty* held) { return held->GetKey() > key; });
    m_properties.insert(place, property.release());
}

ClientLanguageProperty* ClientPropertyMgr::GetClientLanguageProperty(int key) const {
    for (ClientLanguageProperty* property : m_properties) {
        if (property->GetKey() == key) {
            return property;
        }
    }
    return nullptr;
}

ClientLanguageProperty* ClientPropertyMgr::GetClientCurLanguageProperty() const {
    const int language = SettingNumber(0);
    const int edition = SettingNumber(2);
    int key = language;
    // Compared unsigned, so a negative number names no language at all.
    if (static_cast<unsigned int>(language) < static_cast<unsigned int>(EditionCount)) {
        key = edition == 0 ? language + EditionCount : language;
    }
    if (ClientLanguageProperty* property = GetClientLanguageProperty(key)) {
        return property;
    }
    return GetClientLanguageProperty(English);
}

void ClientPropertyMgr::Clear() {
    qDeleteAll(m_properties);
    m_properties.clear();
}
