#ifndef KELO_UI_CSMSCONFIGDLG_H
#define KELO_UI_CSMSCONFIGDLG_H

#include <QMap>

#include <memory>

#include "InfoMgr/SMSMgr/CSMS.h"
#include "Public/CHandle.h"
#include "Public/Dialog/CBaseDialog.h"

class GroupComboModel;
class QAbstractItemModel;
class QModelIndex;
class QWidget;

namespace KeloUiForMac {
class Ui_SMSConfigUi;
}

// Configures one stream media server in two tabs: its own ports, read from
// and written to the server, and which cameras of one group relay through
// it. Confirm saves the ticked bindings first, then checks and sends the
// ports; a refused port keeps the dialog open with the bindings saved.
class CSMSConfigDlg : public CBaseDialog {
    Q_OBJECT

public:
    static constexpr unsigned short kPrivatePort = 11119;
    static constexpr int kMinListenPort = 554;
    static constexpr int kMinPoolWidth = 200;

    CSMSConfigDlg(const Kelo7310::CHandle<Kelo7310::CSMS>& server, QWidget* parent);
    ~CSMSConfigDlg() override;

    bool IsChanged();
    void GetGroupChannel();
    void ShowChannel();
    void AddCamerasToTable(QAbstractItemModel* groupModel, QModelIndex& groupIndex);

public slots:
    void accept() override;
    void GroupComboSelected(int iCurrentIndex);

private:
    unsigned int ServerKey() const;
    void ShowPortTab();

    std::unique_ptr<KeloUiForMac::Ui_SMSConfigUi> m_ui;
    Kelo7310::CHandle<Kelo7310::CSMS> m_server;
    int m_groupRow = 0;
    // Child row of a camera in the current group -> bound to this server.
    QMap<int, bool> m_bindings;
    GroupComboModel* m_groups = nullptr;
};

#endif
