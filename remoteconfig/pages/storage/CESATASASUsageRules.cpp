#include "storage/CESATASASUsageRules.h"

#include <QCoreApplication>

namespace YKConfig {

namespace {

BYTE* UsageBytesOf(NET_DVR_ESATA_MINISAS_USAGE& usage, CESATASASUsageRules::EKind kind) {
    return kind == CESATASASUsageRules::EKind::ESata ? usage.byESATAUsage : usage.byMiniSASUsage;
}

const BYTE* UsageBytesOf(const NET_DVR_ESATA_MINISAS_USAGE& usage, CESATASASUsageRules::EKind kind) {
    return kind == CESATASASUsageRules::EKind::ESata ? usage.byESATAUsage : usage.byMiniSASUsage;
}

bool UsagePortInRange(CESATASASUsageRules::EKind kind, int port) {
    return port >= 0 && port < CESATASASUsageRules::PortCount(kind);
}

}  // namespace

int CESATASASUsageRules::PortCount(EKind kind) {
    return kind == EKind::ESata ? NET_DVR_MAX_ESATA_PORTS : NET_DVR_MAX_MINISAS_PORTS;
}

std::vector<CESATASASUsageRules::SPort> CESATASASUsageRules::PresentPorts(const NET_DVR_ESATA_MINISAS_USAGE& usage,
                                                                          EKind kind) {
    const QString lead = kind == EKind::ESata ? QCoreApplication::translate("YKConfig::ESATASASUsage", "eSATA ")
                                              : QCoreApplication::translate("YKConfig::ESATASASUsage", "miniSAS ");
    const BYTE* bytes = UsageBytesOf(usage, kind);
    std::vector<SPort> ports;
    for (int port = 0; port < PortCount(kind); ++port) {
        if (bytes[port] != NET_DVR_PORT_ABSENT) {
            ports.push_back(SPort{port, lead + QString::asprintf("%02d", port + 1)});
        }
    }
    return ports;
}

bool CESATASASUsageRules::Records(const NET_DVR_ESATA_MINISAS_USAGE& usage, EKind kind, int port) {
    return UsagePortInRange(kind, port) && UsageBytesOf(usage, kind)[port] != 0;
}

void CESATASASUsageRules::Store(NET_DVR_ESATA_MINISAS_USAGE& usage, EKind kind, int port, bool record) {
    if (UsagePortInRange(kind, port)) {
        UsageBytesOf(usage, kind)[port] = record ? 1 : 0;
    }
}

}  // namespace YKConfig
