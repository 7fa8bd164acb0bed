#ifndef YK_CONFIG_PAGES_ALARM_CVQDMANUALRULES_H
#define YK_CONFIG_PAGES_ALARM_CVQDMANUALRULES_H

#include <QString>

#include <vector>

#include "XRNetSDK.h"

namespace YKConfig {

// The manual video quality diagnosis without widgets or threads: which
// cameras the page offers, how the worker reads each fetch status, and how
// a result record becomes the texts of the result table.
class CVQDManualRules {
public:
    struct SChannelRow {
        QString text;
        unsigned number = 0;
    };
    // One row per analog camera of the device parameters (byte 124),
    // "Camera 01" upwards; IP channels are not diagnosed here.
    static std::vector<SChannelRow> ChannelRows(const NET_DVR_DEVICECFG_V40& device);

    // What the worker does after a fetch: keep the record, ask again after
    // a pause, or end with the closing message (which may be empty).
    enum class EFetch { Record, AskAgain, End };
    struct SFetchStep {
        EFetch action = EFetch::End;
        QString message;
    };
    static SFetchStep StepOf(long status);
    // The worker waits this long of the clock after "nothing yet": a device
    // that keeps answering it would otherwise keep a core busy.
    static constexpr unsigned kAskAgainPauseMs = 10;

    // A result as the worker hands it to the page: the channel number and
    // the exception type code in decimal, and the time of the check.
    struct SResult {
        QString channel;
        QString type;
        QString time;
    };
    static SResult ResultOf(const NET_DVR_VQD_DIAGNOSE_INFO& info);
    // "2015-03-07 09:05:00": the year as it stands, the rest two digits.
    static QString TimeText(const NET_DVR_VQD_DIAGNOSE_INFO& info);

    // The fault's text; the code is compared whole, so a code with more than
    // one bit is "Unknown error" rather than split.
    static QString ExceptionTypeText(int code);
    // The channel's name: below the first IP channel "Camera n", from it
    // "IP Camera k" with k counted from 1; every channel is a camera when
    // the IP channel parameters could not be read.
    static QString ChannelName(int channel, bool ipParamsRead, unsigned firstIpChannel);
    // The first IP channel number of the IP channel parameters (offset 16).
    static unsigned FirstIpChannel(const NET_DVR_IPPARACFG_V40& params);

    static QString FailedText();
    static QString StoppedText();
    static QString NoChannelText();
};

}  // namespace YKConfig

#endif
