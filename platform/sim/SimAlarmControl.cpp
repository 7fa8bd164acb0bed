#include "simctl/SimAlarmControl.h"

#include <cstring>

#include "CSimAlarms.h"
#include "xrnetsdk/NetSdkAlarm.h"

namespace simctl {

namespace {

kelosim::CSimAlarms::SMessage ToSim(const AlarmMessage& message) {
    kelosim::CSimAlarms::SMessage sim;
    sim.device = message.device;
    sim.command = message.command;
    sim.body = message.body;
    return sim;
}

template <class Body>
std::vector<uint8_t> Bytes(const Body& body) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&body);
    return std::vector<uint8_t>(bytes, bytes + sizeof(Body));
}

template <class T, std::size_t N>
void SetFlags(T (&flags)[N], const std::vector<int>& indexes) {
    for (int index : indexes) {
        if (index >= 0 && static_cast<std::size_t>(index) < N) {
            flags[index] = 1;
        }
    }
}

template <class Body>
Body Zeroed() {
    Body body;
    std::memset(&body, 0, sizeof(body));
    body.dwSize = sizeof(body);
    return body;
}

// A smart event that carries nothing the client reads but its channel.
template <class Body>
std::vector<uint8_t> ChannelBody(uint8_t channel) {
    auto body = Zeroed<Body>();
    body.byChannel = channel;
    return Bytes(body);
}

}  // namespace

bool SendAlarm(const std::string& device, int32_t command, const std::vector<uint8_t>& body) {
    AlarmMessage message;
    message.device = device;
    message.command = command;
    message.body = body;
    return kelosim::CSimAlarms::Instance().Deliver({ToSim(message)}, 1) == 1;
}

std::size_t SendAlarms(const std::vector<AlarmMessage>& messages, int threads) {
    std::vector<kelosim::CSimAlarms::SMessage> sim;
    sim.reserve(messages.size());
    for (const AlarmMessage& message : messages) {
        sim.push_back(ToSim(message));
    }
    return kelosim::CSimAlarms::Instance().Deliver(sim, threads);
}

int OpenAlarmChannels(const std::string& device) { return kelosim::CSimAlarms::Instance().OpenChannels(device); }

void StartPeriodicAlarm(const AlarmMessage& message, int intervalMs) {
    kelosim::CSimAlarms::Instance().StartPeriodic(ToSim(message), intervalMs);
}

void StopPeriodicAlarms() { kelosim::CSimAlarms::Instance().StopPeriodic(); }

std::vector<uint8_t> AlarmBody(const AlarmFields& fields) {
    NET_DVR_ALARMINFO body;
    std::memset(&body, 0, sizeof(body));
    body.dwAlarmType = fields.type;
    body.dwAlarmInputNumber = fields.input;
    SetFlags(body.dwAlarmRelateChannel, fields.linkedChannels);
    SetFlags(body.dwChannel, fields.channels);
    SetFlags(body.dwDiskNumber, fields.disks);
    return Bytes(body);
}

std::vector<uint8_t> AlarmBodyV30(const AlarmFields& fields) {
    NET_DVR_ALARMINFO_V30 body;
    std::memset(&body, 0, sizeof(body));
    body.dwAlarmType = fields.type;
    body.dwAlarmInputNumber = fields.input;
    SetFlags(body.byAlarmRelateChannel, fields.linkedChannels);
    SetFlags(body.byChannel, fields.channels);
    SetFlags(body.byDiskNumber, fields.disks);
    return Bytes(body);
}

std::vector<uint8_t> RuleAlarmBody(uint32_t eventType, uint8_t channel) {
    auto body = Zeroed<NET_VCA_RULE_ALARM>();
    body.dwEventType = eventType;
    body.byChannel = channel;
    return Bytes(body);
}

std::vector<uint8_t> FaceSnapBody(uint8_t channel) { return ChannelBody<NET_VCA_FACESNAP_RESULT>(channel); }

std::vector<uint8_t> SceneChangeBody(uint8_t channel) {
    return ChannelBody<NET_DVR_SCENECHANGE_DETECTION_RESULT>(channel);
}

std::vector<uint8_t> AudioExceptionBody(uint8_t kind, uint8_t channel) {
    auto body = Zeroed<NET_DVR_AUDIOEXCEPTION_ALARM>();
    body.byAlarmType = kind;
    body.byChannel = channel;
    return Bytes(body);
}

std::vector<uint8_t> DefocusBody(uint8_t channel) { return ChannelBody<NET_DVR_DEFOCUS_ALARM>(channel); }

}  // namespace simctl
