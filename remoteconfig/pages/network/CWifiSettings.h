#ifndef YK_CONFIG_PAGES_NETWORK_CWIFISETTINGS_H
#define YK_CONFIG_PAGES_NETWORK_CWIFISETTINGS_H

#include <memory>

#include "CRecordPage.h"
#include "XRNetSDK.h"
#include "network/CWifiSettingsRules.h"

class QLineEdit;
class QProgressBar;

namespace YKConfig {

class CWidgetTimer;
class CPathComboBox;
class CPushButton;
class Ui_DlgWifiSettings;

// The Wi-Fi page: the device's wireless network as its capability document
// offers it, with the interface mode, WPS and its PIN, the device's network
// list (in a dialog of its own) and the certificates enterprise security
// needs. The wireless record is the page's, read once per visit and saved
// by the page kit; the others are read beside it on every visit.
class CWifiSettings : public CRecordPage {
    Q_OBJECT

public:
    explicit CWifiSettings(QWidget* parent);
    ~CWifiSettings() override;

    // Shows m_struWifiCfg with the interface mode, PIN and WPS read afresh.
    void ShowWifiInfo();

    Ui_DlgWifiSettings* Form() const { return m_ui.get(); }

    // The wireless record as last read, picked from the network list or
    // saved; untouched until a read succeeds.
    tagNET_DVR_WIFI_CFG m_struWifiCfg{};
    tagNET_DVR_WIFI_WORKMODE m_struWorkMode{};
    tagNET_DVR_PIN_PARAM m_struPin{};
    tagNET_DVR_WPS_PARAM m_struWps{};
    tagNET_DVR_WPS_CONNECT_PARAM_ m_struWpsConnect{};

public slots:
    void SelectWIFI();
    void OnRBtnNoneClick();
    void OnRBtnWEPClick();
    void OnRBtnWPAPSKClick();
    void OnRBtnWPAEnterpriseClick();
    void OnRBtnWPA2PSKClick();
    void OnRBtnWPA2EnterpriseClick();
    void OnRBtnTTLSClick();
    void OnRBtnPEAPClick();
    void OnRBtnTLSClick();
    void OnRBtnKeyFirstClick();
    void OnRBtnKeySecondClick();
    void OnRBtnKeyThirdClick();
    void OnRBtnKeyFourthClick();
    void SetUseDhcp();
    void OnObtainStateChanged(int iState);
    void SlotSettings() { Save(); }
    void OnWPSStateChanged(int state);
    void OnUpdatePinCode();
    void OnConnectWPSClick();
    void OnPBCClick();
    void OnAPPINClick();
    void OnCAUploadClick();
    void OnCAUploadTimer();
    void OnUserUploadTimer();
    void OnPrivateKeyUploadTimer();
    void OnUserUploadClick();
    void OnPrivateKeyUploadClick();
    void OnClose();

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override;
    bool AfterSend(bool changed) override;

private:
    // One row of certificate upload; the three differ only in these.
    struct SUpload {
        CPathComboBox* path = nullptr;
        CPushButton* button = nullptr;
        QProgressBar* bar = nullptr;
        int certType = 0;
        int handle = -1;
        CWidgetTimer* timer = nullptr;
        CTransferPoll poll{CWifiSettingsRules::kUploadStallMs};
    };

    void InitControls();
    void InitNetworkMode();
    void InitSecurityControls();
    void SetRationControlsState(int kind);
    void InitWEPControls();
    void InitWPAPControls();
    void EnterEnterprise();
    void SetWPAEnterpriseControlsState(int method);
    void InitWPAEControls();
    void InitWPAETTLSControls();
    void InitWPAEPEAPControls();
    void InitWPAETLSControls();
    // The three differ only in the method whose document element they read.
    void InitWPAEMethodControls(int method);
    void SetWPAEnterpriseCertType(int method);
    void SetWPAEnterpriseFileType(int method);
    void SetEnterpriseInfo(const CWifiSettingsRules::SForm& form);
    void InitWPSControls();
    // The setting the WPS record's failures name, beside the wireless one's.
    QString WpsName() const;
    void EnableOnlyKeyEdit(int key);
    CWifiSettingsRules::SForm ReadForm() const;
    QWidget* FieldOf(CWifiSettingsRules::EField field) const;
    bool AnyUploadOpen() const;
    void ClickUpload(SUpload& upload);
    void TickUpload(SUpload& upload);
    void CloseUploads();
    void ShowText(const QString& text);

    // The records read beside the wireless one: not the kit's slots, as a
    // failure of theirs leaves the page usable. Each is cleared before its
    // read, so a WPS record this visit could not read is never sent.
    void BindSideSlots();

    std::unique_ptr<Ui_DlgWifiSettings> m_ui;
    const NetworkSetting* m_pWifiAbility = nullptr;
    bool m_bWpsFailureShown = false;
    SUpload m_uploads[3];
    CRecordSlot<WIFIConfig>& m_wifi;
    CRecordSlot<WIFIWorkMode> m_workMode{nullptr, -1};
    CRecordSlot<PinConfig> m_pin{nullptr, -1};
    CRecordSlot<WPSConfig> m_wps{nullptr, -1};
    CRecordSlot<WPSConnectConfig> m_wpsConnect{nullptr, -1};
};

}  // namespace YKConfig

#endif
