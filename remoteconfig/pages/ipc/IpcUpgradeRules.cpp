#include "ipc/IpcUpgradeRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "Public/IpChannelRecordRules.h"

namespace YKConfig {

namespace {

QString IpcUpgradeText(const char* text) { return QCoreApplication::translate("YKConfig::CIPCUpgrade", text); }

int IpcUpgradeInt32(const QByteArray& bytes, int offset) {
    if (offset < 0 || offset + 4 > bytes.size()) {
        return 0;
    }
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<uint8_t>(bytes[offset + i]);
    }
    return static_cast<int>(value);
}

int IpcUpgradeWord(const QByteArray& bytes, int offset) {
    if (offset < 0 || offset + 2 > bytes.size()) {
        return 0;
    }
    return static_cast<uint8_t>(bytes[offset]) | (static_cast<uint8_t>(bytes[offset + 1]) << 8);
}

}  // namespace

int IpcUpgradeRules::StartChannel(const std::map<int, NET_DVR_IPPARACFG_V40>& groups) {
    const auto first = groups.find(0);
    return first == groups.end() ? 0 : IpChannelRecordRules::StartChannel(first->second);
}

std::vector<IpcUpgradeRules::Row> IpcUpgradeRules::ListedRows(const std::map<int, NET_DVR_IPPARACFG_V40>& groups) {
    std::vector<Row> rows;
    const auto first = groups.find(0);
    if (first == groups.end()) {
        return rows;
    }
    const int count = IpChannelRecordRules::GroupCount(first->second);
    const int start = IpChannelRecordRules::StartChannel(first->second);
    // Walks the groups held, in order, below the count: a count the device
    // sends never stands for records that are not there.
    for (auto it = groups.lower_bound(0); it != groups.end() && it->first < count; ++it) {
        const int group = it->first;
        for (int position = 0; position < IpChannelRecordRules::kGroupChannels; ++position) {
            const auto verdict = IpChannelRecordRules::UpgradeListing(it->second.struStreamMode[position]);
            if (verdict == IpChannelRecordRules::UpgradeScan::EndGroup) {
                break;
            }
            if (verdict == IpChannelRecordRules::UpgradeScan::Skip) {
                continue;
            }
            const long long index = IpChannelRecordRules::FullIndex(group, position);
            Row row;
            row.ordinal = static_cast<int>(std::min<long long>(index + 1, INT32_MAX));
            row.channel =
                static_cast<int>(std::max<long long>(INT32_MIN, std::min<long long>(start + index, INT32_MAX)));
            rows.push_back(row);
        }
    }
    return rows;
}

QString IpcUpgradeRules::ListName(int ordinal) {
    return IpcUpgradeText("IP Camera ") + QString::asprintf("%02d", ordinal);
}

QString IpcUpgradeRules::ResultName(int ordinal) { return IpcUpgradeText("IP Camera ") + QString::number(ordinal); }

IpcUpgradeRules::Ticks IpcUpgradeRules::Listed(int rows) {
    Ticks ticks;
    for (int row = 0; row < rows; ++row) {
        const bool tick = ticks.count < kMaxTicked;
        ticks.ticked.push_back(tick);
        ticks.count += tick ? 1 : 0;
    }
    return ticks;
}

void IpcUpgradeRules::Header(Ticks& ticks, int state) {
    if (state == 0) {
        std::fill(ticks.ticked.begin(), ticks.ticked.end(), false);
        ticks.count = 0;
    } else if (state == 2) {
        ticks.count = 0;
        for (size_t row = 0; row < ticks.ticked.size(); ++row) {
            ticks.ticked[row] = ticks.count < kMaxTicked;
            ticks.count += ticks.ticked[row] ? 1 : 0;
        }
    }
}

int IpcUpgradeRules::RowChanged(Ticks& ticks, int row, bool ticked) {
    if (row < 0 || row >= static_cast<int>(ticks.ticked.size())) {
        return -1;
    }
    ticks.ticked[static_cast<size_t>(row)] = ticked;
    if (!ticked) {
        ticks.count = std::max(0, ticks.count - 1);
        return -1;
    }
    if (ticks.count < kMaxTicked) {
        ++ticks.count;
        return -1;
    }
    for (size_t other = 0; other < ticks.ticked.size(); ++other) {
        if (static_cast<int>(other) != row && ticks.ticked[other]) {
            ticks.ticked[other] = false;
            return static_cast<int>(other);
        }
    }
    return -1;
}

IpcUpgradeRules::Path IpcUpgradeRules::CheckPath(const QString& path, const std::string& encoded) {
    if (path.trimmed().isEmpty()) {
        return Path::Empty;
    }
    return encoded.size() >= static_cast<size_t>(kPathBytes) ? Path::TooLong : Path::Ok;
}

QString IpcUpgradeRules::PathTip(Path verdict) {
    switch (verdict) {
        case Path::Empty:
            return IpcUpgradeText("Update file path cannot be empty.");
        case Path::TooLong:
            return IpcUpgradeText("Update file path is too long.");
        case Path::Ok:
            break;
    }
    return QString();
}

QString IpcUpgradeRules::NoChannelTip() { return IpcUpgradeText("Please select one channel at least."); }

QByteArray IpcUpgradeRules::Request(const std::string& encoded, const std::vector<int>& channels) {
    QByteArray request(kRequestSize, '\0');
    const size_t taken = std::min<size_t>(channels.size(), kMaxTicked);
    for (size_t k = 0; k < taken; ++k) {
        const auto value = static_cast<uint32_t>(channels[k]);
        const int at = static_cast<int>(k) * kBlockSize + kChannelInBlock;
        for (int i = 0; i < 4; ++i) {
            request[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    }
    const size_t length = std::min<size_t>(encoded.size(), kPathBytes - 1);
    std::memcpy(request.data() + kPathOffset, encoded.data(), length);
    return request;
}

std::vector<int> IpcUpgradeRules::RequestChannels(const QByteArray& request) {
    std::vector<int> channels;
    for (int k = 0; k < kMaxTicked; ++k) {
        const int channel = IpcUpgradeInt32(request, k * kBlockSize + kChannelInBlock);
        if (channel != 0) {
            channels.push_back(channel);
        }
    }
    return channels;
}

std::vector<IpcUpgradeRules::ResultLine> IpcUpgradeRules::ResultLines(unsigned int state, const QByteArray& request,
                                                                      const QByteArray& record, int startChannel) {
    std::vector<ResultLine> lines;
    auto add = [&](int channel, int code) {
        const long long ordinal = static_cast<long long>(channel) - startChannel + 1;
        lines.push_back({IpcUpgradeText("IP Camera ") + QString::number(ordinal), GetUpgradeErrorInfo(code)});
    };
    if (state == kStateSucceeded || state == kStateException) {
        for (const int channel : RequestChannels(request)) {
            add(channel, state == kStateSucceeded ? 1 : kCodeException);
        }
    } else if (state == kStateFailed) {
        for (int k = 0; k < kRecordSize / kEntrySize; ++k) {
            const int channel = IpcUpgradeInt32(record, k * kEntrySize + kChannelInBlock);
            if (channel != 0) {
                add(channel, IpcUpgradeWord(record, k * kEntrySize + kCodeInEntry));
            }
        }
    }
    return lines;
}

QString IpcUpgradeRules::GetUpgradeErrorInfo(int code) {
    switch (code) {
        case 0:
            return IpcUpgradeText("The channel is not correct.");
        case 1:
            return IpcUpgradeText("Upgrade is successful.");
        case 2:
            return IpcUpgradeText("Failed to connect to the IP camera.");
        case 3:
            return IpcUpgradeText("The IP camera is not support upgrade.");
        case 4:
            return IpcUpgradeText("Language mismatches.");
        case 5:
            return IpcUpgradeText("Flash write failed.");
        case kCodeException:
            return IpcUpgradeText("Upgrade exception.");
        default:
            return IpcUpgradeText("Unknown error.");
    }
}

QString IpcUpgradeRules::RefusedCaption(unsigned int error) {
    return error == 2 || error == 13 ? IpcUpgradeText("Result(No privilege):")
                                     : IpcUpgradeText("Result(Upgrade failed):");
}

QString IpcUpgradeRules::RefusedBox(unsigned int error) {
    return error == 2 || error == 13 ? IpcUpgradeText("No privilege.") : IpcUpgradeText("Upgrade failed!");
}

QString IpcUpgradeRules::StateCaption(unsigned int state) {
    switch (state) {
        case kStateSucceeded:
            return IpcUpgradeText("Result(Upgrade succeed):");
        case kStateRunning:
            return IpcUpgradeText("Result(Upgrading...):");
        case kStateFailed:
            return IpcUpgradeText("Result(Upgrade failed):");
        case kStateException:
            return IpcUpgradeText("Result(Upgrade exception):");
        default:
            return QString();
    }
}

bool IpcUpgradeRules::IsFinal(unsigned int state) {
    return state == kStateSucceeded || state == kStateFailed || state == kStateException;
}

QString IpcUpgradeRules::StartCaption() { return IpcUpgradeText("Result:"); }

QString IpcUpgradeRules::StopCaption() { return IpcUpgradeText("Result(Manual Stop):"); }

}  // namespace YKConfig
