#ifndef YK_CONFIG_ALARMHOST_STATUS_CEXTERNALDEVIESTATUS_H
#define YK_CONFIG_ALARMHOST_STATUS_CEXTERNALDEVIESTATUS_H

#include <map>

#include "status/CAlarmStatusPage.h"

namespace YKConfig {

// The readings of one device on the alarm panel's RS-485 bus, by port and
// slot. Every showing and every "Refresh" starts again at port 1, slot 1;
// a panel without ports or slots is never read.
class CExternalDevieStatus : public CAlarmStatusPage {
    Q_OBJECT

public:
    explicit CExternalDevieStatus(QWidget* parent = nullptr);

protected:
    void ShowStatus() override;
    QString StatusName() const override { return tr("External device status"); }

private slots:
    void OnCboChanged(int index);

private:
    void ShowCurrentExternalDeviceStatus();
    void doShowExternalDeviceStatus(int port, int slot);
    // Each appends one row at the bottom: the label, then the value.
    void doAddStateRow(const QString& label, int value);
    void doAddStateRow(const QString& label, const QString& value);
    void doAddRunStateRow(const QString& label, unsigned char state);
    void doAddRunStateRow(const QString& label, const QString& state);
    void doShowDetail(const std::map<QString, QString>& detail);
};

}  // namespace YKConfig

#endif
