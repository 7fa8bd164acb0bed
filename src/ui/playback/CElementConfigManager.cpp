#include "playback/CElementConfigManager.h"

void CElementConfigManager::AddElementConfig(ElementConfig* config) {
    if (config == nullptr) {
        return;
    }
    std::unique_ptr<ElementConfig>& held = m_configs[config->Name];
    // Handing in the division already held must not delete it.
    if (held.get() != config) {
        held.reset(config);
    }
}

ElementConfig* CElementConfigManager::GetElementConfig(const std::string& name) const {
    const auto it = m_configs.find(name);
    return it == m_configs.end() ? nullptr : it->second.get();
}
