#ifndef KELO_UI_CLIENTLANGUAGEPROPERTY_H
#define KELO_UI_CLIENTLANGUAGEPROPERTY_H

#include <QLocale>

// One language the client can run in: its key (the language type) and the
// locale its dates and numbers are shown in.
class ClientLanguageProperty {
public:
    ClientLanguageProperty() = default;
    virtual ~ClientLanguageProperty() = default;
    ClientLanguageProperty(const ClientLanguageProperty&) = delete;
    ClientLanguageProperty& operator=(const ClientLanguageProperty&) = delete;

    int GetKey() const { return m_key; }
    void SetKey(int key) { m_key = key; }
    const QLocale& GetLocale() const { return m_locale; }
    void SetLocale(const QLocale& locale) { m_locale = locale; }

private:
    int m_key = -1;
    QLocale m_locale;
};

#endif
