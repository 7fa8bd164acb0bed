#include "Public/CTemporaryMgr.h"

#include "Log/logmodule.h"
#include "Public/CStoredSecret.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

const char* const kTemporaryPasswordKeys[] = {"Device/Password", "NVR/Password"};

// The place a protected value is bound to.
std::string TemporaryContext(const QString& key) { return "Temporary/" + key.toStdString(); }

}  // namespace

CTemporaryMgr::CTemporaryMgr() : m_organisation(QStringLiteral("Temporary")) {}

CTemporaryMgr::~CTemporaryMgr() {
    // The shared instance goes with the program's statics, after the
    // application object and the settings machinery it needs are gone.
    if (QCoreApplication::instance() != nullptr) {
        Clear();
    }
}

void CTemporaryMgr::SetOrganizationAppName(const QString& organisation, const QString& application) {
    m_organisation = organisation;
    m_application = application;
}

bool CTemporaryMgr::IsPasswordKey(const QString& key) {
    for (const char* passwordKey : kTemporaryPasswordKeys) {
        if (key == QLatin1String(passwordKey)) {
            return true;
        }
    }
    return false;
}

void CTemporaryMgr::SetValue(const QString& key, const QVariant& value) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, m_organisation, m_application);
    if (!IsPasswordKey(key)) {
        settings.setValue(key, value);
        return;
    }
    try {
        const std::string stored =
            Kelo7310::CStoredSecret::Protect(value.toString().toStdString(), TemporaryContext(key));
        settings.setValue(key, QString::fromStdString(stored));
    } catch (const Kelo7310::CStoredSecret::KeyUnavailable&) {
        // Never leave the password behind in clear, nor an older one that no
        // longer goes with the user name.
        settings.remove(key);
        KELO_LOG(ERR, "[CTemporaryMgr]no key to protect %s; the value is not kept", key.toStdString().c_str());
    }
}

QVariant CTemporaryMgr::GetValue(const QString& key, const QVariant& defaultValue) const {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, m_organisation, m_application);
    const QVariant value = settings.value(key, defaultValue);
    if (!IsPasswordKey(key) || !settings.contains(key)) {
        return value;
    }
    // A value left in clear by an older run is given back as it is; one that
    // cannot be revealed is only a form's default and reads as empty.
    std::string clear;
    Kelo7310::CStoredSecret::Reveal(value.toString().toStdString(), TemporaryContext(key), clear);
    return QString::fromStdString(clear);
}

void CTemporaryMgr::Clear() {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, m_organisation, m_application);
    settings.clear();
}
