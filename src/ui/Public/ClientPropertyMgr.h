#ifndef KELO_UI_CLIENTPROPERTYMGR_H
#define KELO_UI_CLIENTPROPERTYMGR_H

#include "Public/CSingleton.h"

#include <QPixmap>
#include <QString>
#include <QVector>

#include <memory>

class ClientLanguageProperty;

// The client's languages, each loaded once when its program translation is
// there, and which one the client settings ("Setup.xml", ClientConfigMgr)
// make current. Reached through Kelo7310::CSingleton<ClientPropertyMgr>;
// GUI thread only.
class ClientPropertyMgr {
public:
    // Keys 0 to 11 are the plain edition of the twelve languages, 12 to 23
    // the branded edition of the same languages (same files and locale, the
    // branded splash picture).
    enum LanguageType : int {
        English = 0,
        ChineseSimplified = 1,
        Greek = 2,
        Dutch = 3,
        Czech = 4,
        Slovak = 5,
        French = 6,
        Italian = 7,
        Russian = 8,
        Korean = 9,
        Thai = 10,
        ChineseTraditional = 11,
        EditionCount = 12,
        LanguageCount = 24,
    };

    // Loads every language from the bundle's translations folder.
    ClientPropertyMgr();
    // Loads every language from "<resources>translations/".
    explicit ClientPropertyMgr(const QString& resources);
    ~ClientPropertyMgr();
    ClientPropertyMgr(const ClientPropertyMgr&) = delete;
    ClientPropertyMgr& operator=(const ClientPropertyMgr&) = delete;

    // Builds the entry of one key and takes it; false when the program's
    // translation is missing (or, for simplified Chinese, Qt's too).
    bool LoadTranslator(LanguageType key);
    // The splash picture of the key's edition; none above key 23.
    void LoadPixmap(LanguageType key, ClientLanguageProperty& property) const;

    // Takes a language entry into the list, kept in key order; an entry of a
    // key already held replaces it.
    void AddLanguageProperty(std::unique_ptr<ClientLanguageProperty> property);
    // The entry with that key, or null.
    ClientLanguageProperty* GetClientLanguageProperty(int key) const;
    // The entry the settings choose ("Translator", with "VersionType"
    // picking the edition), else plain English, else null.
    ClientLanguageProperty* GetClientCurLanguageProperty() const;
    // What start-up uses even when no language could be loaded at all: the
    // current entry's key and splash picture, else those of plain English
    // (key 0 and its picture).
    int GetClientCurLanguageKey() const;
    QPixmap GetClientCurSplashPixmap() const;
    // Deletes every entry and its translators.
    void Clear();

    // The resource picture shown by the splash screen of a key's edition;
    // empty above key 23.
    static QString SplashPicture(int key);

private:
    void InitTranslator();

    QString m_resources;
    QVector<ClientLanguageProperty*> m_properties;
};

#endif
