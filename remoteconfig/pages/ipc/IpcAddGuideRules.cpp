#include "ipc/IpcAddGuideRules.h"

#include <algorithm>
#include <cstring>

#include <QCoreApplication>
#include <QRegularExpression>

#include "Public/AddressValidate.h"
#include "Public/IpChannelRecordRules.h"

namespace YKConfig {

namespace {

using IpcGuideRecord = IpChannelRecordRules;

QString IpcGuideText(const char* text) { return QCoreApplication::translate("YKConfig::CIPCParameter", text); }

template <size_t N>
void IpcGuidePut(char (&field)[N], const QString& text) {
    IpcGuideRecord::StoreField(field, text.toUtf8().toStdString());
}

}  // namespace

NET_DVR_DEVICE_CHANNEL_COND IpcAddGuideRules::Request(const SQueryForm& form, int page) {
    NET_DVR_DEVICE_CHANNEL_COND request;
    std::memset(&request, 0, sizeof(request));
    request.dwSize = sizeof(request);
    request.byPage = static_cast<BYTE>(page);
    request.byProtocolType = static_cast<BYTE>(form.protocol);
    request.byAddressType = static_cast<BYTE>(form.loginMode);
    IpcGuidePut(request.sUserName, form.userName);
    IpcGuidePut(request.sPassword, form.password);
    const QString& address = form.address;
    if (form.loginMode == IpcParameterRules::kLoginDomain) {
        IpcGuidePut(request.sDomain, address);
        IpcGuidePut(request.struIP.sIpV4, QStringLiteral("0.0.0.0"));
    } else if (form.loginMode == IpcParameterRules::kLoginAddress && IsAvailableIpv4(address)) {
        IpcGuidePut(request.struIP.sIpV4, address);
        IpcGuidePut(request.struIP.sIpV6, QStringLiteral("::"));
    } else if (form.loginMode == IpcParameterRules::kLoginAddress && ParseIpv6(address)) {
        IpcGuidePut(request.struIP.sIpV6, address);
        IpcGuidePut(request.struIP.sIpV4, QStringLiteral("0.0.0.0"));
    }
    request.wPort = static_cast<WORD>(form.port);
    return request;
}

uint32_t IpcAddGuideRules::Query(const SQueryForm& form, const PageCall& call, QMap<int, int>& channels) {
    channels.clear();
    // 64-bit: a count near 2^32 must not wrap when a page is taken off.
    uint64_t remaining = 1;
    for (int page = 0; page < kMaxPages && remaining > 0; ++page) {
        NET_DVR_DEVICE_CHANNEL_COND request = Request(form, page);
        NET_DVR_DEVICE_CHANNEL_LIST answer;
        std::memset(&answer, 0, sizeof(answer));
        if (const uint32_t error = call(request, answer)) {
            return error;
        }
        if (page == 0) {
            remaining = answer.dwChannelCount;
        }
        const int onPage = static_cast<int>(std::min<uint64_t>(remaining, kPageChannels));
        int listed = 0;
        for (int i = 0; i < onPage; ++i) {
            const int key = page * kPageChannels + i;
            // The channel's number (key + 1) is stored in one byte.
            if (answer.byChannelState[i] != NET_DVR_DEVICE_CHANNEL_LISTED || key + 1 > kMaxDeviceChannel ||
                channels.contains(key)) {
                continue;
            }
            channels.insert(key, kNoChannel);
            ++listed;
        }
        if (listed == 0) {
            break;
        }
        remaining = remaining > static_cast<uint64_t>(kPageChannels) ? remaining - kPageChannels : 0;
    }
    return 0;
}

QVector<int> IpcAddGuideRules::FreeChannels(const Groups& groups, unsigned char ipChannelCount) {
    QVector<int> free;
    const int count = IpcParameterRules::GroupCountOf(groups);
    const int positions =
        count == 1 ? std::min<int>(ipChannelCount, IpcGuideRecord::kGroupChannels) : IpcGuideRecord::kGroupChannels;
    for (int group = 0; group < count; ++group) {
        // A group the dialog was not given offers nothing: it is not
        // written back either.
        const auto held = groups.find(group);
        if (held == groups.end()) {
            continue;
        }
        for (int position = 0; position < positions; ++position) {
            if (IpcGuideRecord::FreeForGuide(held->second.struStreamMode[position])) {
                free.push_back(IpcGuideRecord::FullIndex(group, position));
            }
        }
    }
    return free;
}

QString IpcAddGuideRules::ChannelName(int fullIndex) {
    return fullIndex < 0 ? IpcGuideText("XXX") : IpcParameterRules::ChannelName(fullIndex);
}

int IpcAddGuideRules::NamedChannel(const QString& name) {
    static const QRegularExpression digits(QStringLiteral("(\\d+)"));
    const QRegularExpressionMatch match = digits.match(name);
    if (!match.hasMatch()) {
        return kNoChannel;
    }
    bool ok = false;
    const int ordinal = match.captured(1).toInt(&ok);
    return ok && ordinal > 0 ? ordinal - 1 : kNoChannel;
}

QString IpcAddGuideRules::RowText(int key) { return IpcGuideText("IPC %1").arg(key + 1); }

IpcAddGuideRules::STable IpcAddGuideRules::Build(const QMap<int, int>& listed, const QVector<int>& freeChannels) {
    STable table;
    const int n = listed.size();
    const int free = freeChannels.size();
    const bool caseA = n < free || (n == 1 && free > 0);
    if (caseA) {
        table.spare = freeChannels.mid(n);
    } else {
        table.spare = {kNoChannel};
    }
    QStringList spareNames;
    for (const int channel : table.spare) {
        spareNames << ChannelName(channel);
    }
    int i = 0;
    for (auto it = listed.constBegin(); it != listed.constEnd(); ++it, ++i) {
        SRow row;
        row.key = it.key();
        if (i < free) {
            table.channels.insert(row.key, freeChannels[i]);
            row.items = QStringList{ChannelName(freeChannels[i])} + spareNames;
        } else {
            table.channels.insert(row.key, kNoChannel);
            row.items = QStringList{ChannelName(kNoChannel), ChannelName(kNoChannel)};
            row.connected = false;
        }
        table.rows.push_back(row);
    }
    return table;
}

int IpcAddGuideRules::RowOf(const STable& table, int key) {
    for (size_t i = 0; i < table.rows.size(); ++i) {
        if (table.rows[i].key == key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void IpcAddGuideRules::Release(QVector<int>& spare, int channel) {
    if (channel < 0) {
        spare.push_back(kNoChannel);
        return;
    }
    const auto at =
        std::find_if(spare.begin(), spare.end(), [channel](int entry) { return entry < 0 || entry > channel; });
    spare.insert(at, channel);
}

void IpcAddGuideRules::Take(QVector<int>& spare, int channel) {
    const int at = spare.indexOf(channel);
    if (at >= 0) {
        spare.removeAt(at);
    }
}

void IpcAddGuideRules::Rebuild(STable& table) {
    QStringList spareNames;
    for (const int channel : table.spare) {
        spareNames << ChannelName(channel);
    }
    for (SRow& row : table.rows) {
        if (!row.ticked) {
            continue;
        }
        row.items = QStringList{ChannelName(table.channels.value(row.key, kNoChannel))} + spareNames;
        row.current = 0;
        row.connected = true;
    }
}

bool IpcAddGuideRules::Choose(STable& table, int key, int item) {
    const int at = RowOf(table, key);
    if (at < 0) {
        return false;
    }
    SRow& row = table.rows[static_cast<size_t>(at)];
    if (item < 0 || item >= row.items.size() || item == row.current) {
        return false;
    }
    if (!row.ticked || !row.connected) {
        // The list shows the item; nothing else follows from it.
        row.current = item;
        return false;
    }
    const int chosen = NamedChannel(row.items[item]);
    const int old = table.channels.value(key, kNoChannel);
    table.channels[key] = chosen;
    Release(table.spare, old);
    Take(table.spare, chosen);
    Rebuild(table);
    return true;
}

bool IpcAddGuideRules::Tick(STable& table, int row, bool ticked) {
    if (row < 0 || row >= static_cast<int>(table.rows.size())) {
        return false;
    }
    SRow& entry = table.rows[static_cast<size_t>(row)];
    if (entry.ticked == ticked) {
        return false;
    }
    const int named = entry.current >= 0 && entry.current < entry.items.size()
                          ? NamedChannel(entry.items[entry.current])
                          : kNoChannel;
    entry.ticked = ticked;
    entry.enabled = ticked;
    if (ticked) {
        if (table.spare.contains(named)) {
            Take(table.spare, named);
            table.channels[entry.key] = named;
        } else if (!table.spare.isEmpty()) {
            table.channels[entry.key] = table.spare.takeFirst();
        }
    } else {
        table.channels[entry.key] = kNoChannel;
        Release(table.spare, named);
    }
    Rebuild(table);
    return true;
}

void IpcAddGuideRules::Header(STable& table, int state) {
    if (state == 2) {
        for (SRow& row : table.rows) {
            row.enabled = true;
            if (!row.ticked && table.channels.value(row.key, kNoChannel) == kNoChannel) {
                const int named = row.current >= 0 && row.current < row.items.size()
                                      ? NamedChannel(row.items[row.current])
                                      : kNoChannel;
                if (table.spare.contains(named)) {
                    Take(table.spare, named);
                    table.channels[row.key] = named;
                } else if (!table.spare.isEmpty()) {
                    table.channels[row.key] = table.spare.takeFirst();
                }
            }
            row.ticked = true;
        }
        Rebuild(table);
        return;
    }
    for (SRow& row : table.rows) {
        row.enabled = false;
        row.ticked = false;
        Release(table.spare, table.channels.value(row.key, kNoChannel));
        table.channels[row.key] = kNoChannel;
    }
    while (table.spare.size() <= static_cast<int>(table.rows.size())) {
        table.spare.push_back(kNoChannel);
    }
}

bool IpcAddGuideRules::AlreadyBound(const Groups& groups, const IpcParameterRules::SDeviceMaps& maps, int channelNo,
                                    const IpcParameterRules::SSave& form) {
    const std::string address = form.address.toUtf8().toStdString();
    const bool ipv6 = IpcParameterRules::IsIpv6Address(form.loginMode, form.address);
    for (const auto& device : maps.channelNos) {
        if (std::find(device.second.begin(), device.second.end(), channelNo) == device.second.end()) {
            continue;
        }
        IpcGuideRecord::SDeviceSlot where;
        if (!IpcGuideRecord::DeviceSlot(device.first + 1, where)) {
            continue;
        }
        const auto group = groups.find(where.group);
        if (group == groups.end()) {
            continue;
        }
        const NET_DVR_IPDEVINFO& entry = group->second.struIPDevInfo[where.slot];
        if (entry.wPort != form.port) {
            continue;
        }
        if (form.loginMode == IpcParameterRules::kLoginDomain) {
            if (IpcGuideRecord::FieldText(entry.sDomain) == address) {
                return true;
            }
            continue;
        }
        const std::string stored =
            ipv6 ? IpcGuideRecord::FieldText(entry.struIP.sIpV6) : IpcGuideRecord::FieldText(entry.struIP.sIpV4);
        if (stored == address && entry.byProtocolType == form.protocol) {
            return true;
        }
    }
    return false;
}

IpcAddGuideRules::SBatch IpcAddGuideRules::SaveBatch(Groups& groups, const QMap<int, int>& channels, int freeCount,
                                                     const IpcParameterRules::SSave& form,
                                                     const IpcParameterRules::SDeviceMaps& maps) {
    SBatch batch;
    // Every change goes into a copy: a refusal leaves every group as it was.
    Groups work = groups;
    int visited = 0;
    for (auto it = channels.constBegin(); it != channels.constEnd(); ++it) {
        const int full = it.value();
        if (full < 0) {
            continue;
        }
        if (++visited > freeCount) {
            return SBatch{EBatch::LimitReached, {}, {}};
        }
        const int channelNo = it.key() + 1;
        if (AlreadyBound(groups, maps, channelNo, form)) {
            batch.existing << channelNo;
            continue;
        }
        const int group = IpcGuideRecord::GroupOf(full);
        const auto held = work.find(group);
        const int slot = held == work.end() ? -1 : IpcGuideRecord::FirstUnusedSlot(held->second);
        if (slot < 0) {
            return SBatch{EBatch::NoFreeEntry, {}, {}};
        }
        NET_DVR_IPPARACFG_V40& record = held->second;
        NET_DVR_STREAM_MODE& stream = record.struStreamMode[IpcGuideRecord::PositionOf(full)];
        IpcGuideRecord::Bind(stream, IpcGuideRecord::DeviceId(group, slot));
        IpcParameterRules::WriteLogin(record.struIPDevInfo[slot], form, false);
        stream.uGetStream.struChanInfo.byChannel = static_cast<BYTE>(channelNo);
        stream.uGetStream.struChanInfo.byTransProtocol = static_cast<BYTE>(form.transport);
        batch.added.push_back(full);
    }
    if (!batch.existing.isEmpty()) {
        batch.result = EBatch::AlreadyExist;
        batch.added.clear();
        return batch;
    }
    groups = std::move(work);
    return batch;
}

QString IpcAddGuideRules::BatchText(const SBatch& batch) {
    switch (batch.result) {
        case EBatch::LimitReached:
            return QCoreApplication::translate("QObject", "Channel number already achieved maximum.");
        case EBatch::AlreadyExist: {
            QString numbers;
            for (const int channelNo : batch.existing) {
                numbers += QStringLiteral(" ") + QString::asprintf("%02d", channelNo) + QStringLiteral(" ");
            }
            return IpcGuideText("IPC%1already exist.").arg(numbers);
        }
        case EBatch::NoFreeEntry:
            return IpcParameterRules::SaveResultText(IpcParameterRules::ESaveResult::NoFreeEntry);
        default:
            return QString();
    }
}

}  // namespace YKConfig
