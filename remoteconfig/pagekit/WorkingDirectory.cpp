#include "WorkingDirectory.h"

#include <QDir>
#include <QFileInfo>

namespace YKConfig {

QString WorkingDirectory(const QString& path) {
    if (path.isEmpty()) {
        return QDir::currentPath();
    }
    const QFileInfo info(QDir::current(), path);
    if (info.isDir()) {
        return QDir::cleanPath(info.absoluteFilePath());
    }
    const QFileInfo holder(info.absolutePath());
    if (holder.isDir()) {
        return QDir::cleanPath(holder.absoluteFilePath());
    }
    return QDir::currentPath();
}

}  // namespace YKConfig
