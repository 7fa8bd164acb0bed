#include "SimPanelPeripherals.h"

#include <cstddef>

#include "CSimDevice.h"
#include "SimAlarmPanel.h"
#include "SimBytes.h"
#include "xrnetsdk/NetSdkAlarmHost.h"

namespace kelosim {

namespace {

// Fault kinds as bits of the fault masks.
constexpr uint32_t kAcOutage = 1u << 0;
constexpr uint32_t kLowBattery = 1u << 1;
constexpr uint32_t kTelephoneLine = 1u << 3;
constexpr uint32_t kNetwork = 1u << 5;

void PutS32(uint8_t* block, size_t offset, int32_t value) { PutU32(block, offset, static_cast<uint32_t>(value)); }

}  // namespace

// Power, battery, telephone line and network watched; power and battery lit
// and sounded panel-wide, the network lit in subsystem 1, power on the
// fault light.
void PanelFillFaults(const SConfigContext&, int32_t, uint8_t* block) {
    using Fault = NET_DVR_ALARMHOST_FAULT_CFG;
    PutU32(block, offsetof(Fault, dwCheckFault), kAcOutage | kLowBattery | kTelephoneLine | kNetwork);
    PutU32(block, offsetof(Fault, dwOverallFaultJointLED), kAcOutage | kLowBattery);
    PutU32(block, offsetof(Fault, dwOverallFaultJointSound), kAcOutage | kLowBattery);
    PutU32(block, offsetof(Fault, dwSubSystemFaultJointLED), kNetwork);
    PutU32(block, offsetof(Fault, dwFaultJointFaultLight), kAcOutage);
}

// The printer on, with the time: zone alarms and their restore, power loss
// and recovery, hard disk failures, arming and disarming.
void PanelFillPrinter(const SConfigContext&, int32_t, uint8_t* block) {
    using Printer = NET_DVR_ALARMHOST_PRINTER_CFG;
    PutU8(block, offsetof(Printer, byPrinterEnable), 1);
    PutU8(block, offsetof(Printer, byPrintTime), 1);
    PutU32(block, offsetof(Printer, dwAlarmInfo), (1u << 0) | (1u << 1));
    PutU32(block, offsetof(Printer, dwDeviceInfo), (1u << 0) | (1u << 1) | (1u << 17));
    PutU32(block, offsetof(Printer, dwOperateInfo), (1u << 0) | (1u << 1));
}

void PanelFillExternalLimits(const SConfigContext& ctx, int32_t channel, uint8_t* block) {
    using Limits = NET_DVR_ALARMHOST_EXTERNAL_DEVICE_LIMIT_VALUE;
    // Volts, hertz and degrees in tenths, the battery's charge in percent.
    static const int32_t kUps[9] = {2530, 1870, 520, 480, 2420, 1980, 210, 20, 450};
    // Degrees and percent of humidity in tenths: 40.0, -10.5, 90.0, 10.0.
    static const int32_t kClimate[4] = {400, -105, 900, 100};
    const int port = static_cast<int>(static_cast<uint32_t>(channel) >> 16);
    const int slot = static_cast<int>(static_cast<uint32_t>(channel) & 0xFFFFu);
    if (port != 1 || SimPanelOf(ctx.device->Desc()).FindExternal(port, slot) == nullptr) {
        return;
    }
    const int32_t* values = nullptr;
    size_t count = 0;
    uint32_t type = 0;
    if (slot == 1) {
        values = kUps;
        count = 9;
        type = 1;
    } else if (slot == 2) {
        values = kClimate;
        count = 4;
        type = 2;
    } else {
        return;
    }
    PutU8(block, offsetof(Limits, byDevType), type);
    for (size_t k = 0; k < count; ++k) {
        PutS32(block, offsetof(Limits, lLimitValue) + 4 * k, values[k]);
    }
}

}  // namespace kelosim
