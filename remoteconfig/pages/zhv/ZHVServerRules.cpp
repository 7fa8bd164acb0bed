#include "zhv/ZHVServerRules.h"

#include <algorithm>
#include <cstring>

#include <QCoreApplication>

#include "Public/GuiTextCodec.h"
#include "decoder/DecoderConfigRules.h"

namespace YKConfig {

namespace ZHVServerRules {

namespace {

QString ZHVText(const char* text) { return QCoreApplication::translate("YKConfig::CZHVServerConfig", text); }

// A fixed text field up to its first zero byte, never past its end.
QByteArray ZHVFieldBytes(const void* field, std::size_t size) {
    const char* bytes = static_cast<const char*>(field);
    const void* end = std::memchr(bytes, 0, size);
    return QByteArray(
        bytes, end != nullptr ? static_cast<int>(static_cast<const char*>(end) - bytes) : static_cast<int>(size));
}

struct SResolutionRow {
    int code;
    const char* text;
    bool more;
};
const SResolutionRow kZHVResolutions[] = {
    {3, QT_TRANSLATE_NOOP("YKConfig::CZHVServerConfig", "Low"), false},
    {19, QT_TRANSLATE_NOOP("YKConfig::CZHVServerConfig", "Middle"), false},
    {27, QT_TRANSLATE_NOOP("YKConfig::CZHVServerConfig", "High"), false},
    {34, QT_TRANSLATE_NOOP("YKConfig::CZHVServerConfig", "1024*768"), true},
    {35, QT_TRANSLATE_NOOP("YKConfig::CZHVServerConfig", "1280*1024"), true},
    {38, QT_TRANSLATE_NOOP("YKConfig::CZHVServerConfig", "1440*900"), true},
    {46, QT_TRANSLATE_NOOP("YKConfig::CZHVServerConfig", "1376*768"), true},
};

NET_DVR_COMPRESSION_INFO_V30& ZHVMainStream(NET_DVR_COMPRESSIONCFG_V30& record) {
    return record.struNormHighRecordPara;
}

}  // namespace

QString VersionText(const NET_DVR_DEVICECFG_V40& device) {
    return DecoderConfigRules::SoftwareVersionText(device.dwSoftwareVersion, device.dwSoftwareBuildDate);
}

QString SerialText(const NET_DVR_DEVICECFG_V40& device) {
    return QString::fromLatin1(ZHVFieldBytes(device.sSerialNumber, sizeof(device.sSerialNumber)));
}

const std::map<int, QString>& FrameRateTable() {
    static const std::map<int, QString> table = {
        {0, "25"}, {1, "1/16"}, {2, "1/8"}, {3, "1/4"}, {4, "1/2"}, {5, "1"},   {6, "2"},   {7, "4"},   {8, "6"},
        {9, "8"},  {10, "10"},  {11, "12"}, {12, "16"}, {13, "20"}, {14, "15"}, {15, "18"}, {16, "22"}, {17, "30"},
    };
    return table;
}

const std::map<int, QString>& MaxBitRateTable() {
    static const std::map<int, QString> table = {
        {kCustomCode, "Customize(32-8192)"}, {23, "2048kbps"}, {25, "4096kbps"}, {26, "8192kbps"}};
    return table;
}

QString CustomBitrateText() { return ZHVText("Customize") + QStringLiteral("(32-8192)"); }

SQualityLists QualityLists(const _tagIPCEncodeParameters& options) {
    SQualityLists lists;
    for (int i = 0; i < _tagIPCEncodeParameters::kEntries; ++i) {
        for (const SResolutionRow& row : kZHVResolutions) {
            if (row.code == options.mainResolutions[i]) {
                (row.more ? lists.moreResolutions : lists.resolutions).push_back({ZHVText(row.text), row.code});
            }
        }
        const int rate = options.mainFrameRates[i];
        const auto found = rate == -1 ? FrameRateTable().end() : FrameRateTable().find(rate);
        if (found != FrameRateTable().end()) {
            lists.frameRates.push_back({found->second, rate});
        }
    }
    lists.resolutions.push_back({ZHVText("More"), kMoreCode});
    for (const auto& row : MaxBitRateTable()) {
        QString text = row.second;
        text.remove(QStringLiteral("kbps"));
        bool number = false;
        const int kbps = text.toInt(&number);
        if (!number || kbps == 0) {
            lists.bitrates.push_back({CustomBitrateText(), kCustomCode});
        } else if (kbps >= options.mainBitrateMin && kbps <= options.mainBitrateMax) {
            lists.bitrates.push_back({text, row.first});
        }
    }
    return lists;
}

uint32_t CustomBitrateWord(int kbps) {
    return kCustomBitrateFlag | ((static_cast<uint32_t>(kbps) << 10) & ~kCustomBitrateFlag);
}

bool IsCustomBitrate(uint32_t word) { return (word & kCustomBitrateFlag) != 0; }

int CustomBitrateKbps(uint32_t word) { return static_cast<int>((word & ~kCustomBitrateFlag) >> 10); }

SQualityShown ShowQuality(const NET_DVR_COMPRESSIONCFG_V30& record) {
    const NET_DVR_COMPRESSION_INFO_V30& stream = record.struNormHighRecordPara;
    SQualityShown shown;
    shown.resolution = stream.byResolution;
    shown.frameRate = static_cast<int>(stream.dwVideoFrameRate);
    shown.bitrate = stream.dwVideoBitrate;
    shown.custom = IsCustomBitrate(stream.dwVideoBitrate);
    if (shown.custom) {
        shown.customText = QString::number(CustomBitrateKbps(stream.dwVideoBitrate));
    }
    return shown;
}

bool CustomBitrateValid(const QString& text) {
    bool number = false;
    const int kbps = text.trimmed().toInt(&number, 10);
    return number && kbps >= kCustomBitrateMin && kbps <= kCustomBitrateMax;
}

void WriteQuality(NET_DVR_COMPRESSIONCFG_V30& record, const SQualityChoice& choice) {
    NET_DVR_COMPRESSION_INFO_V30& stream = ZHVMainStream(record);
    int resolution = choice.resolution;
    if (resolution == kMoreCode) {
        resolution = choice.hasMoreResolution ? choice.moreResolution : 0;
    }
    stream.byResolution = static_cast<BYTE>(resolution);
    if (choice.bitrate < 0) {
        stream.dwVideoBitrate = CustomBitrateWord(choice.customText.trimmed().toInt(nullptr, 10));
    } else {
        stream.dwVideoBitrate = static_cast<DWORD>(choice.bitrate);
    }
    if (choice.hasFrameRate) {
        stream.dwVideoFrameRate = static_cast<DWORD>(choice.frameRate);
    }
}

EUserCheck CheckUser(const QString& password, const QString& confirmation) {
    const QChar apostrophe(QLatin1Char('\''));
    if (password.isEmpty()) {
        return EUserCheck::EmptyPassword;
    }
    if (password.contains(apostrophe)) {
        return EUserCheck::ApostropheInPassword;
    }
    if (confirmation.contains(apostrophe)) {
        return EUserCheck::ApostropheInConfirmation;
    }
    // The field counts characters; the device takes 16 bytes, and a cut
    // password would be one nobody knows.
    if (password.toUtf8().size() > kPasswordBytes) {
        return EUserCheck::PasswordTooLong;
    }
    if (password != confirmation) {
        return EUserCheck::Mismatch;
    }
    return EUserCheck::Ok;
}

bool AtConfirmation(EUserCheck check) {
    return check == EUserCheck::ApostropheInConfirmation || check == EUserCheck::Mismatch;
}

QString UserCheckText(EUserCheck check) {
    switch (check) {
        case EUserCheck::EmptyPassword:
            return ZHVText("Password cannot be empty.");
        case EUserCheck::ApostropheInPassword:
        case EUserCheck::ApostropheInConfirmation:
            return ZHVText("Password cannot contain the following symbol (').");
        case EUserCheck::PasswordTooLong:
            return ZHVText("The password is too long for the device.");
        case EUserCheck::Mismatch:
            return ZHVText("The password you typed do not match.");
        case EUserCheck::Ok:
            break;
    }
    return QString();
}

QString UserName(const NET_DVR_USER_V30& users) {
    const QByteArray name = ZHVFieldBytes(users.struUser[0].sUserName, sizeof(users.struUser[0].sUserName));
    return KELO_GUI_NS::ConvertToUnicode(name.constData(), true);
}

QString UserPassword(const NET_DVR_USER_V30& users) {
    return QString::fromUtf8(ZHVFieldBytes(users.struUser[0].sPassword, sizeof(users.struUser[0].sPassword)));
}

void WritePassword(NET_DVR_USER_V30& users, const QString& password) {
    const QByteArray bytes = password.toUtf8();
    BYTE* field = users.struUser[0].sPassword;
    std::memset(field, 0, sizeof(users.struUser[0].sPassword));
    std::memcpy(field, bytes.constData(),
                std::min<std::size_t>(static_cast<std::size_t>(bytes.size()), sizeof(users.struUser[0].sPassword)));
}

bool PortValid(const QString& text) {
    bool number = false;
    const int port = text.trimmed().toInt(&number, 10);
    return number && port >= kPortMin && port <= kPortMax;
}

QString AddressText(const NET_DVR_NETCFG_V30& network) {
    return QString::fromLatin1(ZHVFieldBytes(network.struEtherNet[0].address.sIpV4, kAddressBytes));
}

QString PortText(const NET_DVR_NETCFG_V30& network) { return QString::number(network.struEtherNet[0].devicePort); }

void WriteNetwork(NET_DVR_NETCFG_V30& network, const QString& address, const QString& port) {
    const QByteArray bytes = address.trimmed().toLatin1();
    char* field = network.struEtherNet[0].address.sIpV4;
    std::memset(field, 0, kAddressBytes);
    std::memcpy(field, bytes.constData(), std::min<std::size_t>(static_cast<std::size_t>(bytes.size()), kAddressBytes));
    network.struEtherNet[0].devicePort = port.trimmed().toUShort(nullptr, 10);
}

}  // namespace ZHVServerRules

}  // namespace YKConfig
