/*
 * Hosts the event, image and schedule pages of a channel in one stacked widget and keeps the page
 * shown, the camera combo and the live preview on the same channel. ChangeToPage fills the combo,
 * reads the channel's abilities, creates the page on first use and then loads it. A CVR's list
 * arrives differently: the first group is read at once, the rest is reported group by group
 * through OnGetIPParaChannel. The current channel number is the shared state, and the combo's
 * change signal is disconnected or blocked wherever the list changes without a choice by the
 * operator.
 */
#include "event/CChannelConfig.h"

#include <cstring>
#include <new>

#include <QCloseEvent>
#include <QHideEvent>
#include <QSignalBlocker>

#include "CBaseDlgWithChannel.h"
#include "CDevConfigUnify.h"
#include "preview/CPreviewWndMgr.h"
#include "CYKRemErrorCode.h"
#include "ConfigWithDevThread.h"
#include "RecordSlot.h"
#include "YKRemOutputDebug.h"
#include "event/CEventAudioConfig.h"
#include "event/CEventChannelPage.h"
#include "event/CEventCoverConfig.h"
#include "event/CEventDefocusConfig.h"
#include "event/CEventMotionConfig.h"
#include "event/CEventSceneCfg.h"
#include "event/CEventVedioLossConfig.h"
#include "event/CFaceDetectCfg.h"
#include "image/CImageDisplayConfig.h"
#include "image/CImageQualityCfg.h"
#include "image/CROIConfig.h"
#include "preview/CStreamPreviewWnd.h"
#include "record/CEventScheduleConfig.h"
#include "request/CCapabilityApp.h"
#include "ui_ChannelWndConfig.h"
#include "Public/IpChannelRecordRules.h"

namespace YKConfig {

namespace {

constexpr int kCvrDeviceType = 203;

using CIpGroupSlot = CRecordSlot<IPPramWithGroupConfig>;

// The pages that show no video: the preview is stopped for them.
bool HostPageWithoutPreview(int kind) {
    return kind == CChannelConfig::RECORD_SCHEDULE_PAGE || kind == CChannelConfig::ENCODE_QUALITY_PAGE ||
           kind == CChannelConfig::FACE_DETECTION_PAGE || kind == CChannelConfig::SCENE_CHANGE_PAGE;
}

}  // namespace

CChannelConfig::CChannelConfig(QWidget* parent)
    : CContextPage(parent, false, false, false, false, true), m_ui(std::make_unique<Ui_ChannelWndConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    m_ui->m_pSpinBoxPage->hide();
}

CChannelConfig::~CChannelConfig() {
    if (m_pCVRThread != nullptr) {
        // Disconnected before the thread object is destroyed, so that nothing it emits while
        // ending reaches a page that is itself being destroyed.
        disconnect(m_pCVRThread.get(), nullptr, this, nullptr);
        m_pCVRThread.reset();
    }
}

void CChannelConfig::DetachDevConfigUnify() {
    if (m_pCVRThread != nullptr) {
        disconnect(m_pCVRThread.get(), nullptr, this, nullptr);
        m_pCVRThread.reset();
    }
    // A report already queued can still arrive after the disconnect; OnGetIPParaChannel drops it
    // because the hub is null. The other methods take a null hub as a window without a device.
    m_pDevConfigUnify = nullptr;
}

bool CChannelConfig::ShowWnd() { return true; }

CPreviewWndMgr* CChannelConfig::Previews() const { return Context().Services().Previews(); }

int CChannelConfig::HubHandle() const { return m_pDevConfigUnify == nullptr ? -1 : m_pDevConfigUnify->GetHandle(); }

CBaseDlgWithChannel* CChannelConfig::PageOfKind(CHANNEL_PAGE_ENUM kind) const {
    const auto it = m_mapPages.find(kind);
    return it == m_mapPages.end() ? nullptr : it->second;
}

// The pages get this widget as parent, so Qt deletes them and the map holds plain pointers. Null
// stands for a failed allocation as well as for a kind without a page. SetVideoAbility casts by
// kind to the classes chosen here, so a changed class must be changed there too.
CBaseDlgWithChannel* CChannelConfig::CreatePage(CHANNEL_PAGE_ENUM kind) {
    const int channel = m_iCurrentChannelNo;
    switch (kind) {
        case MOTION_PAGE:
            return new (std::nothrow) CEventMotionConfig(channel, this);
        case TAMPER_PAGE:
            return new (std::nothrow) CEventCoverConfig(channel, this);
        case VIDEOLOSS_PAGE:
            return new (std::nothrow) CEventVedioLossConfig(channel, this);
        case RECORD_SCHEDULE_PAGE:
            return new (std::nothrow) CEventScheduleConfig(channel, this);
        case OSD_PAGE:
            return new (std::nothrow) CImageDisplayConfig(channel, this);
        case ENCODE_QUALITY_PAGE:
            return new (std::nothrow) CImageQualityCfg(this);
        case ROI_PAGE:
            return new (std::nothrow) CROIConfig(this);
        case FACE_DETECTION_PAGE:
            return new (std::nothrow) CFaceDetectCfg(this);
        case AUDIO_EXCEPTION_PAGE:
            return new (std::nothrow) CEventAudioConfig(channel, this);
        case DEFOCUS_PAGE:
            return new (std::nothrow) CEventDefocusConfig(channel, this);
        case SCENE_CHANGE_PAGE:
            return new (std::nothrow) CEventSceneCfg(this);
        default:
            return nullptr;
    }
}

bool CChannelConfig::ChangeToPage(CHANNEL_PAGE_ENUM kind) {
    m_eCurrentPage = kind;
    // The list comes first because it settles the current channel, which the ability read and a
    // newly created page both use.
    BusinessControlDisplay();
    InitAbility();

    CBaseDlgWithChannel* page = PageOfKind(kind);
    if (page == nullptr) {
        page = CreatePage(kind);
        if (page == nullptr) {
            Context().SetLastError(0, CYKRemErrorCode::NoMemory);
            Context().Inform(this, tr("Memory is not enough."));
            return false;
        }
        m_ui->m_pStackedWidget->addWidget(page);
        // A page stays in the map once created and is reused at the next visit, so its kind is
        // built a single time.
        m_mapPages[kind] = page;
    }
    // BusinessControlDisplay has just hidden the page spin box, so it can be shown only after that
    // call. Of all pages, just a CVR's schedule uses it.
    if (m_pDevConfigUnify != nullptr && m_pDevConfigUnify->GetDeviceType() == kCvrDeviceType &&
        kind == RECORD_SCHEDULE_PAGE) {
        m_ui->m_pSpinBoxPage->setVisible(true);
    }
    m_ui->m_pStackedWidget->setCurrentWidget(page);
    // The hub and the copy targets are handed over before SetChannelNo below, which gives the page
    // its channel.
    page->SetDevConfigUnify(m_pDevConfigUnify);
    page->SetCopytoPamameter(m_vecAnalogChannels, m_vecIPChannels, m_iStartIPChannel);
    // An event page tells the list's unread groups with its own reads of
    // them, so the operator hears of the record once.
    if (auto* eventPage = dynamic_cast<CEventChannelPage*>(page); eventPage != nullptr) {
        eventPage->BeginHostedVisit(m_bListGroupsUnread);
    } else if (m_bListGroupsUnread) {
        Context().ShowLastErrorOf(this, tr("IP channel parameters"), true);
    }
    CPreviewWndMgr* previews = m_pDevConfigUnify != nullptr ? Previews() : nullptr;
    if (previews != nullptr) {
        previews->SetChannelNo(HubHandle(), m_iCurrentChannelNo);
    }
    // Must follow the entry into the map: the abilities go to pages found there, and a new page
    // would otherwise be loaded without them.
    SetVideoAbility();
    if (previews != nullptr && HostPageWithoutPreview(kind)) {
        previews->PlayStop(HubHandle());
    }
    // With an empty list the page is disabled and given no channel. For a CVR this is the usual
    // state here, since its combo is filled by later reports; OnGetIPParaChannel then enables the
    // page.
    if (m_ui->m_pGroupStreamCmb->count() > 0) {
        EnableControls(true, page);
        page->SetChannelNo(m_iCurrentChannelNo);
    } else {
        EnableControls(false, page);
    }
    return true;
}

void CChannelConfig::EnableControls(bool enable, CBaseDlgWithChannel* page) {
    m_ui->m_pGroupStreamCmb->setEnabled(enable);
    m_ui->m_pLabelCamera->setEnabled(enable);
    m_ui->m_pSpinBoxPage->setEnabled(enable);
    if (page != nullptr) {
        page->setEnabled(enable);
    }
}

void CChannelConfig::BusinessControlDisplay() {
    // Reset here because the CVR branch does not set it, and a flag left from an earlier fill
    // would announce unread groups again.
    m_bListGroupsUnread = false;
    if (m_pDevConfigUnify != nullptr && m_pDevConfigUnify->GetDeviceType() == kCvrDeviceType) {
        OnFillCVRChannel();
    } else {
        FillUpChannelComBox();
    }
    const CComboBox* combo = m_ui->m_pGroupStreamCmb;
    // An empty combo has index -1 and gives channel 0, the value used throughout for no channel.
    m_iCurrentChannelNo = combo->currentIndex() >= 0 ? combo->currentData().toInt() : 0;
    m_ui->m_pSpinBoxPage->hide();
}

void CChannelConfig::ConnectCombo() {
    // The unique connection keeps a repeated call from making one choice run OnChangeChannel
    // twice.
    connect(m_ui->m_pGroupStreamCmb, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CChannelConfig::OnChangeChannel, Qt::UniqueConnection);
}

void CChannelConfig::DisconnectCombo() {
    // With a null receiver this cuts every receiver of the signal, not just this page.
    disconnect(m_ui->m_pGroupStreamCmb, qOverload<int>(&QComboBox::currentIndexChanged), nullptr, nullptr);
}

void CChannelConfig::FillCombo(const std::vector<ChannelListRules::Item>& items) {
    for (const ChannelListRules::Item& item : items) {
        const QString text = (item.ip ? tr("IP Channel") : tr("Analog Channel")) + QString::number(item.shown);
        // The text carries the number shown and the item data the device's channel number. The two
        // may differ, so lookups go by the data: an item shown as 1 may stand for channel 33.
        m_ui->m_pGroupStreamCmb->addItem(QIcon(), text, QVariant(item.channel));
    }
}

void CChannelConfig::SelectCurrentChannel() {
    CComboBox* combo = m_ui->m_pGroupStreamCmb;
    // The earlier channel stays selected when the new list still holds it; otherwise the first
    // entry becomes current, or channel 0 when the list is empty.
    int index = combo->findData(QVariant(m_iCurrentChannelNo), Qt::UserRole, Qt::MatchExactly);
    if (index < 0) {
        index = 0;
        m_iCurrentChannelNo = combo->count() > 0 ? combo->itemData(0).toInt() : 0;
    }
    combo->setCurrentIndex(index);
}

void CChannelConfig::FillUpChannelComBox() {
    // The signal stays off from the clearing until the selection is restored. Otherwise emptying
    // the combo would count as a change to channel 0 and reload the page for it.
    DisconnectCombo();
    m_ui->m_pGroupStreamCmb->clear();
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    const ChannelListRules::List list = ChannelListRules::ReadForHost(*m_pDevConfigUnify);
    // Only noted here; ChangeToPage tells the operator, or leaves that to an event page.
    m_bListGroupsUnread = list.unreadGroups != 0;
    m_vecAnalogChannels = list.analog;
    m_vecIPChannels = list.ip;
    m_iStartIPChannel = list.firstIpChannel;
    FillCombo(list.items);
    SelectCurrentChannel();
    ConnectCombo();
}

void CChannelConfig::OnFillCVRChannel() {
    DisconnectCombo();
    m_vecAnalogChannels.clear();
    m_vecIPChannels.clear();
    m_ui->m_pGroupStreamCmb->clear();
    m_cvrFill = ChannelListRules::CvrFill();
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    // Group 0 is read here and not in the background because the first IP channel and the number
    // of readable groups come from its record. If it fails, the combo stays empty.
    auto first = std::make_unique<CIpGroupSlot>(m_pDevConfigUnify, 0);
    if (!first->Read().ok()) {
        Context().ShowLastErrorOf(this, tr("IP channel parameters"), true);
        return;
    }
    const NET_DVR_IPPARACFG_V40& group0 = first->Get();
    m_cvrFill = ChannelListRules::StartCvrFill(group0);
    m_iStartIPChannel = m_cvrFill.firstIpChannel;

    QSpinBox* spin = m_ui->m_pSpinBoxPage;
    // Disconnected while the range is reset, as a changed value would otherwise ask
    // OnCVRPageChanged for a page of a list not yet read. The maximum starts at 1 and grows as
    // groups are listed.
    disconnect(spin, qOverload<int>(&QSpinBox::valueChanged), nullptr, nullptr);
    spin->setValue(0);
    spin->setMinimum(1);
    spin->setMaximum(1);
    connect(spin, qOverload<int>(&QSpinBox::valueChanged), this, &CChannelConfig::OnCVRPageChanged);

    // Each group listed is a read of 50,792 bytes; a count past what the
    // device's channels fill is the device's fault, not work to do.
    QList<int> groups;
    const int readable = IpChannelRecordRules::ReadableGroups(group0);
    for (int group = 0; group < readable; ++group) {
        groups.append(group);
    }
    // The thread is created once and reused by later fills; it is given its hub at creation.
    if (m_pCVRThread == nullptr) {
        m_pCVRThread.reset(new (std::nothrow) ConfigWithDevThread());
        if (m_pCVRThread != nullptr) {
            m_pCVRThread->SetConfigUnify(m_pDevConfigUnify);
            connect(m_pCVRThread.get(), &ConfigWithDevThread::ConfigWithDevByChannel, this,
                    &CChannelConfig::OnGetIPParaChannel);
        } else {
            Context().SetLastError(0, CYKRemErrorCode::NoMemory);
        }
    }
    if (m_pCVRThread != nullptr) {
        m_pCVRThread->GetConfig(CIpGroupSlot::ConfigId(), groups);
    }
    // Nothing has been listed yet, so this sets the current channel to 0 until the first report
    // brings items.
    SelectCurrentChannel();
    ConnectCombo();
}

void CChannelConfig::OnGetIPParaChannel(int iState, int iGroup) {
    // A failed group is logged and left out; the other groups are still listed.
    if (iState != 0) {
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "YK_REM Get CVR channel Faild, Group No is %d", iGroup);
        return;
    }
    // A report that outlived the window's hub, or a group this fill has
    // listed already (a superseded run's report still queued).
    if (m_pDevConfigUnify == nullptr || m_cvrFill.groupsListed.count(iGroup) != 0) {
        return;
    }
    // A group that cannot be read lists nothing.
    auto slot = std::make_unique<CIpGroupSlot>(m_pDevConfigUnify, iGroup);
    slot->Read();
    const NET_DVR_IPPARACFG_V40& record = slot->Get();
    // Remembered so that just the new items are appended: with 64 items before and 70 after, the
    // last six go into the combo, and a choice already made there is not disturbed.
    const size_t shownBefore = m_cvrFill.items.size();
    ChannelListRules::AddCvrGroup(m_cvrFill, iGroup, record);
    m_vecIPChannels = m_cvrFill.ip;
    {
        // Growing the list is no camera choice: the choice follows below.
        const QSignalBlocker blocker(m_ui->m_pGroupStreamCmb);
        FillCombo(std::vector<ChannelListRules::Item>(m_cvrFill.items.begin() + static_cast<long>(shownBefore),
                                                      m_cvrFill.items.end()));
    }
    m_ui->m_pSpinBoxPage->setMaximum(m_cvrFill.pageMaximum);

    // The first group's first channel becomes current; a camera the
    // operator chose meanwhile stays current, as the combo shows it.
    CComboBox* combo = m_ui->m_pGroupStreamCmb;
    // Adding the first item to an empty combo makes it current in Qt. The blocker above silenced
    // that change, so the channel is read back here.
    m_iCurrentChannelNo = combo->currentIndex() >= 0 ? combo->currentData().toInt() : 0;
    // The preview shows what the page edits.
    CPreviewWndMgr* previews = Previews();
    // Later groups usually leave the channel as it was, and the comparison keeps them from setting
    // the preview again.
    if (previews != nullptr && previews->GetChannelNo(HubHandle()) != m_iCurrentChannelNo) {
        previews->SetChannelNo(HubHandle(), m_iCurrentChannelNo);
    }
    // A negative page number means that no page has been chosen yet.
    CBaseDlgWithChannel* page =
        m_eCurrentPage < 0 ? nullptr : PageOfKind(static_cast<CHANNEL_PAGE_ENUM>(m_eCurrentPage));
    if (page == nullptr) {
        return;
    }
    if (combo->count() > 0) {
        EnableControls(true, page);
        page->SetChannelNo(m_iCurrentChannelNo);
        page->SetCopytoPamameter(m_vecAnalogChannels, m_vecIPChannels, m_iStartIPChannel);
    } else {
        EnableControls(false, page);
    }
}

void CChannelConfig::OnChangeChannel(int index) {
    CComboBox* combo = m_ui->m_pGroupStreamCmb;
    const int channel = index >= 0 && index < combo->count() ? combo->itemData(index).toInt() : 0;
    // Ends a change that is none. OnSetCurrentChannelNO relies on this to move the combo without a
    // reload.
    if (channel == m_iCurrentChannelNo) {
        return;
    }
    if (m_pDevConfigUnify != nullptr) {
        m_pDevConfigUnify->ResetAllConfig();
    }
    m_iCurrentChannelNo = channel;
    CPreviewWndMgr* previews = m_pDevConfigUnify != nullptr ? Previews() : nullptr;
    if (previews != nullptr) {
        previews->SetChannelNo(HubHandle(), channel);
    }
    auto* page = qobject_cast<CBaseDlgWithChannel*>(m_ui->m_pStackedWidget->currentWidget());
    if (page == nullptr) {
        return;
    }
    // The abilities belong to a channel, so they are read for the new one and passed on before the
    // page loads it.
    InitAbility();
    SetVideoAbility();
    page->SetChannelNo(channel);
    // Sent last, when page and preview already have the new channel, and not sent for a channel
    // set from outside.
    emit CurrentChanNoChangeSig(channel);
}

void CChannelConfig::OnSetCurrentChannelNO(ZUL_INT32 channel) {
    // Set first, so that the selection below reaches OnChangeChannel as no
    // change: nothing reloads and nothing goes back.
    m_iCurrentChannelNo = channel;
    CComboBox* combo = m_ui->m_pGroupStreamCmb;
    const int index = combo->findData(QVariant(static_cast<int>(channel)), Qt::UserRole, Qt::MatchExactly);
    // A channel the list does not hold leaves the combo's selection as it is.
    if (index >= 0) {
        combo->setCurrentIndex(index);
    }
}

void CChannelConfig::OnCVRPageChanged(int page) {
    if (m_pDevConfigUnify == nullptr || m_pDevConfigUnify->GetDeviceType() != kCvrDeviceType ||
        ChannelListRules::CvrPageBeyond(m_vecIPChannels, page)) {
        return;
    }
    const std::vector<ChannelListRules::Item> items =
        ChannelListRules::CvrPage(m_vecIPChannels, m_iStartIPChannel, page);
    CComboBox* combo = m_ui->m_pGroupStreamCmb;
    if (items.empty()) {
        // Not blocked, unlike the clearing below: the index drops to -1 and OnChangeChannel
        // switches to channel 0.
        combo->clear();
        return;
    }
    {
        // Emptying the combo is no camera choice; its first new item is.
        const QSignalBlocker blocker(combo);
        combo->clear();
    }
    // The blocker is gone by now, so the first item added becomes current and its signal makes
    // OnChangeChannel load that camera.
    FillCombo(items);
}

void CChannelConfig::InitAbility() {
    // Reset before the hub check, so that without a hub the previous channel's abilities do not
    // remain.
    m_struVideoPicAbility = VideoPicAbility();
    m_struEventAbility = EventAbility();
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    unsigned int error = 0;
    const int login = m_pDevConfigUnify->GetUserID();
    CCapabilityApp::GetVideoPicAbility(m_struVideoPicAbility, error, login, m_iCurrentChannelNo, std::string());
    CCapabilityApp::GetEventAbility(m_struEventAbility, error, login, m_iCurrentChannelNo);
}

void CChannelConfig::SetVideoAbility() {
    // Serves every page created so far, not just the one shown. A further page that needs
    // abilities must be added to this list as well as to the switch.
    for (const CHANNEL_PAGE_ENUM kind : {MOTION_PAGE, TAMPER_PAGE, VIDEOLOSS_PAGE, AUDIO_EXCEPTION_PAGE, DEFOCUS_PAGE,
                                         SCENE_CHANGE_PAGE, FACE_DETECTION_PAGE}) {
        CBaseDlgWithChannel* page = PageOfKind(kind);
        if (page == nullptr) {
            continue;
        }
        switch (kind) {
            case MOTION_PAGE:
                static_cast<CEventMotionConfig*>(page)->SetVideoPicAbility(m_struVideoPicAbility);
                break;
            case TAMPER_PAGE:
                static_cast<CEventCoverConfig*>(page)->SetVideoPicAbility(m_struVideoPicAbility);
                break;
            case VIDEOLOSS_PAGE:
                static_cast<CEventVedioLossConfig*>(page)->SetVideoPicAbility(m_struVideoPicAbility);
                break;
            case AUDIO_EXCEPTION_PAGE:
                static_cast<CEventAudioConfig*>(page)->SetEventAbility(m_struEventAbility);
                break;
            case DEFOCUS_PAGE:
                static_cast<CEventDefocusConfig*>(page)->SetEventAbility(m_struEventAbility);
                break;
            case SCENE_CHANGE_PAGE:
                static_cast<CEventSceneCfg*>(page)->SetEventAbility(m_struEventAbility);
                break;
            case FACE_DETECTION_PAGE:
                static_cast<CFaceDetectCfg*>(page)->SetEventAbility(m_struEventAbility);
                break;
            default:
                break;
        }
    }
}

void CChannelConfig::ReInit() {
    ++m_iReInits;
    CComboBox* combo = m_ui->m_pGroupStreamCmb;
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Cut before the clearing, which would otherwise be taken for a change of camera; the next
    // fill connects the signal again.
    DisconnectCombo();
    combo->clear();
    m_ui->m_pSpinBoxPage->hide();
    if (m_pDevConfigUnify != nullptr) {
        // Forgetting the channel keeps the next fill from searching the new list for the earlier
        // one.
        m_iCurrentChannelNo = 0;
    }
    for (auto& entry : m_mapPages) {
        entry.second->ReInit();
    }
    // Only a visible host fills its list again at once. A hidden one keeps an empty combo until
    // ChangeToPage is called for it.
    if (isVisible() && m_eCurrentPage >= 0) {
        ChangeToPage(static_cast<CHANNEL_PAGE_ENUM>(m_eCurrentPage));
    }
}

void CChannelConfig::closeEvent(QCloseEvent* event) {
    // The preview is addressed by the hub's handle, so without a hub there is nothing to stop.
    CPreviewWndMgr* previews = m_pDevConfigUnify != nullptr ? Previews() : nullptr;
    if (previews != nullptr) {
        previews->PlayStop(HubHandle());
    }
    CContextPage::closeEvent(event);
}

void CChannelConfig::hideEvent(QHideEvent* event) {
    CPreviewWndMgr* previews = m_pDevConfigUnify != nullptr ? Previews() : nullptr;
    if (previews != nullptr) {
        // The drawing on the preview is ended before play stops, and only if a preview window
        // exists for this handle.
        if (CStreamPreviewWnd* preview = previews->GetPreWndByHandle(HubHandle())) {
            preview->EndDrawOSD();
        }
        previews->PlayStop(HubHandle());
    }
    CContextPage::hideEvent(event);
}

}  // namespace YKConfig
