#ifndef YK_CONFIG_ALARMHOST_POINTS_DATAUPLOADRULES_H
#define YK_CONFIG_ALARMHOST_POINTS_DATAUPLOADRULES_H

#include <string>
#include <vector>

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

struct SDataUploadOption {
    QString text;
    int value = 0;
};

// The panel's data upload mode without widgets.
class DataUploadRules {
public:
    static constexpr int kByChannel = 1;
    static constexpr int kByPoint = 2;

    // The entries the panel's option words offer, in the words' order; words
    // the page does not know add nothing.
    static std::vector<SDataUploadOption> Options(const std::vector<std::string>& tokens);
    static int Mode(const NET_DVR_ALARMHOST_ALARM_MODE_CFG& record);
    // What Apply sends: a record of its own size holding only the mode, so
    // no reserved byte the panel answered goes back to it.
    static NET_DVR_ALARMHOST_ALARM_MODE_CFG Record(int mode);
    // What Apply sends after the panel's record `read` was shown: with no
    // mode chosen (the panel's is none the page offers) or the panel's own
    // chosen, the record as read, so an untouched Apply sends the panel's
    // bytes; another mode chosen, `Record` of it.
    static NET_DVR_ALARMHOST_ALARM_MODE_CFG Record(const NET_DVR_ALARMHOST_ALARM_MODE_CFG& read, bool chosen, int mode);
    static QString SettingName();
};

}  // namespace YKConfig

#endif
