#ifndef KELO_UI_FISHEYE_FISHEYECONFIG_H
#define KELO_UI_FISHEYE_FISHEYECONFIG_H

#include <QString>
#include <QVariant>

class QSettings;

// The fisheye window's settings file, "default.ini" beside the program (the
// folder the core reports). The caller owns the object; deleting it writes
// pending changes.
QSettings* getCofnigSetting();
QString FishEyeConfigPath();

// A value as text. An unquoted value with commas comes back from the ini
// reader as a list; it is the same text to this window.
QString FishEyeConfigText(const QVariant& value);

#endif
