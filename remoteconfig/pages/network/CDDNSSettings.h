#ifndef YK_CONFIG_PAGES_NETWORK_CDDNSSETTINGS_H
#define YK_CONFIG_PAGES_NETWORK_CDDNSSETTINGS_H

#include <memory>
#include <vector>

#include "CBaseDlgWithBusiness.h"
#include "XRNetSDK.h"
#include "network/CDDNSSettingsRules.h"

class QKeyEvent;
class QLineEdit;

namespace YKConfig {

class Ui_DlgDDNSSettings;

// The DDNS page: the device's dynamic DNS switch, the service type in use
// and that type's account (config id 3). The device keeps an account per
// type; the page shows and saves the one of the type shown.
class CDDNSSettings : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CDDNSSettings(QWidget* parent);
    ~CDDNSSettings() override;

    // Reads the record through the hub and shows it. A failed read is shown
    // and leaves Apply off, so a record never read is never written back; a
    // page its host disabled over a failed read of its own shows nothing
    // read and reads nothing.
    bool ShowWnd() override;

    // Fills the service type choice from the device's type codes.
    void SetSupportDDNSTypeList(const std::vector<int>& types);
    const std::vector<int>& SupportDDNSTypes() const { return m_vecDDNSTypes; }

    void ShowDDNS(int type);
    void SetControlState();
    void ShowAllState(bool on);
    static bool PraseQVDDNSDomain(const QString& domain);

    Ui_DlgDDNSSettings* Form() const { return m_ui.get(); }
    int CurrentType() const { return m_nCurType; }

    // The record as loaded and as edited; the window reads config id 3
    // into it.
    NET_DVR_DDNSPARA_V30 m_struDdnsCfg{};

public slots:
    void SlotSettings();
    void SetAllState();
    void GetDDNSIndex(int index);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QLineEdit* Edit(EDdnsField field) const;
    // The record shown: the page's copy once read, zeros before.
    const NET_DVR_DDNSPARA_V30& Shown() const;

    int m_nCurType = 0;
    std::unique_ptr<Ui_DlgDDNSSettings> m_ui;
    std::vector<int> m_vecDDNSTypes;
    std::vector<SDdnsTypeItem> m_typeItems;
    bool m_bRead = false;
};

}  // namespace YKConfig

#endif
