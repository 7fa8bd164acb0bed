#include "SimPanelPoints.h"

#include <cstddef>
#include <cstring>

#include "SimBytes.h"
#include "xrnetsdk/NetSdkBatchConfig.h"
#include "xrnetsdk/NetSdkCore.h"

namespace kelosim {

namespace {

constexpr uint32_t kPointLocalSensor = 1;
constexpr uint32_t kPointLocalSwitch = 2;
constexpr uint32_t kPointRs485 = 3;
constexpr uint32_t kPointSensorVariable = 1;
constexpr uint32_t kPointSwitchVariable = 2;
// The page's alarm-mode byte for "HHHL": limits 1 to 3 alarm upwards.
constexpr uint8_t kPointModeHHHL = 14;

NET_DVR_ALARM_VARIABLE_CFG PointVariable(uint32_t number, uint32_t type, const char* name, uint32_t limitLines) {
    NET_DVR_ALARM_VARIABLE_CFG variable;
    std::memset(&variable, 0, sizeof(variable));
    variable.dwSize = sizeof(variable);
    variable.wVariableIndex = static_cast<WORD>(number);
    variable.wVariableType = static_cast<WORD>(type);
    PutText(variable.byVariableName, 0, sizeof(variable.byVariableName), name);
    variable.byLimitLineType = static_cast<BYTE>(limitLines);
    return variable;
}

// The listed variable the condition names; false when its channel lists
// none of that number.
bool PointListedVariable(const uint8_t* condition, NET_DVR_ALARM_VARIABLE_CFG* found) {
    const uint32_t type = condition[offsetof(NET_DVR_INPUT_INFO, byChannelType)];
    const uint32_t number = GetU32(condition, offsetof(NET_DVR_INPUT_INFO, dwVariableNo));
    for (const NET_DVR_ALARM_VARIABLE_CFG& variable : SimPanelVariables(type)) {
        if (variable.wVariableIndex == number) {
            *found = variable;
            return true;
        }
    }
    return false;
}

}  // namespace

// A local sensor its two climate values, a switch its state, an RS-485
// device its one reading.
std::vector<NET_DVR_ALARM_VARIABLE_CFG> SimPanelVariables(uint32_t channelType) {
    if (channelType == kPointLocalSensor) {
        return {PointVariable(1, kPointSensorVariable, "Temperature", 2),
                PointVariable(2, kPointSensorVariable, "Humidity", 1)};
    }
    if (channelType == kPointLocalSwitch) {
        return {PointVariable(1, kPointSwitchVariable, "Switch State", 0)};
    }
    if (channelType == kPointRs485) {
        return {PointVariable(1, kPointSensorVariable, "Reading", 2)};
    }
    return {};
}

uint32_t SimPanelPointCheck(const uint8_t* condition) {
    NET_DVR_ALARM_VARIABLE_CFG variable;
    return PointListedVariable(condition, &variable) ? 0 : NET_DVR_ERRORALARMPORT;
}

void SimPanelPointFill(const uint8_t* condition, uint8_t* record) {
    NET_DVR_ALARM_VARIABLE_CFG variable;
    if (!PointListedVariable(condition, &variable)) {
        return;
    }
    NET_DVR_ALARM_POINT_CFG point;
    std::memcpy(&point, record, sizeof(point));
    point.byVariableType = static_cast<BYTE>(variable.wVariableType);
    const auto* input = reinterpret_cast<const NET_DVR_INPUT_INFO*>(condition);
    if (input->byChannelType == kPointLocalSensor && input->dwChannel == 1 && input->dwVariableNo == 1) {
        point.dwPointNo = 1;
        PutText(point.byPointDescribe, 0, sizeof(point.byPointDescribe), "Boiler");
        point.iMeasureHigh = 120000;
        point.iMeasureLow = -20000;
        point.byAlarmMode = kPointModeHHHL;
        point.iAlarmLimit[0] = 10000;
        point.iAlarmLimit[1] = 20000;
        point.iAlarmLimit[2] = 80000;
        point.iAlarmLimit[3] = 100000;
        point.dwSensitivity = 505;
    }
    std::memcpy(record, &point, sizeof(point));
}

}  // namespace kelosim
