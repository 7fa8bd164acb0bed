// The zero channel and ATM pages of the device configuration window. The
// zero channel page works over the window's form; the window keeps its
// given names, its save result and the reboot flag. The ATM page is a page
// of the table, made on its first visit: the window's names for it forward
// to the page once it exists and do nothing before.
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
}

void CDeviceConfig::BindZeroAtmPages(const CPageContext& context) { m_zeroPage->SetPageContext(context); }

void CDeviceConfig::DeleteZeroAtmPages() {
    delete m_zeroPage;
    m_zeroPage = nullptr;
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

CATMPage* CDeviceConfig::AtmPage() const { return HostedPage<CATMPage>(EHostedPage::ATM); }

ZUL_BOOL CDeviceConfig::GetDeviceConfig_ATM() { return AtmPage() != nullptr && AtmPage()->ShowWnd() ? TRUE : FALSE; }

void CDeviceConfig::ShowDeviceInfo_ATM(tagNET_DVR_ATM_FRAMEFORMAT_V30& frame) {
    if (CATMPage* page = AtmPage()) {
        page->Show(frame);
    }
}

void CDeviceConfig::OnSetATMEnable() {
    if (CATMPage* page = AtmPage()) {
        page->EnableChanged();
    }
}

void CDeviceConfig::OnInputModeChanged(int iIndex) {
    if (CATMPage* page = AtmPage()) {
        page->InputModeChanged(iIndex);
    }
}

void CDeviceConfig::SetATMType(int iIndex) {
    if (CATMPage* page = AtmPage()) {
        page->SetType(iIndex);
    }
}

void CDeviceConfig::OnATMTypeChanged(const QString& strType) {
    if (CATMPage* page = AtmPage()) {
        page->TypeChanged(strType);
    }
}

void CDeviceConfig::OnClickPacketSet() {
    if (CATMPage* page = AtmPage()) {
        page->EditPacket();
    }
}

void CDeviceConfig::OnClickTransactionSet() {
    if (CATMPage* page = AtmPage()) {
        page->EditTransaction();
    }
}

void CDeviceConfig::OnClickChannelSet() {
    if (CATMPage* page = AtmPage()) {
        page->EditTrigger();
    }
}

void CDeviceConfig::SetDeviceInfo_ATM() {
    if (CATMPage* page = AtmPage()) {
        page->Store();
    }
}

// The save result and the reboot flag stay the window's, for the callers
// that save through the window rather than the page's Apply.
int CDeviceConfig::SaveDeviceInfo_ATM() {
    CATMPage* page = AtmPage();
    const std::optional<int> sent = page != nullptr ? page->Send() : std::nullopt;
    if (!sent) {
        return 0;
    }
    m_saveResults.at(kATMSaveResult) = *sent;
    if (*sent != 0) {
        m_bNeedReboot = true;
    }
    return *sent;
}

// The page's Apply: its checks, its send, its failure and reboot question.
void CDeviceConfig::OnClickApplyATM() {
    if (CATMPage* page = AtmPage()) {
        page->Save();
    }
}

}  // namespace YKConfig
