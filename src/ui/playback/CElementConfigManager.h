#ifndef KELO_UI_CELEMENTCONFIGMANAGER_H
#define KELO_UI_CELEMENTCONFIGMANAGER_H

#include <map>
#include <memory>
#include <string>

#include "playback/ElementConfig.h"

// The window divisions by name. Owns them: a division added under a name
// already held replaces (and deletes) the earlier one.
class CElementConfigManager {
public:
    CElementConfigManager() = default;
    CElementConfigManager(const CElementConfigManager&) = delete;
    CElementConfigManager& operator=(const CElementConfigManager&) = delete;

    void AddElementConfig(ElementConfig* config);
    void Erase(const std::string& name) { m_configs.erase(name); }
    // Null when no division has that name.
    ElementConfig* GetElementConfig(const std::string& name) const;
    void Clear() { m_configs.clear(); }
    int Size() const { return static_cast<int>(m_configs.size()); }

private:
    std::map<std::string, std::unique_ptr<ElementConfig>> m_configs;
};

#endif
