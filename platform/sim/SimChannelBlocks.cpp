/*
 * Fills the starting contents of channel and device configuration blocks: schedules, network alarm
 * inputs and disks, picture detectors, stream encoding and detection regions. A fill casts the raw
 * bytes to the SDK record and sets chosen fields, leaving the others as they came. Where contents
 * depend on the device, they are read from its description through ctx.device, which must not be
 * null. The picture write goes the other way: it stores a caller's record in the device's kept
 * block and recounts its lists.
 */
#include "SimChannelBlocks.h"

#include <algorithm>
#include <cstring>

#include "CSimDevice.h"
#include "SimBytes.h"
#include "xrnetsdk/NetSdkCameraSettings.h"
#include "xrnetsdk/NetSdkChannelCfg.h"
#include "xrnetsdk/NetSdkChannelSettings.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"
#include "xrnetsdk/NetSdkIpParam.h"

namespace kelosim {

namespace {

// Network inputs are numbered from NET_DVR_IP_ALARMIN_BASE, so index 0 answers to the base itself.
// The result points into desc and lives only as long as its input list; a number that matches no
// input gives null.
const SIpAlarmInDesc* ChannelBlocksIpAlarmIn(const SDeviceDesc& desc, int32_t alarmIn) {
    for (const SIpAlarmInDesc& input : desc.ipAlarmInputs) {
        if (NET_DVR_IP_ALARMIN_BASE + input.index == alarmIn) {
            return &input;
        }
    }
    return nullptr;
}

struct SChannelBlocksSegment {
    BYTE startHour, startMin, stopHour, stopMin, type;
};

// The week before turning: day, all-day type (-1: segments), segments.
struct SChannelBlocksDay {
    // Types from 0 up select whole-day recording, and 0 itself is a valid type, so only a negative
    // value can mean that segments apply.
    int allDayType;
    SChannelBlocksSegment segments[3];
    // How many of the three segments are filled; the rest are zero and are not copied.
    int count;
};

// Record types: 0 timed, 1 motion, 2 alarm, 3 motion or alarm, 4 motion and
// alarm, 5 command. The whole day of day 5 keeps a stale segment underneath,
// as devices do after the day was switched to whole-day recording.
const SChannelBlocksDay kChannelBlocksWeek[NET_DVR_MAX_DAYS] = {
    {0, {}, 0},
    {-1, {{0, 0, 8, 0, 0}, {8, 0, 18, 0, 3}, {18, 0, 24, 0, 0}}, 3},
    {-1, {{9, 0, 17, 30, 1}}, 1},
    {-1, {{0, 0, 24, 0, 5}}, 1},
    {-1, {{6, 0, 12, 0, 2}, {12, 0, 23, 59, 4}}, 2},
    {1, {{10, 0, 11, 0, 0}}, 1},
    {-1, {}, 0},
};

}  // namespace

// Gives neighbouring channels different weeks by turning one sample week, so that a mix-up of
// channels or days shows in the data.
void SimFillRecordSchedule(const SConfigContext&, int32_t channel, uint8_t* block) {
    auto* record = reinterpret_cast<NET_DVR_RECORD_V30*>(block);
    record->dwRecord = 1;
    // Channel 1 starts at day 0 of the sample, channel 3 at day 2, and channel 8 is back at day 0
    // with a seven-day week. Channels of 0 or less use no turn, which keeps the index from going
    // negative.
    const int turn = channel > 0 ? (channel - 1) % NET_DVR_MAX_DAYS : 0;
    for (int day = 0; day < NET_DVR_MAX_DAYS; ++day) {
        // For channel 3, day 0 takes sample day 2, motion from 09:00 to 17:30, and day 5 wraps
        // round to sample day 0.
        const SChannelBlocksDay& source = kChannelBlocksWeek[(day + turn) % NET_DVR_MAX_DAYS];
        if (source.allDayType >= 0) {
            record->struRecAllDay[day].wAllDayRecord = 1;
            record->struRecAllDay[day].byRecordType = static_cast<BYTE>(source.allDayType);
        }
        // Runs for whole-day entries as well; that is how the stale segment of sample day 5
        // reaches the block.
        for (int s = 0; s < source.count; ++s) {
            const SChannelBlocksSegment& from = source.segments[s];
            NET_DVR_RECORDSCHED& to = record->struRecordSched[day][s];
            to.struRecordTime = NET_DVR_SCHEDTIME{from.startHour, from.startMin, from.stopHour, from.stopMin};
            to.byRecordType = from.type;
        }
    }
    record->dwRecordTime = 2;
    record->dwPreRecordTime = 1;
    record->dwRecorderDuration = 30;
}

void SimFillCaptureSchedule(const SConfigContext&, int32_t, uint8_t* block) {
    // A fresh channel takes timed pictures all day, every day; the holiday
    // day is left empty.
    auto* capture = reinterpret_cast<NET_DVR_SCHED_CAPTURECFG*>(block);
    capture->byEnable = 1;
    // Only the all-day switches are set; type 0 is the timed picture.
    for (NET_DVR_CAPTURE_DAY& day : capture->struAllDayCapture) {
        day.byAllDayCapture = 1;
        day.byCaptureType = 0;
    }
}

// Uses the same lookup as SimFillIpAlarmInput, so both agree on which inputs exist.
bool SimHasIpAlarmInput(const SDeviceDesc& desc, int32_t alarmIn) {
    return ChannelBlocksIpAlarmIn(desc, alarmIn) != nullptr;
}

void SimFillIpAlarmInTable(const SConfigContext& ctx, int32_t, uint8_t* block) {
    auto* table = reinterpret_cast<NET_DVR_IPALARMINCFG*>(block);
    for (const SIpAlarmInDesc& input : ctx.device->Desc().ipAlarmInputs) {
        // The older table keeps the first inputs only; the large list has all.
        if (input.index >= NET_DVR_MAX_IP_ALARMIN) {
            // Ends the whole loop rather than skipping one input, so the description must list
            // inputs by ascending index.
            break;
        }
        // The slot is the input's own index, not its place in the list, so gaps in the numbering
        // stay gaps in the table.
        NET_DVR_IPALARMININFO& entry = table->struIPAlarmInInfo[input.index];
        entry.byIPID = static_cast<BYTE>(input.ipDevice);
        entry.byAlarmIn = static_cast<BYTE>(input.input);
    }
}

void SimFillIpAlarmInput(const SConfigContext& ctx, int32_t alarmIn, uint8_t* block) {
    const SIpAlarmInDesc* input = ChannelBlocksIpAlarmIn(ctx.device->Desc(), alarmIn);
    // An unknown input leaves the block as it came; a known one gets just its name, cut at 32
    // bytes.
    if (input != nullptr) {
        PutText(block, offsetof(NET_DVR_ALARMINCFG_V30, sAlarmInName), 32, input->name);
    }
}

void SimFillNetDisks(const SConfigContext& ctx, int32_t, uint8_t* block) {
    auto* cfg = reinterpret_cast<NET_DVR_NET_DISKCFG*>(block);
    for (const SNetDiskDesc& disk : ctx.device->Desc().netDisks) {
        // The disk's index picks the slot and must lie within struNetDiskParam; slots without a
        // disk are not touched.
        NET_DVR_SINGLE_NET_DISK_INFO& entry = cfg->struNetDiskParam[disk.index];
        // Text as long as its field is stored without a terminator, so readers must stop at the
        // field width, as GetText does.
        PutText(entry.sIpV4, 0, sizeof(entry.sIpV4), disk.address);
        PutText(entry.sDirectory, 0, sizeof(entry.sDirectory), disk.directory);
        entry.byNetDiskType = static_cast<BYTE>(disk.diskType);
        entry.byMountType = static_cast<BYTE>(disk.mountType);
        PutText(entry.sUserName, 0, sizeof(entry.sUserName), disk.userName);
        PutText(entry.sPassword, 0, sizeof(entry.sPassword), disk.password);
    }
}

namespace {

void SimPictureAllDay(NET_DVR_SCHEDTIME (&week)[NET_DVR_MAX_DAYS][NET_DVR_MAX_TIMESEGMENT_V30]) {
    // The parameter is a reference to the whole array, so sizeof covers all days and segments;
    // with a plain pointer it would not.
    std::memset(week, 0, sizeof(week));
    for (auto& day : week) {
        day[0] = NET_DVR_SCHEDTIME{0, 0, 24, 0};
    }
}

}  // namespace

namespace {

// The switch and the handling word of video loss differ by layout; the rest
// of the detectors' fields carry the same names in both.
void SimSetLostOn(NET_DVR_VILOST_V40& lost, DWORD handling) {
    lost.dwEnableVILostAlarm = 1;
    lost.dwHandleType = handling;
}
void SimSetLostOn(NET_DVR_VILOST_V30& lost, DWORD handling) {
    lost.byEnableHandleVILost = 1;
    lost.strVILostHandleType.dwHandleType = handling;
}

// A fresh channel's detectors, in whichever picture layout holds them:
// video loss on with an audio warning, motion on at sensitivity 3 over a
// block of grid cells, both armed all day; tamper off.
template <class Lost, class Motion, class Tamper>
void SimDetectorDefaults(Lost& lost, Motion& motion, Tamper& tamper) {
    SimSetLostOn(lost, 0x02);
    SimPictureAllDay(lost.struAlarmTime);
    // Rows 4 to 9 and columns 6 to 13 make 48 cells; other cells are not cleared.
    for (int row = 4; row < 10; ++row) {
        for (int column = 6; column < 14; ++column) {
            motion.byMotionScope[row][column] = 1;
        }
    }
    motion.byMotionSensitive = 3;
    motion.byEnableHandleMotion = 1;
    SimPictureAllDay(motion.struAlarmTime);
    tamper.dwEnableHideAlarm = 0;
}

}  // namespace

void SimFillPictureV40(const SConfigContext& ctx, int32_t channel, uint8_t* block) {
    auto* picture = reinterpret_cast<NET_DVR_PICCFG_V40*>(block);
    const SChannelDesc* desc = ctx.device->Desc().FindChannel(channel);
    // A channel missing from the description gets an empty name, which zeroes the field.
    PutText(picture->sChanName, 0, sizeof(picture->sChanName), desc != nullptr ? desc->name : std::string());
    picture->dwVideoFormat = 2;
    picture->dwShowChanName = 1;
    SimDetectorDefaults(picture->struVILost, picture->struMotion, picture->struHideAlarm);
    // 0xFFFFFFFF marks an unused slot. Zero would not do: SimPackedCount takes it for an entry,
    // and an untouched list would count as full.
    std::fill(std::begin(picture->struVILost.dwRelAlarmOut), std::end(picture->struVILost.dwRelAlarmOut), 0xFFFFFFFFu);
    std::fill(std::begin(picture->struMotion.dwRelAlarmOut), std::end(picture->struMotion.dwRelAlarmOut), 0xFFFFFFFFu);
    std::fill(std::begin(picture->struMotion.dwRelRecordChan), std::end(picture->struMotion.dwRelRecordChan),
              0xFFFFFFFFu);
    std::fill(std::begin(picture->struHideAlarm.dwRelAlarmOut), std::end(picture->struHideAlarm.dwRelAlarmOut),
              0xFFFFFFFFu);
}

// The flag changes stream type, resolution and bitrate; everything else is the same for both
// streams.
void SimFillStreamEncoding(NET_DVR_COMPRESSION_INFO_V30& info, bool large) {
    // Frame-rate code 14 is 15 frames a second.
    constexpr DWORD kFifteenFrames = 14;
    info.byStreamType = large ? 1 : 0;
    info.byResolution = large ? 27 : 1;
    info.byBitrateType = 1;
    info.byPicQuality = 1;
    info.dwVideoBitrate = large ? 23 : 15;
    info.dwVideoFrameRate = kFifteenFrames;
    info.wIntervalFrameI = 50;
    info.byIntervalBPFrame = 2;
    info.byVideoEncType = 1;
    info.byAudioEncType = 1;
    info.byVideoEncComplexity = 1;
}

// Only the detectors are set here; unlike the V40 fill, the name, video format and related lists
// are left alone.
void SimFillPictureDetectorsV30(uint8_t* block) {
    auto* picture = reinterpret_cast<NET_DVR_PICCFG_V30*>(block);
    // The picture block keeps its detector parts as bytes; they are laid
    // out as the detector records.
    SimDetectorDefaults(*reinterpret_cast<NET_DVR_VILOST_V30*>(picture->byVILost),
                        *reinterpret_cast<NET_DVR_MOTION_V30*>(picture->byMotion),
                        *reinterpret_cast<NET_DVR_HIDEALARM_V30*>(picture->byHideAlarm));
}

void SimFillHolidayHandle(const SConfigContext&, int32_t, uint8_t* block) {
    // Only the first segment is written, and it covers the whole day.
    reinterpret_cast<NET_DVR_HOLIDAY_HANDLE*>(block)->struAlarmTime[0] = NET_DVR_SCHEDTIME{0, 0, 24, 0};
}

namespace {

// Counts entries up to the first unused slot, so later ones are ignored: 3, 5, 0xFFFFFFFF, 7
// counts as 2. A list with no unused slot gives N.
template <size_t N>
DWORD SimPackedCount(const DWORD (&list)[N]) {
    DWORD count = 0;
    while (count < N && list[count] != 0xFFFFFFFFu) {
        ++count;
    }
    return count;
}

}  // namespace

// Stores the whole record, then replaces the four counts below with ones taken from the lists,
// whatever the caller sent. Returns 0 in every case.
uint32_t SimWritePictureV40(SConfigContext& ctx, int32_t channel, const uint8_t* in) {
    // The row is dereferenced at once, so the V40 picture read must be registered.
    const SConfigRow& row = *CSimConfigRegistry::FindRead(NET_DVR_GET_PICCFG_V40);
    // A reference to the device's own bytes: the copy and the recount below change the stored
    // block directly.
    std::vector<uint8_t>& kept = ctx.device->Block(row, channel, ctx);
    // The length comes from the kept block, so the caller's buffer must hold at least that many
    // bytes.
    std::memcpy(kept.data(), in, kept.size());
    auto* picture = reinterpret_cast<NET_DVR_PICCFG_V40*>(kept.data());
    picture->struVILost.dwRelAlarmOutNum = SimPackedCount(picture->struVILost.dwRelAlarmOut);
    picture->struMotion.dwRelAlarmOutNum = SimPackedCount(picture->struMotion.dwRelAlarmOut);
    picture->struMotion.dwRelRecordChanNum = SimPackedCount(picture->struMotion.dwRelRecordChan);
    picture->struHideAlarm.dwRelAlarmOutNum = SimPackedCount(picture->struHideAlarm.dwRelAlarmOut);
    return 0;
}

// Every channel gets a level line at 0.6; odd channels also get an upright one at 0.3, so results
// differ by channel.
void SimFillTraversePlane(const SConfigContext&, int32_t channel, uint8_t* block) {
    auto* cfg = reinterpret_cast<NET_VCA_TRAVERSE_PLANEPARAM*>(block);
    cfg->byEnable = 1;
    NET_VCA_ALERT_LINE& door = cfg->struAlertLine[0];
    // Resets the entry first, so no earlier value remains in fields not set below.
    door = NET_VCA_ALERT_LINE{};
    door.byEnable = 1;
    door.byCrossDirection = 0;
    door.bySensitivity = 50;
    door.fStart[0] = 0.1f;
    door.fStart[1] = 0.6f;
    door.fEnd[0] = 0.9f;
    door.fEnd[1] = 0.6f;
    if (channel % 2 == 1) {
        NET_VCA_ALERT_LINE& fence = cfg->struAlertLine[1];
        fence = NET_VCA_ALERT_LINE{};
        fence.byEnable = 1;
        // Only odd channels come here, so the direction alternates: channel 1 gives 1, channel 3
        // gives 2, channel 5 gives 1.
        fence.byCrossDirection = static_cast<BYTE>(1 + channel / 2 % 2);
        // With odd channels the result is 70 or 90: channel 1 gives 70 and channel 3 gives 90.
        fence.bySensitivity = static_cast<BYTE>(60 + channel % 4 * 10);
        fence.fStart[0] = 0.3f;
        fence.fStart[1] = 0.1f;
        fence.fEnd[0] = 0.3f;
        fence.fEnd[1] = 0.9f;
    }
}

// Every channel gets a four-cornered region; even channels, the opposite of the line fill, also
// get a triangle.
void SimFillFieldDetection(const SConfigContext&, int32_t channel, uint8_t* block) {
    auto* cfg = reinterpret_cast<NET_VCA_FIELDDETECION*>(block);
    cfg->byEnable = 1;
    NET_VCA_INTRUSION_REGION& yard = cfg->struRegion[0];
    yard = NET_VCA_INTRUSION_REGION{};
    yard.byEnable = 1;
    yard.byPointNum = 4;
    yard.byDuration = 5;
    yard.bySensitivity = 50;
    yard.byRate = 0;
    const float corners[4][2] = {{0.1f, 0.5f}, {0.9f, 0.5f}, {0.9f, 0.9f}, {0.1f, 0.9f}};
    // Copies pairs of floats as raw bytes, so fPoint must have the same layout. byPointNum has to
    // match the number of pairs, as it tells how many points are in use.
    std::memcpy(yard.fPoint, corners, sizeof(corners));
    if (channel % 2 == 0) {
        NET_VCA_INTRUSION_REGION& gate = cfg->struRegion[1];
        gate = NET_VCA_INTRUSION_REGION{};
        gate.byEnable = 1;
        gate.byPointNum = 3;
        gate.byDuration = 2;
        // Steps with the channel: 2 gives 90, 4 gives 80 and 6 gives 70.
        gate.bySensitivity = static_cast<BYTE>(70 + channel % 3 * 10);
        gate.byRate = 20;
        const float triangle[3][2] = {{0.5f, 0.1f}, {0.7f, 0.4f}, {0.3f, 0.4f}};
        std::memcpy(gate.fPoint, triangle, sizeof(triangle));
    }
}

}  // namespace kelosim
