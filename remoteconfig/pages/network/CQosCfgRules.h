#ifndef YK_CONFIG_PAGES_NETWORK_CQOSCFGRULES_H
#define YK_CONFIG_PAGES_NETWORK_CQOSCFGRULES_H

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// The QoS page's switch and DSCP texts, as the operator left them.
struct SQosForm {
    bool enabled = false;
    QString manage;
    QString alarm;
    QString video;
    QString audio;
};

// The QoS record without widgets.
class CQosCfgRules {
public:
    // The switch as shown: 0 off, 1 on; any other byte leaves the box as it
    // was (-1).
    static int EnabledState(const tagNET_DVR_QOS_CFG& record);
    // Whether video and audio are marked apart: 1 apart, 0 together; any
    // other byte leaves the rows as they were (-1).
    static int SplitState(const tagNET_DVR_QOS_CFG& record);
    // The four DSCP values as decimal texts; `enabled` as stored.
    static SQosForm Form(const tagNET_DVR_QOS_CFG& record);
    // The video row's label for a split state of 1 or 0.
    static QString VideoLabel(bool split);
    // The switch as 1 or 0 and each text as its DSCP byte; an empty text,
    // or one that is no DSCP value, as 0. The audio value is written also
    // while the device marks video and audio together. No other byte
    // changes.
    static void Store(const SQosForm& form, tagNET_DVR_QOS_CFG& record);
    // As Store, for the fields the operator changed from what the page
    // showed (`shown`); every other byte stays the device's, also one the
    // page could not show as it is (a switch of 2, a DSCP past 63).
    static void Store(const SQosForm& form, const SQosForm& shown, tagNET_DVR_QOS_CFG& record);
    static QString RangeText();

    static const int kMaxDscp = 63;
};

}  // namespace YKConfig

#endif
