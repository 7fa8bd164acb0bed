#ifndef YK_CONFIG_ALARMHOST_COMMON_ENUMCOPYTOTYPE_H
#define YK_CONFIG_ALARMHOST_COMMON_ENUMCOPYTOTYPE_H

namespace YKConfig {

// What a copy-to carries from one point of the panel to others. 0 is no
// kind: a dialog that was never told copies nothing.
enum EnumCopyToType : int {
    COPY_TO_ANALOG_SENSOR = 1,
    COPY_TO_DEFENCE_AREA = 2,
    COPY_TO_TRIGGER = 3,
};

}  // namespace YKConfig

#endif
