#ifndef YK_CONFIG_PAGES_STORAGE_CNPLUSONELISTING_H
#define YK_CONFIG_PAGES_STORAGE_CNPLUSONELISTING_H

#include <QObject>

#include "storage/CNPlusOneRules.h"

class QWidget;

namespace YKConfig {

class CWidgetTimer;
class RaidOperator;

// One listing of the device's N+1 partners, as both N+1 dialogs read it:
// a record is fetched every 50 ms of the project's clock under a busy
// dialog with Cancel, so a device that keeps answering "nothing yet"
// leaves the window responsive and the operator a way out. GUI thread.
class CNPlusOneListing : public QObject {
    Q_OBJECT

public:
    // Each fetch's status is logged, as the backup-machine dialog's own line
    // at the error level with `backupMachine`.
    CNPlusOneListing(RaidOperator* raid, bool backupMachine, QObject* parent);
    ~CNPlusOneListing() override;

    // Opens a listing run, runs the busy dialog over `parent` until the
    // device ends the list or the operator cancels, and ends the run. The
    // records received until then, in the device's order; none when the run
    // could not start.
    CNPlusOneRules::SPartners Run(QWidget* parent);

signals:
    void SignalStop();

public slots:
    void OnTimeOutToSearch();
    void OnSearchCancel();

private:
    RaidOperator* m_raid;
    bool m_backupMachine;
    CWidgetTimer* m_timer;
    int m_handle = -1;
    CNPlusOneRules::SPartners m_partners;
};

}  // namespace YKConfig

#endif
