#ifndef YK_CONFIG_PAGES_NETWORK_CDDNSSETTINGS_H
#define YK_CONFIG_PAGES_NETWORK_CDDNSSETTINGS_H

#include <memory>
#include <vector>

#include "CRecordPage.h"
#include "XRNetSDK.h"
#include "network/CDDNSSettingsRules.h"

class QLineEdit;
class QPushButton;

namespace YKConfig {

class Ui_DlgDDNSSettings;

// The DDNS page: the device's dynamic DNS switch, the service type in use
// and that type's account. The device keeps an account per type; the page
// shows and saves the one of the type shown. One record, read once per
// visit and saved by the page kit.
class CDDNSSettings : public CRecordPage {
    Q_OBJECT

public:
    explicit CDDNSSettings(QWidget* parent);
    ~CDDNSSettings() override;

    // Offers the device's service types, reads the record and shows it; a
    // page never read shows the empty account. True in every case: the
    // page shows the failure itself.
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

    // The record as last read or saved; untouched until a read succeeds.
    NET_DVR_DDNSPARA_V30 m_struDdnsCfg{};

public slots:
    void SlotSettings() { Save(); }
    void SetAllState();
    void GetDDNSIndex(int index);

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override;
    QPushButton* ApplyButton() override;

private:
    QLineEdit* Edit(EDdnsField field) const;
    // The record shown: the page's copy once read, zeros before.
    const NET_DVR_DDNSPARA_V30& Shown() const;

    int m_nCurType = 0;
    std::unique_ptr<Ui_DlgDDNSSettings> m_ui;
    std::vector<int> m_vecDDNSTypes;
    std::vector<SDdnsTypeItem> m_typeItems;
    CRecordSlot<DDNSConfig>& m_ddns;
};

}  // namespace YKConfig

#endif
