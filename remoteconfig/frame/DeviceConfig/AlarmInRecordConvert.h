#ifndef YK_CONFIG_FRAME_DEVICECONFIG_ALARMINRECORDCONVERT_H
#define YK_CONFIG_FRAME_DEVICECONFIG_ALARMINRECORDCONVERT_H

#include "XRNetSDK.h"

namespace YKConfig {

// The device configuration window keeps its alarm inputs as the fixed
// 1020-byte records of the alarm input table, while the alarm input action
// dialog edits the 31,920-byte record of one input; these turn the fields
// they share from one into the other. A recording flag i of the table's
// record stands for channel number `firstChannel` + i in the dialog's list.
namespace AlarmInRecordConvert {

// A zeroed dialog record carrying the input's name, state, handling flag
// and recording channels.
void ToActionRecord(const NET_DVR_ALARMINCFG_V30& input, int firstChannel, NET_DVR_ALARMINCFG_V40& action);
// The same fields back into the table's record; every other byte of it is
// kept. A channel list longer than the record holds is read as far as it
// goes.
void FromActionRecord(const NET_DVR_ALARMINCFG_V40& action, int firstChannel, NET_DVR_ALARMINCFG_V30& input);

}  // namespace AlarmInRecordConvert

}  // namespace YKConfig

#endif
