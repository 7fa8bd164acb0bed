#ifndef KELO_UI_PUBLIC_TABLE_TABLEITEMROLES_H
#define KELO_UI_PUBLIC_TABLE_TABLEITEMROLES_H

#include "Public/Base/CUserDataInterface.h"

#include <QList>
#include <QMetaType>

KELO_WIDGET_NS_BEGIN

// The item data roles the tables and trees read; pages set them by number,
// so the numbers are fixed.
namespace TableRole {
constexpr int ItemFlags = 31;
constexpr int PageData = 32;
constexpr int ComboChoices = 133;
constexpr int Button = 134;
// A link cell of the log tables: the icon's resource name and the keys of
// the device, group, camera, clip file and snapshot file it links, unsigned,
// all ones for none.
constexpr int IconName = 136;
constexpr int DeviceKey = 139;
constexpr int GroupKey = 141;
constexpr int StreamKey = 142;
constexpr int ClipFileKey = 146;
constexpr int SnapshotFileKey = 147;
constexpr int DateTime = 137;
constexpr int Date = 138;
constexpr int SecondStatusIcon = 150;
constexpr int FirstStatusIcon = 151;
constexpr int RegExp = 152;
constexpr int MaxLength = 153;
}  // namespace TableRole

// Registers the choices list of combo cells under the binary's own name of
// the type, so it can travel in queued signals as well as in QVariants.
void RegisterTableMetaTypes();

KELO_WIDGET_NS_END

Q_DECLARE_METATYPE(KELO_VARIANT_NAME(::CUserDataInterface, YKConfig::CUserDataInterface))

#endif
