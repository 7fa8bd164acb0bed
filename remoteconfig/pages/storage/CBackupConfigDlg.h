#ifndef YK_CONFIG_PAGES_STORAGE_CBACKUPCONFIGDLG_H
#define YK_CONFIG_PAGES_STORAGE_CBACKUPCONFIGDLG_H

#include <memory>

#include <QModelIndex>

#include "RecordSlot.h"
#include "XRNetSDK.h"
#include "storage/CNPlusOneDlgBase.h"
#include "storage/CNPlusOneRules.h"

namespace YKConfig {

class Ui_CBackupConfigDlg;

// The N+1 dialog of a backup-machine storage server: the role comes from
// the partners the device lists, which are added and deleted at once; a
// standby machine edits how many machines it serves, a working machine its
// data call-back. Made for one press of the disk page's button.
class CBackupConfigDlg : public CNPlusOneDlgBase {
    Q_OBJECT

public:
    explicit CBackupConfigDlg(QWidget* parent);
    ~CBackupConfigDlg() override;

    void ShowBackupInfo();
    // Lists the partners, derives the role and shows what the role edits.
    void RefreshInfo() override;
    int Role() const { return m_iRole; }

public slots:
    void SlotSettings();
    void OnDataCallbackCheck(int state);
    void OnCurrenItemChanged(const QModelIndex& current, const QModelIndex& previous);

private:
    void ShowRoleSettings();

    std::unique_ptr<Ui_CBackupConfigDlg> m_ui;
    int m_iRole = CNPlusOneRules::kNoPartner;
    NET_DVR_MACHINE_MAX_NUM_CFG m_struMaxNum;
    NET_DVR_DATA_CALLBACK_CFG m_struDataCallback;
    // A setting that could not be read is shown zeroed and never written;
    // its failure is told once for the dialog.
    CRecordSlot<MaxMachineNumConfig> m_maxNum{nullptr, -1};
    CRecordSlot<DataCallbackConfig> m_dataCallback{nullptr, -1};
    bool m_bMaxNumFailureShown = false;
    bool m_bDataCallbackFailureShown = false;
};

}  // namespace YKConfig

#endif
