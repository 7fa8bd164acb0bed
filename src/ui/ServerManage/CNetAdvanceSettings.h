#ifndef KELO_UI_CNETADVANCESETTINGS_H
#define KELO_UI_CNETADVANCESETTINGS_H

#include <memory>

#include "ServerManage/NetAdvanceInfo.h"
#include "Public/Dialog/CBaseDialog.h"

namespace KeloUiForMac {
class Ui_DlgAdvanceSettings;
}

// The storage server's DNS servers and alarm host. The caller copies the
// 434-byte record in, calls ShowAdvanceInfo(), runs the dialog through
// CModalSeam::ExecDialog and copies the record back only when that returns
// Accepted. Addresses may be IPv4 or IPv6 whatever the server reports.
class CNetAdvanceSettings : public CBaseDialog {
    Q_OBJECT

public:
    // `ipv6`: whether the server supports IPv6; both kinds are accepted
    // either way.
    CNetAdvanceSettings(bool ipv6, QWidget* parent);
    ~CNetAdvanceSettings() override;

    void ShowAdvanceInfo();

    NetAdvanceInfo m_struAdvanceInfo{};

public slots:
    void SlotSettings();

private:
    std::unique_ptr<KeloUiForMac::Ui_DlgAdvanceSettings> m_ui;
    bool m_ipv6;
};

#endif
