#include "YKRemLanguage.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QWidget>

#include <new>

#include "CYKRemErrorCode.h"
#include "ConfigFileManager.h"
#include "Public/CSingleton.h"
#include "YKConfigUtility.h"
#include "YKRemOutputDebug.h"
#include "Zul.h"

namespace {

struct SLanguage {
    const char* text;    // as the settings file keeps it
    const char* code;    // of the library's translation file
    const char* qtFile;  // Qt's translation file; none for English
    QLocale::Language language;
    QLocale::Country country;
};

// Indexed by the language number. "Spainish" is the settings files' own
// spelling; Korean keeps the country the settings have always meant by it.
const SLanguage kLanguages[] = {
    {"English", "en", nullptr, QLocale::English, QLocale::UnitedStates},
    {"Chinese", "zh", "qt_zh_CN.qm", QLocale::Chinese, QLocale::China},
    {"Greek", "el", "qt_el.qm", QLocale::Greek, QLocale::Greece},
    {"Dutch", "nl", "qt_nl.qm", QLocale::Dutch, QLocale::Netherlands},
    {"Czech", "cs", "qt_cs.qm", QLocale::Czech, QLocale::CzechRepublic},
    {"Slovak", "sk", "qt_sk.qm", QLocale::Slovak, QLocale::Slovakia},
    {"French", "fr", "qt_fr.qm", QLocale::French, QLocale::France},
    {"Italian", "it", "qt_it.qm", QLocale::Italian, QLocale::Italy},
    {"Russian", "ru", "qt_ru.qm", QLocale::Russian, QLocale::RussianFederation},
    {"Korean", "ko", "qt_ko.qm", QLocale::Korean, QLocale::DemocraticRepublicOfKorea},
    {"Thai", "th", "qt_th.qm", QLocale::Thai, QLocale::Thailand},
    {"Traditional_Chinese", "zh_TW", "qt_zh_TW.qm", QLocale::Chinese, QLocale::Taiwan},
    {"Malaysia", "ms", "qt_ms.qm", QLocale::Malay, QLocale::Malaysia},
    {"Hebrew", "he", "qt_he.qm", QLocale::Hebrew, QLocale::Israel},
    {"Bulgarian", "bg", "qt_bg.qm", QLocale::Bulgarian, QLocale::Bulgaria},
    {"Portuguese", "pt", "qt_pt.qm", QLocale::Portuguese, QLocale::Portugal},
    {"Spainish", "es", "qt_es.qm", QLocale::Spanish, QLocale::Spain},
    {"Polish", "pl", "qt_pl.qm", QLocale::Polish, QLocale::Poland},
    {"Hungarian", "hu", "qt_hu.qm", QLocale::Hungarian, QLocale::Hungary},
    {"Deutsch", "de", "qt_de.qm", QLocale::German, QLocale::Germany},
    {"Croatian", "hr", "qt_hr.qm", QLocale::Croatian, QLocale::Croatia},
    {"Finnish", "fi", "qt_fi.qm", QLocale::Finnish, QLocale::Finland},
    {"Vietnamese", "vi", "qt_vi.qm", QLocale::Vietnamese, QLocale::Vietnam},
    {"Japanese", "ja", "qt_ja.qm", QLocale::Japanese, QLocale::Japan},
    {"Turkish", "tr", "qt_tr.qm", QLocale::Turkish, QLocale::Turkey},
};
static_assert(sizeof(kLanguages) / sizeof(kLanguages[0]) == YK_REM_LANGUAGE_LAST + 1, "one row per language number");

// The settings file and the hosts name locales by these numbers; a Qt that
// renumbered its enumerators would silently give windows other locales.
static_assert(QLocale::English == 31 && QLocale::UnitedStates == 225 && QLocale::Chinese == 25 &&
                  QLocale::China == 44 && QLocale::Greek == 43 && QLocale::Greece == 85 && QLocale::Dutch == 30 &&
                  QLocale::Netherlands == 151 && QLocale::Czech == 28 && QLocale::CzechRepublic == 57 &&
                  QLocale::Slovak == 108 && QLocale::Slovakia == 191 && QLocale::French == 37 &&
                  QLocale::France == 74 && QLocale::Italian == 58 && QLocale::Italy == 106 && QLocale::Russian == 96 &&
                  QLocale::RussianFederation == 178 && QLocale::Korean == 66 &&
                  QLocale::DemocraticRepublicOfKorea == 113 && QLocale::Thai == 120 && QLocale::Thailand == 211 &&
                  QLocale::Taiwan == 208 && QLocale::Malay == 76 && QLocale::Malaysia == 130 && QLocale::Hebrew == 48 &&
                  QLocale::Israel == 105 && QLocale::Bulgarian == 20 && QLocale::Bulgaria == 33 &&
                  QLocale::Portuguese == 91 && QLocale::Portugal == 173 && QLocale::Spanish == 111 &&
                  QLocale::Spain == 197 && QLocale::Polish == 90 && QLocale::Poland == 172 &&
                  QLocale::Hungarian == 50 && QLocale::Hungary == 98 && QLocale::German == 42 &&
                  QLocale::Germany == 82 && QLocale::Croatian == 27 && QLocale::Croatia == 54 &&
                  QLocale::Finnish == 36 && QLocale::Finland == 73 && QLocale::Vietnamese == 132 &&
                  QLocale::Vietnam == 232 && QLocale::Japanese == 59 && QLocale::Japan == 108 &&
                  QLocale::Turkish == 125 && QLocale::Turkey == 217,
              "the language table's locale numbers");

const char kTranslationsFolder[] = "../Resources/translations/";
const char kNotSupported[] = "YKRem---Language is not supported.";

bool IsLanguageType(int language) { return language >= 0 && language <= YK_REM_LANGUAGE_LAST; }

// Made by the first successful LoadTranslator, deleted by the last clean-up;
// both only on the thread that runs the exports.
QTranslator* g_pTranslator = nullptr;
QTranslator* g_pQTTranslator = nullptr;
int m_iLanguageType = -1;

bool MakeTranslator(QTranslator*& translator) {
    if (translator == nullptr) {
        translator = new (std::nothrow) QTranslator;
        if (translator == nullptr) {
            CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, CYKRemErrorCode::NoMemory);
            return false;
        }
    }
    return true;
}

}  // namespace

QString ChangeLanguageTypeToQStr(int language) {
    if (!IsLanguageType(language)) {
        ZUL_OutputDebug(kNotSupported);
        return QString();
    }
    return QString::fromLatin1(kLanguages[language].text);
}

int ChangeQStrToLanguageType(const QString& language) {
    for (int number = 0; number <= YK_REM_LANGUAGE_LAST; ++number) {
        if (language == QLatin1String(kLanguages[number].text)) {
            return number;
        }
    }
    return -1;
}

int ChangeQStrToLanguageTypeIgnoringCase(const QString& language) {
    for (int number = 0; number <= YK_REM_LANGUAGE_LAST; ++number) {
        if (language.compare(QLatin1String(kLanguages[number].text), Qt::CaseInsensitive) == 0) {
            return number;
        }
    }
    return -1;
}

bool GetLanguageTypeLocale(int language, QLocale& locale) {
    if (!IsLanguageType(language)) {
        return false;
    }
    locale = QLocale(kLanguages[language].language, kLanguages[language].country);
    return true;
}

int LoadConfigXML() {
    YKConfig::ConfigFileManager& settings = *YKConfig::CSingleton<YKConfig::ConfigFileManager>::Instance();
    const QString language = settings.GetLanguageType();
    settings.SetConfigLocale();
    LoadTranslator(ChangeQStrToLanguageType(language));
    return 1;
}

bool LoadTranslator(int language) {
    m_iLanguageType = language;
    if (!IsLanguageType(language)) {
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "%s", kNotSupported);
        return false;
    }
    const SLanguage& row = kLanguages[language];
    const QString ownFile = YKConfig::GetAvailablePath(QLatin1String(kTranslationsFolder) +
                                                       QStringLiteral("ostrelle_%1.qm").arg(QLatin1String(row.code)));
    // English has no Qt file: the Qt translator is asked for the folder and
    // stays empty, so Qt speaks its own English.
    const QString qtFile = YKConfig::GetAvailablePath(QLatin1String(kTranslationsFolder) +
                                                      QLatin1String(row.qtFile != nullptr ? row.qtFile : ""));
    if (!MakeTranslator(g_pTranslator) || !MakeTranslator(g_pQTTranslator)) {
        return false;
    }
    // A missing file leaves its translator empty; the texts stay as written.
    g_pTranslator->load(ownFile, QString(), QString(), QString());
    g_pQTTranslator->load(qtFile, QString(), QString(), QString());
    // Installed last, consulted first: above whatever the host installed.
    QCoreApplication::installTranslator(g_pTranslator);
    QCoreApplication::installTranslator(g_pQTTranslator);
    return true;
}

void UnloadTranslators() {
    // Deleting a translator takes it out of the application object.
    delete g_pQTTranslator;
    g_pQTTranslator = nullptr;
    delete g_pTranslator;
    g_pTranslator = nullptr;
}

int GetLoadedLanguageType() { return m_iLanguageType; }

namespace YKConfig {

bool SetWindLocale(QWidget* window, int language) {
    QLocale locale;
    if (window == nullptr || !GetLanguageTypeLocale(language, locale)) {
        return false;
    }
    window->setLocale(locale);
    return true;
}

}  // namespace YKConfig
