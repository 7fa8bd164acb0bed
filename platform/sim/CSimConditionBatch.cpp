/*
 * Reads and writes batches of configuration records in which each item is addressed by a
 * condition, a small block of bytes naming a channel, stream, alarm input or group. Get and Set
 * look the command up in a table and share Transfer, which checks each condition against the
 * device and then copies between the caller's buffer and a kept record. A record is built with
 * fresh-device values the first time its condition is used, and is found again by device, read
 * command and exact condition bytes. Tests queue item failures and stated sizes that a later batch
 * uses up. One mutex guards the records and both queues.
 */
#include "CSimConditionBatch.h"

#include <cstddef>
#include <cstring>

#include "CSimCommandFaults.h"
#include "CSimWorld.h"
#include "SimBytes.h"
#include "SimChannelBlocks.h"
#include "SimNetServiceDefaults.h"
#include "SimPanelPoints.h"
#include "xrnetsdk/NetSdkBatchConfig.h"
#include "xrnetsdk/NetSdkChannelCfg.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkIpParam.h"

namespace kelosim {

namespace {

// The report-centre record flags "send to group k+1" in 16 bytes: no alarm
// panel has more groups.
constexpr uint32_t kCentreGroups = 16;

// Like the other fillers, it gets a zeroed record that already carries its size in the first four
// bytes, and sets only what differs from zero.
void CondBatchFillAlarmInId(const uint8_t* condition, uint8_t* record) {
    const std::string id = SimGbtAlarmInId(GetU32(condition, offsetof(NET_DVR_ALARMIN_INFO, dwAlarmInNum)));
    PutText(record, offsetof(NET_DVR_GBT28181_ALARMINCFG, alarmInId), sizeof(NET_DVR_GBT28181_ALARMINCFG::alarmInId),
            id);
}

void CondBatchFillChannelId(const uint8_t* condition, uint8_t* record) {
    const std::string id = SimGbtChannelId(GetU32(condition, offsetof(NET_DVR_STREAM_INFO, dwChannel)));
    PutText(record, offsetof(NET_DVR_GBT28181_CHANINFO_CFG, channelId),
            sizeof(NET_DVR_GBT28181_CHANINFO_CFG::channelId), id);
}

void CondBatchFillStreamEncoding(const uint8_t* condition, uint8_t* record) {
    const uint32_t type = GetU32(condition, offsetof(NET_DVR_MULTI_STREAM_COMPRESSIONCFG_COND, dwStreamType));
    auto* cfg = reinterpret_cast<NET_DVR_MULTI_STREAM_COMPRESSIONCFG*>(record);
    cfg->dwStreamType = type;
    // Types 0 and 2 are the main and event streams, as CondBatchSharedStream maps them; they share
    // one set of defaults, and other types get the other.
    SimFillStreamEncoding(cfg->struStreamPara, type == 0 || type == 2);
}

// A region of interest names its stream and kind as its condition does; a
// fresh device has fixed region 1 of each channel's main stream on, so a
// page shows a rectangle before anyone drew one.
void CondBatchFillRegion(const uint8_t* condition, uint8_t* record) {
    const uint32_t stream = GetU32(condition, offsetof(NET_DVR_ROI_DETECT_COND, dwStreamType));
    const uint8_t kind = condition[offsetof(NET_DVR_ROI_DETECT_COND, byDetectType)];
    NET_DVR_ROI_DETECT_CFG region{};
    // The record is copied out, changed and copied back whole, so the size already in its first
    // bytes survives and the byte buffer needs no struct alignment.
    std::memcpy(&region, record, sizeof(region));
    region.dwStreamType = stream;
    region.byDetectType = kind;
    if (kind == 1) {
        region.byMode = condition[offsetof(NET_DVR_ROI_DETECT_COND, byTrackMode)];
    }
    // Only this one combination is switched on; region 2, or region 1 of another stream or kind,
    // stays off. The rectangle starts at 0.25 and is 0.5 wide and high, so it ends at 0.75 and
    // sits centred. The four name bytes need no terminator of their own because the record began
    // as zeros.
    if (stream == 0 && kind == 0 && GetU32(condition, offsetof(NET_DVR_ROI_DETECT_COND, dwRoiID)) == 1) {
        region.byEnable = 1;
        region.byImageQualityLevel = 3;
        std::memcpy(region.struFixRect.sROIName, "Door", 4);
        region.struFixRect.fX = 0.25f;
        region.struFixRect.fY = 0.25f;
        region.struFixRect.fWidth = 0.5f;
        region.struFixRect.fHeight = 0.5f;
    }
    std::memcpy(record, &region, sizeof(region));
}

// Unused entries of the detectors' output and record lists read as the end.
void CondBatchEndLists(DWORD* list, size_t entries) {
    // The end mark goes into each slot, the first included, so the list reads as empty. The count
    // must not exceed the array's length.
    for (size_t i = 0; i < entries; ++i) {
        list[i] = 0xFFFFFFFF;
    }
}

// A fresh camera reports a picture out of focus to the centre and refocuses.
void CondBatchFillDefocus(const uint8_t* /*condition*/, uint8_t* record) {
    NET_VCA_DEFOCUSPARAM defocus{};
    std::memcpy(&defocus, record, sizeof(defocus));
    defocus.byEnable = 1;
    defocus.dwHandleType = 0x404;
    defocus.dwMaxRelAlarmOutChanNum = 64;
    CondBatchEndLists(defocus.dwRelAlarmOut, 64);
    std::memcpy(record, &defocus, sizeof(defocus));
}

// A fresh camera watches its audio input all day, both the input exception
// and abnormal sound, at middling sensitivity and threshold.
void CondBatchFillAudioException(const uint8_t* /*condition*/, uint8_t* record) {
    NET_DVR_AUDIO_EXCEPTION audio{};
    std::memcpy(&audio, record, sizeof(audio));
    audio.byEnableAudioInException = 1;
    audio.byEnableAudioAbnormal = 1;
    audio.byAudioAbnormalSensitivity = 50;
    audio.byAudioAbnormalThreshold = 60;
    // Only the first period of a day is set, from 0:00 to 24:00; the day's other periods stay
    // zero.
    for (auto& day : audio.struAlarmSched) {
        day[0] = NET_DVR_SCHEDTIME{0, 0, 24, 0};
    }
    audio.dwHandleType = 0x4;
    audio.dwMaxRelAlarmOutChanNum = 64;
    CondBatchEndLists(audio.dwRelAlarmOut, 64);
    CondBatchEndLists(audio.dwRelRecordChan, 64);
    std::memcpy(record, &audio, sizeof(audio));
}

// Fresh scene change records of every channel and group watch the scene at
// sensitivity 50, all day, warning on the monitor and by sound; no output
// or channel is linked.
void CondBatchFillScene(const uint8_t*, uint8_t* record) {
    NET_DVR_SCENECHANGE_DETECTION scene{};
    std::memcpy(&scene, record, sizeof(scene));
    scene.byEnable = 1;
    scene.bySensitiveLevel = 50;
    for (auto& day : scene.struAlarmTime) {
        day[0] = NET_DVR_SCHEDTIME{0, 0, 24, 0};
    }
    scene.dwHandleType = 0x1 | 0x2;
    CondBatchEndLists(scene.dwRelAlarmOut, 64);
    CondBatchEndLists(scene.dwRelRecordChan, 64);
    std::memcpy(record, &scene, sizeof(scene));
}

// Smart-detection exceptions are not handled on a fresh device: the
// reaction is off, unscheduled, and links nothing.
void CondBatchFillVcaDetection(const uint8_t*, uint8_t* record) {
    NET_DVR_VCA_DETION_CFG vca{};
    std::memcpy(&vca, record, sizeof(vca));
    // The lists are all that changes here. The reaction is off simply because the other fields
    // keep the zeros they came with.
    CondBatchEndLists(vca.dwRelAlarmOut, 64);
    CondBatchEndLists(vca.dwRelRecordChan, 64);
    std::memcpy(record, &vca, sizeof(vca));
}

// Face detection is off on a fresh device, nothing linked.
void CondBatchFillFace(const uint8_t*, uint8_t* record) {
    NET_DVR_DETECT_FACE face{};
    std::memcpy(&face, record, sizeof(face));
    CondBatchEndLists(face.dwRelAlarmOut, 64);
    CondBatchEndLists(face.dwRelRecordChan, 64);
    std::memcpy(record, &face, sizeof(face));
}

// A panel out of the box reports everything to centre group 1 over the
// network first and the telephone after it, hands a failed report on to
// group 2, and uploads its first eight zones with the arm and disarm
// reports; group 2 stands by on the mobile network, the others are unset.
void CondBatchFillReportCentre(const uint8_t* condition, uint8_t* record) {
    NET_DVR_ALARMHOST_REPORT_CENTER_CFG_V40 centre{};
    std::memcpy(&centre, record, sizeof(centre));
    // The condition of this record is nothing but the four-byte group number, which CondBatchCheck
    // has already held to 1 to 16.
    const uint32_t group = GetU32(condition, 0);
    if (group == 1) {
        centre.byValid = 1;
        centre.byDataType = 3;
        centre.byChanAlarmMode[0] = 3;
        centre.byChanAlarmMode[1] = 1;
        // Entry k stands for group k + 1, so entry 1 hands a failed report to group 2.
        centre.byDealFailCenter[1] = 1;
        std::memset(centre.byZoneReport, 1, 8);
        centre.byNonZoneReport[4] = 1;
        centre.byNonZoneReport[5] = 1;
    } else if (group == 2) {
        // byValid stays 0 for group 2: it has a channel set but is not in use. Groups 3 to 16 keep
        // only their size.
        centre.byChanAlarmMode[0] = 5;
    }
    std::memcpy(record, &centre, sizeof(centre));
}

// Channel 1 of a stream information record is the device's first video
// channel, so a recorder whose IP channels start at 33 answers it.
bool CondBatchHasStreamChannel(const SDeviceDesc& desc, int32_t channel) {
    // With channels 33 to 40, number 1 is accepted through this case and 33 through the lookup
    // below, while 2 is refused.
    if (channel == 1 && !desc.channels.empty()) {
        return true;
    }
    return desc.FindChannel(channel) != nullptr;
}

// Alarm inputs by number: 1 to the analog count, then 32 + k for each IP
// alarm input k (from 1) the device has.
bool CondBatchHasAlarmInput(const SDeviceDesc& desc, uint32_t number) {
    // With four analog inputs, 1 to 4 pass here and 5 fails both tests. Zero is refused too, being
    // below the first range and not above the IP base.
    if (number >= 1 && number <= static_cast<uint32_t>(desc.alarmInputs)) {
        return true;
    }
    // The device's IP inputs are looked up by an index one lower than the number, so number 33
    // asks for 32.
    return number > NET_DVR_IP_ALARMIN_BASE && number <= NET_DVR_IP_ALARMIN_BASE + NET_DVR_MAX_IP_ALARMIN &&
           SimHasIpAlarmInput(desc, static_cast<int32_t>(number - 1));
}

// A row gives the read command, the write command, the record size, the condition size, what the
// condition names and the filler of a fresh record. The write number cannot be worked out from the
// read number: 5041 reads and 5040 writes. The sizes must belong to the structs the filler casts
// to, and the condition must be long enough for the offsets its target reads. Without a filler, a
// fresh record holds only its size.
const SCondBatchRow kCondBatchRows[] = {
    {6190, 6191, sizeof(NET_DVR_JPEG_CAPTURE_CFG_V40), sizeof(NET_DVR_CHANNEL_GROUP), ECondTarget::ChannelAt4, nullptr},
    {5041, 5040, sizeof(NET_DVR_VCA_DETION_CFG), sizeof(NET_DVR_CHANNEL_GROUP), ECondTarget::ChannelAt4,
     CondBatchFillVcaDetection},
    {2058, 2059, sizeof(NET_DVR_ALARM_POINT_CFG), sizeof(NET_DVR_INPUT_INFO), ECondTarget::PanelPoint,
     SimPanelPointFill},
    {2064, 2065, sizeof(NET_DVR_ALARMHOST_REPORT_CENTER_CFG_V40), 4, ECondTarget::CentreGroup,
     CondBatchFillReportCentre},
    {3253, 3254, sizeof(NET_DVR_GBT28181_ALARMINCFG), sizeof(NET_DVR_ALARMIN_INFO), ECondTarget::AlarmInAt72,
     CondBatchFillAlarmInId},
    {3251, 3252, sizeof(NET_DVR_GBT28181_CHANINFO_CFG), sizeof(NET_DVR_STREAM_INFO), ECondTarget::ChannelAt36,
     CondBatchFillChannelId},
    {3356, 3357, sizeof(NET_DVR_SCENECHANGE_DETECTION), sizeof(NET_DVR_CHANNEL_GROUP), ECondTarget::ChannelAt4,
     CondBatchFillScene},
    {3364, 3365, sizeof(NET_VCA_DEFOCUSPARAM), sizeof(NET_DVR_CHANNEL_GROUP), ECondTarget::ChannelAt4,
     CondBatchFillDefocus},
    {3366, 3367, sizeof(NET_DVR_AUDIO_EXCEPTION), sizeof(NET_DVR_CHANNEL_GROUP), ECondTarget::ChannelAt4,
     CondBatchFillAudioException},
    {3362, 3363, sizeof(NET_VCA_FIELDDETECION), sizeof(NET_DVR_CHANNEL_GROUP), ECondTarget::ChannelAt4, nullptr},
    {3360, 3361, sizeof(NET_VCA_TRAVERSE_PLANEPARAM), sizeof(NET_DVR_CHANNEL_GROUP), ECondTarget::ChannelAt4, nullptr},
    {3352, 3353, sizeof(NET_DVR_DETECT_FACE), sizeof(NET_DVR_CHANNEL_GROUP), ECondTarget::ChannelAt4,
     CondBatchFillFace},
    {3216, 3217, sizeof(NET_DVR_MULTI_STREAM_COMPRESSIONCFG), sizeof(NET_DVR_MULTI_STREAM_COMPRESSIONCFG_COND),
     ECondTarget::StreamAt40, CondBatchFillStreamEncoding},
    {3350, 3351, sizeof(NET_DVR_ROI_DETECT_CFG), sizeof(NET_DVR_ROI_DETECT_COND), ECondTarget::StreamAt40,
     CondBatchFillRegion},
};

// The channel's compression block (1040) holds its main, sub and event
// streams; the multi-stream record of those streams is the same setting, so
// it is read from and written to that block. The offset of the stream's
// part there, 0 for a stream the block does not hold.
constexpr uint32_t kCompressionRead = 1040;
// This has to stay equal to the read command of the stream encoding row above, since
// CondBatchSharedStream recognises the record by it.
constexpr uint32_t kMultiStreamRead = 3216;

size_t CondBatchSharedStream(const SCondBatchRow& row, const uint8_t* condition, int32_t* channel) {
    // For other records the result is 0 and the caller's channel is left untouched.
    if (row.getCommand != kMultiStreamRead) {
        return 0;
    }
    *channel =
        static_cast<int32_t>(GetU32(condition, offsetof(NET_DVR_MULTI_STREAM_COMPRESSIONCFG_COND, struStreamInfo) +
                                                   offsetof(NET_DVR_STREAM_INFO, dwChannel)));
    // Type 1, for example, gives the place of struNetPara. A type beyond 2 gives 0, so that stream
    // lives in its kept record alone.
    switch (GetU32(condition, offsetof(NET_DVR_MULTI_STREAM_COMPRESSIONCFG_COND, dwStreamType))) {
        case 0:
            return offsetof(NET_DVR_COMPRESSIONCFG_V30, struNormHighRecordPara);
        case 1:
            return offsetof(NET_DVR_COMPRESSIONCFG_V30, struNetPara);
        case 2:
            return offsetof(NET_DVR_COMPRESSIONCFG_V30, struEventRecordPara);
        default:
            return 0;
    }
}

// 0 when the device has what the condition names, else the item's status.
uint32_t CondBatchCheck(const SDeviceDesc& desc, ECondTarget target, const uint8_t* condition) {
    // The numbers are byte offsets into the condition. Transfer has compared the buffer with the
    // row's condition size before any of them is read.
    switch (target) {
        case ECondTarget::ChannelAt4:
            return desc.FindChannel(static_cast<int32_t>(GetU32(condition, 4))) ? 0 : NET_DVR_CHANNEL_ERROR;
        case ECondTarget::ChannelAt36:
            // Unlike the plain channel targets, this one also takes channel 1 as the first video
            // channel.
            return CondBatchHasStreamChannel(desc, static_cast<int32_t>(GetU32(condition, 36))) ? 0
                                                                                                : NET_DVR_CHANNEL_ERROR;
        case ECondTarget::StreamAt40:
            // Here the stream information follows a four-byte size, so its channel at 36 is found
            // at 40 and the stream type behind it at 76. The channel is checked first, so a
            // condition with both wrong reports the channel.
            if (!desc.FindChannel(static_cast<int32_t>(GetU32(condition, 40)))) {
                return NET_DVR_CHANNEL_ERROR;
            }
            return GetU32(condition, 76) <= NET_DVR_MAX_STREAM_TYPE ? 0 : NET_DVR_PARAMETER_ERROR;
        case ECondTarget::PanelPoint:
            // Panel points are judged from the condition alone; the device description plays no
            // part.
            return SimPanelPointCheck(condition);
        case ECondTarget::AlarmInAt72:
            return CondBatchHasAlarmInput(desc, GetU32(condition, 72)) ? 0 : NET_DVR_ERRORALARMPORT;
        case ECondTarget::CentreGroup: {
            const uint32_t group = GetU32(condition, 0);
            return group >= 1 && group <= kCentreGroups ? 0 : NET_DVR_CHANNEL_ERROR;
        }
    }
    return NET_DVR_PARAMETER_ERROR;
}

}  // namespace

CSimConditionBatch& CSimConditionBatch::Instance() {
    static CSimConditionBatch batch;
    return batch;
}

// Either command of a pair finds the row, so a caller that needs one direction has to compare the
// number itself, as Get, Set and SetRecord do.
const SCondBatchRow* CSimConditionBatch::Find(uint32_t command) {
    for (const SCondBatchRow& row : kCondBatchRows) {
        if (row.getCommand == command || row.setCommand == command) {
            return &row;
        }
    }
    return nullptr;
}

uint32_t CSimConditionBatch::Get(int32_t login, uint32_t command, uint32_t count, const void* conditions,
                                 uint32_t conditionBytes, void* statuses, void* records, uint32_t recordBytes) {
    const SCondBatchRow* row = Find(command);
    // A write command finds a row as well and has to be turned away here, or it would be carried
    // out as a read.
    if (row == nullptr || row->getCommand != command) {
        return NET_DVR_NOSUPPORT;
    }
    return Transfer(false, login, *row, count, conditions, conditionBytes, statuses, records, recordBytes);
}

uint32_t CSimConditionBatch::Set(int32_t login, uint32_t command, uint32_t count, const void* conditions,
                                 uint32_t conditionBytes, void* statuses, const void* records, uint32_t recordBytes) {
    const SCondBatchRow* row = Find(command);
    if (row == nullptr || row->setCommand != command) {
        return NET_DVR_NOSUPPORT;
    }
    // Dropping const is allowed because Transfer only reads from the records when its write flag
    // is true.
    return Transfer(true, login, *row, count, conditions, conditionBytes, statuses, const_cast<void*>(records),
                    recordBytes);
}

uint32_t CSimConditionBatch::Transfer(bool write, int32_t login, const SCondBatchRow& row, uint32_t count,
                                      const void* conditions, uint32_t conditionBytes, void* statuses, void* records,
                                      uint32_t recordBytes) {
    SDeviceDesc desc;
    int64_t clock = 0;
    CSimWorld& world = CSimWorld::Instance();
    // A bad login is reported before an unsupported command, and that before bad sizes. All three
    // return before the queued failures are taken, so those wait for the next batch that gets
    // through.
    if (const uint32_t error = world.DescribeLogin(login, &desc, &clock)) {
        return error;
    }
    if (desc.unsupportedCommands.count(write ? row.setCommand : row.getCommand) != 0) {
        return NET_DVR_NOSUPPORT;
    }
    // The products are formed in 64 bits: 0x40000000 conditions of 4 bytes make 2^32, which would
    // wrap to 0 in 32 bits and match an empty buffer. The sizes must match exactly, since the loop
    // steps through the buffers by them.
    if (count == 0 || !conditions || !statuses || !records || conditionBytes != uint64_t{count} * row.conditionSize ||
        recordBytes != uint64_t{count} * row.recordSize) {
        return NET_DVR_PARAMETER_ERROR;
    }
    // Held to the end of the batch, because the loop works on references into m_records. CSimWorld
    // is called under this lock, so it must not call back into a method here that takes it.
    std::lock_guard<std::mutex> lock(m_mutex);
    std::map<uint32_t, uint32_t> failures;
    // Swapping empties the queue, so a failure counts for one batch, and one for item 5 of a
    // three-item batch is dropped.
    failures.swap(m_itemFailures);
    std::map<uint32_t, uint32_t> parts;
    // A write leaves the stated sizes queued for the next read.
    if (!write) {
        parts.swap(m_itemParts);
    }
    for (uint32_t i = 0; i < count; ++i) {
        const auto* condition = static_cast<const uint8_t*>(conditions) + size_t{i} * row.conditionSize;
        auto* record = static_cast<uint8_t*>(records) + size_t{i} * row.recordSize;
        uint32_t status = CondBatchCheck(desc, row.target, condition);
        auto injected = failures.find(i);
        // An injected status applies only to an item that would have succeeded; a condition the
        // device refuses keeps its real error.
        if (status == 0 && injected != failures.end()) {
            status = injected->second;
        }
        if (status == 0) {
            // The read command is part of the key for writes too, which is how a later read finds
            // what was written. The whole condition counts, so two that differ in a single byte
            // have separate records.
            const Key key{desc.id, row.getCommand,
                          std::string(reinterpret_cast<const char*>(condition), row.conditionSize)};
            std::vector<uint8_t>& kept = RecordLocked(key, row);
            int32_t channel = 0;
            const size_t shared = CondBatchSharedStream(row, condition, &channel);
            constexpr size_t kStreamAt = offsetof(NET_DVR_MULTI_STREAM_COMPRESSIONCFG, struStreamPara);
            constexpr size_t kStreamBytes = sizeof(NET_DVR_COMPRESSION_INFO_V30);
            std::vector<uint8_t> compression;
            // When the device has no readable compression block, this is false and the kept record
            // alone serves the item.
            const bool inBlock =
                shared != 0 && world.ReadDeviceConfig(desc.id, kCompressionRead, channel, &compression);
            if (write) {
                std::memcpy(kept.data(), record, row.recordSize);
                if (inBlock) {
                    // Only this stream's part is replaced and the block is written back whole, so
                    // the other streams keep their settings and a 1040 read shows the new one.
                    std::memcpy(compression.data() + shared, kept.data() + kStreamAt, kStreamBytes);
                    world.WriteDeviceConfig(desc.id, kCompressionRead, channel, compression);
                }
            } else {
                if (inBlock) {
                    // The block wins over the kept copy on a read, so a change made through 1040
                    // shows up here as well.
                    std::memcpy(kept.data() + kStreamAt, compression.data() + shared, kStreamBytes);
                }
                std::memcpy(record, kept.data(), row.recordSize);
                auto part = parts.find(i);
                if (part != parts.end()) {
                    // Only the caller's copy states the other size; the kept record still has its
                    // own for the next read.
                    PutU32(record, 0, part->second);
                }
            }
        }
        // Each item gets its status, and the batch itself returns 0 even when items fail. If the
        // second of three names a missing channel, the statuses are 0, NET_DVR_CHANNEL_ERROR, 0,
        // and on a read that item's record bytes stay as the caller passed them.
        std::memcpy(static_cast<uint8_t*>(statuses) + 4 * size_t{i}, &status, 4);
    }
    return 0;
}

// The caller must hold m_mutex and keep it while using the reference, since Clear would destroy
// the record behind it.
std::vector<uint8_t>& CSimConditionBatch::RecordLocked(const Key& key, const SCondBatchRow& row) {
    auto found = m_records.find(key);
    if (found == m_records.end()) {
        std::vector<uint8_t> fresh(row.recordSize, 0);
        // The size goes in before the filler runs, because fillers copy the record out and back
        // and so carry it along.
        PutU32(fresh.data(), 0, row.recordSize);
        if (row.fill != nullptr) {
            row.fill(reinterpret_cast<const uint8_t*>(std::get<2>(key).data()), fresh.data());
        }
        found = m_records.emplace(key, std::move(fresh)).first;
    }
    return found->second;
}

// A second call for the same item replaces the first. Items count from 0.
void CSimConditionBatch::FailItem(uint32_t item, uint32_t status) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_itemFailures[item] = status;
}

std::map<uint32_t, uint32_t> CSimConditionBatch::TakeItemFailures() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::map<uint32_t, uint32_t> failures;
    failures.swap(m_itemFailures);
    return failures;
}

// Applies the queued failures to a batch whose statuses and values are already filled in. It must
// be called without m_mutex held, as both helpers it uses take that lock.
void CSimConditionBatch::FailNamedItems(uint32_t count, void* statuses, void* values, uint32_t valuesSize) {
    // Taken before the arguments are looked at, so the failures are used up even when there is
    // nowhere to write them.
    const std::map<uint32_t, uint32_t> failures = TakeItemFailures();
    if (count != 0 && statuses != nullptr) {
        // The values are taken as equal parts: 120 bytes for 3 items give 40 each, so item 2
        // starts at byte 80.
        const uint32_t itemSize = valuesSize / count;
        for (const auto& failure : failures) {
            if (failure.first >= count) {
                continue;
            }
            std::memcpy(static_cast<uint8_t*>(statuses) + 4 * size_t{failure.first}, &failure.second, 4);
            if (values != nullptr) {
                // This changes the value only when the marker has been switched on; otherwise the
                // failed item keeps its bytes.
                CSimCommandFaults::Instance().LeaveMarker(
                    static_cast<uint8_t*>(values) + size_t{itemSize} * failure.first, itemSize);
            }
        }
    }
    // It comes after the failures because it skips items whose status is not 0, so a failed item
    // gets no stated size.
    StateNamedParts(count, statuses, values, valuesSize);
}

bool CSimConditionBatch::Record(const std::string& device, uint32_t getCommand, const void* condition,
                                size_t conditionSize, std::vector<uint8_t>* record) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found =
        m_records.find(Key{device, getCommand, std::string(static_cast<const char*>(condition), conditionSize)});
    // A condition that was not used before gives false; unlike a batch read, asking here creates
    // no fresh record.
    if (found == m_records.end()) {
        return false;
    }
    *record = found->second;
    int32_t channel = 0;
    const SCondBatchRow* row = Find(getCommand);
    const size_t shared =
        row == nullptr ? 0 : CondBatchSharedStream(*row, static_cast<const uint8_t*>(condition), &channel);
    std::vector<uint8_t> compression;
    // The stream's part is taken from the compression block as in a batch read, so the caller sees
    // the same setting. Only the returned copy is changed.
    if (shared != 0 && CSimWorld::Instance().ReadDeviceConfig(device, kCompressionRead, channel, &compression)) {
        std::memcpy(record->data() + offsetof(NET_DVR_MULTI_STREAM_COMPRESSIONCFG, struStreamPara),
                    compression.data() + shared, sizeof(NET_DVR_COMPRESSION_INFO_V30));
    }
    return true;
}

bool CSimConditionBatch::SetRecord(const std::string& device, uint32_t getCommand, const void* condition,
                                   size_t conditionSize, const std::vector<uint8_t>& record) {
    const SCondBatchRow* row = Find(getCommand);
    // The sizes must match the row because later transfers copy row.recordSize bytes out of the
    // kept record without checking it again. A write command is refused, as records are kept under
    // the read command.
    if (row == nullptr || row->getCommand != getCommand || conditionSize != row->conditionSize ||
        record.size() != row->recordSize) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records[Key{device, getCommand, std::string(static_cast<const char*>(condition), conditionSize)}] = record;
    return true;
}

// The value waits for a read that passes its checks or for StateNamedParts, whichever comes first,
// and is then used up.
void CSimConditionBatch::AnswerItemPart(uint32_t item, uint32_t stated) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_itemParts[item] = stated;
}

void CSimConditionBatch::StateNamedParts(uint32_t count, const void* statuses, void* values, uint32_t valuesSize) {
    std::map<uint32_t, uint32_t> parts;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The queue is taken under the lock and applied after it is released. It is emptied even
        // if the arguments then turn out to be unusable.
        parts.swap(m_itemParts);
    }
    if (count == 0 || statuses == nullptr || values == nullptr) {
        return;
    }
    const uint32_t itemSize = valuesSize / count;
    for (const auto& part : parts) {
        // The stated size fills four bytes, so shorter items are passed over, as are failed items
        // and numbers beyond the batch.
        if (part.first >= count || itemSize < 4 ||
            GetU32(static_cast<const uint8_t*>(statuses), 4 * size_t{part.first}) != 0) {
            continue;
        }
        PutU32(static_cast<uint8_t*>(values) + size_t{itemSize} * part.first, 0, part.second);
    }
}

// The next use of a condition builds its fresh record again. Stream settings already copied to a
// device's compression block are held by CSimWorld and are not reset here.
void CSimConditionBatch::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records.clear();
    m_itemFailures.clear();
    m_itemParts.clear();
}

}  // namespace kelosim
