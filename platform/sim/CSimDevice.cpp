#include "CSimDevice.h"

#include "CSimCodeCards.h"
#include "SimAlarmPanel.h"
#include "SimBytes.h"
#include "SimAlarmBlocks.h"
#include "SimChannelBlocks.h"
#include "xrnetsdk/NetSdkConfig.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkUser.h"

namespace kelosim {

namespace {
// Items an alarm panel answers for, whatever their kind.
constexpr int32_t kPanelItems = 64;
}  // namespace

const SChannelDesc* SDeviceDesc::FindChannel(int number) const {
    for (const SChannelDesc& channel : channels) {
        if (channel.number == number) {
            return &channel;
        }
    }
    return nullptr;
}

CSimDevice::CSimDevice(SDeviceDesc desc)
    : m_desc(std::move(desc)),
      m_online(m_desc.online),
      m_latencyMs(m_desc.latencyMs),
      m_clockOffsetMs(m_desc.clockOffsetMs) {}

int CSimDevice::IpGroupCount() const {
    // A device without IP channels still answers for group 0, with no channels.
    return m_desc.ipChannels == 0 ? 1 : (m_desc.ipChannels + 63) / 64;
}

uint32_t CSimDevice::CheckChannel(EConfigScope scope, int32_t channel) const {
    switch (scope) {
        case EConfigScope::Device:
            return 0;
        case EConfigScope::Channel:
            return m_desc.FindChannel(channel) != nullptr ? 0 : NET_DVR_CHANNEL_ERROR;
        case EConfigScope::IpGroup:
            return channel >= 0 && channel < IpGroupCount() ? 0 : NET_DVR_CHANNEL_ERROR;
        case EConfigScope::AlarmIn:
            return SimHasAlarmInput(m_desc, channel) ? 0 : NET_DVR_ERRORALARMPORT;
        case EConfigScope::AlarmOut:
            return SimHasAlarmOutput(m_desc, channel) ? 0 : NET_DVR_ERRORALARMPORT;
        case EConfigScope::ZeroChannel:
            return channel >= 1 && channel <= m_desc.zeroChannels ? 0 : NET_DVR_CHANNEL_ERROR;
        case EConfigScope::PanelItem:
            return channel >= 0 && channel < kPanelItems ? 0 : NET_DVR_CHANNEL_ERROR;
        case EConfigScope::PanelSerialPort: {
            const uint32_t port = static_cast<uint32_t>(channel) & 0x7FFFFFFFu;
            return port < static_cast<uint32_t>(kPanelItems) ? 0 : NET_DVR_CHANNEL_ERROR;
        }
        case EConfigScope::DisplayChannel:
            return CSimCodeCards::FindDisplay(m_desc, channel, nullptr) ? 0 : NET_DVR_CHANNEL_ERROR;
        case EConfigScope::PanelZone:
        case EConfigScope::PanelTrigger:
        case EConfigScope::PanelSiren:
        case EConfigScope::PanelSensor:
        case EConfigScope::PanelGateway:
        case EConfigScope::PanelSubsystem:
        case EConfigScope::PanelRs485Port:
        case EConfigScope::PanelRs485Slot:
        case EConfigScope::PanelModule:
            return SimCheckPanelChannel(m_desc, scope, channel);
    }
    return NET_DVR_CHANNEL_ERROR;
}

std::vector<uint8_t>& CSimDevice::Block(const SConfigRow& row, int32_t channel, const SConfigContext& ctx) {
    const SConfigRow* owner = &row;
    if (row.storeKey != 0 && row.storeKey != row.getCommand) {
        owner = CSimConfigRegistry::FindRead(row.storeKey);
    }
    const int32_t channelKey = owner->scope == EConfigScope::Device ? 0 : channel;
    const auto key = std::make_pair(CSimConfigRegistry::StoreKey(*owner), channelKey);
    auto found = m_blocks.find(key);
    if (found == m_blocks.end()) {
        found = m_blocks.emplace(key, CSimConfigRegistry::DefaultBlock(*owner, ctx, channelKey)).first;
    }
    return found->second;
}

bool CSimDevice::Written(const SConfigRow& row, int32_t channel) const {
    const int32_t channelKey = row.scope == EConfigScope::Device ? 0 : channel;
    return m_written.count({CSimConfigRegistry::StoreKey(row), channelKey}) != 0;
}

void CSimDevice::MarkWritten(const SConfigRow& row, int32_t channel) {
    const int32_t channelKey = row.scope == EConfigScope::Device ? 0 : channel;
    m_written.insert({CSimConfigRegistry::StoreKey(row), channelKey});
}

bool CSimDevice::Supports(uint32_t command) const { return m_desc.unsupportedCommands.count(command) == 0; }

bool CSimDevice::AcceptsLogin(const std::string& user, const std::string& password) {
    const SConfigRow* row = CSimConfigRegistry::FindRead(NET_DVR_GET_USERCFG_V30);
    SConfigContext ctx;
    ctx.device = this;
    const std::vector<uint8_t>& table = Block(*row, 0, ctx);
    const auto* users = reinterpret_cast<const NET_DVR_USER_V30*>(table.data());
    for (const NET_DVR_USER_INFO_V30& entry : users->struUser) {
        if (entry.sUserName[0] == 0) {
            continue;
        }
        if (GetText(entry.sUserName, 0, sizeof(entry.sUserName)) == user &&
            GetText(entry.sPassword, 0, sizeof(entry.sPassword)) == password) {
            return true;
        }
    }
    return false;
}

void CSimDevice::SetAdminPassword(const std::string& password) {
    m_desc.password = password;
    for (SUserDesc& user : m_desc.users) {
        if (user.name == m_desc.user) {
            user.password = password;
        }
    }
    const SConfigRow* row = CSimConfigRegistry::FindRead(NET_DVR_GET_USERCFG_V30);
    auto kept = m_blocks.find(std::make_pair(CSimConfigRegistry::StoreKey(*row), 0));
    if (kept == m_blocks.end()) {
        return;
    }
    // Other accounts the table gained since stay as they are.
    auto* users = reinterpret_cast<NET_DVR_USER_V30*>(kept->second.data());
    for (NET_DVR_USER_INFO_V30& entry : users->struUser) {
        if (GetText(entry.sUserName, 0, sizeof(entry.sUserName)) == m_desc.user) {
            PutText(entry.sPassword, 0, sizeof(entry.sPassword), password);
        }
    }
}

std::string CSimDevice::AdminPassword() {
    const SConfigRow* row = CSimConfigRegistry::FindRead(NET_DVR_GET_USERCFG_V30);
    SConfigContext ctx;
    ctx.device = this;
    const auto* users = reinterpret_cast<const NET_DVR_USER_V30*>(Block(*row, 0, ctx).data());
    for (const NET_DVR_USER_INFO_V30& entry : users->struUser) {
        if (entry.sUserName[0] != 0 && GetText(entry.sUserName, 0, sizeof(entry.sUserName)) == m_desc.user) {
            return GetText(entry.sPassword, 0, sizeof(entry.sPassword));
        }
    }
    return m_desc.password;
}

bool CSimDevice::Activate(const std::string& password) {
    if (m_desc.activated) {
        return false;
    }
    m_desc.activated = true;
    m_desc.password = password;
    for (SUserDesc& user : m_desc.users) {
        if (user.name == m_desc.user) {
            user.password = password;
        }
    }
    // The user table is made from the description on first use: make it again.
    const SConfigRow* row = CSimConfigRegistry::FindRead(NET_DVR_GET_USERCFG_V30);
    m_blocks.erase(std::make_pair(CSimConfigRegistry::StoreKey(*row), 0));
    return true;
}

}  // namespace kelosim
