#include "Public/CDir.h"

#include <QDir>
#include <QFile>

bool CDir::MkDir(const QString& path) {
    if (!QDir().mkdir(path)) {
        return false;
    }
    return QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::Permissions(0x7777));
}

bool CDir::MkPath(const QString& path) {
    const QChar separator = QDir::separator();
    for (int at = path.indexOf(separator, 1); at > 0; at = path.indexOf(separator, at + 1)) {
        const QString prefix = path.left(at);
        if (!QFile::exists(prefix) && !MkDir(prefix)) {
            return false;
        }
    }
    return QFile::exists(path) || MkDir(path);
}
