#include "preview/StreamCfgCopyRows.h"

#include <QCoreApplication>

namespace YKConfig {

std::vector<StreamCfgCopyRows::SRow> StreamCfgCopyRows::Rows(const std::vector<int>& analogChannels,
                                                             const std::vector<int>& ipChannels, int currentChannel,
                                                             int firstIpChannel) {
    // The texts are the picker's own, translated in its context.
    const QString analog = QCoreApplication::translate("YKConfig::StreamCfgCopy", "Analog Channel ");
    const QString ip = QCoreApplication::translate("YKConfig::StreamCfgCopy", "IP Channel ");
    std::vector<SRow> rows;
    for (int channel : analogChannels) {
        if (channel != currentChannel) {
            rows.push_back({analog + QString::number(channel), channel});
        }
    }
    for (int channel : ipChannels) {
        if (channel != currentChannel) {
            // Counted in 64 bits: the first IP channel is the device's word.
            rows.push_back({ip + QString::number(static_cast<long long>(channel) - firstIpChannel + 1), channel});
        }
    }
    return rows;
}

}  // namespace YKConfig
