#include "YKConfigUtility.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace YKConfig {

QString GetAvailablePath(const QString& name) {
    const QString besideApplication = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    if (QFileInfo::exists(besideApplication)) {
        return besideApplication;
    }
    return QStringLiteral("./") + name;
}

}  // namespace YKConfig
