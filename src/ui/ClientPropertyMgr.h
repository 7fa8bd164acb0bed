#ifndef KELO_UI_CLIENTPROPERTYMGR_H
#define KELO_UI_CLIENTPROPERTYMGR_H

#include "Public/CSingleton.h"

#include <QVector>

#include <memory>

class ClientLanguageProperty;

// The client's languages and which one the client settings ("Setup.xml",
// ClientConfigMgr) make current. Reached through
// Kelo7310::CSingleton<ClientPropertyMgr>::Instance(); GUI thread only.
class ClientPropertyMgr {
public:
    // Keys 0 to 11 are the plain edition of the twelve languages, 12 to 23
    // the branded edition of the same languages.
    enum LanguageType : int {
        English = 0,
        EditionCount = 12,
        LanguageCount = 24,
    };

    ClientPropertyMgr() = default;
    ~ClientPropertyMgr();
    ClientPropertyMgr(const ClientPropertyMgr&) = delete;
    ClientPropertyMgr& operator=(const ClientPropertyMgr&) = delete;

    // Takes a language entry into the list, kept in key order; an entry of a
    // key already held replaces it.
    void AddLanguageProperty(std::unique_ptr<ClientLanguageProperty> property);
    // The entry with that key, or null.
    ClientLanguageProperty* GetClientLanguageProperty(int key) const;
    // The entry the settings choose ("Translator", with "VersionType"
    // picking the edition), else plain English, else null.
    ClientLanguageProperty* GetClientCurLanguageProperty() const;
    // Deletes every entry.
    void Clear();

private:
    QVector<ClientLanguageProperty*> m_properties;
};

#endif
