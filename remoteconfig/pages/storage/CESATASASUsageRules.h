#ifndef YK_CONFIG_PAGES_STORAGE_CESATASASUSAGERULES_H
#define YK_CONFIG_PAGES_STORAGE_CESATASASUSAGERULES_H

#include <vector>

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// The port use record without widgets: which ports are present, what a
// port's usage byte shows and what a choice writes.
class CESATASASUsageRules {
public:
    enum class EKind { ESata, MiniSas };

    struct SPort {
        int index = 0;  // from 0
        QString text;   // "eSATA 01", "miniSAS 03"
    };
    static std::vector<SPort> PresentPorts(const NET_DVR_ESATA_MINISAS_USAGE& usage, EKind kind);
    static int PortCount(EKind kind);
    // Any value but 0 (backup) records; false for a port out of range.
    static bool Records(const NET_DVR_ESATA_MINISAS_USAGE& usage, EKind kind, int port);
    // Writes 1 for recording, 0 for backup; a port out of range is left.
    static void Store(NET_DVR_ESATA_MINISAS_USAGE& usage, EKind kind, int port, bool record);
};

}  // namespace YKConfig

#endif
