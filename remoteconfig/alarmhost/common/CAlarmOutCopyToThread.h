#ifndef YK_CONFIG_ALARMHOST_COMMON_CALARMOUTCOPYTOTHREAD_H
#define YK_CONFIG_ALARMHOST_COMMON_CALARMOUTCOPYTOTHREAD_H

#include "XRNetSDK.h"
#include "common/CCopyToBaseThread.h"

namespace YKConfig {

// Copies a trigger's settings to other triggers and, on a panel whose
// capability offers events that switch triggers, the events too. Every
// target is written, even one that already held the settings.
class CAlarmOutCopyToThread : public CCopyToBaseThread {
    Q_OBJECT

public:
    explicit CAlarmOutCopyToThread(QObject* parent);

    bool StartCopy() override;
    bool Copy(int target, int source) override;

private:
    NET_DVR_ALARMOUT_PARAM m_source{};
    NET_DVR_TRIGGER_EVENT m_sourceEvents{};
    bool m_bEvents = false;
};

}  // namespace YKConfig

#endif
