/*
 * Builds the settings path anew on each call, opens it as an INI file and flattens values to text.
 */
#include "FishEye/FishEyeConfig.h"

#include <QSettings>
#include <QStringList>

#include "Public/KeloUtility.h"

QString FishEyeConfigPath() {
    QString folder = QString::fromStdString(Kelo7310::GetCurExeDir());
    // Separators are unified first so that the loop needs one test: "C:\App\" becomes "C:/App/",
    // then "C:/App".
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (folder.endsWith(QLatin1Char('/'))) {
        folder.chop(1);
    }
    return folder + QStringLiteral("/default.ini");
}

QSettings* getCofnigSetting() { return new QSettings(FishEyeConfigPath(), QSettings::IniFormat); }

QString FishEyeConfigText(const QVariant& value) {
    if (value.type() == QVariant::StringList) {
        return value.toStringList().join(QLatin1Char(','));
    }
    return value.toString();
}
