#include "network/CGBTAccessSettingsRules.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include <QCoreApplication>

#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"
#include "Public/IPAlarmName.h"
#include "YKConfigInputCheck.h"

namespace YKConfig {

namespace {

constexpr unsigned kGbtByteMax = 255;

QString GbtText(const char* text) { return QCoreApplication::translate("YKConfig::CGBTAccessSettings", text); }

// The declared maximum length, never more than the record holds; without
// one the record's width, so a device that did not answer still takes
// every text its record can hold.
int GbtTextLimit(const MinMaxElement& length, size_t width) {
    if (length.m_nMax == 0) {
        return static_cast<int>(width);
    }
    return static_cast<int>(std::min<size_t>(length.m_nMax, width));
}

// A declared range, or the whole of `fallbackMax` without one; never above
// `ceiling`, the largest value the record's field holds.
SGbtRange GbtRangeOf(const MinMaxElement& range, unsigned fallbackMax, unsigned ceiling) {
    SGbtRange limits;
    if (!range.m_bCapable) {
        limits.max = std::min(fallbackMax, ceiling);
        return limits;
    }
    limits.min = range.m_nMin;
    limits.max = std::min(range.m_nMax, ceiling);
    return limits;
}

// A decimal number of the trimmed text; 0 when it is none.
unsigned GbtNumber(const QString& text) {
    bool ok = false;
    const unsigned value = text.trimmed().toUInt(&ok);
    return ok ? value : 0;
}

bool GbtEmpty(const QString& text) { return text.trimmed().isEmpty(); }

SGbtRefusal GbtRefuse(EGbtField field, const QString& message) {
    SGbtRefusal refusal;
    refusal.field = field;
    refusal.message = message;
    return refusal;
}

QString GbtRangeMessage(const char* text, const SGbtRange& range) {
    return GbtText(text).arg(range.min).arg(range.max);
}

}  // namespace

SGbtLimits CGBTAccessSettingsRules::Limits(const GBTAccessAbility& ability) {
    const GBTAccessCfg& cfg = ability.gbtAccessCfg;
    SGbtLimits limits;
    limits.serverIdBytes = GbtTextLimit(cfg.serverIDLen, sizeof(NET_DVR_GBT28181_ACCESS_CFG::serverId));
    limits.domainBytes = GbtTextLimit(cfg.serverDomainLen, sizeof(NET_DVR_GBT28181_ACCESS_CFG::serverDomain));
    limits.userNameBytes = GbtTextLimit(cfg.sipUserNameLen, sizeof(NET_DVR_GBT28181_ACCESS_CFG::sipUserName));
    limits.authIdBytes = GbtTextLimit(cfg.sipAuthenticateIDLen, sizeof(NET_DVR_GBT28181_ACCESS_CFG::sipAuthId));
    limits.passwordBytes =
        GbtTextLimit(cfg.sipAuthenticatePasswdLen, sizeof(NET_DVR_GBT28181_ACCESS_CFG::sipAuthPassword));
    limits.cameraIdBytes = GbtTextLimit(cfg.cameraNoCompressionIDLen, sizeof(NET_DVR_GBT28181_CHANINFO_CFG::channelId));
    limits.alarmInIdBytes =
        GbtTextLimit(cfg.alarmInputCompressionIDLen, sizeof(NET_DVR_GBT28181_ALARMINCFG::alarmInId));
    // The validators take an int, which bounds the expiry; the heartbeat
    // bytes hold 0 to 255, so a larger declared maximum cannot be stored.
    limits.registerValid = GbtRangeOf(cfg.registerValid, INT_MAX, INT_MAX);
    limits.heartbeat = GbtRangeOf(cfg.heartbeatInterval, kGbtByteMax, kGbtByteMax);
    limits.timeout = GbtRangeOf(cfg.maxHeartbeatTimeOut, kGbtByteMax, kGbtByteMax);
    limits.streamShown = cfg.streamType.m_bCapable;
    if (limits.streamShown) {
        const std::vector<std::string>& options = cfg.streamType.m_options;
        auto offered = [&options](const char* option) {
            return std::find(options.begin(), options.end(), option) != options.end();
        };
        if (offered("mainstream")) {
            limits.streams.push_back({GbtText("Main Stream"), 0});
        }
        if (offered("substream")) {
            limits.streams.push_back({GbtText("Sub Stream"), 1});
        }
        if (offered("stream3")) {
            limits.streams.push_back({GbtText("The Third Stream"), 2});
        }
    }
    return limits;
}

SGbtForm CGBTAccessSettingsRules::Form(const NET_DVR_GBT28181_ACCESS_CFG& record) {
    SGbtForm form;
    form.enabled = record.enable != 0;
    form.localPort = QString::number(record.localSipPort);
    form.serverId = DeviceFieldText(record.serverId, true);
    form.domain = DeviceFieldText(record.serverDomain, true);
    form.address = DeviceFieldText(record.serverAddress, true);
    form.serverPort = QString::number(record.serverSipPort);
    form.userName = DeviceFieldText(record.sipUserName, true);
    form.authId = DeviceFieldText(record.sipAuthId, true);
    form.password = DeviceFieldText(record.sipAuthPassword, true);
    form.expiry = QString::number(record.registerValid);
    form.heartbeat = QString::number(record.heartbeatInterval);
    form.timeout = QString::number(record.maxHeartbeatTimeOut);
    form.stream = record.streamType;
    return form;
}

SGbtRefusal CGBTAccessSettingsRules::Check(const SGbtInput& input, const SGbtLimits& limits) {
    if (!input.enabled) {
        return SGbtRefusal();
    }
    const unsigned localPort = GbtNumber(input.localPort);
    if (localPort < kLowestSipPort || localPort > kHighestSipPort) {
        return GbtRefuse(EGbtField::LocalPort, GbtText("Local SIP Port ranges from 1024 to 65535."));
    }
    // A character the device code page lacks would be stored as "?": a SIP
    // account the platform then refuses without a word.
    const struct {
        const QString& text;
        EGbtField field;
        const char* message;
    } texts[] = {
        {input.serverId, EGbtField::ServerId,
         QT_TRANSLATE_NOOP("YKConfig::CGBTAccessSettings",
                           "The SIP server ID contains characters the device cannot store.")},
        {input.domain, EGbtField::Domain,
         QT_TRANSLATE_NOOP("YKConfig::CGBTAccessSettings",
                           "The SIP server domain contains characters the device cannot store.")},
        {input.address, EGbtField::Address,
         QT_TRANSLATE_NOOP("YKConfig::CGBTAccessSettings",
                           "The SIP server address contains characters the device cannot store.")},
        {input.userName, EGbtField::UserName,
         QT_TRANSLATE_NOOP("YKConfig::CGBTAccessSettings",
                           "The SIP user name contains characters the device cannot store.")},
        {input.authId, EGbtField::AuthId,
         QT_TRANSLATE_NOOP("YKConfig::CGBTAccessSettings",
                           "The SIP authentication ID contains characters the device cannot store.")},
        {input.password, EGbtField::Password,
         QT_TRANSLATE_NOOP("YKConfig::CGBTAccessSettings",
                           "The SIP authentication password contains characters the device cannot store.")},
        {input.cameraId, EGbtField::CameraId,
         QT_TRANSLATE_NOOP("YKConfig::CGBTAccessSettings",
                           "The camera ID contains characters the device cannot store.")},
    };
    for (const auto& t : texts) {
        if (!CanEncodeText(t.text.trimmed(), true)) {
            return GbtRefuse(t.field, GbtText(t.message));
        }
    }
    if (GbtEmpty(input.serverId)) {
        return GbtRefuse(EGbtField::ServerId, GbtText("SIP Server ID cannot be empty."));
    }
    if (GbtEmpty(input.domain)) {
        return GbtRefuse(EGbtField::Domain, GbtText("SIP Sever Domain cannot be empty."));
    }
    if (GbtEmpty(input.address)) {
        return GbtRefuse(EGbtField::Address, GbtText("SIP Server Address cannot be empty."));
    }
    if (!IsServerAddress(input.address.trimmed())) {
        return GbtRefuse(EGbtField::Address, GbtText("Address is illegal."));
    }
    // A port that does not fit 16 bits is no port: it counts as 0.
    const unsigned serverPort = GbtNumber(input.serverPort);
    if (serverPort < kLowestSipPort || serverPort > kHighestSipPort) {
        return GbtRefuse(EGbtField::ServerPort, GbtText("SIP Server Port ranges from 1024 to 65535."));
    }
    if (GbtEmpty(input.userName)) {
        return GbtRefuse(EGbtField::UserName, GbtText("SIP User name cannot be empty."));
    }
    if (GbtEmpty(input.authId)) {
        return GbtRefuse(EGbtField::AuthId, GbtText("SIP Authentication ID cannot be empty."));
    }
    if (GbtEmpty(input.password)) {
        return GbtRefuse(EGbtField::Password, GbtText("SIP Authentication Password cannot be empty."));
    }
    if (!limits.heartbeat.Holds(GbtNumber(input.heartbeat))) {
        return GbtRefuse(EGbtField::Heartbeat,
                         GbtRangeMessage("Heartbeat Period ranges from %1 to %2.", limits.heartbeat));
    }
    if (!limits.timeout.Holds(GbtNumber(input.timeout))) {
        return GbtRefuse(EGbtField::Timeout,
                         GbtRangeMessage("Maximum Time-out Heartbeats ranges from %1 to %2.", limits.timeout));
    }
    return SGbtRefusal();
}

void CGBTAccessSettingsRules::Store(const SGbtInput& input, const SGbtLimits& limits,
                                    NET_DVR_GBT28181_ACCESS_CFG& record) {
    record.enable = input.enabled ? 1 : 0;
    const unsigned localPort = GbtNumber(input.localPort);
    if (localPort <= kHighestSipPort) {
        record.localSipPort = static_cast<WORD>(localPort);
    }
    StoreDeviceField(record.serverId, input.serverId.trimmed(), true);
    StoreDeviceField(record.serverDomain, input.domain.trimmed(), true);
    StoreDeviceField(record.serverAddress, input.address.trimmed(), true);
    const unsigned serverPort = GbtNumber(input.serverPort);
    if (serverPort <= kHighestSipPort) {
        record.serverSipPort = static_cast<WORD>(serverPort);
    }
    StoreDeviceField(record.sipUserName, input.userName.trimmed(), true);
    StoreDeviceField(record.sipAuthId, input.authId.trimmed(), true);
    StoreDeviceField(record.sipAuthPassword, input.password.trimmed(), true);
    record.registerValid = GbtNumber(input.expiry);
    const unsigned heartbeat = GbtNumber(input.heartbeat);
    if (heartbeat <= kGbtByteMax) {
        record.heartbeatInterval = static_cast<BYTE>(heartbeat);
    }
    const unsigned timeout = GbtNumber(input.timeout);
    if (timeout <= kGbtByteMax) {
        record.maxHeartbeatTimeOut = static_cast<BYTE>(timeout);
    }
    if (limits.streamShown && input.stream >= 0 && static_cast<unsigned>(input.stream) <= kGbtByteMax) {
        record.streamType = static_cast<BYTE>(input.stream);
    }
}

std::vector<SGbtAlarmRow> CGBTAccessSettingsRules::AlarmRows(const NET_DVR_ALARMINCFG_V30* analog,
                                                             const NET_DVR_IPALARMINCFG& ipInputs,
                                                             const NET_DVR_IPPARACFG_V40* ipChannels) {
    std::vector<SGbtAlarmRow> rows;
    for (int index = 0; analog != nullptr && index < kAnalogRows; ++index) {
        if (analog[index].dwSize == 0) {
            continue;
        }
        rows.push_back({index, GbtText("A<-%d").replace(QLatin1String("%d"), QString::number(index + 1))});
    }
    if (ipChannels == nullptr) {
        return rows;
    }
    static_assert(sizeof(ipInputs.struIPAlarmInInfo) / sizeof(ipInputs.struIPAlarmInInfo[0]) == kIpRows,
                  "one IP alarm input per row");
    for (int k = 0; k < kIpRows; ++k) {
        const NET_DVR_IPALARMININFO& entry = ipInputs.struIPAlarmInInfo[k];
        if (entry.byIPID == 0) {
            continue;
        }
        rows.push_back({kAnalogRows + k, QString::fromStdString(GetIPAlarmInName(*ipChannels, entry))});
    }
    return rows;
}

NET_DVR_STREAM_INFO CGBTAccessSettingsRules::ChannelCondition() {
    NET_DVR_STREAM_INFO condition;
    std::memset(&condition, 0, sizeof(condition));
    condition.dwSize = sizeof(condition);
    condition.dwChannel = kChannel;
    return condition;
}

int CGBTAccessSettingsRules::RefusedAlarmInId(const QStringList& ids) {
    for (int row = 0; row < ids.size(); ++row) {
        // Stored untrimmed, so checked so.
        if (!CanEncodeText(ids.at(row), true)) {
            return row;
        }
    }
    return -1;
}

QString CGBTAccessSettingsRules::AlarmInIdRefusal() {
    return GbtText("The alarm input ID contains characters the device cannot store.");
}

NET_DVR_ALARMIN_INFO CGBTAccessSettingsRules::AlarmInCondition(int index) {
    NET_DVR_ALARMIN_INFO condition;
    std::memset(&condition, 0, sizeof(condition));
    condition.struStreamInfo = ChannelCondition();
    condition.dwAlarmInNum = static_cast<DWORD>(index + 1);
    return condition;
}

NET_DVR_GBT28181_CHANINFO_CFG CGBTAccessSettingsRules::ChannelIdRecord(const QString& id) {
    NET_DVR_GBT28181_CHANINFO_CFG record;
    std::memset(&record, 0, sizeof(record));
    record.dwSize = sizeof(record);
    StoreDeviceField(record.channelId, id, true);
    return record;
}

NET_DVR_GBT28181_ALARMINCFG CGBTAccessSettingsRules::AlarmInIdRecord(const QString& id) {
    NET_DVR_GBT28181_ALARMINCFG record;
    std::memset(&record, 0, sizeof(record));
    record.dwSize = sizeof(record);
    StoreDeviceField(record.alarmInId, id, true);
    return record;
}

QString CGBTAccessSettingsRules::ChannelId(const NET_DVR_GBT28181_CHANINFO_CFG& record) {
    return DeviceFieldText(record.channelId, true);
}

QString CGBTAccessSettingsRules::AlarmInId(const NET_DVR_GBT28181_ALARMINCFG& record) {
    return DeviceFieldText(record.alarmInId, true);
}

}  // namespace YKConfig
