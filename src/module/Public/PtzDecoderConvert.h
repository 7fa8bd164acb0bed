#ifndef KELO_MODULE_PUBLIC_PTZDECODERCONVERT_H
#define KELO_MODULE_PUBLIC_PTZDECODERCONVERT_H

// A channel's PTZ decoder record and the protocol list a device sends, as
// the RS-485 forms show them. Both binaries build these rules, each in its
// own namespace, so that the program's camera settings and the library's
// RS-485 page read the device alike.

#include <string>
#include <vector>

#include "Public/GuiVariant.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace KELO_CORE_NS {

// The decoder's line and bus settings as the form's combos and address
// edit carry them (each combo item's data is the device value).
struct PtzDecoderForm {
    unsigned int baudRate = 0;  // 0-14: 50 ... 115.2k
    int dataBit = 0;            // 0-3: 5-8 data bits
    int stopBit = 0;            // 0-1: 1-2 stop bits
    int parity = 0;             // 0 none, 1 odd, 2 even
    int flowControl = 0;        // 0 none, 1 software, 2 hardware
    unsigned int decoderType = 0;
    unsigned int address = 0;
};

PtzDecoderForm PtzDecoderToForm(const NET_DVR_DECODERCFG_V30& record);
// The form over the record: the preset, patrol and pattern tables and the
// size stay as read. Values wider than their field keep their low bits.
void PtzDecoderFromForm(const PtzDecoderForm& form, NET_DVR_DECODERCFG_V30& record);

// An address as typed: blanks around it removed, an unsigned 16-bit decimal
// number; anything else (the empty text too) is 0.
unsigned int PtzAddressFromText(const std::string& text);

struct PtzProtocolEntry {
    unsigned int number = 0;
    std::string name;  // the device's bytes, at most 16
};
// The valid entries of a device's protocol list: at most the 200 the record
// holds whatever count it carries, each name ending at its first NUL or
// after its 16th byte.
std::vector<PtzProtocolEntry> PtzProtocolList(const NET_DVR_PTZCFG& record);

// The serial line combos every decoder form starts with, before a device's
// capability narrows them.
enum PtzLineCombo { kPtzBaudRate = 0, kPtzDataBit, kPtzStopBit, kPtzParity, kPtzFlowControl, kPtzLineComboCount };
struct PtzLineOption {
    int value;           // the record's code, also the combo item's data
    const char* option;  // the word a serial capability lists it by
    const char* text;    // the item's text
    bool translated;     // a word each build translates in its own context
};
// In value order.
const std::vector<PtzLineOption>& PtzLineOptions(PtzLineCombo combo);

}  // namespace KELO_CORE_NS

#endif
