#ifndef KELOSIM_SIMCHANNELBLOCKS_H
#define KELOSIM_SIMCHANNELBLOCKS_H

#include <cstdint>

#include "CSimConfigRegistry.h"
#include "CSimScenario.h"
#include "xrnetsdk/NetSdkCompression.h"

namespace kelosim {

// Blocks made from the scenario's IP alarm inputs and network disks.

// Whether the alarm input number is one of the device's IP alarm inputs
// (32 + an index its table lists).
bool SimHasIpAlarmInput(const SDeviceDesc& desc, int32_t alarmIn);
// The IP alarm input table (command 1050): the listed entries, gaps left
// zero.
void SimFillIpAlarmInTable(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// The parameters of IP alarm input 32 + index (command 1024): its name.
void SimFillIpAlarmInput(const SConfigContext& ctx, int32_t alarmIn, uint8_t* block);
// The network disk block (command 1038).
void SimFillNetDisks(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// A channel's record schedule (command 1004): a week that mixes whole days,
// segments up to the end of the day and several record types, turned by the
// channel number so that no two neighbouring channels record alike.
void SimFillRecordSchedule(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// Snapshot schedule (1282): enabled, all-day capture on every day.
void SimFillCaptureSchedule(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// A channel's picture in the newer layout (command 6179): its name, PAL,
// video loss on with an audio warning and motion on over a block of grid
// cells, both armed all day; tamper off; every output and record list empty.
void SimFillPictureV40(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// The same detector defaults in the older picture block (command 1002),
// whose output and record lists are flags: all clear.
void SimFillPictureDetectorsV30(uint8_t* block);
// A fresh stream's encoding, the same whichever command reads it (the
// stream block of the channel's compression record, 1040, and the stream
// record of the multi-stream batch, 3216): the main and event streams
// record 1080P with sound at 2048 kbit/s, the smaller streams CIF video at
// 512 kbit/s; all H.264 at a constant rate, at 15 frames a second, which
// every encoding capability of the demo offers.
void SimFillStreamEncoding(NET_DVR_COMPRESSION_INFO_V30& info, bool large);
// A detector's holiday arm schedule (commands 1242, 1244, 1246): all day, as
// its week.
void SimFillHolidayHandle(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// A channel's line crossing (3360) and intrusion (3362) rules, as an
// installer leaves them: detection on, one line across the picture and one
// region over its lower half, with a second line and region on every other
// channel, so that neighbouring cameras differ.
void SimFillTraversePlane(const SConfigContext& ctx, int32_t channel, uint8_t* block);
void SimFillFieldDetection(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// A written picture (command 6180) is kept as sent, with the counts of its
// output and record lists made by the device, as the lists hold them.
uint32_t SimWritePictureV40(SConfigContext& ctx, int32_t channel, const uint8_t* in);

}  // namespace kelosim

#endif
