#include "BusinessRelated/UserLevelToString.h"

#include <QObject>

using Kelo7310::tagPermissionData;

QString UserLevelToString(Kelo7310::tagUserData::UserLevel level) {
    switch (level) {
        case Kelo7310::tagUserData::SuperAdmin:
            return QObject::tr("Super User");
        case Kelo7310::tagUserData::Admin:
            return QObject::tr("Administrator");
        case Kelo7310::tagUserData::Operator:
            return QObject::tr("Operator");
    }
    return QString();
}

Kelo7310::tagUserData::UserLevel StringToUserLevel(QString text) {
    if (text == QObject::tr("Super User")) {
        return Kelo7310::tagUserData::SuperAdmin;
    }
    if (text == QObject::tr("Administrator")) {
        return Kelo7310::tagUserData::Admin;
    }
    return Kelo7310::tagUserData::Operator;
}

namespace {

// The named types with their source texts, in the order the reverse lookup
// tries them (the first equal name wins).
struct PermissionName {
    tagPermissionData::PermissionType type;
    const char* text;
};

const PermissionName kPermissionNames[] = {
    {tagPermissionData::Preview, QT_TRANSLATE_NOOP("QObject", "Preview")},
    {tagPermissionData::PTZControl, QT_TRANSLATE_NOOP("QObject", "PTZ Control")},
    {tagPermissionData::Snapshot, QT_TRANSLATE_NOOP("QObject", "Snapshot")},
    {tagPermissionData::Record, QT_TRANSLATE_NOOP("QObject", "Record")},
    {tagPermissionData::CameraConfiguration, QT_TRANSLATE_NOOP("QObject", "Camera Configuration")},
    {tagPermissionData::SetRecordSchedule, QT_TRANSLATE_NOOP("QObject", "Set Record Schedule")},
    {tagPermissionData::PlaybackRemoteFile, QT_TRANSLATE_NOOP("QObject", "Playback Remote File")},
    {tagPermissionData::DownloadRemoteFile, QT_TRANSLATE_NOOP("QObject", "Download Remote File")},
    {tagPermissionData::RemoteRecord, QT_TRANSLATE_NOOP("QObject", "Remote Record")},
    {tagPermissionData::SynchronizeTime, QT_TRANSLATE_NOOP("QObject", "Synchronize Time")},
    {tagPermissionData::BackupLocalSnapshotFile, QT_TRANSLATE_NOOP("QObject", "Backup Local Snapshot File")},
    {tagPermissionData::BackupLocalRecordFile, QT_TRANSLATE_NOOP("QObject", "Backup Local Record File")},
    {tagPermissionData::SendEmail, QT_TRANSLATE_NOOP("QObject", "Send Email")},
    {tagPermissionData::DeviceParameterConfiguration, QT_TRANSLATE_NOOP("QObject", "Device Parameter Configuration")},
    {tagPermissionData::DeviceManagement, QT_TRANSLATE_NOOP("QObject", "Device Management")},
    {tagPermissionData::GroupManagement, QT_TRANSLATE_NOOP("QObject", "Group Management")},
    {tagPermissionData::StreamMediaServerManagement, QT_TRANSLATE_NOOP("QObject", "Stream Media Server Management")},
    {tagPermissionData::NVRManagement, QT_TRANSLATE_NOOP("QObject", "NVR Management")},
    {tagPermissionData::CloseSoftware, QT_TRANSLATE_NOOP("QObject", "Close Software")},
    {tagPermissionData::LocalParametersSettings, QT_TRANSLATE_NOOP("QObject", "Local Parameters Settings")},
    {tagPermissionData::EmapParameterConfiguration, QT_TRANSLATE_NOOP("QObject", "Emap Parameter Configuration")},
    {tagPermissionData::ImportExportConfiguration, QT_TRANSLATE_NOOP("QObject", "Import | Export Configuration File")},
    {tagPermissionData::OperatorAllLogs, QT_TRANSLATE_NOOP("QObject", "Operator All Logs")},
    {tagPermissionData::OperatorAllUsers, QT_TRANSLATE_NOOP("QObject", "Operator All Users")},
};

}  // namespace

QString PermissionTypeToString(tagPermissionData::PermissionType type) {
    if (type == tagPermissionData::NoPermission) {
        // No caller shows it; kept untranslated as a marker.
        return QStringLiteral("NoPermission");
    }
    for (const PermissionName& name : kPermissionNames) {
        if (name.type == type) {
            return QObject::tr(name.text);
        }
    }
    return QString();
}

tagPermissionData::PermissionType StringToPermissionType(QString text) {
    if (text == QLatin1String("No Permission")) {
        return tagPermissionData::NoPermission;
    }
    for (const PermissionName& name : kPermissionNames) {
        if (text == QObject::tr(name.text)) {
            return name.type;
        }
    }
    return tagPermissionData::NoPermission;
}
