#include "CSimPanelSessions.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sstream>

#include "CSimConfigRegistry.h"
#include "CSimDevice.h"
#include "CSimWorld.h"
#include "SimAlarmPanel.h"
#include "SimBytes.h"
#include "SimPanelPoints.h"
#include "xrnetsdk/NetSdkAlarmHost.h"
#include "xrnetsdk/NetSdkBatchConfig.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkStorage.h"

namespace kelosim {

namespace {

constexpr uint32_t kEverySubsystem = 255;

std::string PanelSessionsKey(const std::string& device, uint32_t command) {
    return device + "/" + std::to_string(command);
}

template <class Record>
std::vector<uint8_t> PanelSessionsBytes(const Record& record) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    return std::vector<uint8_t>(bytes, bytes + sizeof(record));
}

// A condition that says its own size, as every one of these sessions takes.
bool PanelSessionsCondition(const void* in, uint32_t size, uint32_t expected) {
    return in != nullptr && size == expected && GetU32(static_cast<const uint8_t*>(in), 0) == expected;
}

// The zones of a subsystem (255: of any subsystem) as the panel keeps them
// now, in zone order; a subsystem the panel lacks has none.
void PanelZoneRecords(CSimDevice& device, const SConfigContext& ctx, uint32_t subsystem,
                      std::vector<std::vector<uint8_t>>* records) {
    if (subsystem != kEverySubsystem &&
        SimCheckPanelChannel(device.Desc(), EConfigScope::PanelSubsystem, static_cast<int32_t>(subsystem)) != 0) {
        return;
    }
    const SPanelDesc panel = SimPanelOf(device.Desc());
    const SConfigRow* row = CSimConfigRegistry::FindRead(NET_DVR_GET_ALARMIN_PARAM);
    const int zones = panel.Zones() < NET_DVR_ALARMHOST_MAX_ZONES ? panel.Zones() : NET_DVR_ALARMHOST_MAX_ZONES;
    for (int32_t zone = 0; row != nullptr && zone < zones; ++zone) {
        const std::vector<uint8_t>& block = device.Block(*row, zone, ctx);
        const uint32_t member = block[offsetof(NET_DVR_ALARMIN_PARAM, bySubSystemNo)];
        if (subsystem == kEverySubsystem ? member != 0 : member == subsystem) {
            records->push_back(block);
        }
    }
}

void PanelTriggerRecords(CSimDevice& device, const SConfigContext& ctx, std::vector<std::vector<uint8_t>>* records) {
    const SPanelDesc panel = SimPanelOf(device.Desc());
    const SConfigRow* row = CSimConfigRegistry::FindRead(NET_DVR_GET_ALARMOUT_PARAM);
    const int triggers =
        panel.Triggers() < NET_DVR_ALARMHOST_MAX_TRIGGERS ? panel.Triggers() : NET_DVR_ALARMHOST_MAX_TRIGGERS;
    for (int32_t trigger = 0; row != nullptr && trigger < triggers; ++trigger) {
        records->push_back(device.Block(*row, trigger, ctx));
    }
}

// Sensor 1's temperature over the device's day, whatever the search asks:
// morning, noon and evening, in thousandths of a degree.
void PanelHistoryRecords(const SDeviceDesc& desc, int64_t clockMs, std::vector<std::vector<uint8_t>>* records) {
    if (SimPanelOf(desc).Sensors() < 1) {
        return;
    }
    const std::time_t seconds = static_cast<std::time_t>(clockMs / 1000);
    std::tm day{};
    localtime_r(&seconds, &day);
    const struct {
        int hour;
        int32_t value;
    } readings[] = {{6, 18250}, {12, 23500}, {18, 20750}};
    for (const auto& reading : readings) {
        NET_DVR_HISTORY_DATA record;
        std::memset(&record, 0, sizeof(record));
        record.dwSize = sizeof(record);
        record.struTime.dwYear = static_cast<DWORD>(day.tm_year + 1900);
        record.struTime.dwMonth = static_cast<DWORD>(day.tm_mon + 1);
        record.struTime.dwDay = static_cast<DWORD>(day.tm_mday);
        record.struTime.dwHour = static_cast<DWORD>(reading.hour);
        record.byChanType = 1;
        record.lChanNo = 1;
        record.lSubChanNo = -1;
        record.lVariableNo = 1;
        record.lPointNo = -1;
        record.lData = reading.value;
        records->push_back(PanelSessionsBytes(record));
    }
}

}  // namespace

CSimPanelSessions& CSimPanelSessions::Instance() {
    static CSimPanelSessions* sessions = new CSimPanelSessions();
    return *sessions;
}

bool CSimPanelSessions::Takes(uint32_t command) {
    return command == NET_DVR_GET_ALARMHOST_ZONE_LIST_IN_SUBSYSTEM || command == NET_DVR_GET_ALARMHOST_TRIGGER_LIST ||
           command == NET_DVR_GET_ALARMHOST_VARIABLE_LIST || command == NET_DVR_SEARCH_ALARMHOST_HISTORY_DATA;
}

bool CSimPanelSessions::Owns(int32_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sessions.count(handle) != 0;
}

uint32_t CSimPanelSessions::Start(int32_t login, uint32_t command, const void* in, uint32_t size, int32_t* handle) {
    CSimWorld& world = CSimWorld::Instance();
    SDeviceDesc desc;
    int64_t clock = 0;
    if (const uint32_t error = world.DescribeLogin(login, &desc, &clock)) {
        return error;
    }
    if (!SimIsAlarmHost(desc.deviceType) || desc.unsupportedCommands.count(command) != 0) {
        return NET_DVR_NOSUPPORT;
    }
    SSession session;
    if (command == NET_DVR_GET_ALARMHOST_ZONE_LIST_IN_SUBSYSTEM) {
        if (!PanelSessionsCondition(in, size, sizeof(NET_DVR_ZONE_LIST_COND))) {
            return NET_DVR_PARAMETER_ERROR;
        }
        session.recordSize = sizeof(NET_DVR_ALARMIN_PARAM);
        const uint32_t subsystem = static_cast<const NET_DVR_ZONE_LIST_COND*>(in)->bySubSystemNo;
        const uint32_t error = world.ChangeDevice(desc.id, NET_DVR_USERNOTEXIST, [&](CSimDevice& device) {
            SConfigContext ctx;
            ctx.device = &device;
            ctx.world = &world;
            ctx.now = world.Clock().Now();
            PanelZoneRecords(device, ctx, subsystem, &session.records);
            return 0u;
        });
        if (error != 0) {
            return error;
        }
    } else if (command == NET_DVR_GET_ALARMHOST_TRIGGER_LIST) {
        session.recordSize = sizeof(NET_DVR_ALARMOUT_PARAM);
        const uint32_t error = world.ChangeDevice(desc.id, NET_DVR_USERNOTEXIST, [&](CSimDevice& device) {
            SConfigContext ctx;
            ctx.device = &device;
            ctx.world = &world;
            ctx.now = world.Clock().Now();
            PanelTriggerRecords(device, ctx, &session.records);
            return 0u;
        });
        if (error != 0) {
            return error;
        }
    } else if (command == NET_DVR_GET_ALARMHOST_VARIABLE_LIST) {
        if (!PanelSessionsCondition(in, size, sizeof(NET_DVR_INPUT_INFO))) {
            return NET_DVR_PARAMETER_ERROR;
        }
        session.recordSize = sizeof(NET_DVR_ALARM_VARIABLE_CFG);
        for (const NET_DVR_ALARM_VARIABLE_CFG& variable :
             SimPanelVariables(static_cast<const NET_DVR_INPUT_INFO*>(in)->byChannelType)) {
            session.records.push_back(PanelSessionsBytes(variable));
        }
    } else {
        if (!PanelSessionsCondition(in, size, sizeof(NET_DVR_SEARCH_CONDITION))) {
            return NET_DVR_PARAMETER_ERROR;
        }
        session.recordSize = sizeof(NET_DVR_HISTORY_DATA);
        PanelHistoryRecords(desc, clock, &session.records);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    auto script = m_scripts.find(PanelSessionsKey(desc.id, command));
    if (script == m_scripts.end()) {
        script = m_scripts.find(PanelSessionsKey(std::string(), command));
    }
    if (script != m_scripts.end()) {
        session.steps = script->second;
    }
    *handle = m_nextHandle++;
    m_sessions[*handle] = std::move(session);
    return 0;
}

// The next record, or a blank one (its size word alone) once the device's
// records ran out, for a script that asks for more than there are.
int32_t CSimPanelSessions::HandOut(SSession& session, void* out) {
    std::memset(out, 0, session.recordSize);
    if (session.next < session.records.size()) {
        std::memcpy(out, session.records[session.next++].data(), session.recordSize);
    } else {
        PutU32(static_cast<uint8_t*>(out), 0, session.recordSize);
    }
    return NET_SDK_GET_NEXT_STATUS_SUCCESS;
}

int32_t CSimPanelSessions::Next(int32_t handle, void* out, uint32_t size) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_sessions.find(handle);
    if (found == m_sessions.end()) {
        return -static_cast<int32_t>(NET_DVR_PARAMETER_ERROR);
    }
    SSession& session = found->second;
    if (out == nullptr || size != session.recordSize) {
        return -static_cast<int32_t>(NET_DVR_PARAMETER_ERROR);
    }
    if (session.steps.empty()) {
        if (session.next < session.records.size()) {
            return HandOut(session, out);
        }
        return NET_SDK_GET_NEXT_STATUS_FINISH;
    }
    if (session.step >= session.steps.size()) {
        // Used up: a status stands, a list handed out in full is finished.
        const int32_t last = session.steps.back();
        if (last == kItem) {
            return NET_SDK_GET_NEXT_STATUS_FINISH;
        }
        return last == kFetchFails ? -static_cast<int32_t>(NET_DVR_NETWORK_ERRORDATA) : last;
    }
    const int32_t step = session.steps[session.step++];
    if (step == kItem) {
        return HandOut(session, out);
    }
    return step == kFetchFails ? -static_cast<int32_t>(NET_DVR_NETWORK_ERRORDATA) : step;
}

uint32_t CSimPanelSessions::Stop(int32_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sessions.erase(handle) != 0 ? 0 : NET_DVR_PARAMETER_ERROR;
}

int CSimPanelSessions::OpenSessions() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_sessions.size());
}

bool CSimPanelSessions::ParseScript(const std::string& text, std::vector<int32_t>* steps) {
    std::stringstream in(text);
    std::string token;
    while (std::getline(in, token, ',')) {
        const size_t first = token.find_first_not_of(" \t");
        const size_t last = token.find_last_not_of(" \t");
        token = first == std::string::npos ? std::string() : token.substr(first, last - first + 1);
        if (token == "item") {
            steps->push_back(kItem);
            continue;
        }
        char* end = nullptr;
        const long status = std::strtol(token.c_str(), &end, 10);
        if (token.empty() || *end != '\0' || (status < 0 && status != kFetchFails) || status > INT32_MAX) {
            return false;
        }
        steps->push_back(static_cast<int32_t>(status));
    }
    return true;
}

bool CSimPanelSessions::SetScript(const std::string& device, uint32_t command, const std::string& steps) {
    std::vector<int32_t> parsed;
    if (!ParseScript(steps, &parsed)) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (parsed.empty()) {
        m_scripts.erase(PanelSessionsKey(device, command));
    } else {
        m_scripts[PanelSessionsKey(device, command)] = parsed;
    }
    return true;
}

void CSimPanelSessions::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scripts.clear();
    m_sessions.clear();
}

}  // namespace kelosim
