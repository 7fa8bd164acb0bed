#include "UserLevelToString.h"

#include <QObject>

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
