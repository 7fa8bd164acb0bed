#ifndef YK_CONFIG_PAGES_NETWORK_CNETWORKGENERAL_H
#define YK_CONFIG_PAGES_NETWORK_CNETWORKGENERAL_H

#include <memory>
#include <string>

#include <QList>
#include <QString>

#include "BasicCapability.h"
#include "CRecordPage.h"
#include "NetAppAbility.h"
#include "XRNetSDK.h"
#include "network/CNetworkCfgRules.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace YKConfig {

class CComboBox;
class CIntValidator;
class Ui_General;

// The general network page: NIC 1's link type and addresses, IPv6, MTU,
// the device, HTTP and RTSP ports, the multicast address and, on devices
// with several NICs, the work mode and each NIC. It saves the network
// record, the bond, the multi-NIC record and the RTSP record in one Apply
// with one report of every failure. GUI thread; the device calls block.
class CNetWorkGeneral : public CRecordPage {
    Q_OBJECT

public:
    explicit CNetWorkGeneral(QWidget* parent);
    ~CNetWorkGeneral() override;

    // Loads the page; true when the network record was read. A record that
    // cannot be read is named once, here, and never written back; the
    // others are still shown and saved.
    bool ShowWnd() override;

    Ui_General* Form() const { return m_ui.get(); }

    void AddNetworkType(CComboBox* combo, std::string token);
    // Keeps the second panel and the first one's heading hidden.
    void SetCard2Hide(bool show);
    bool IsSupportIPV6ForMultiCast() const;
    void HideIPv6();
    void ControlIPv6Display(NET_DVR_NETCFG_V30& netcfg);
    void IPv6RouterAdvertisement();
    void IPv6UseDHCP();
    void UpdateLeftNetWidgetContent(NET_DVR_ETHERNET_V30& entry);
    static int SubnetPrefixLength(QString mask);
    static QString IPv6Mask(int length);
    // The field check; a refusal shows its tooltip at the field.
    bool CheckValueValid();
    void SetDeviceInfo_Network();
    void SetDeviceInfo_Network48QM();
    void SaveMultiNIC(int nic);
    void SaveDeviceInfo_Network();
    void SaveDeviceInfo_Network48QM();
    void InformationAfterSave(int unused);

    // How long a device may keep its IPv6 list "not ready", on the
    // program's clock, and the pause between two questions.
    static constexpr int kIpv6ListWaitMs = 5000;
    static constexpr int kIpv6ListPauseMs = 10;

signals:
    // After a save in a matrix main panel's window, in place of the close.
    void SignalRebootMatrix();

public slots:
    void OnSlotApply() { Save(); }
    void OnSlotNewWorkModeChanged(int iIndex);
    void OnNet1DHCPStateChanged(int iState);
    void OnNet2DHCPStateChanged(int iState);
    void ChangeIPv6Mode(int nIndex);
    void OnNICCBoxChanged(int nIndex);

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureNameOf(int configId) const override;
    QString SaveFailureNameOf(int configId) const override { return ReadFailureNameOf(configId); }
    SPageSent SendSlots() override;
    bool AfterSend(bool changed) override;
    QPushButton* ApplyButton() override;

private:
    bool Ipv6Support() const;
    bool DhcpMayStayWithPppoe() const;
    void ReadIpv6List(int source);
    void ShowNicRecord(const NET_DVR_NETCFG_MULTI_NIC& nic);
    void FillCombo(QComboBox* combo, const std::vector<SNetChoice>& items);
    SNetGeneralForm GatherForm() const;
    QLineEdit* Edit(ENetGeneralField field) const;
    int CurrentWorkMode() const;
    SNetGeneralRefusal Refusal() const;
    int DeviceTypeNow() const;
    // Reads a slot afresh for a save; a failure adds its "Get ... failed."
    // text to the report and the record stays out of the save.
    template <class Accessor>
    bool ReadForSave(CRecordSlot<Accessor>& slot, const char* name);
    void NoteSendFailure(const SSlotSendResult& sent, const char* name);
    // Connects (or cuts) a combo's index changes to one of this page's slots,
    // so that filling the combo runs none of them.
    void ConnectIndexSlot(QComboBox* combo, void (CNetWorkGeneral::*slot)(int), bool on);
    void ConnectNicSelector(bool on);
    void ConnectWorkModes(bool on);

    BasicCapability m_basicAbility;
    NetAppAbility m_netAppAbility;
    bool m_bNeedReboot = false;
    bool m_bIpChanged = false;
    NET_DVR_NETCFG_V30 m_struNetCfg{};
    NET_DVR_NETWORK_BONDING m_struBonding{};
    NET_DVR_NETCFG_MULTI m_struNetMulti{};
    int m_bNetSaved = 0;
    int m_nDeviceType = 0;
    int m_nWorkMode = -1;
    int m_nCurNic = -1;
    QList<QString> m_listError;
    std::unique_ptr<Ui_General> m_ui;
    CRecordSlot<NetworkBondingConfig>& m_bond;
    CRecordSlot<NetWorkConfig>& m_net;
    CRecordSlot<RTSPConfig>& m_rtsp;
    CRecordSlot<NetworkMultiConfig>& m_multi;

    // The NICs whose edits the NIC switch stored into m_struNetMulti.
    bool m_bNicStored[NET_DVR_MAX_NETCFG_MULTI_NICS] = {};
    bool m_bNatDisabled = false;
    CIntValidator* m_pMtuRule = nullptr;
};

}  // namespace YKConfig

#endif
