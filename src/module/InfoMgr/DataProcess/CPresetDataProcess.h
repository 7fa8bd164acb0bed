#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CPRESETDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CPRESETDATAPROCESS_H

#include <vector>

#include "Zul.h"

namespace Kelo7310 {

// One row of TInfo_Preset: the name of a PTZ preset of a channel.
struct tagPresetData {
    int LSH = -1;
    char Name[65] = {0};
    int ChannelLSH = -1;
    int PresetNo = -1;  // 1 to 256 on the device
};

// The preset names of the channels (table TInfo_Preset).
class CPresetDataProcess {
public:
    CPresetDataProcess() = delete;

    // The channel's presets in preset-number order.
    static void SeletByChannelLSH(std::vector<tagPresetData>& out, unsigned int channelLSH);
    // The presets of every channel row of the device, by channel key, then
    // preset number.
    static void SelectByDeviceLSH(std::vector<tagPresetData>& out, unsigned int deviceLSH);
    // Every preset, by channel key, then preset number.
    static void SelectAll(std::vector<tagPresetData>& out);
    static void InsertInto(tagPresetData& rec);
    static void Update(const tagPresetData& rec);
    static void DeleteByLSH(unsigned int lsh);
    static void DeleteByChannelLSH(unsigned int channelLSH);
    // The presets of every channel row of the device.
    static void DeleteByDeviceLSH(unsigned int deviceLSH);
    static void DeleteAll();

private:
    static ZUL_Mutex m_mutex;
};

}  // namespace Kelo7310

#endif
