#ifndef KELO_UI_CLIENTLANGUAGEPROPERTY_H
#define KELO_UI_CLIENTLANGUAGEPROPERTY_H

#include <QLocale>
#include <QPixmap>
#include <QPointer>
#include <QTranslator>

// One language the client can run in: its key (the language type), the
// locale its dates and numbers are shown in, the program's and Qt's
// translators to install, and the splash picture of its edition. The entry
// owns both translators.
class ClientLanguageProperty {
public:
    ClientLanguageProperty() = default;
    virtual ~ClientLanguageProperty();
    ClientLanguageProperty(const ClientLanguageProperty&) = delete;
    ClientLanguageProperty& operator=(const ClientLanguageProperty&) = delete;

    int GetKey() const { return m_key; }
    void SetKey(int key) { m_key = key; }
    const QLocale& GetLocale() const { return m_locale; }
    void SetLocale(const QLocale& locale) { m_locale = locale; }
    // Null once the translator has been deleted elsewhere.
    QTranslator* GetTranslator() const { return m_translator; }
    void SetTranslator(QTranslator* translator) { m_translator = translator; }
    QTranslator* GetQtTranslator() const { return m_qtTranslator; }
    void SetQtTranslator(QTranslator* translator) { m_qtTranslator = translator; }
    const QPixmap& GetSplashPixmap() const { return m_splash; }
    void SetSplashPixmap(const QPixmap& picture) { m_splash = picture; }

private:
    int m_key = -1;
    QLocale m_locale;
    QPointer<QTranslator> m_translator;
    QPointer<QTranslator> m_qtTranslator;
    QPixmap m_splash;
};

#endif
