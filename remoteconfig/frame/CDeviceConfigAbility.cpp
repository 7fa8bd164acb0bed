// The ability display of the device configuration window: once the hub has
// parsed the device's capabilities, the window asks the device for the few
// abilities the hub does not fetch, makes the camera image and stream pages
// and trims its tree and built-in pages to what the device offers.
#include "CDeviceConfig.h"

#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QSpinBox>
#include <QStackedWidget>
#include <QThread>

#include "CConfigTreeView.h"
#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "CYKRemErrorCode.h"
#include "ConfigFileManager.h"
#include "DeviceConfig/AbilityDisplayRules.h"
#include "DeviceConfig/DeviceHostedPages.h"
#include "ipc/IPChannelPageRules.h"
#include "FishEyeAbility.h"
#include "GBTAccessAbility.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "Public/CSingleton.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/IpChannelRecordRules.h"
#include "ROIAbility.h"
#include "XRNetSDK.h"
#include "event/CChannelConfig.h"
#include "image/CCDParam.h"
#include "preview/CStreamConfig.h"
#include "request/CCapabilityApp.h"
#include "ui_DeviceWndConfig.h"

namespace YKConfig {

namespace {

const int kAbTimeZoneId = 52;
const int kAbTimeZoneBytes = 68;
// The channel the window asks its per-channel abilities for.
const int kAbFirstChannel = 1;

}  // namespace

void CDeviceConfig::ControlDisplay() {
    ++m_controlDisplayRuns;
    m_pControlDisplayThread = QThread::currentThread();
    CDevConfigUnify* hub = GetDevConfigUnify();
    m_abilityInputs = SAbilityInputs();
    m_abilityInputs.deviceType = m_iDeviceType;
    if (hub != nullptr) {
        m_basicCapability = hub->GetBasicAbility();
        m_netAppAbility = hub->GetNetAppAbility();
        m_cameraPara = hub->GetCameraAbility();
        m_abilityInputs.hubDeviceType = hub->GetDeviceType();
        m_abilityInputs.basic = m_basicCapability;
        m_abilityInputs.netApp = hub->GetNetAppAbility();
        m_abilityInputs.camera = m_cameraPara;
        m_abilityInputs.wireless = hub->GetWifiAbility();
        m_abilityInputs.serial = hub->GetSerialAbility();
        m_abilityInputs.event = hub->GetEventAbility();
        m_abilityInputs.raidParsed = hub->GetRaidAbility().m_bCapable;
        m_abilityInputs.alarmInCount = hub->GetAlarmInCount();
        m_abilityInputs.alarmOutCount = hub->GetAlarmOutCount();

        const int start = StartDigitalChannel();
        TellUnsoundIpParameters();
        const int login = m_iUserID;
        AbilityDisplayRules::SIPChannelWalk walk =
            AbilityDisplayRules::WalkIPChannels(start, [login](int channel, DynChannelAbility& ability) {
                unsigned int error = 0;
                CCapabilityApp::GetDynChannelAbility(ability, error, login, channel);
            });
        SetIPChannelAbilities(std::move(walk.abilities), std::move(walk.nicSelectChannels));

        ControlDisplay_System();
        ControlDisplay_Network();
        ControlDisplay_HDD();
        ControlDisplay_CCD();
        ControlDisplay_StreamCfg();
        ControlDisplay_Zero();
        ControlDisplay_ROI();
        ControlDisplay_ATM();
        ControlDisplay_Event();
        ControlDisplay_CodeDisplay();
    }
    m_ui->m_pMainTreeView->EndWaitStatus();
}

void CDeviceConfig::TellUnsoundIpParameters() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (m_bIpParametersTold || hub == nullptr) {
        return;
    }
    auto group0 = std::make_unique<NET_DVR_IPPARACFG_V40>();
    std::memset(group0.get(), 0, sizeof(*group0));
    if (hub->GetConfig(IPChannelPageRules::kIPParamId, group0.get(), 0) == 0) {
        return;
    }
    // A device without IP channels may leave the start at 0.
    const bool startSound = IpChannelRecordRules::StartChannelSound(*group0) ||
                            (group0->lStartDigitalChan == 0 && group0->dwDigitalChanNum == 0);
    if (IpChannelRecordRules::GroupCountSound(*group0) && startSound) {
        return;
    }
    m_bIpParametersTold = true;
    Inform(tr("The device's IP channel parameters are out of range: %1 groups, first IP channel %2.")
               .arg(group0->lGroupNum)
               .arg(group0->lStartDigitalChan));
}

void CDeviceConfig::ApplyAbilitySteps(const std::vector<SAbilityTreeStep>& steps) {
    CConfigTreeView* tree = m_ui->m_pMainTreeView;
    for (const SAbilityTreeStep& step : steps) {
        if (step.kind == SAbilityTreeStep::EKind::Rename) {
            tree->ChangeTreeItemNameByID(step.id, step.parent, tr(step.name));
        } else {
            HideTreeItemByID(step.id, step.parent);
        }
    }
}

void CDeviceConfig::ControlDisplay_System() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (AbilityDisplayRules::TimeNeedsRead(m_abilityInputs) && hub != nullptr) {
        std::vector<unsigned char> zone(kAbTimeZoneBytes, 0);
        m_abilityInputs.timeRead = hub->GetConfig(kAbTimeZoneId, zone.data(), 0) != 0;
    }
    FishEyeAbility fishEye;
    unsigned int error = 0;
    CCapabilityApp::GetFishEyeAbility(fishEye, error, m_iUserID, kAbFirstChannel, std::string());
    m_abilityInputs.fishEyeParsed = fishEye.m_bCapable;
    ApplyAbilitySteps(AbilityDisplayRules::System(m_abilityInputs));

    const SAbilityWidgetFlags flags = AbilityDisplayRules::Widgets(m_abilityInputs);
    m_ui->m_pLabelRecordReplace->setVisible(flags.recordReplaceShown);
    m_ui->m_pcomboBox_RecordReplace->setVisible(flags.recordReplaceShown);
    for (QWidget* scale :
         {static_cast<QWidget*>(m_ui->m_pMainScaleLable), static_cast<QWidget*>(m_ui->m_pcomboBox_MainScale),
          static_cast<QWidget*>(m_ui->m_pSpotScaleLable), static_cast<QWidget*>(m_ui->m_pcomboBox_SubScale)}) {
        scale->setVisible(flags.scaleRowsShown);
    }
    // What the type leaves editable meets what the last visit could read.
    m_generalPage->ApplyAccess();
    m_ui->m_pLabelIPCModule->setVisible(flags.ipcModuleRowShown);
    m_ui->m_pLabelIPCModuleValue->setVisible(flags.ipcModuleRowShown);
    InitDisplaySnapshotFile(flags.snapshotFile);
    ShowFileBackupAndLock(flags.backupShown, flags.lockFilterShown, flags.statusColumnShown);
    m_ui->m_pSpinBoxPage->setVisible(flags.pageSpinShown);
}

void CDeviceConfig::ControlDisplay_Network() {
    GBTAccessAbility gbt;
    unsigned int error = 0;
    CCapabilityApp::GetGBTAccessAbility(gbt, error, m_iUserID, kAbFirstChannel);
    m_abilityInputs.gbtParsed = gbt.m_bCapable;
    ApplyAbilitySteps(AbilityDisplayRules::Network(m_abilityInputs));
}

void CDeviceConfig::ControlDisplay_HDD() { ApplyAbilitySteps(AbilityDisplayRules::HDD(m_abilityInputs)); }

void CDeviceConfig::ControlDisplay_CCD() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    auto* page = HostedPage<CCDParam>(EHostedPage::CCDParam);
    if (page == nullptr) {
        CBaseDlgWithBusiness* made = MakeHostedPage(EHostedPage::CCDParam, CPageContext(hub), nullptr);
        page = dynamic_cast<CCDParam*>(made);
        if (page == nullptr) {
            delete made;
            m_abilityInputs.cameraPage = SAbilityInputs::ECameraPage::Unmade;
            CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, CYKRemErrorCode::NoMemory);
            Inform(tr("Memory is not enough."));
            return;
        }
        m_hostedPages[EHostedPage::CCDParam] = page;
        m_ui->m_pStackedWidget->addWidget(page);
    }
    if (page->InitCCD(m_iUserID) == 0) {
        m_abilityInputs.cameraPage = SAbilityInputs::ECameraPage::InitFailed;
        ApplyAbilitySteps(AbilityDisplayRules::CCD(m_abilityInputs));
        return;
    }
    m_abilityInputs.cameraPage = SAbilityInputs::ECameraPage::Ready;
    QList<YK_REM_TreeItem> items;
    m_abilityInputs.hostShowsOneEntry =
        CSingleton<ConfigFileManager>::Instance()->GetConfigItem(items) && items.size() == 1;
    m_abilityInputs.hostEntryGroup = items.isEmpty() ? -1 : items.first().iParentID;
    if (const std::optional<int> sub = AbilityDisplayRules::CameraPageForward(m_abilityInputs)) {
        ChangePagetoCCD(*sub);
    }
    QList<int> rows;
    page->GetHidedRowList(rows);
    m_abilityInputs.cameraHiddenRows.assign(rows.begin(), rows.end());
    ApplyAbilitySteps(AbilityDisplayRules::CCD(m_abilityInputs));
}

void CDeviceConfig::ControlDisplay_StreamCfg() {
    if (!AbilityDisplayRules::StreamPageWanted(m_abilityInputs)) {
        ApplyAbilitySteps(AbilityDisplayRules::StreamCfg(m_abilityInputs));
        return;
    }
    if (auto* host = HostedPage<CChannelConfig>(EHostedPage::ChannelHost)) {
        host->ReInit();
    }
    if (auto* stream = HostedPage<CStreamConfig>(EHostedPage::Stream)) {
        stream->ReInit();
    } else {
        CBaseDlgWithBusiness* made = MakeHostedPage(EHostedPage::Stream, CPageContext(GetDevConfigUnify()), this);
        stream = dynamic_cast<CStreamConfig*>(made);
        if (stream == nullptr) {
            delete made;
            Inform(tr("Memory is not enough."));
            return;
        }
        m_hostedPages[EHostedPage::Stream] = stream;
        m_ui->m_pStackedWidget->addWidget(stream);
    }
    ShowDeviceInfo_File();
}

void CDeviceConfig::ControlDisplay_Zero() { ApplyAbilitySteps(AbilityDisplayRules::Zero(m_abilityInputs)); }

void CDeviceConfig::ControlDisplay_ROI() {
    ROIAbility roi;
    unsigned int error = 0;
    CCapabilityApp::GetROIAbility(roi, error, m_iUserID, kAbFirstChannel, std::string());
    m_abilityInputs.roiParsed = roi.m_bCapable;
    ApplyAbilitySteps(AbilityDisplayRules::ROI(m_abilityInputs));
}

void CDeviceConfig::ControlDisplay_ATM() { ApplyAbilitySteps(AbilityDisplayRules::ATM(m_abilityInputs)); }

// A failed request leaves its document empty: an ability kept from an
// earlier run would speak for a device that no longer says so.
void CDeviceConfig::ControlDisplay_Event() {
    unsigned int error = 0;
    m_alarmAbility = AlarmAbility();
    CCapabilityApp::GetAlarmAbility(m_alarmAbility, error, m_iUserID, {kAbFirstChannel});
    m_abilityInputs.alarm = m_alarmAbility;
    m_mapVQDAbility.clear();
    VQDAbility& vqd = m_mapVQDAbility[kAbFirstChannel];
    CCapabilityApp::GetVQDAbility(vqd, error, m_iUserID, kAbFirstChannel);
    m_abilityInputs.vqd = vqd;
    ApplyAbilitySteps(AbilityDisplayRules::Event(m_abilityInputs));
}

void CDeviceConfig::ControlDisplay_CodeDisplay() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    std::memset(m_pCodeCardAbility.get(), 0, sizeof(*m_pCodeCardAbility));
    unsigned int error = 0;
    m_abilityInputs.codeCardRead =
        hub != nullptr && CCapabilityApp::GetCodeCardAbility(*m_pCodeCardAbility, error, hub->GetUserID());
    ApplyAbilitySteps(AbilityDisplayRules::CodeDisplay(m_abilityInputs));
}

}  // namespace YKConfig
