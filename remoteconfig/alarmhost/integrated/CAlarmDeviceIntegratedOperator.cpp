#include "CAlarmDeviceIntegratedOperator.h"

#include <new>

#include "CAccessControlCloseOperatorCommand.h"
#include "CAccessControlOpenOperatorCommand.h"
#include "CAirConditioningRemoteControlOperatorCommand.h"
#include "CCloseAlarmHostOverAllFaultAlarmOperatorCommand.h"
#include "CCloseSubsystemFaultAlarmOperatorCommand.h"
#include "CSetTimeOperatorCommand.h"
#include "CSirenCloseOperatorCommand.h"
#include "CSirenOpenOperatorCommand.h"
#include "CSubsystemAwayOnGuardOperatorCommand.h"
#include "CSubsystemByPassOperatorCommand.h"
#include "CSubsystemByPassResumeOperatorCommand.h"
#include "CSubsystemClearAlarmOperatorCommand.h"
#include "CSubsystemInstantOnGuardOperatorCommand.h"
#include "CSubsystemLeftBehindOnGuardOperatorCommand.h"
#include "CSubsystemOffGuardOperatorCommand.h"
#include "CTriggerOutPutCloseOperatorCommand.h"
#include "CTriggerOutPutOpenOperatorCommand.h"
#include "CZoneByPassOperatorCommand.h"
#include "CZoneByPassResumeOperatorCommand.h"
#include "CZoneOffGuardOperatorCommand.h"
#include "CZoneOnGuardOperatorCommand.h"
#include "HubErrorStore.h"

namespace YKConfig {

namespace {

constexpr int kOutOfMemory = 1;

}  // namespace

CAlarmDeviceIntegratedOperator::~CAlarmDeviceIntegratedOperator() {
    for (auto& entry : m_mapCommands) {
        delete entry.second;
    }
    m_mapCommands.clear();
}

void CAlarmDeviceIntegratedOperator::SetUserID(int userId) {
    CAlarmHostLogin::SetUserID(userId);
    for (auto& entry : m_mapCommands) {
        entry.second->SetUserID(userId);
    }
}

COperatorBaseCommand* CAlarmDeviceIntegratedOperator::CreateOpeartorCommandByID(EnumOperatorCommandID id) {
    switch (static_cast<int>(id)) {
        case 1:
            return new (std::nothrow) CZoneOnGuardOperatorCommand();
        case 2:
            return new (std::nothrow) CZoneOffGuardOperatorCommand();
        case 3:
            return new (std::nothrow) CZoneByPassOperatorCommand();
        case 4:
            return new (std::nothrow) CZoneByPassResumeOperatorCommand();
        case 5:
            return new (std::nothrow) CTriggerOutPutOpenOperatorCommand();
        case 6:
            return new (std::nothrow) CTriggerOutPutCloseOperatorCommand();
        case 7:
            return new (std::nothrow) CSetTimeOperatorCommand();
        case 8:
            return new (std::nothrow) CAirConditioningRemoteControlOperatorCommand();
        case 9:
            return new (std::nothrow) CSubsystemAwayOnGuardOperatorCommand();
        case 10:
            return new (std::nothrow) CSubsystemInstantOnGuardOperatorCommand();
        case 11:
            return new (std::nothrow) CSubsystemLeftBehindOnGuardOperatorCommand();
        case 12:
            return new (std::nothrow) CSubsystemOffGuardOperatorCommand();
        case 13:
            return new (std::nothrow) CSubsystemClearAlarmOperatorCommand();
        case 14:
            return new (std::nothrow) CSubsystemByPassOperatorCommand();
        case 15:
            return new (std::nothrow) CSubsystemByPassResumeOperatorCommand();
        case 16:
            return new (std::nothrow) CCloseAlarmHostOverAllFaultAlarmOperatorCommand();
        case 17:
            return new (std::nothrow) CCloseSubsystemFaultAlarmOperatorCommand();
        case 18:
            return new (std::nothrow) CSirenOpenOperatorCommand();
        case 19:
            return new (std::nothrow) CSirenCloseOperatorCommand();
        case 20:
            return new (std::nothrow) CAccessControlOpenOperatorCommand();
        case 21:
            return new (std::nothrow) CAccessControlCloseOperatorCommand();
        default:
            return nullptr;
    }
}

COperatorBaseCommand* CAlarmDeviceIntegratedOperator::GetOpeartorCommandByID(EnumOperatorCommandID id) {
    const auto found = m_mapCommands.find(static_cast<int>(id));
    if (found != m_mapCommands.end()) {
        return found->second;
    }
    COperatorBaseCommand* command = CreateOpeartorCommandByID(id);
    if (command == nullptr) {
        RecordHubError(0, kOutOfMemory);
        return nullptr;
    }
    command->SetUserID(m_lUserID);
    m_mapCommands[static_cast<int>(id)] = command;
    return command;
}

int CAlarmDeviceIntegratedOperator::Execute(EnumOperatorCommandID id, int target, void* param, unsigned int length) {
    COperatorBaseCommand* command = GetOpeartorCommandByID(id);
    if (command == nullptr) {
        return 0;
    }
    if (target != -1) {
        command->SetTarget(target);
    }
    if (param != nullptr && length != 0) {
        command->SetParam(param, length);
    }
    return command->Execute();
}

int CAlarmDeviceIntegratedOperator::Execute(EnumOperatorCommandID id, const std::vector<unsigned char>& targets,
                                            void* param, unsigned int length) {
    if (targets.empty()) {
        return 0;
    }
    COperatorBaseCommand* command = GetOpeartorCommandByID(id);
    if (command == nullptr) {
        return 0;
    }
    command->SetTarget(targets);
    if (param != nullptr && length != 0) {
        command->SetParam(param, length);
    }
    return command->Execute();
}

}  // namespace YKConfig
