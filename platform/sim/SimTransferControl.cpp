#include "simctl/SimTransferControl.h"

#include "CSimCertificates.h"
#include "CSimTransfers.h"
#include "CSimWorld.h"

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
