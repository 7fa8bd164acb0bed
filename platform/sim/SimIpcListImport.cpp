/*
 * Exports a recorder's bound IP channels as a spreadsheet and imports such a file in two steps.
 * SimIpcListCheck reads the device's groups, judges the file and then its rows, and builds the
 * complete new group blocks inside the plan without writing to the device. SimIpcListApply then
 * writes those blocks back. A rejected row does not stop the import: it goes to plan.rejected with
 * its sheet row and reason, and the others are still bound. Exported files carry no passwords, so
 * the check fills an empty one from what the recorder holds for the same address and port.
 */
#include "SimIpcListImport.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include <QRegularExpression>

#include "CSimWorld.h"
#include "SimBytes.h"
#include "SimDeviceOps.h"
#include "SimIpcListFile.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"
#include "xrnetsdk/NetSdkIpParam.h"

namespace kelosim {

const char* const kSimIpcListLanguage = "English";

namespace {

constexpr uint32_t kIpcListGroupRead = 1062;
constexpr int kIpcListGroupSize = 64;

// Reason codes of a rejected row.
enum EIpcListReason {
    kIpcListBadNumber = 1,
    kIpcListDuplicateNumber = 2,
    kIpcListBadAddress = 3,
    kIpcListDuplicateAddress = 4,
    kIpcListOwnAddress = 5,
    kIpcListBadProtocol = 6,
    kIpcListBadPort = 7,
    kIpcListBadChannel = 8,
    kIpcListBadUser = 9,
    kIpcListBadPassword = 10,
    kIpcListBadTransport = 11,
};

std::string IpcListText(const char* field, size_t width) {
    return GetText(reinterpret_cast<const uint8_t*>(field), 0, width);
}

void IpcListPut(char* field, size_t width, const std::string& text) {
    PutText(reinterpret_cast<uint8_t*>(field), 0, width, text);
}

// The groups the device keeps, as many as its IP channels fill and never
// more than its first group claims.
bool IpcListGroups(const std::string& device, const SDeviceDesc& desc, std::vector<std::vector<uint8_t>>* groups) {
    std::vector<uint8_t> first;
    // The size is tested before the bytes are copied into the structure, here and for each further
    // group. Later code copies whole structures in and out of these blocks and relies on it.
    if (!CSimWorld::Instance().ReadDeviceConfig(device, kIpcListGroupRead, 0, &first) ||
        first.size() != sizeof(NET_DVR_IPPARACFG_V40)) {
        return false;
    }
    NET_DVR_IPPARACFG_V40 head;
    std::memcpy(&head, first.data(), sizeof(head));
    // Rounds up to whole groups: 64 channels need (64 + 63) / 64 = 1 and 65 need 2. The first
    // group's own count can lower that, but one group always remains.
    const int own = std::max(1, (desc.ipChannels + kIpcListGroupSize - 1) / kIpcListGroupSize);
    const int count = std::max(1, std::min<int>(own, head.lGroupNum));
    groups->assign(1, first);
    for (int group = 1; group < count; ++group) {
        std::vector<uint8_t> block;
        if (!CSimWorld::Instance().ReadDeviceConfig(device, kIpcListGroupRead, group, &block) ||
            block.size() != sizeof(NET_DVR_IPPARACFG_V40)) {
            return false;
        }
        groups->push_back(block);
    }
    return true;
}

bool IpcListDescribe(const std::string& device, SDeviceDesc* desc) {
    bool online = false;
    int64_t clock = 0;
    // A device without IP channels has no list, so export and check both fail for it.
    return CSimWorld::Instance().DescribeDevice(device, desc, &online, &clock) && desc->ipChannels > 0;
}

// The address a device entry is reached at: IPv4, else IPv6, else its domain.
std::string IpcListAddress(const NET_DVR_IPDEVINFO& dev) {
    const std::string v4 = IpcListText(dev.struIP.sIpV4, sizeof(dev.struIP.sIpV4));
    // The order matches how the import stores an address: it fills one of the three fields and
    // leaves the others zero, so the text comes back from the field it went into.
    if (!v4.empty() && v4 != "0.0.0.0") {
        return v4;
    }
    const std::string v6 = IpcListText(dev.struIP.sIpV6, sizeof(dev.struIP.sIpV6));
    if (!v6.empty()) {
        return v6;
    }
    return IpcListText(dev.sDomain, sizeof(dev.sDomain));
}

// Four dotted decimal parts of one to three digits, each at most 255, the
// first 1 to 223 (no network 0, no multicast).
bool IpcListIsIpv4(const QString& text) {
    int part = 0;
    int digits = 0;
    int value = 0;
    // The loop runs one step past the end and supplies a closing dot, so the last part is checked
    // like the others. Three parts end with part at 3 and fail, and a trailing dot fails because
    // the part after it has no digits. Three digits at most keep value below 1000.
    for (int i = 0; i <= text.size(); ++i) {
        const ushort c = i < text.size() ? text.at(i).unicode() : ushort('.');
        if (c == '.') {
            if (digits == 0 || value > 255 || (part == 0 && (value < 1 || value > 223))) {
                return false;
            }
            ++part;
            digits = 0;
            value = 0;
        } else if (c >= '0' && c <= '9' && digits < 3) {
            value = value * 10 + (c - '0');
            ++digits;
        } else {
            return false;
        }
    }
    return part == 4;
}

bool IpcListIsIpv6(const QString& text) {
    in6_addr address;
    // Characters outside Latin-1 become question marks in the conversion, which inet_pton then
    // refuses.
    return text.contains(QLatin1Char(':')) && inet_pton(AF_INET6, text.toLatin1().constData(), &address) == 1;
}

// A host name: dot-separated labels of letters, digits and inner hyphens,
// at least one letter (all digits and dots is a broken address), and it
// fits the domain field with its terminator.
bool IpcListIsDomain(const QString& text) {
    static const QRegularExpression kLabels(QStringLiteral(
        "^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    // One label is at most 1 + 61 + 1 = 63 characters. The length must stay below the field width
    // to leave room for the terminator.
    return text.size() < NET_DVR_DOMAIN_LEN && kLabels.match(text).hasMatch() &&
           text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}

bool IpcListPrintable(const QString& text, int maxBytes) {
    // Counting characters is enough for a byte limit, because the loop below admits only ASCII,
    // where each takes one byte. An empty text passes, which an empty password cell depends on.
    if (text.size() > maxBytes) {
        return false;
    }
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) {
            return false;
        }
    }
    return true;
}

bool IpcListNumber(const QString& text, int low, int high, int* value) {
    bool ok = false;
    // On failure the target is left alone, so an entry whose number cell is bad keeps the number
    // 0.
    const int parsed = text.toInt(&ok);
    if (!ok || parsed < low || parsed > high) {
        return false;
    }
    *value = parsed;
    return true;
}

// A row's cells as typed values, filled in while the checks run and kept only when all of them
// pass.
struct SIpcListAccepted {
    int number = 0;
    std::string address;
    int port = 0;
    int protocol = 0;
    std::string user;
    std::string password;  // empty: the recorder's own
    int channel = 0;
    int transport = 0;
};

}  // namespace

bool SimIpcListExport(const std::string& device, QByteArray* file) {
    SDeviceDesc desc;
    std::vector<std::vector<uint8_t>> groups;
    if (!IpcListDescribe(device, &desc) || !IpcListGroups(device, desc, &groups)) {
        return false;
    }
    std::vector<QStringList> rows;
    for (size_t group = 0; group < groups.size(); ++group) {
        NET_DVR_IPPARACFG_V40 cfg;
        std::memcpy(&cfg, groups[group].data(), sizeof(cfg));
        for (int j = 0; j < kIpcListGroupSize; ++j) {
            // Entry 0 of group 1 is channel 65. The last group is often only partly used: with 70
            // channels, its entries from 6 on are skipped by the first test below.
            const int number = static_cast<int>(group) * kIpcListGroupSize + j + 1;
            const NET_DVR_STREAM_MODE& mode = cfg.struStreamMode[j];
            const NET_DVR_IPCHANINFO& chan = mode.uGetStream.struChanInfo;
            const int id = chan.byIPID | (chan.byIPIDHigh << 8);
            if (number > desc.ipChannels || mode.byGetStreamType != NET_DVR_STREAM_FROM_DEVICE || id < 1 ||
                id > NET_DVR_MAX_IP_DEVICE_V40) {
                continue;
            }
            const NET_DVR_IPDEVINFO& dev = cfg.struIPDevInfo[id - 1];
            // The cells must stand in the order of SIpcListColumn, since the import reads them by
            // that index. The password cell is left empty on purpose.
            rows.push_back({QString::number(number), QString::fromStdString(IpcListAddress(dev)),
                            QString::number(dev.wPort), QString::number(dev.byProtocolType),
                            QString::fromStdString(IpcListText(dev.sUserName, sizeof(dev.sUserName))), QString(),
                            QString::number(chan.byChannel), QString::number(chan.byTransProtocol)});
        }
    }
    *file = SimIpcListWrite(QString::number(desc.deviceType), QString::fromLatin1(kSimIpcListLanguage), rows);
    return true;
}

SIpcListPlan SimIpcListCheck(const std::string& device, const QByteArray& file) {
    SIpcListPlan plan;
    SDeviceDesc desc;
    SIpcListSheet sheet;
    if (!IpcListDescribe(device, &desc) || !IpcListGroups(device, desc, &plan.groups) ||
        !SimIpcListRead(file, &sheet)) {
        // The three refusals concern the file as a whole and end the check before a row is looked
        // at, so a refused plan lists no rejected rows.
        plan.refusal = 1003;
        return plan;
    }
    if (sheet.deviceType != QString::number(desc.deviceType)) {
        plan.refusal = 1005;
        return plan;
    }
    if (sheet.language != QLatin1String(kSimIpcListLanguage)) {
        plan.refusal = 1004;
        return plan;
    }
    std::set<int> protocols;
    std::vector<uint8_t> protoBytes;
    if (CSimWorld::Instance().ReadDeviceConfig(device, kSimIpcProtoBlock, 0, &protoBytes) &&
        protoBytes.size() == sizeof(NET_DVR_IPC_PROTO_LIST)) {
        NET_DVR_IPC_PROTO_LIST list;
        std::memcpy(&list, protoBytes.data(), sizeof(list));
        // The device's count is capped at the table's size before it is used as a loop bound. If
        // the list cannot be read, the set stays empty and no row passes the protocol check.
        const DWORD count = std::min<DWORD>(static_cast<DWORD>(list.dwProtoNum), NET_DVR_MAX_PROTO_NUM);
        for (DWORD i = 0; i < count; ++i) {
            protocols.insert(static_cast<int>(list.struProto[i].dwType));
        }
    }
    // The passwords the recorder holds now, by camera address and port.
    std::map<std::pair<std::string, int>, std::string> held;
    for (const std::vector<uint8_t>& block : plan.groups) {
        NET_DVR_IPPARACFG_V40 cfg;
        std::memcpy(&cfg, block.data(), sizeof(cfg));
        for (const NET_DVR_IPDEVINFO& dev : cfg.struIPDevInfo) {
            if (dev.byEnable != 0) {
                // emplace keeps the first password when several enabled entries share an address
                // and port. This has to happen before the groups are rebuilt, because the
                // rebuilding clears the device entries.
                held.emplace(std::make_pair(IpcListAddress(dev), static_cast<int>(dev.wPort)),
                             IpcListText(dev.sPassword, sizeof(dev.sPassword)));
            }
        }
    }

    const QString own = QString::fromStdString(desc.address);
    std::set<int> numbers;
    std::set<std::tuple<std::string, int, int>> cameras;
    std::vector<SIpcListAccepted> accepted;
    accepted.reserve(sheet.rows.size());
    for (const SIpcListRow& row : sheet.rows) {
        const QStringList& cells = row.cells;
        SIpcListAccepted entry;
        const QString address = cells[kIpcListAddress];
        int reason = 0;
        // The checks run as one chain, so a row reports only the first thing wrong with it. They
        // also fill entry as they go, which is why the protocol number is parsed before it is
        // looked up.
        if (!IpcListNumber(cells[kIpcListNumber], 1, desc.ipChannels, &entry.number)) {
            reason = kIpcListBadNumber;
        } else if (numbers.count(entry.number) != 0) {
            reason = kIpcListDuplicateNumber;
        } else if (!IpcListIsIpv4(address) && !IpcListIsIpv6(address) && !IpcListIsDomain(address)) {
            reason = kIpcListBadAddress;
        } else if (address.compare(own, Qt::CaseInsensitive) == 0) {
            reason = kIpcListOwnAddress;
        } else if (!IpcListNumber(cells[kIpcListProtocol], 0, 255, &entry.protocol) ||
                   protocols.count(entry.protocol) == 0) {
            reason = kIpcListBadProtocol;
        } else if (!IpcListNumber(cells[kIpcListPort], 1, 65535, &entry.port)) {
            reason = kIpcListBadPort;
        } else if (!IpcListNumber(cells[kIpcListChannel], 1, 64, &entry.channel)) {
            reason = kIpcListBadChannel;
        } else if (!IpcListPrintable(cells[kIpcListUser], NET_DVR_NAME_LEN)) {
            reason = kIpcListBadUser;
        } else if (!IpcListPrintable(cells[kIpcListPassword], NET_DVR_PASSWD_LEN)) {
            reason = kIpcListBadPassword;
        } else if (!IpcListNumber(cells[kIpcListTransport], 0, 4, &entry.transport)) {
            reason = kIpcListBadTransport;
        }
        std::tuple<std::string, int, int> camera;
        if (reason == 0) {
            // The camera's channel is part of the key, so channels 1 and 2 of one camera may both
            // be listed. Lower case makes two spellings of one host name count as the same camera.
            camera = std::make_tuple(address.toLower().toStdString(), entry.port, entry.channel);
            if (cameras.count(camera) != 0) {
                reason = kIpcListDuplicateAddress;
            }
        }
        // A valid number is taken even when its row is rejected. If a first row with number 3 has
        // a bad port, it gets reason 7, and a second row with number 3 gets reason 2. Cameras
        // differ: only accepted rows enter that set, so a rejected row does not block its address.
        if (entry.number >= 1 && entry.number <= desc.ipChannels) {
            numbers.insert(entry.number);
        }
        if (reason != 0) {
            plan.rejected.emplace_back(row.sheetRow, reason);
            continue;
        }
        cameras.insert(std::move(camera));
        entry.address = address.toStdString();
        entry.user = cells[kIpcListUser].toStdString();
        entry.password = cells[kIpcListPassword].toStdString();
        if (entry.password.empty()) {
            // When nothing is held for this address and port, the password stays empty and the row
            // is still accepted.
            const auto own = held.find(std::make_pair(entry.address, entry.port));
            if (own != held.end()) {
                entry.password = own->second;
            }
        }
        accepted.push_back(std::move(entry));
    }

    // The list replaces what the groups bound; each group gives its own
    // camera entries out in channel order.
    std::sort(accepted.begin(), accepted.end(),
              [](const SIpcListAccepted& a, const SIpcListAccepted& b) { return a.number < b.number; });
    std::vector<NET_DVR_IPPARACFG_V40> groups(plan.groups.size());
    for (size_t group = 0; group < plan.groups.size(); ++group) {
        NET_DVR_IPPARACFG_V40& cfg = groups[group];
        std::memcpy(&cfg, plan.groups[group].data(), sizeof(cfg));
        // Only these two tables are cleared, and the other fields of the block keep what was read
        // from the device. A channel the file does not name keeps id 0, which means no camera.
        std::memset(cfg.struIPDevInfo, 0, sizeof(cfg.struIPDevInfo));
        std::memset(cfg.struStreamMode, 0, sizeof(cfg.struStreamMode));
    }
    std::vector<std::map<std::tuple<std::string, int, int, std::string, std::string>, int>> entries(groups.size());
    for (const SIpcListAccepted& entry : accepted) {
        const size_t group = static_cast<size_t>((entry.number - 1) / kIpcListGroupSize);
        // The device may claim fewer groups than its channels fill. With 128 channels and one
        // group, channel 70 falls in group index 1 and is not bound.
        if (group >= groups.size()) {
            continue;
        }
        NET_DVR_IPPARACFG_V40& cfg = groups[group];
        auto& known = entries[group];
        // Rows that agree in all five values share one device entry, so two channels of one camera
        // use a single login. Camera channel and transport are left out because they are stored
        // per stream. At most 64 distinct numbers fall in a group, so it needs at most 64 entries.
        const auto key = std::make_tuple(entry.address, entry.port, entry.protocol, entry.user, entry.password);
        auto found = known.find(key);
        if (found == known.end()) {
            // The size before the insertion is the next free slot, which fills the device table
            // from 0 without gaps.
            const int index = static_cast<int>(known.size());
            found = known.emplace(key, index).first;
            NET_DVR_IPDEVINFO& dev = cfg.struIPDevInfo[index];
            dev.byEnable = 1;
            dev.byProtocolType = static_cast<BYTE>(entry.protocol);
            IpcListPut(dev.sUserName, sizeof(dev.sUserName), entry.user);
            IpcListPut(dev.sPassword, sizeof(dev.sPassword), entry.password);
            const QString address = QString::fromStdString(entry.address);
            if (IpcListIsIpv4(address)) {
                IpcListPut(dev.struIP.sIpV4, sizeof(dev.struIP.sIpV4), entry.address);
            } else if (IpcListIsIpv6(address)) {
                IpcListPut(dev.struIP.sIpV6, sizeof(dev.struIP.sIpV6), entry.address);
            } else {
                IpcListPut(dev.sDomain, sizeof(dev.sDomain), entry.address);
            }
            dev.wPort = static_cast<WORD>(entry.port);
        }
        // Ids are 1-based because 0 stands for no camera: slot 4 becomes id 5, stored as low byte
        // 5 and high byte 0, and the export subtracts the 1 again.
        const int id = found->second + 1;
        NET_DVR_STREAM_MODE& mode = cfg.struStreamMode[(entry.number - 1) % kIpcListGroupSize];
        mode.byGetStreamType = NET_DVR_STREAM_FROM_DEVICE;
        mode.uGetStream.struChanInfo.byIPID = static_cast<BYTE>(id & 0xFF);
        mode.uGetStream.struChanInfo.byIPIDHigh = static_cast<BYTE>(id >> 8);
        mode.uGetStream.struChanInfo.byChannel = static_cast<BYTE>(entry.channel);
        mode.uGetStream.struChanInfo.byTransProtocol = static_cast<BYTE>(entry.transport);
    }
    for (size_t group = 0; group < groups.size(); ++group) {
        // Each target block already has exactly this size, as IpcListGroups made sure when reading
        // it.
        std::memcpy(plan.groups[group].data(), &groups[group], sizeof(groups[group]));
    }
    return plan;
}

void SimIpcListApply(const std::string& device, const SIpcListPlan& plan) {
    for (size_t group = 0; group < plan.groups.size(); ++group) {
        // The blocks go back under the same command number and group index they were read with.
        // plan.refusal is not looked at here, so the caller has to test it first.
        CSimWorld::Instance().WriteDeviceConfig(device, kIpcListGroupRead, static_cast<int32_t>(group),
                                                plan.groups[group]);
    }
}

}  // namespace kelosim
