#include "preview/CStreamConfig.h"

#include <cstring>
#include <new>
#include <utility>

#include <QCloseEvent>
#include <QHideEvent>
#include <QSignalBlocker>
#include <QWheelEvent>

#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "ConfigWithDevThread.h"
#include "DeviceTypePredicates.h"
#include "CPageContext.h"
#include "Public/CModalSeam.h"
#include "YKConfigPageHelper.h"
#include "YKRemOutputDebug.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CStreamEffectPanel.h"
#include "preview/CStreamEffectRules.h"
#include "preview/CStreamPreviewWnd.h"
#include "preview/CStreamPtzPanel.h"
#include "preview/StreamCfgCopy.h"
#include "request/CCapabilityApp.h"
#include "ui_StreamConfig.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkRemoteConfig.h"
#include "Public/IpChannelRecordRules.h"

namespace YKConfig {

namespace {

constexpr int kStreamCvrDeviceType = 203;
const char kStreamPlainButton[] = "QToolButton{border: transparent;}";
const char kStreamSelectedButton[] =
    "QToolButton{border-image: url(:/images/StreamConfig/Setting/btn_selected_background.png);}";

}  // namespace

CStreamConfig::CStreamConfig(CDevConfigUnify* hub, QWidget* parent)
    : CContextPage(parent, false, false, false, false, true), ui(std::make_unique<Ui_CStreamConfigClass>()) {
    ui->setupUi(GetSetUpUiWidget());
    SStreamPanelPage panelPage;
    panelPage.widget = this;
    panelPage.form = ui.get();
    // The context's hub is the page's at every Context() call; the panels
    // only report through it.
    panelPage.context = &Context();
    panelPage.hub = [this] { return m_pDevConfigUnify; };
    panelPage.channel = [this] { return m_iCurrentChannelNo; };
    CStreamEffectPanel::SPage effects;
    static_cast<SStreamPanelPage&>(effects) = panelPage;
    effects.ability = &m_struVideoPicAbility;
    effects.camera = &m_struCameraPara;
    m_effects = std::make_unique<CStreamEffectPanel>(std::move(effects));
    m_ptzPanel = std::make_unique<CStreamPtzPanel>(std::move(panelPage));
    RemoveMargin();
    SetShowCloseBtn(true);
    SetCloseBtnBehavior(false);
    ui->groupBox->hide();
    // Shown only for a CVR device's list of more than one page.
    ui->m_pSpinBoxPage->hide();
    m_pDevConfigUnify = hub;
    ReInit();
    m_iReInits = 0;

    ui->btnConnection->hide();
    ui->m_pBtnCCDParam->hide();
    ui->m_pbtnPTZTest->hide();
    ui->m_pGroupStreamCmb->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_ptzPanel->ForgetCopy();

    for (QToolButton* button : {ui->btnPicture, ui->btnQuality, ui->btnMotion, ui->btnOSD, ui->btnPrivacy, ui->btnCover,
                                ui->btnVideoLoss, ui->btnShedule, ui->btnPTZ}) {
        connect(button, &QToolButton::clicked, this, &CStreamConfig::ClickedLeftBtn);
    }
    connect(ui->m_pbtnPictureDefault, &QPushButton::clicked, this, &CStreamConfig::OnBtnPictureDefault);
    connect(ui->m_pbtnPTZCopy, &QPushButton::clicked, this, &CStreamConfig::ClickedCopytoBtn);
    connect(ui->m_pbtnPTZSave, &QPushButton::clicked, this, &CStreamConfig::OnBtnSavePTZ);
    m_ptzPanel->ConnectProtocol(true);
    connect(ui->m_pbtnWhole, &QPushButton::clicked, this, &CStreamConfig::OnBtnWholeArea);
    connect(ui->m_pbtnDelete, &QPushButton::clicked, this, &CStreamConfig::OnBtnDelet);
    connect(ui->m_pbtnDeleteAll, &QPushButton::clicked, this, &CStreamConfig::OnBtnDeletAll);
    // Queued: the status comes from an SDK thread.
    connect(this, &CStreamConfig::SetAccessCameraInfo, this, &CStreamConfig::OnSetAccessCameraInfo,
            Qt::QueuedConnection);
    connect(ui->m_pBtnLeftAdjust, &QPushButton::clicked, this, &CStreamConfig::OnBtnLeftAdjust);
    connect(ui->m_pBtnRightAdjust, &QPushButton::clicked, this, &CStreamConfig::OnBtnRightAdjust);
    connect(ui->m_pBtnUpAdjust, &QPushButton::clicked, this, &CStreamConfig::OnBtnUpAdjust);
    connect(ui->m_pBtnDownAdjust, &QPushButton::clicked, this, &CStreamConfig::OnBtnDownAdjust);
    connect(ui->m_pBtnPTZTimeTask, &QPushButton::clicked, this, &CStreamConfig::OnBtnScheduleTask);
    m_bConstructed = true;
}

void DrawFun(int port, void* dc, unsigned int user) { DrawFunPreview(port, dc, user); }

CStreamConfig::~CStreamConfig() {
    // Closing waits for a status in flight: none reaches a page that is gone.
    CloseAccessCameraHandle();
    if (m_pCVRThread != nullptr) {
        disconnect(m_pCVRThread.get(), nullptr, this, nullptr);
        m_pCVRThread.reset();
    }
}

int CStreamConfig::HubHandle() const { return m_pDevConfigUnify == nullptr ? -1 : m_pDevConfigUnify->GetHandle(); }

bool CStreamConfig::PageShown() const { return m_bConstructed && isVisible(); }

// ---- reload and the channel list ----

void CStreamConfig::ReInit() {
    ++m_iReInits;
    if (m_pDevConfigUnify != nullptr) {
        m_struCameraPara = m_pDevConfigUnify->GetCameraAbility();
    }
    m_iCurrentChannelNo = 1;
    FillUpChanComboBox();
    InitialControls();
    if (!PageShown()) {
        return;
    }
    InitialMembers();
    GetFirstStreamConfig();
    ShowStreamPage(m_iCurrentPage);
}

void CStreamConfig::InitialControls() {
    if (m_pSelectedPageBtn != nullptr) {
        m_pSelectedPageBtn->setStyleSheet(kStreamPlainButton);
    }
    for (QSlider* slider :
         {ui->m_pSlider_Brightness, ui->m_pSlider_Contrast, ui->m_pSlider_Saturation, ui->m_pSlider_Hue}) {
        const QSignalBlocker blocker(slider);
        slider->setRange(1, CStreamEffectRules::kDefaultLevel + 4);
    }
    SetEffectChangeConnect(1);

    m_ptzPanel->InitialControls();
}

void CStreamConfig::InitialMembers() {
    m_effects->Reset();
    m_ptzPanel->ForgetCopy();
    // A write still running for the channel left ends here: its handle would
    // be lost, and its statuses reach this page after it is gone.
    CloseAccessCameraHandle();
    m_effects->ConnectMode(false);
    ui->m_pVideoEffectModeLabel->hide();
    ui->m_pVideoEffectModeCmb->hide();
    SetVideoEffectControlVisiable(0);
    InitVideoEffectModeCmb();
    m_effects->ConnectMode(true);
    ui->btnPrivacy->hide();
    ui->btnHostDevice->hide();
}

void CStreamConfig::GetFirstStreamConfig() {
    m_struVideoPicAbility = VideoPicAbility();
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    unsigned int error = 0;
    const int channel = m_iCurrentChannelNo == -1 ? 1 : m_iCurrentChannelNo;
    CCapabilityApp::GetVideoPicAbility(m_struVideoPicAbility, error, m_pDevConfigUnify->GetUserID(), channel,
                                       std::string());
}

void CStreamConfig::FillUpChanComboBox() {
    if (m_pDevConfigUnify != nullptr && m_pDevConfigUnify->GetDeviceType() == kStreamCvrDeviceType) {
        OnFillCVRChannel();
    } else {
        OnFillUpChannelComBox();
    }
    EnableChannelControls();
}

void CStreamConfig::EnableChannelControls() {
    const bool any = ui->m_pGroupStreamCmb->count() > 0;
    ui->m_pGroupStreamCmb->setEnabled(any);
    ui->m_pLabelCamera->setEnabled(any);
}

void CStreamConfig::ConnectChannelCombo() {
    connect(ui->m_pGroupStreamCmb, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CStreamConfig::OnChangeChannel, Qt::UniqueConnection);
}

void CStreamConfig::FillChannelItems(const std::vector<ChannelListRules::Item>& items) {
    for (const ChannelListRules::Item& item : items) {
        const QString text = (item.ip ? tr("IP Channel") : tr("Analog Channel")) + QString::number(item.shown);
        ui->m_pGroupStreamCmb->addItem(text, QVariant(item.channel));
    }
}

void CStreamConfig::SelectCurrentChannel() {
    CComboBox* combo = ui->m_pGroupStreamCmb;
    int index = combo->findData(QVariant(m_iCurrentChannelNo), Qt::UserRole, Qt::MatchExactly);
    if (index < 0) {
        index = 0;
        m_iCurrentChannelNo = combo->count() > 0 ? combo->itemData(0).toInt() : 0;
    }
    combo->setCurrentIndex(index);
}

void CStreamConfig::OnFillUpChannelComBox() {
    disconnect(ui->m_pGroupStreamCmb, qOverload<int>(&QComboBox::currentIndexChanged), nullptr, nullptr);
    ui->m_pGroupStreamCmb->clear();
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    const ChannelListRules::List list = ChannelListRules::ReadForPicture(*m_pDevConfigUnify);
    // Kept before the reads below replace it. A device that states no IP
    // channel refuses the record too, and lacks no camera by it.
    m_listError = Context().LastError();
    m_bListUnread = list.unreadGroups != 0 && ChannelListRules::ReadStatesIpChannels(*m_pDevConfigUnify);
    m_vecAnalogChannels = list.analog;
    m_vecIPChannels = list.ip;
    m_iStartIPChannel = list.firstIpChannel;
    FillChannelItems(list.items);
    SelectCurrentChannel();
    ConnectChannelCombo();
    EnableChannelControls();
    if (!m_bDecoderDevice) {
        ui->m_pbtnPTZCopy->setVisible(ui->m_pGroupStreamCmb->count() > 1);
    }
}

void CStreamConfig::OnFillCVRChannel() {
    disconnect(ui->m_pGroupStreamCmb, qOverload<int>(&QComboBox::currentIndexChanged), nullptr, nullptr);
    m_vecAnalogChannels.clear();
    m_vecIPChannels.clear();
    ui->m_pGroupStreamCmb->clear();
    m_cvrFill = ChannelListRules::CvrFill();
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    // Tens of kilobytes: on the heap. A failed read lists no IP channel.
    const auto first = std::make_unique<CRecordSlot<IPPramWithGroupConfig>>(m_pDevConfigUnify, 0);
    first->Read();
    const NET_DVR_IPPARACFG_V40& group0 = first->Get();
    m_cvrFill = ChannelListRules::StartCvrFill(group0);
    m_iStartIPChannel = m_cvrFill.firstIpChannel;

    QSpinBox* spin = ui->m_pSpinBoxPage;
    disconnect(spin, qOverload<int>(&QSpinBox::valueChanged), nullptr, nullptr);
    spin->setValue(0);
    spin->setMinimum(1);
    spin->setMaximum(1);
    connect(spin, qOverload<int>(&QSpinBox::valueChanged), this, &CStreamConfig::OnCVRPageChanged);

    if (m_pCVRThread == nullptr) {
        m_pCVRThread.reset(new (std::nothrow) ConfigWithDevThread());
        if (m_pCVRThread == nullptr) {
            Context().SetLastError(0, CYKRemErrorCode::NoMemory);
            return;
        }
        m_pCVRThread->SetConfigUnify(m_pDevConfigUnify);
        connect(m_pCVRThread.get(), &ConfigWithDevThread::ConfigWithDevByChannel, this,
                &CStreamConfig::OnGetIPParaChannel);
    }
    // Each group listed is a read of 50,792 bytes; a count past what the
    // device's channels fill is the device's fault, not work to do.
    QList<int> groups;
    const int readable = IpChannelRecordRules::ReadableGroups(group0);
    for (int group = 0; group < readable; ++group) {
        groups.append(group);
    }
    m_pCVRThread->ReadRecords<IPPramWithGroupConfig>(groups);
    SelectCurrentChannel();
    ConnectChannelCombo();
}

void CStreamConfig::OnGetIPParaChannel(int failed, int group) {
    if (failed != 0) {
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "YK_REM Get CVR channel Faild, Group No is %d", group);
        return;
    }
    if (m_pDevConfigUnify == nullptr || m_cvrFill.groupsListed.count(group) != 0) {
        return;
    }
    // A failed read adds the group's channels as empty.
    const auto slot = std::make_unique<CRecordSlot<IPPramWithGroupConfig>>(m_pDevConfigUnify, group);
    slot->Read();
    const NET_DVR_IPPARACFG_V40& record = slot->Get();
    const size_t shownBefore = m_cvrFill.items.size();
    const bool wasEmpty = ui->m_pGroupStreamCmb->count() == 0;
    ChannelListRules::AddCvrGroup(m_cvrFill, group, record);
    m_vecIPChannels = m_cvrFill.ip;
    {
        // Growing the list is no channel choice.
        const QSignalBlocker blocker(ui->m_pGroupStreamCmb);
        FillChannelItems(std::vector<ChannelListRules::Item>(m_cvrFill.items.begin() + static_cast<long>(shownBefore),
                                                             m_cvrFill.items.end()));
    }
    ui->m_pSpinBoxPage->setMaximum(m_cvrFill.pageMaximum);
    // The combo was judged empty before the channels arrived: the first one
    // becomes current and the selector and sub-page usable.
    if (wasEmpty && ui->m_pGroupStreamCmb->count() > 0) {
        EnableChannelControls();
        ui->stackedWidget->currentWidget()->setEnabled(true);
        m_iCurrentChannelNo = ui->m_pGroupStreamCmb->itemData(0).toInt();
        {
            const QSignalBlocker blocker(ui->m_pGroupStreamCmb);
            ui->m_pGroupStreamCmb->setCurrentIndex(0);
        }
        if (!m_bDecoderDevice) {
            ui->m_pbtnPTZCopy->setVisible(ui->m_pGroupStreamCmb->count() > 1);
        }
        if (PageShown() && m_iCurrentPage >= 0) {
            InitialMembers();
            GetFirstStreamConfig();
            ShowStreamPage(m_iCurrentPage);
        }
    }
    if (!m_bDecoderDevice && ui->m_pGroupStreamCmb->count() > 1) {
        ui->m_pbtnPTZCopy->setVisible(true);
    }
    ui->m_pSpinBoxPage->setVisible(m_cvrFill.ip.size() > static_cast<size_t>(ChannelListRules::kCvrPageSize));
}

void CStreamConfig::OnCVRPageChanged(int page) {
    if (m_pDevConfigUnify == nullptr || m_pDevConfigUnify->GetDeviceType() != kStreamCvrDeviceType ||
        ChannelListRules::CvrPageBeyond(m_vecIPChannels, page)) {
        return;
    }
    // Refilling goes through the index change: the page's first channel
    // becomes current.
    ui->m_pGroupStreamCmb->clear();
    FillChannelItems(ChannelListRules::CvrPage(m_vecIPChannels, m_iStartIPChannel, page));
}

// ---- sub-pages ----

void CStreamConfig::ClickBtn(int page) {
    FillUpChanComboBox();
    InitialMembers();
    GetFirstStreamConfig();
    ui->m_pLabelCamera->setAlignment((page == kPTZPage ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (!m_bDecoderDevice) {
        ui->m_pbtnPTZCopy->setVisible(ui->m_pGroupStreamCmb->count() > 1);
    }
    (page == kPTZPage ? ui->btnPTZ : ui->btnPicture)->click();
}

void CStreamConfig::ClickedLeftBtn() {
    QObject* from = sender();
    if (from == nullptr) {
        from = m_pSelectedPageBtn;
    }
    if (from == ui->btnPicture) {
        ShowStreamPage(kPicturePage);
    } else if (from == ui->btnPTZ) {
        ShowStreamPage(kPTZPage);
    }
}

void CStreamConfig::ShowStreamPage(int page) {
    CComboBox* combo = ui->m_pGroupStreamCmb;
    if (combo->currentIndex() >= 0 && combo->currentData().toInt() != m_iCurrentChannelNo) {
        m_iCurrentChannelNo = combo->currentData().toInt();
    }
    m_bSubPageTold = false;
    GetStreamShowPageConfig(page);
    SetCurrentPage(page);
    ui->m_pSpinBoxPage->setVisible(m_pDevConfigUnify != nullptr &&
                                   m_pDevConfigUnify->GetDeviceType() == kStreamCvrDeviceType &&
                                   m_vecIPChannels.size() > static_cast<size_t>(ChannelListRules::kCvrPageSize));
    PlayStart();
    // One failure told a showing: the list's when the sub-page said none.
    if (std::exchange(m_bListUnread, false) && !m_bSubPageTold && !m_effects->ReadFailureShown()) {
        Context().SetLastError(CYKRemErrorCode::KindOf(m_listError), CYKRemErrorCode::CodeOf(m_listError));
        Context().ShowLastErrorOf(this, tr("IP channel parameters"), true);
    }
}

void CStreamConfig::SetCurrentPage(int page) {
    QWidget* widget = nullptr;
    QToolButton* button = nullptr;
    if (page == kPicturePage) {
        widget = ui->pagePicture;
        button = ui->btnPicture;
    } else if (page == kPTZPage) {
        widget = ui->pagePTZ;
        button = ui->btnPTZ;
    } else {
        return;
    }
    m_iCurrentPage = page;
    widget->setEnabled(ui->m_pGroupStreamCmb->count() > 0);
    ui->stackedWidget->setCurrentWidget(widget);
    if (m_pSelectedPageBtn != nullptr) {
        m_pSelectedPageBtn->setStyleSheet(kStreamPlainButton);
    }
    m_pSelectedPageBtn = button;
    button->setStyleSheet(kStreamSelectedButton);
}

void CStreamConfig::GetStreamShowPageConfig(int page) {
    if (page == kPTZPage) {
        ShowStreamInfo_Ptz();
    } else if (page == kPicturePage) {
        ShowStreamInfo_Picture();
    }
}

// ---- channel change ----

void CStreamConfig::OnChangeChannel(int index) {
    if (!PageShown()) {
        return;
    }
    CComboBox* combo = ui->m_pGroupStreamCmb;
    const int channel = index >= 0 && index < combo->count() ? combo->itemData(index).toInt() : 0;
    if (channel == m_iCurrentChannelNo) {
        return;
    }
    m_iCurrentChannelNo = channel;
    InitialMembers();
    GetFirstStreamConfig();
    ShowStreamPage(m_iCurrentPage);
    emit CurrentChanNoChangeSig(channel);
}

void CStreamConfig::OnSetCurrentChannelNO(ZUL_INT32 channel) {
    if (channel != m_iCurrentChannelNo) {
        // Set first, so that the selection reaches OnChangeChannel as no
        // change: nothing reloads and nothing goes back.
        m_iCurrentChannelNo = channel;
        CComboBox* combo = ui->m_pGroupStreamCmb;
        const int index = combo->findData(QVariant(static_cast<int>(channel)), Qt::UserRole, Qt::MatchExactly);
        if (index >= 0) {
            combo->setCurrentIndex(index);
        }
    }
    GetFirstStreamConfig();
}

// ---- live preview ----

void CStreamConfig::PlayStart(int) {
    PlayStop();
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    ResizePlayWndByVideoFormat(m_pDevConfigUnify, m_iCurrentChannelNo, ui->m_pFrameView_Picture);
    if (ui->m_pGroupStreamCmb->count() == 0) {
        return;
    }
    const int handle = HubHandle();
    CPreviewWndMgr* previews = Previews();
    if (previews != nullptr) {
        previews->SetChannelNo(handle, m_iCurrentChannelNo);
        if (m_iCurrentPage == kPicturePage) {
            previews->PlayStart(handle, ui->m_pFrameView_Picture);
        }
    }
    ShowVideoEffect();
    SetDrawFunction(0);
}

void CStreamConfig::PlayStop() {
    if (m_iCurrentChannelNo == -1 || m_pDevConfigUnify == nullptr) {
        return;
    }
    if (CPreviewWndMgr* previews = Previews()) {
        previews->PlayStop(HubHandle());
    }
    if (CStreamPreviewWnd* preview = Preview()) {
        preview->EndDrawOSD();
    }
}

void CStreamConfig::OnBtnWholeArea() {
    if (CStreamPreviewWnd* preview = Preview()) {
        preview->OnBtnWholeArea();
    }
}

void CStreamConfig::OnBtnDelet() {
    if (CStreamPreviewWnd* preview = Preview()) {
        preview->OnBtnDelet();
    }
}

void CStreamConfig::OnBtnDeletAll() {
    if (CStreamPreviewWnd* preview = Preview()) {
        preview->OnBtnDeletAll();
    }
}

void CStreamConfig::OnSliderSensitivityValueChanged(int value) {
    ui->m_plabel_Sensitivity->setText(tr("Sensitivity(%1) ").arg(value));
}

// ---- copy-to, decoder mode, window events ----

void CStreamConfig::ClickedCopytoBtn() {
    StreamCfgCopy picker(this);
    picker.SetTitle(tr("Copy to"));
    const bool ptzCopy = sender() == ui->m_pbtnPTZCopy;
    if (ptzCopy) {
        m_ptzPanel->ClearCopyTargets();
    }
    picker.AddChannelsToTable(m_vecAnalogChannels, m_vecIPChannels, m_iCurrentChannelNo, m_iStartIPChannel);
    if (CModalSeam::ExecDialog(picker) == 1 && ptzCopy) {
        m_ptzPanel->ChooseCopyTargets(picker.GetSelectedCameraRows());
    }
}

void CStreamConfig::SetDecoderDevice() {
    ui->m_pLabelCamera->hide();
    ui->m_pGroupStreamCmb->hide();
    ui->horizontalSpacer->changeSize(0, 0);
    ui->m_pbtnPTZCopy->hide();
    m_bDecoderDevice = true;
}

void CStreamConfig::wheelEvent(QWheelEvent* event) { event->accept(); }

void CStreamConfig::closeEvent(QCloseEvent* event) {
    PlayStop();
    CBaseDlgWithBusiness::closeEvent(event);
}

void CStreamConfig::hideEvent(QHideEvent* event) {
    PlayStop();
    if (m_pDevConfigUnify != nullptr && m_effects->TakeEffectChanged()) {
        // The hub's cached picture settings carry the effect values just written.
        std::make_unique<CRecordSlot<PictureV40Config>>(m_pDevConfigUnify, m_iCurrentChannelNo)->Read(true);
    }
    CBaseDlgWithBusiness::hideEvent(event);
}

// ---- access camera ----

void CStreamConfig::OnSetAccessCameraInfo(long status) {
    switch (status) {
        case 3:
            Context().Inform(this, tr("Setting access camera info..."));
            return;
        case 2:
        case 1:
            Context().Inform(
                this, status == 2 ? tr("Set access camera info failed.") : tr("Set access camera info succeed."));
            CloseAccessCameraHandle();
            if (status == 1 && m_pDevConfigUnify != nullptr) {
                CRecordSlot<AccessCameraConfig>(m_pDevConfigUnify, m_iCurrentChannelNo).Read(true);
                SaveCompression();
            }
            return;
        default:
            return;
    }
}

bool CStreamConfig::SaveAccessCameraInfo() {
    if (m_pDevConfigUnify == nullptr) {
        return false;
    }
    CRecordSlot<AccessCameraConfig> camera(m_pDevConfigUnify, m_iCurrentChannelNo);
    if (!camera.Read().ok()) {
        // A camera never read is not written back as zeros.
        return false;
    }
    NET_DVR_ACCESS_CAMERA_INFO info = camera.Get();
    // One write at a time: a new one replaces one still running.
    CloseAccessCameraHandle();
    m_lAccessCameraHandle = Context().Services().SetAccessCameraInfo(
        m_pDevConfigUnify->GetUserID(), m_iCurrentChannelNo, &info, &CStreamConfig::SetAccessCameraInfoCallback, this);
    if (m_lAccessCameraHandle < 0) {
        // The error of the services that refused, which stand in for the SDK.
        Context().SetLastError(1, static_cast<int>(Context().Services().SdkLastError()));
        return false;
    }
    return true;
}

void CStreamConfig::SetAccessCameraInfoCallback(int, unsigned status, void* user) {
    if (auto* page = static_cast<CStreamConfig*>(user)) {
        emit page->SetAccessCameraInfo(static_cast<long>(status));
    }
}

void CStreamConfig::CloseAccessCameraHandle() {
    if (m_lAccessCameraHandle >= 0) {
        Context().Services().CloseLongCfgHandle(static_cast<int>(m_lAccessCameraHandle));
    }
    m_lAccessCameraHandle = -1;
}

void CStreamConfig::SaveCompression() {
    CRecordSlot<CompressionConfig> compression(m_pDevConfigUnify, m_iCurrentChannelNo);
    if (!compression.Changed()) {
        return;
    }
    if (compression.SendHubCopy().state == ESlotSend::Failed) {
        Context().ShowLastError(this, QString());
        return;
    }
    if (compression.NeedsReboot(0) || CRecordSlot<AudioConfig>(m_pDevConfigUnify, m_iCurrentChannelNo).NeedsReboot(0)) {
        Context().Inform(this, tr("Save successful. The parameters will take effect after rebooting device."));
    }
}

// ---- operations no control calls ----

void CStreamConfig::ShowStreamInfo() {
    InitialMembers();
    GetFirstStreamConfig();
}

void CStreamConfig::HideControlWithoutUsed() {
    ui->btnConnection->hide();
    ui->m_pBtnCCDParam->hide();
    ui->m_pbtnPTZTest->hide();
}

void CStreamConfig::ControlDisplay() { ui->m_pSpinBoxPage->hide(); }

void CStreamConfig::SetStreamConfigEnable(int enable) {
    ui->m_pConfigTypeFrm->setEnabled(enable != 0);
    ui->stackedWidget->setEnabled(enable != 0);
    if (enable == 0) {
        SetCurrentPage(kPicturePage);
    }
}

void CStreamConfig::SetDrawFunction(int) {
    if (CPreviewWndMgr* previews = Previews()) {
        previews->InitDrawFunctionAndControl(HubHandle(), false, CStreamPreviewWnd::DRAW_MODE_NONE);
    }
}

CPreviewWndMgr* CStreamConfig::Previews() const { return Context().Services().Previews(); }

CStreamPreviewWnd* CStreamConfig::Preview() const {
    CPreviewWndMgr* previews = Previews();
    return previews != nullptr ? previews->GetPreWndByHandle(HubHandle()) : nullptr;
}

bool CStreamConfig::SaveRecordParam(NET_DVR_RECORD_V30& record) {
    // The caller's whole record, sent as it stands.
    CRecordSlot<RecorConfig> slot(m_pDevConfigUnify, m_iCurrentChannelNo);
    slot.Put(record);
    return slot.SendCommand().ok();
}

int CStreamConfig::GetSDKQualityValueFromUiRank(int rank) {
    return KELO_CORE_NS::StreamEncodeText::GetSDKQualityValueFromUiRank(rank);
}

float CStreamConfig::GetRecordSizePerDay(int kbps) { return KELO_CORE_NS::StreamEncodeText::RecordSizePerDay(kbps); }

// ---- the PTZ sub-page: the panel's ----

void CStreamConfig::ShowStreamInfo_Ptz() {
    // Without a channel there is no channel's record to ask for: the
    // sub-page stays disabled, and no failure names a channel the device
    // never listed.
    if (ui->m_pGroupStreamCmb->count() > 0) {
        m_bSubPageTold = m_ptzPanel->ShowStreamInfo_Ptz();
    }
}
void CStreamConfig::PTZControlChanged(const QString& protocol) { m_ptzPanel->PTZControlChanged(protocol); }
void CStreamConfig::OnBtnSavePTZ() { m_ptzPanel->OnBtnSavePTZ(); }
void CStreamConfig::OnBtnScheduleTask() { m_ptzPanel->OnBtnScheduleTask(); }
const NET_DVR_TIME_TASK& CStreamConfig::TimeTask() const { return m_ptzPanel->TimeTask(); }

// ---- video effect controls: the panel's ----

void CStreamConfig::InitVideoEffectModeCmb() { m_effects->InitVideoEffectModeCmb(); }
void CStreamConfig::SetVideoEffectControlVisiable(int mode) { m_effects->SetVideoEffectControlVisiable(mode); }
void CStreamConfig::SetVideoEffectModeVisiable(int show) { m_effects->SetVideoEffectModeVisiable(show); }
void CStreamConfig::SetEffectChangeConnect(int on) { m_effects->SetEffectChangeConnect(on); }
void CStreamConfig::ShowStreamInfo_Picture() { m_effects->ShowStreamInfo_Picture(); }
void CStreamConfig::ShowVideoEffect() { m_effects->ShowVideoEffect(); }
int CStreamConfig::SetCameraEffect(int, int) { return m_effects->SetCameraEffect(); }
int CStreamConfig::SetSingleCameraEffect(int, int channel, int type) {
    return m_effects->SetSingleCameraEffect(channel, type);
}
void CStreamConfig::OnSliderBrightnessValueChanged(int value) {
    m_effects->SliderMoved(CStreamEffectRules::kBrightness, value);
}
void CStreamConfig::OnSliderContrastValueChanged(int value) {
    m_effects->SliderMoved(CStreamEffectRules::kContrast, value);
}
void CStreamConfig::OnSliderSaturationValueChanged(int value) {
    m_effects->SliderMoved(CStreamEffectRules::kSaturation, value);
}
void CStreamConfig::OnSliderHueValueChanged(int value) { m_effects->SliderMoved(CStreamEffectRules::kHue, value); }
void CStreamConfig::OnSliderSharonessValueChanged(int value) {
    m_effects->SliderMoved(CStreamEffectRules::kSharpness, value);
}
void CStreamConfig::OnSliderNoiseValueChanged(int value) { m_effects->SliderMoved(CStreamEffectRules::kNoise, value); }
void CStreamConfig::OnBtnPictureDefault() { m_effects->OnBtnPictureDefault(); }
void CStreamConfig::OnVideoEffectModeChange(int) { m_effects->OnVideoEffectModeChange(); }
void CStreamConfig::OnBtnLeftAdjust() { m_effects->AdjustPicture(1, ui->m_pSpinBox_Horizontal->value()); }
void CStreamConfig::OnBtnRightAdjust() { m_effects->AdjustPicture(2, ui->m_pSpinBox_Horizontal->value()); }
void CStreamConfig::OnBtnUpAdjust() { m_effects->AdjustPicture(3, ui->m_pSpinBox_Vertical->value()); }
void CStreamConfig::OnBtnDownAdjust() { m_effects->AdjustPicture(4, ui->m_pSpinBox_Vertical->value()); }

}  // namespace YKConfig
