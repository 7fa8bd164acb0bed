#ifndef YK_CONFIG_ALARMHOST_COMMON_CALARMINCOPYTOTHREAD_H
#define YK_CONFIG_ALARMHOST_COMMON_CALARMINCOPYTOTHREAD_H

#include "XRNetSDK.h"
#include "common/CCopyToBaseThread.h"

namespace YKConfig {

// Copies a zone's settings to other zones. The source is the hub's working
// copy, so what the operator edited but did not save yet is copied; a
// target that already holds the settings is not written.
class CAlarmInCopyToThread : public CCopyToBaseThread {
    Q_OBJECT

public:
    explicit CAlarmInCopyToThread(QObject* parent);

    bool StartCopy() override;
    bool Copy(int target, int source) override;

private:
    NET_DVR_ALARMIN_PARAM m_source{};
};

}  // namespace YKConfig

#endif
