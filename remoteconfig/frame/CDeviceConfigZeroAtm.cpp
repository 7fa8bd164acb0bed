// The zero channel and ATM pages of the device configuration window: the
// pages work over the window's form; the window keeps their given names,
// their save results and the reboot flag.
#include "CDeviceConfig.h"

#include <optional>
#include <utility>

#include <QPushButton>

#include "CDevConfigUnify.h"
#include "image/CATMPage.h"
#include "image/CZeroChannelPage.h"
#include "ui_DeviceWndConfig.h"

namespace YKConfig {

void CDeviceConfig::InitZeroAtmPages() {
    Ui_DeviceWndConfig& ui = *m_ui;
    CZeroChannelPage::SWidgets zero;
    zero.page = ui.m_pPageZeroChannel;
    zero.coding = ui.m_pChkBox_zero_coding;
    zero.bitRate = ui.m_pcomboBox_zero_bitrate;
    zero.frameRate = ui.m_pcomboBox_zero_rate;
    zero.mode = ui.m_pcomboBox_zero_mode;
    zero.dwell = ui.m_pcomboBox_zero_dwelltime;
    zero.order = ui.m_ppushButton_zero_settings;
    zero.apply = ui.m_pBtnApplyZero;
    CZeroChannelPage::SHost zeroHost;
    zeroHost.offered = [this] { return m_iUserID >= 0 && m_basicCapability.m_software.ZeroChanNumber != 0; };
    zeroHost.saved = [this](bool success) {
        if (m_iUserID < 0) {
            return;
        }
        m_saveResults.at(kZeroSaveResult) = success ? 1 : 0;
        InformationAfterSave(success ? TRUE : FALSE, success ? QString() : tr("ZeroCamera"));
        InitSaveStatus();
    };
    m_zeroPage = new CZeroChannelPage(this, zero, std::move(zeroHost));

    CATMPage::SWidgets atm;
    atm.page = ui.m_pPageATM;
    atm.number = ui.m_pcomboBox_ATM_Num;
    atm.enable = ui.m_pcheckBox_EnableATM;
    atm.inputMode = ui.m_pcomboBox_InputMode;
    atm.type = ui.m_pcomboBox_ATM_Type;
    atm.address = ui.m_plineEdit_IP;
    atm.port = ui.m_plineEdit_Port;
    atm.packet = ui.m_pButton_Packet_Set;
    atm.transaction = ui.m_pButton_Transaction_Set;
    atm.channel = ui.m_pButton_Channel_Set;
    m_atmPage = new CATMPage(this, atm);
    connect(ui.m_pBtnApplyATM, &QPushButton::clicked, this, &CDeviceConfig::OnClickApplyATM);
}

void CDeviceConfig::BindZeroAtmPages(const CPageContext& context) {
    m_zeroPage->SetPageContext(context);
    m_atmPage->SetPageContext(context);
}

void CDeviceConfig::DeleteZeroAtmPages() {
    delete m_zeroPage;
    m_zeroPage = nullptr;
    delete m_atmPage;
    m_atmPage = nullptr;
}

// ---- zero channel ----

ZUL_BOOL CDeviceConfig::GetDeviceConfig_Zero() { return Bound(*m_zeroPage).ShowWnd() ? TRUE : FALSE; }

void CDeviceConfig::ShowDeviceInfo_Zero(tagNET_DVR_ZEROCHANCFG& zero, NET_DVR_PREVIEWCFG_V30& preview) {
    m_zeroPage->Show(zero, preview);
}

void CDeviceConfig::OnZeroCodingCheckStateChanged() { m_zeroPage->CodingChanged(); }

void CDeviceConfig::ZeroChannelSet() { m_zeroPage->EditOrder(); }

void CDeviceConfig::SetDeviceInfo_Zero() { Bound(*m_zeroPage).Store(); }

void CDeviceConfig::SaveDeviceInfo_Zero() { Bound(*m_zeroPage).Save(); }

void CDeviceConfig::OnClickApplyZero() { Bound(*m_zeroPage).Save(); }

// ---- ATM ----

ZUL_BOOL CDeviceConfig::GetDeviceConfig_ATM() { return Bound(*m_atmPage).Read(); }

void CDeviceConfig::ShowDeviceInfo_ATM(tagNET_DVR_ATM_FRAMEFORMAT_V30& frame) { m_atmPage->Show(frame); }

void CDeviceConfig::OnSetATMEnable() { m_atmPage->EnableChanged(); }

void CDeviceConfig::OnInputModeChanged(int iIndex) { m_atmPage->InputModeChanged(iIndex); }

void CDeviceConfig::SetATMType(int iIndex) { m_atmPage->SetType(iIndex); }

void CDeviceConfig::OnATMTypeChanged(const QString& strType) { m_atmPage->TypeChanged(strType); }

void CDeviceConfig::OnClickPacketSet() { m_atmPage->EditPacket(); }

void CDeviceConfig::OnClickTransactionSet() { m_atmPage->EditTransaction(); }

void CDeviceConfig::OnClickChannelSet() { m_atmPage->EditTrigger(); }

void CDeviceConfig::SetDeviceInfo_ATM() { Bound(*m_atmPage).Store(); }

int CDeviceConfig::SaveDeviceInfo_ATM() {
    m_atmPage->SetPageContext(CPageContext(GetDevConfigUnify()));
    const std::optional<int> sent = m_atmPage->Send();
    if (!sent) {
        return 0;
    }
    m_saveResults.at(kATMSaveResult) = *sent;
    if (*sent != 0) {
        m_bNeedReboot = true;
    }
    return *sent;
}

void CDeviceConfig::OnClickApplyATM() {
    if (m_iUserID < 0 || !m_atmPage->RecordRead() || !m_atmPage->CheckForm()) {
        return;
    }
    SetDeviceInfo_ATM();
    SaveDeviceInfo_ATM();
    if (m_saveResults.at(kATMSaveResult) == 0) {
        InformationAfterSave(FALSE, tr("ATM"));
    } else {
        InformationAfterSave(TRUE, QString());
    }
    InitSaveStatus();
}

}  // namespace YKConfig
