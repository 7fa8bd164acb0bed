#ifndef YK_CONFIG_PAGES_NETWORK_CWIFISETTINGS_H
#define YK_CONFIG_PAGES_NETWORK_CWIFISETTINGS_H

#include <memory>

#include "CBaseDlgWithBusiness.h"
#include "XRNetSDK.h"
#include "network/CWifiSettingsRules.h"

class QKeyEvent;
class QLineEdit;
class QProgressBar;

namespace YKConfig {

class CWidgetTimer;
class CPathComboBox;
class CPushButton;
class Ui_DlgWifiSettings;

// The Wi-Fi page: the device's wireless network (config id 6) as its
// capability document offers it, with the interface mode (7), WPS (46, 47,
// 48), the device's network list (49, in a dialog of its own) and the
// certificates enterprise security needs. The window reads id 6 into the
// page and calls ShowWifiInfo on every visit.
class CWifiSettings : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CWifiSettings(QWidget* parent);
    ~CWifiSettings() override;

    void ShowWifiInfo();

    Ui_DlgWifiSettings* Form() const { return m_ui.get(); }

    // The window fills it (config id 6) before ShowWifiInfo.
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
    void SlotSettings();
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
    void keyPressEvent(QKeyEvent* event) override;

private:
    // One row of certificate upload; the three differ only in these.
    struct SUpload {
        CPathComboBox* path = nullptr;
        CPushButton* button = nullptr;
        QProgressBar* bar = nullptr;
        int certType = 0;
        int handle = -1;
        CWidgetTimer* timer = nullptr;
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
    void EnableOnlyKeyEdit(int key);
    CWifiSettingsRules::SForm ReadForm() const;
    QWidget* FieldOf(CWifiSettingsRules::EField field) const;
    bool AnyUploadOpen() const;
    void ClickUpload(SUpload& upload);
    void TickUpload(SUpload& upload);
    void CloseUploads();
    void ShowText(const QString& text);

    std::unique_ptr<Ui_DlgWifiSettings> m_ui;
    const NetworkSetting* m_pWifiAbility = nullptr;
    int m_iWorkModeOk = 0;
    // The WPS record is only written back once it was read.
    bool m_bWpsRead = false;
    bool m_bWpsFailureShown = false;
    // Nothing is saved before the window handed a record in.
    bool m_bShown = false;
    SUpload m_uploads[3];
};

}  // namespace YKConfig

#endif
