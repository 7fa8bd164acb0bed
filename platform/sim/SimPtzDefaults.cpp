/*
 * Writes fixed starting values for PTZ and voice-talk settings straight into the raw config block
 * it is handed, viewed as the matching SDK record. The fillers ignore their context and channel
 * arguments, so channels get identical data. Fields not named here keep what the block already
 * holds.
 */
#include "SimPtzDefaults.h"

#include <cstring>

#include "xrnetsdk/NetSdkChannelSettings.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace kelosim {

namespace {

struct SSimPtzProtocol {
    DWORD number;
    const char* name;
};

const SSimPtzProtocol kSimDeviceProtocols[] = {
    {0, "PELCO-P"}, {1, "PELCO-D"}, {2, "PELCO-C"}, {3, "TAVRIN-C"}, {4, "TAVRIN-D"}, {5, "KELO-485"}, {6, "ORBIS-PT"},
};
const SSimPtzProtocol kSimChannelProtocols[] = {
    {1, "PELCO-D"},
    {3, "TAVRIN-C"},
    {7, "DOME-485"},
};

// N is taken from the table itself, so a row added to a list is copied and counted with no other
// edit. The record's struPtz array must have room for N entries.
template <size_t N>
void SimPutPtzProtocols(const SSimPtzProtocol (&list)[N], uint8_t* block) {
    auto* record = reinterpret_cast<NET_DVR_PTZCFG*>(block);
    for (size_t i = 0; i < N; ++i) {
        record->struPtz[i].dwType = list[i].number;
        std::strncpy(reinterpret_cast<char*>(record->struPtz[i].byDescribe), list[i].name,
                     sizeof(record->struPtz[i].byDescribe));
    }
    record->dwPtzNum = static_cast<DWORD>(N);
}

}  // namespace

void SimFillPtzDecoder(const SConfigContext&, int32_t, uint8_t* block) {
    auto* record = reinterpret_cast<NET_DVR_DECODERCFG_V30*>(block);
    record->dwBaudRate = 9;
    record->byDataBit = 3;
    record->byStopBit = 0;
    record->byParity = 0;
    record->byFlowcontrol = 0;
    // The type is a protocol number as in the lists above, where 1 is PELCO-D both for the device
    // and for the channel.
    record->wDecoderType = 1;
    record->wDecoderAddress = 1;
    for (int preset = 0; preset < 4; ++preset) {
        record->bySetPreset[preset] = 1;
    }
    record->bySetCruise[0] = 1;
    record->bySetTrack[0] = 1;
}

void SimFillPtzProtocols(const SConfigContext&, int32_t, uint8_t* block) {
    SimPutPtzProtocols(kSimDeviceProtocols, block);
}

void SimFillPtzChannelProtocols(const SConfigContext&, int32_t, uint8_t* block) {
    SimPutPtzProtocols(kSimChannelProtocols, block);
}

void SimFillPtzTimeTask(const SConfigContext&, int32_t, uint8_t* block) {
    auto* record = reinterpret_cast<NET_DVR_TIME_TASK*>(block);
    record->byTaskEnable = 1;
    record->dwParkTime = 10;
    NET_DVR_TIME_TASK_UNIT& monday = record->struTask[0][0];
    monday.byStartHour = 8;
    monday.byStopHour = 12;
    monday.wActionType = 6;
    monday.wActionNum = 1;
    // The start hour is not written, so a task that runs from 00:00 to 24:00 relies on the block
    // holding 0 there.
    NET_DVR_TIME_TASK_UNIT& sunday = record->struTask[6][0];
    sunday.byStopHour = 24;
    sunday.wActionType = 1;
}

void SimFillVoiceTalkBind(const SConfigContext&, int32_t, uint8_t* block) {
    auto* record = reinterpret_cast<NET_DVR_VIDEO_AUDIOIN_CFG*>(block);
    record->dwChanNo = 1;
    record->bEnable = 1;
}

}  // namespace kelosim
