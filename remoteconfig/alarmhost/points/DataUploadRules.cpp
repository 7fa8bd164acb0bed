#include "points/DataUploadRules.h"

#include <QCoreApplication>

namespace YKConfig {

namespace {

QString UploadText(const char* text) { return QCoreApplication::translate("YKConfig::DataUploadWidget", text); }

}  // namespace

std::vector<SDataUploadOption> DataUploadRules::Options(const std::vector<std::string>& tokens) {
    std::vector<SDataUploadOption> options;
    for (const std::string& token : tokens) {
        if (token == "uploadByChannel") {
            options.push_back({UploadText(QT_TRANSLATE_NOOP("YKConfig::DataUploadWidget", "By Channel")), kByChannel});
        } else if (token == "uploadByPoint") {
            options.push_back({UploadText(QT_TRANSLATE_NOOP("YKConfig::DataUploadWidget", "By Point")), kByPoint});
        }
    }
    return options;
}

int DataUploadRules::Mode(const NET_DVR_ALARMHOST_ALARM_MODE_CFG& record) { return record.byDataUploadMode; }

NET_DVR_ALARMHOST_ALARM_MODE_CFG DataUploadRules::Record(int mode) {
    NET_DVR_ALARMHOST_ALARM_MODE_CFG record{};
    record.dwSize = sizeof(record);
    record.byDataUploadMode = static_cast<BYTE>(mode);
    return record;
}

NET_DVR_ALARMHOST_ALARM_MODE_CFG DataUploadRules::Record(const NET_DVR_ALARMHOST_ALARM_MODE_CFG& read, bool chosen,
                                                         int mode) {
    if (!chosen || mode == Mode(read)) {
        return read;
    }
    return Record(mode);
}

QString DataUploadRules::SettingName() {
    return UploadText(QT_TRANSLATE_NOOP("YKConfig::DataUploadWidget", "Data Upload Mode"));
}

}  // namespace YKConfig
