#include "CStreamCfgBusiness.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "CMarkupSTL.h"
#include "CYKRemErrorCode.h"
#include "Public/NetSdkRecordTransfer.h"
#include "Public/StreamCfgConvert.h"
#include "YKRemOutputDebug.h"

namespace YKConfig {

namespace {

// The whole encoding ability document of the device, an XML text.
constexpr DWORD kEncodeAbilityType = 3;

// Leading decimal digits of an element's text; 0 when there are none.
int StreamCfgNumber(const std::string& text) {
    errno = 0;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (errno == ERANGE || value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

}  // namespace

void _tagIPCEncodeParameters::SetInitial() {
    std::memset(this, 0, sizeof(*this));
    std::memset(mainEncodeTypes, 0xFF, sizeof(mainEncodeTypes));
    std::memset(subEncodeTypes, 0xFF, sizeof(subEncodeTypes));
    std::memset(mainResolutions, 0xFF, sizeof(mainResolutions));
    std::memset(subResolutions, 0xFF, sizeof(subResolutions));
    std::memset(mainFrameRates, 0xFF, sizeof(mainFrameRates));
    std::memset(subFrameRates, 0xFF, sizeof(subFrameRates));
}

int CStreamCfgBusiness::GetCompressionParameters(int login, int channel, NET_DVR_COMPRESSIONCFG_V30* out) {
    if (channel < 0) {
        return -1;
    }
    return NetSdkReadConfig(login, NET_DVR_GET_COMPRESSCFG_V30, channel, NetSdkRecordOf(out), false,
                            ENetSdkFailResult::MinusOne)
        .result;
}

int CStreamCfgBusiness::SetCompressionParameters(int login, int channel, NET_DVR_COMPRESSIONCFG_V30* in) {
    if (channel < 0) {
        return -1;
    }
    return NetSdkWriteConfig(login, NET_DVR_SET_COMPRESSCFG_V30, channel, in, sizeof(NET_DVR_COMPRESSIONCFG_V30), false)
        .result;
}

int CStreamCfgBusiness::GetIPCEncodeParameters(int login, int, _tagIPCEncodeParameters* out) {
    _tagIPCEncodeParameters record;
    record.SetInitial();
    int result = -1;
    std::unique_ptr<char[]> answer(new (std::nothrow) char[kAbilityAnswerSize]);
    if (!answer) {
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, CYKRemErrorCode::NoMemory);
    } else {
        std::memset(answer.get(), 0, kAbilityAnswerSize);
        if (NET_DVR_GetDeviceAbility(login, kEncodeAbilityType, nullptr, 0, answer.get(), kAbilityAnswerSize)) {
            // A device may fill the buffer to the last byte: the text ends
            // there, with or without a terminator.
            const std::size_t length = strnlen(answer.get(), kAbilityAnswerSize);
            ParseIPCEncodeInfo(QString::fromLocal8Bit(answer.get(), static_cast<int>(length)), record);
            result = 0;
        } else {
            const int code = static_cast<int>(NET_DVR_GetLastError());
            YK_REM_OutputDebug(YK_REM_LOG_ERROR, "NET_DVR_GetDeviceAbility failed.");
            CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, code);
        }
    }
    if (out != nullptr) {
        std::memcpy(out, &record, sizeof(record));
    }
    return result;
}

void CStreamCfgBusiness::ParseIPCEncodeInfo(const QString& document, _tagIPCEncodeParameters& record) {
    CMarkupSTL xml(document.toLocal8Bit().toStdString());
    if (!xml.FindElem() || !xml.IntoElem()) {
        return;
    }
    for (const char* level : {"VideoCompressInfo", "ChannelList", "ChannelEntry", "MainChannel"}) {
        if (!xml.FindElem(level) || !xml.IntoElem()) {
            return;
        }
    }
    if (xml.FindElem("VideoResolutionList")) {
        xml.IntoElem();
        int stored = 0;
        while (stored < _tagIPCEncodeParameters::kEntries && xml.FindElem("VideoResolutionEntry")) {
            xml.IntoElem();
            if (xml.FindElem("Index")) {
                record.mainResolutions[stored++] = StreamCfgNumber(xml.GetData());
            }
            xml.OutOfElem();
        }
        xml.OutOfElem();
    }
    if (xml.FindElem("VideoFrameRate")) {
        xml.IntoElem();
        if (xml.FindElem("Range")) {
            YKConfig::PraseStrIndex(xml.GetData(), record.mainFrameRates, _tagIPCEncodeParameters::kEntries);
        }
        xml.OutOfElem();
    }
    if (xml.FindElem("VideoBitrate")) {
        xml.IntoElem();
        if (xml.FindElem("Min")) {
            record.mainBitrateMin = StreamCfgNumber(xml.GetData());
        }
        if (xml.FindElem("Max")) {
            record.mainBitrateMax = StreamCfgNumber(xml.GetData());
        }
        xml.OutOfElem();
    }
}

void CStreamCfgBusiness::PraseStrIndex(const QString& text, int* values, int limit) {
    YKConfig::PraseStrIndex(text.toLocal8Bit().toStdString(), values, limit);
}

}  // namespace YKConfig
