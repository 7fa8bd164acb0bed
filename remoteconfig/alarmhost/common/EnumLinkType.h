#ifndef YK_CONFIG_ALARMHOST_COMMON_ENUMLINKTYPE_H
#define YK_CONFIG_ALARMHOST_COMMON_ENUMLINKTYPE_H

namespace YKConfig {

// What a subsystem's linkage list holds.
enum EnumLinkType : int {
    LINK_TYPE_ZONE = 0,
    LINK_TYPE_SUBSYSTEM = 1,
    LINK_TYPE_KEYBOARD = 2,
    LINK_TYPE_KEYBOARD_USER = 3,
};

}  // namespace YKConfig

#endif
