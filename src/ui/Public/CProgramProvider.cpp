#include "Public/CProgramProvider.h"

#include <QCoreApplication>
#include <QVariant>

#include "CCustomConfigMgr.h"
#include "ClientConfigMgr.h"
#include "ClientLanguageProperty.h"
#include "ClientPropertyMgr.h"
#include "Public/CSingleton.h"
#include "Public/KeloUtility.h"

QTextCodec* CProgramProvider::GetLocaleCodec() const {
    return Kelo7310::CSingleton<ClientConfigMgr>::Instance()->GetLocaleCodec();
}

QTextCodec* CProgramProvider::GetDeviceCodec() const {
    return Kelo7310::CSingleton<ClientConfigMgr>::Instance()->GetDeviceCodec();
}

QString CProgramProvider::GetTargetFolder() const {
    // The core's one notion of the program's folder, which tests redirect.
    const std::string folder = Kelo7310::GetCurExeDir();
    if (folder.empty()) {
        return QCoreApplication::applicationDirPath() + QLatin1Char('/');
    }
    QString path = QString::fromLocal8Bit(folder.c_str());
    if (!path.endsWith(QLatin1Char('/'))) {
        path += QLatin1Char('/');
    }
    return path;
}

std::optional<QByteArray> CProgramProvider::GetCustomText(CustomText which) const {
    const CCustomConfigMgr::CustomKey key =
        which == CustomText::AppName ? CCustomConfigMgr::AppName : CCustomConfigMgr::Version;
    const QVariant value = Kelo7310::CSingleton<CCustomConfigMgr>::Instance()->GetCustomValue(key);
    if (value.isNull()) {
        return std::nullopt;
    }
    return value.toByteArray();
}

std::optional<QLocale> CProgramProvider::GetLanguageLocale() const {
    if (const ClientLanguageProperty* language =
            Kelo7310::CSingleton<ClientPropertyMgr>::Instance()->GetClientCurLanguageProperty()) {
        return language->GetLocale();
    }
    return std::nullopt;
}

void CProgramProvider::Install() {
    static CProgramProvider provider;
    Kelo7310::CVariantProvider::Install(&provider);
}
