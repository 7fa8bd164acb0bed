#ifndef KELO_UI_CDDNSSETTINGS_H
#define KELO_UI_CDDNSSETTINGS_H

#include <memory>
#include <vector>

#include "Public/Dialog/CBaseDialog.h"
#include "XRNetSDK.h"

namespace KeloUiForMac {
class Ui_DlgDDNSSettings;
}

// The storage server's dynamic DNS settings: on or off, the service type and
// that type's account. The caller sets the device type and copies the
// server's block in, calls ShowDDNSInfo(), runs the dialog through
// CModalSeam::ExecDialog and copies the block back only when that returns
// Accepted. Confirm writes only the current type's account; the other
// accounts and every byte the dialog does not show stay as given.
class CDDNSSettings : public CBaseDialog {
    Q_OBJECT

public:
    explicit CDDNSSettings(QWidget* parent);
    ~CDDNSSettings() override;

    // The service types the device reports, in its order; used only with
    // m_bSupportCap set before ShowDDNSInfo().
    void GetDDNSTypeCapInfo(const std::vector<int>& types);
    void ShowDDNSInfo();
    void ShowDDNSProtocol();
    void ShowDDNS(int type);
    void ShowAllState(bool enabled);
    void SetControlState();
    // Whether the whole text is a domain name the tkDDNS service accepts: a
    // lowercase letter, then lowercase letters, digits and hyphens, not
    // ending with a hyphen.
    static bool PraseQVDDNSDomain(const QString& domain);

    unsigned short m_wDevType = 0;
    NET_DVR_DDNSPARA_V30 m_struDDNSPara{};
    bool m_bSupportCap = false;

public slots:
    void SetAllState();
    void GetDDNSIndex(int row);
    void SlotSettings();

private:
    std::unique_ptr<KeloUiForMac::Ui_DlgDDNSSettings> m_ui;
    std::vector<int> m_typeCaps;
    int m_currentType = 0;
};

#endif
