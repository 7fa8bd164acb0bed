#include "Public/CProgramProvider.h"

#include <QCoreApplication>
#include <QVariant>

#include "Public/CCustomConfigMgr.h"
#include "Public/ClientConfigMgr.h"
#include "Public/ClientLanguageProperty.h"
#include "Public/ClientPropertyMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "Log/logmodule.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "PreviewEx/CSoundControler.h"
#include "Public/CSingleton.h"
#include "DeviceConfig/CDeviceAbilityMgr.h"
#include "Public/GuiTextCodec.h"
#include "Public/KeloUtility.h"
#include "Zul.h"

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

void CProgramProvider::WriteErrorLog(const std::string& text) const { KELO_LOG(ERR, "%s", text.c_str()); }

std::optional<QLocale> CProgramProvider::GetLanguageLocale() const {
    if (const ClientLanguageProperty* language =
            Kelo7310::CSingleton<ClientPropertyMgr>::Instance()->GetClientCurLanguageProperty()) {
        return language->GetLocale();
    }
    return std::nullopt;
}

void CProgramProvider::WriteSnapshotLog(const QString& text) const {
    // The operation type of a snapshot file opened for viewing; the row
    // belongs to no device, group or stream and carries no file of its own.
    constexpr int kPreviewSnapshotFile = 900;
    constexpr unsigned kNone = 0xFFFFFFFFu;
    Kelo7310::tagUserData user;  // keeps the key -1 while nobody is logged in
    Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->GetCurrentUserData(user);
    const long now = static_cast<long>(ZUL_GetWallTime() / 1000);
    Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance()->AddOperationLog(
        kNone, kNone, kNone, now, static_cast<Kelo7310::tagOperationLog::LogType>(kPreviewSnapshotFile),
        qKelo7310::ConvertFromUnicodeQString(text, false), user.LSH, false, kNone, false, kNone);
}

std::optional<unsigned short> CProgramProvider::GetSoundVolume() const {
    return Kelo7310::CSingleton<Kelo7310::CSoundControler>::Instance()->GetVolume();
}

void CProgramProvider::Install() {
    static CProgramProvider provider;
    Kelo7310::CVariantProvider::Install(&provider);
}

bool CProgramProvider::IsDeviceTypeQR4712(int deviceType) const {
    return Kelo7310::CSingleton<Kelo7310::CDeviceAbilityMgr>::Instance()->IsDeviceTypeQR4712(deviceType);
}
