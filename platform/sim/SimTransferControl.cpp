#include "simctl/SimTransferControl.h"

#include "CSimCertificates.h"
#include "CSimTransfers.h"
#include "CSimWorld.h"
#include "SimBytes.h"
#include "SimDeviceOps.h"

namespace simctl {

bool SetTransferScript(const std::string& id, bool upload, const std::vector<TransferStep>& steps, int64_t stepMs) {
    kelosim::SDeviceDesc desc;
    bool online = false;
    int64_t clock = 0;
    if (!kelosim::CSimWorld::Instance().DescribeDevice(id, &desc, &online, &clock)) {
        return false;
    }
    std::vector<kelosim::CSimTransfers::Step> script;
    for (const TransferStep& step : steps) {
        script.emplace_back(step.state, step.progress);
    }
    kelosim::CSimTransfers::Instance().SetScript(id, upload, std::move(script), stepMs);
    return true;
}

int OpenTransfers() { return kelosim::CSimTransfers::Instance().OpenTransfers(); }

std::vector<uint8_t> PanelVoice(const std::string& id, int voice) {
    kelosim::SDeviceDesc desc;
    bool online = false;
    int64_t clock = 0;
    std::vector<uint8_t> bytes;
    if (kelosim::CSimWorld::Instance().DescribeDevice(id, &desc, &online, &clock)) {
        kelosim::CSimTransfers::Instance().PanelVoice(id, voice, &bytes);
    }
    return bytes;
}

std::vector<int> WifiCertificatesReceived(const std::string& id) {
    std::vector<uint8_t> block;
    std::vector<int> kinds;
    if (!kelosim::CSimWorld::Instance().ReadDeviceConfig(id, kelosim::kSimWifiCertBlock, 0, &block) ||
        block.size() < 4) {
        return kinds;
    }
    const uint32_t bits = kelosim::GetU32(block.data(), 0);
    for (int kind = 0; kind < 3; ++kind) {
        if ((bits & (1u << kind)) != 0) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

bool LastWpsConnect(const std::string& id, std::vector<uint8_t>* block) {
    if (block == nullptr ||
        !kelosim::CSimWorld::Instance().ReadDeviceConfig(id, kelosim::kSimWpsConnectBlock, 0, block)) {
        return false;
    }
    // A device that never took a request keeps a block of zeros.
    for (uint8_t byte : *block) {
        if (byte != 0) {
            return true;
        }
    }
    block->clear();
    return false;
}

std::string CertificatePem(const std::string& id, int kind) {
    kelosim::SDeviceDesc desc;
    bool online = false;
    int64_t clock = 0;
    if (!kelosim::CSimWorld::Instance().DescribeDevice(id, &desc, &online, &clock)) {
        return std::string();
    }
    return kelosim::CSimCertificates::Instance().Pem(desc, clock, kind);
}

bool SetFormatScript(const std::string& id, int disk, const std::vector<FormatStep>& steps, int64_t stepMs) {
    kelosim::SDeviceDesc desc;
    bool online = false;
    int64_t clock = 0;
    if (!kelosim::CSimWorld::Instance().DescribeDevice(id, &desc, &online, &clock)) {
        return false;
    }
    std::vector<kelosim::CSimTransfers::FormatStep> script;
    for (const FormatStep& step : steps) {
        script.push_back(kelosim::CSimTransfers::FormatStep{step.percent, step.status, step.fails});
    }
    kelosim::CSimTransfers::Instance().SetFormatScript(id, disk, std::move(script), stepMs);
    return true;
}

int OpenFormatHandles() { return kelosim::CSimTransfers::Instance().OpenFormats(); }

bool SetEmailTestScript(const std::string& id, const std::vector<EmailTestStep>& steps, int64_t stepMs) {
    kelosim::SDeviceDesc desc;
    bool online = false;
    int64_t clock = 0;
    if (!kelosim::CSimWorld::Instance().DescribeDevice(id, &desc, &online, &clock)) {
        return false;
    }
    std::vector<kelosim::CSimTransfers::EmailTestStep> script;
    for (const EmailTestStep& step : steps) {
        script.push_back(kelosim::CSimTransfers::EmailTestStep{step.state, step.fails, step.reason});
    }
    kelosim::CSimTransfers::Instance().SetEmailTestScript(id, std::move(script), stepMs);
    return true;
}

int OpenEmailTests() { return kelosim::CSimTransfers::Instance().OpenEmailTests(); }

bool LastEmailTestBlock(const std::string& id, std::vector<uint8_t>* block) {
    return kelosim::CSimTransfers::Instance().LastEmailTestBlock(id, block);
}

}  // namespace simctl
