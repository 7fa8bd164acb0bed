#include "Public/ClientPropertyMgr.h"

#include <algorithm>

#include "Public/ClientConfig.h"
#include "Public/ClientConfigMgr.h"
#include "Public/ClientLanguageProperty.h"
#include "Public/GuiUtility.h"

#include <QTranslator>

namespace {

// A setting of "Setup.xml" as a decimal number; 0 when it is missing or not
// a number.
int SettingNumber(int index) {
    const ClientConfig* config = Kelo7310::CSingleton<ClientConfigMgr>::Instance()->GetClientConfig(index);
    return config != nullptr ? config->GetValue().toInt() : 0;
}

struct LanguageFiles {
    const char* program;  // below the resource folder
    const char* qt;
    QLocale::Language language;
    QLocale::Country country;
};

// The twelve languages in key order; key k + 12 shares the row of key k.
const LanguageFiles kLanguages[ClientPropertyMgr::EditionCount] = {
    {"translations/Kelo-7310_en.qm", "translations/qt_en_CN.qm", QLocale::English, QLocale::UnitedStates},
    {"translations/Kelo-7310_zh.qm", "translations/qt_zh_CN.qm", QLocale::Chinese, QLocale::China},
    {"translations/Kelo-7310_gr.qm", "translations/qt_gr.qm", QLocale::Greek, QLocale::Greece},
    {"translations/Kelo-7310_du.qm", "translations/qt_du.qm", QLocale::Dutch, QLocale::Netherlands},
    {"translations/Kelo-7310_cz.qm", "translations/qt_cz.qm", QLocale::Czech, QLocale::CzechRepublic},
    {"translations/Kelo-7310_sl.qm", "translations/qt_sl.qm", QLocale::Slovak, QLocale::Slovakia},
    {"translations/Kelo-7310_fr.qm", "translations/qt_fr.qm", QLocale::French, QLocale::France},
    {"translations/Kelo-7310_it.qm", "translations/qt_it.qm", QLocale::Italian, QLocale::Italy},
    {"translations/Kelo-7310_ru.qm", "translations/qt_ru.qm", QLocale::Russian, QLocale::RussianFederation},
    {"translations/Kelo-7310_ko.qm", "translations/qt_ko.qm", QLocale::Korean, QLocale::SouthKorea},
    {"translations/Kelo-7310_th.qm", "translations/qt_th.qm", QLocale::Thai, QLocale::Thailand},
    {"translations/Kelo-7310_zh_TW.qm", "translations/qt_zh_TW.qm", QLocale::Chinese, QLocale::Taiwan},
};

}  // namespace

ClientPropertyMgr::ClientPropertyMgr() : ClientPropertyMgr(qKelo7310::GetResources()) {}

ClientPropertyMgr::ClientPropertyMgr(const QString& resources) : m_resources(resources) { InitTranslator(); }

ClientPropertyMgr::~ClientPropertyMgr() { Clear(); }

void ClientPropertyMgr::InitTranslator() {
    for (int key = 0; key < LanguageCount; ++key) {
        LoadTranslator(static_cast<LanguageType>(key));
    }
}

bool ClientPropertyMgr::LoadTranslator(LanguageType key) {
    if (key < 0 || key >= LanguageCount) {
        return false;
    }
    const LanguageFiles& files = kLanguages[key % EditionCount];
    auto property = std::make_unique<ClientLanguageProperty>();
    property->SetKey(key);
    auto* translator = new QTranslator;
    auto* qtTranslator = new QTranslator;
    // The entry owns both from here on, also when it is dropped.
    property->SetTranslator(translator);
    property->SetQtTranslator(qtTranslator);
    // Qt's own search applies: a missing "..._zh_TW.qm" falls back to
    // "..._zh.qm".
    if (!translator->load(m_resources + QLatin1String(files.program))) {
        return false;
    }
    const bool qtLoaded = qtTranslator->load(m_resources + QLatin1String(files.qt));
    // Simplified Chinese is not offered with Qt's own texts left in English.
    if (!qtLoaded && key % EditionCount == ChineseSimplified) {
        return false;
    }
    property->SetLocale(QLocale(files.language, files.country));
    LoadPixmap(key, *property);
    AddLanguageProperty(std::move(property));
    return true;
}

QString ClientPropertyMgr::SplashPicture(int key) {
    if (key < 0 || key >= LanguageCount) {
        return QString();
    }
    if (key == ChineseSimplified) {
        return QStringLiteral(":images/Loading_bg_Chinese.png");
    }
    if (key == ChineseSimplified + EditionCount) {
        return QStringLiteral(":images/Loading_bg_Chinese_Tav.png");
    }
    return key >= EditionCount ? QStringLiteral(":images/Loading_bg_English_Tav.png")
                               : QStringLiteral(":images/Loading_bg_English.png");
}

void ClientPropertyMgr::LoadPixmap(LanguageType key, ClientLanguageProperty& property) const {
    const QString picture = SplashPicture(key);
    if (!picture.isEmpty()) {
        property.SetSplashPixmap(qKelo7310::QStringCovertPixmap(picture));
    }
}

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

int ClientPropertyMgr::GetClientCurLanguageKey() const {
    const ClientLanguageProperty* current = GetClientCurLanguageProperty();
    return current != nullptr ? current->GetKey() : English;
}

QPixmap ClientPropertyMgr::GetClientCurSplashPixmap() const {
    const ClientLanguageProperty* current = GetClientCurLanguageProperty();
    return current != nullptr ? current->GetSplashPixmap() : qKelo7310::QStringCovertPixmap(SplashPicture(English));
}

void ClientPropertyMgr::Clear() {
    qDeleteAll(m_properties);
    m_properties.clear();
}
