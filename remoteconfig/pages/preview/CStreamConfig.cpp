#include "preview/CStreamConfig.h"

#include <cstring>
#include <new>

#include <QCloseEvent>
#include <QHideEvent>
#include <QSignalBlocker>
#include <QWheelEvent>

#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "ConfigWithDevThread.h"
#include "DeviceTypePredicates.h"
#include "CPageContext.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/CModalSeam.h"
#include "YKConfigPageHelper.h"
#include "YKRemOutputDebug.h"
#include "Public/GuiTextCodec.h"
#include "Public/PtzDecoderConvert.h"
#include "preview/CPTZTimeTask.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CStreamEffectRules.h"
#include "preview/CStreamPreviewWnd.h"
#include "preview/CStreamPtzRules.h"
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

CComboBox* StreamPtzCombo(const Ui_CStreamConfigClass& form, int combo) {
    CComboBox* const combos[CStreamPtzRules::kComboCount] = {form.m_pcomboBox_PTZ_bps, form.m_pcomboBox_PTZ_Databits,
                                                             form.m_pcomboBox_PTZ_Stopbits, form.m_pcomboBox_PTZ_Parity,
                                                             form.m_pcomboBox_PTZ_Flowcontrol};
    return combos[combo];
}

void StreamPtzFill(CComboBox* combo, const CStreamPtzRules::Items& items) {
    combo->clear();
    for (const CStreamPtzRules::Item& item : items) {
        combo->addItem(item.text, QVariant(item.value));
    }
}

int StreamPtzValue(const QComboBox* combo) { return combo->currentIndex() < 0 ? 0 : combo->currentData().toInt(); }

// The protocol list of one of the two rows, zeroed when it cannot be read.
template <class Accessor>
NET_DVR_PTZCFG StreamPtzProtocols(CDevConfigUnify* hub, int channel) {
    CRecordSlot<Accessor> list(hub, channel);
    list.Read();
    return list.Get();
}

}  // namespace

CStreamConfig::CStreamConfig(CDevConfigUnify* hub, QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true), ui(std::make_unique<Ui_CStreamConfigClass>()) {
    m_struPictureColor = CStreamEffectRules::DefaultEntry();
    ui->setupUi(GetSetUpUiWidget());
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
    m_vecCopyToChannels.clear();
    m_bPTZCopyPending = false;

    for (QToolButton* button : {ui->btnPicture, ui->btnQuality, ui->btnMotion, ui->btnOSD, ui->btnPrivacy, ui->btnCover,
                                ui->btnVideoLoss, ui->btnShedule, ui->btnPTZ}) {
        connect(button, &QToolButton::clicked, this, &CStreamConfig::ClickedLeftBtn);
    }
    connect(ui->m_pbtnPictureDefault, &QPushButton::clicked, this, &CStreamConfig::OnBtnPictureDefault);
    connect(ui->m_pbtnPTZCopy, &QPushButton::clicked, this, &CStreamConfig::ClickedCopytoBtn);
    connect(ui->m_pbtnPTZSave, &QPushButton::clicked, this, &CStreamConfig::OnBtnSavePTZ);
    connect(ui->m_pcomboBox_PTZ_Protocol, &QComboBox::currentTextChanged, this, &CStreamConfig::PTZControlChanged);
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

    for (int combo = 0; combo < CStreamPtzRules::kComboCount; ++combo) {
        StreamPtzFill(StreamPtzCombo(*ui, combo),
                      CStreamPtzRules::DefaultItems(static_cast<CStreamPtzRules::ECombo>(combo)));
    }
    ui->m_plineEdit_PTZ_Address->setValidator(new CIntValidator(0, 255, ui->m_plineEdit_PTZ_Address));
    ui->m_plineEdit_PTZ_Address->setToolTip(CStreamPtzRules::DefaultAddressToolTip());
}

void CStreamConfig::InitialMembers() {
    m_mapPictureColor.clear();
    m_iVideoEffectMode = 0;
    m_vecCopyToChannels.clear();
    m_bPTZCopyPending = false;
    // A write still running for the channel left ends here: its handle would
    // be lost, and its statuses reach this page after it is gone.
    CloseAccessCameraHandle();
    m_bVideoInputFailureShown = false;
    for (int& value : m_iEffectValue) {
        value = CStreamEffectRules::kDefaultLevel;
    }
    disconnect(ui->m_pVideoEffectModeCmb, qOverload<int>(&QComboBox::currentIndexChanged), this,
               &CStreamConfig::OnVideoEffectModeChange);
    ui->m_pVideoEffectModeLabel->hide();
    ui->m_pVideoEffectModeCmb->hide();
    SetVideoEffectControlVisiable(0);
    InitVideoEffectModeCmb();
    connect(ui->m_pVideoEffectModeCmb, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CStreamConfig::OnVideoEffectModeChange);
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
            m_context.SetLastError(0, CYKRemErrorCode::NoMemory);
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
    m_pCVRThread->GetConfig(ChannelListRules::kIpGroupId, groups);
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
    GetStreamShowPageConfig(page);
    SetCurrentPage(page);
    ui->m_pSpinBoxPage->setVisible(m_pDevConfigUnify != nullptr &&
                                   m_pDevConfigUnify->GetDeviceType() == kStreamCvrDeviceType &&
                                   m_vecIPChannels.size() > static_cast<size_t>(ChannelListRules::kCvrPageSize));
    PlayStart();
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
        m_vecCopyToChannels.clear();
    }
    picker.AddChannelsToTable(m_vecAnalogChannels, m_vecIPChannels, m_iCurrentChannelNo, m_iStartIPChannel);
    if (CModalSeam::ExecDialog(picker) == 1 && ptzCopy) {
        m_bPTZCopyPending = true;
        m_vecCopyToChannels = picker.GetSelectedCameraRows();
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
    if (m_bEffectChanged && m_pDevConfigUnify != nullptr) {
        // The hub's cached picture settings carry the effect values just written.
        std::make_unique<CRecordSlot<PictureV40Config>>(m_pDevConfigUnify, m_iCurrentChannelNo)->Read(true);
        m_bEffectChanged = false;
    }
    CBaseDlgWithBusiness::hideEvent(event);
}

// ---- access camera ----

void CStreamConfig::OnSetAccessCameraInfo(long status) {
    switch (status) {
        case 3:
            m_context.Inform(this, tr("Setting access camera info..."));
            return;
        case 2:
        case 1:
            m_context.Inform(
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
    m_lAccessCameraHandle = NET_DVR_SetAccessCameraInfo(m_pDevConfigUnify->GetUserID(), m_iCurrentChannelNo, &info,
                                                        &CStreamConfig::SetAccessCameraInfoCallback, this);
    if (m_lAccessCameraHandle < 0) {
        m_context.TakeSdkError();
        return false;
    }
    return true;
}

void CStreamConfig::SetAccessCameraInfoCallback(LONG, DWORD status, void* user) {
    if (auto* page = static_cast<CStreamConfig*>(user)) {
        emit page->SetAccessCameraInfo(static_cast<long>(status));
    }
}

void CStreamConfig::CloseAccessCameraHandle() {
    if (m_lAccessCameraHandle >= 0) {
        NET_DVR_CloseLongCfgHandle(m_lAccessCameraHandle);
    }
    m_lAccessCameraHandle = -1;
}

void CStreamConfig::SaveCompression() {
    CRecordSlot<CompressionConfig> compression(m_pDevConfigUnify, m_iCurrentChannelNo);
    if (!compression.Changed()) {
        return;
    }
    if (compression.SendHubCopy().state == ESlotSend::Failed) {
        m_context.ShowLastError(this, QString());
        return;
    }
    if (compression.NeedsReboot(0) || CRecordSlot<AudioConfig>(m_pDevConfigUnify, m_iCurrentChannelNo).NeedsReboot(0)) {
        m_context.Inform(this, tr("Save successful. The parameters will take effect after rebooting device."));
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

void CStreamConfig::SetPageContext(const CPageContext& context) {
    CBaseDlgWithBusiness::SetPageContext(context);
    m_context = context;
}

CPreviewWndMgr* CStreamConfig::Previews() const { return m_context.Services().Previews(); }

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

// ---- the PTZ sub-page ----

void CStreamConfig::ShowStreamInfo_Ptz() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    Fill485ControlWithAbilitySet();

    // A few kilobytes: on the heap. A failed read lists no protocol.
    auto protocols = std::make_unique<NET_DVR_PTZCFG>();
    if (CStreamPtzRules::ProtocolConfigId(m_pDevConfigUnify->GetDeviceType()) == CStreamPtzRules::kChannelProtocolId) {
        *protocols = StreamPtzProtocols<PTZProtolExConfig>(m_pDevConfigUnify, m_iCurrentChannelNo);
    } else {
        *protocols = StreamPtzProtocols<PTZProtolConfig>(m_pDevConfigUnify, m_iCurrentChannelNo);
    }
    CComboBox* protocol = ui->m_pcomboBox_PTZ_Protocol;
    disconnect(protocol, &QComboBox::currentTextChanged, this, &CStreamConfig::PTZControlChanged);
    protocol->clear();
    for (const PtzProtocolEntry& entry : PtzProtocolList(*protocols)) {
        protocol->addItem(ConvertToUnicode(entry.name.c_str(), true), QVariant(entry.number));
    }
    connect(protocol, &QComboBox::currentTextChanged, this, &CStreamConfig::PTZControlChanged);

    m_ptz = CRecordSlot<PTZConfig>(m_pDevConfigUnify, m_iCurrentChannelNo);
    const bool read = m_ptz.Read().ok();
    // Nothing to write back while the record is unknown: the camera's
    // preset, patrol and pattern tables ride in it.
    ui->m_pbtnPTZSave->setEnabled(read);
    if (!read) {
        if (m_context.LastErrorIsNotSupported()) {
            ui->stackedWidget->setEnabled(false);
        }
        m_context.ShowLastError(this, QString());
        return;
    }
    ui->stackedWidget->setEnabled(true);
    const PtzDecoderForm form = PtzDecoderToForm(m_ptz.Get());
    const int values[CStreamPtzRules::kComboCount] = {static_cast<int>(form.baudRate), form.dataBit, form.stopBit,
                                                      form.parity, form.flowControl};
    for (int combo = 0; combo < CStreamPtzRules::kComboCount; ++combo) {
        CComboBox* box = StreamPtzCombo(*ui, combo);
        box->setCurrentIndex(box->findData(QVariant(values[combo]), Qt::UserRole, Qt::MatchExactly));
    }
    protocol->setCurrentIndex(
        protocol->findData(QVariant(static_cast<int>(form.decoderType)), Qt::UserRole, Qt::MatchExactly));
    PTZControlChanged(protocol->currentText());
    ui->m_plineEdit_PTZ_Address->setText(QString::number(form.address));

    m_struPTZAbility = PTZAbility();
    unsigned int error = 0;
    CCapabilityApp::GetPTZAbility(m_struPTZAbility, error, m_pDevConfigUnify->GetUserID(), m_iCurrentChannelNo);
    if (!CStreamPtzRules::HasScheduleTask(m_struPTZAbility)) {
        ui->m_pBtnPTZTimeTask->hide();
        return;
    }
    ui->m_pBtnPTZTimeTask->show();
    if (!ReadTimeTask()) {
        m_context.ShowLastError(this, QString());
    }
}

void CStreamConfig::Fill485ControlWithAbilitySet() {
    const CStreamPtzRules::Line line = CStreamPtzRules::FromCapability(m_pDevConfigUnify->GetSerialAbility());
    if (!line.fromCapability) {
        return;
    }
    for (int combo = 0; combo < CStreamPtzRules::kComboCount; ++combo) {
        StreamPtzFill(StreamPtzCombo(*ui, combo), line.items[combo]);
    }
    if (line.addressRange) {
        QLineEdit* address = ui->m_plineEdit_PTZ_Address;
        address->setValidator(
            new CIntValidator(static_cast<int>(line.addressMin), static_cast<int>(line.addressMax), address));
        address->setToolTip(CStreamPtzRules::AddressToolTip(line.addressMin, line.addressMax));
    }
}

void CStreamConfig::PTZControlChanged(const QString& protocol) {
    const bool line = !CStreamPtzRules::LocksLine(protocol);
    for (int combo = 0; combo < CStreamPtzRules::kComboCount; ++combo) {
        StreamPtzCombo(*ui, combo)->setEnabled(line);
    }
    ui->m_plineEdit_PTZ_Address->setEnabled(line);
}

bool CStreamConfig::SavePagePTZ() {
    // The hub's copy as it stands: the bytes the form does not own go back
    // as the device gave them.
    m_ptz.Read();
    const NET_DVR_DECODERCFG_V30 read = m_ptz.Get();
    PtzDecoderForm form;
    form.baudRate = static_cast<unsigned int>(StreamPtzValue(ui->m_pcomboBox_PTZ_bps));
    form.dataBit = StreamPtzValue(ui->m_pcomboBox_PTZ_Databits);
    form.stopBit = StreamPtzValue(ui->m_pcomboBox_PTZ_Stopbits);
    form.parity = StreamPtzValue(ui->m_pcomboBox_PTZ_Parity);
    form.flowControl = StreamPtzValue(ui->m_pcomboBox_PTZ_Flowcontrol);
    form.decoderType = static_cast<unsigned int>(StreamPtzValue(ui->m_pcomboBox_PTZ_Protocol));
    form.address = PtzAddressFromText(ui->m_plineEdit_PTZ_Address->text().toStdString());
    m_ptz.Put(CStreamPtzRules::Saved(read, form));
    m_ptz.Stage();
    return true;
}

void CStreamConfig::OnBtnSavePTZ() {
    if (m_pDevConfigUnify == nullptr || !m_ptz.WasRead()) {
        return;
    }
    SavePagePTZ();
    // Sent on every Apply, changed or not.
    const bool written = m_ptz.Send(true).ok();
    bool copied = true;
    if (m_bPTZCopyPending) {
        if (written) {
            copied = m_ptz.CopyToWithError(m_vecCopyToChannels).empty();
        }
        // A choice serves one Apply.
        m_bPTZCopyPending = false;
        m_vecCopyToChannels.clear();
    }
    if (written && copied) {
        return;
    }
    m_context.ShowLastError(parentWidget(), QString());
}

void CStreamConfig::OnBtnScheduleTask() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    if (!ReadTimeTask()) {
        m_context.ShowLastError(this, QString());
        return;
    }
    CPTZTimeTask dialog(m_pDevConfigUnify, this);
    dialog.SetPageContext(m_context);
    dialog.SetTitle(tr("Scheduled Tasks"));
    dialog.SetPTZTimeTask(m_struTimeTask);
    dialog.ShowPTZTimeTask(m_iCurrentChannelNo);
    CModalSeam::ExecDialog(dialog);
}

// ---- video effect controls ----

namespace {

struct StreamEffectRow {
    CSlider* Ui_CStreamConfigClass::*slider;
    QLabel* Ui_CStreamConfigClass::*label;
    const char* title;
};

const StreamEffectRow kStreamEffectRows[CStreamEffectRules::kTypeCount] = {
    {&Ui_CStreamConfigClass::m_pSlider_Brightness, &Ui_CStreamConfigClass::m_pBrightnessLabel, "Brightness:"},
    {&Ui_CStreamConfigClass::m_pSlider_Contrast, &Ui_CStreamConfigClass::m_pContrastLabel, "Contrast:"},
    {&Ui_CStreamConfigClass::m_pSlider_Saturation, &Ui_CStreamConfigClass::m_pSaturationLabel, "Saturation:"},
    {&Ui_CStreamConfigClass::m_pSlider_Hue, &Ui_CStreamConfigClass::m_pHueLabel, "Hue:"},
    {&Ui_CStreamConfigClass::m_pSlider_Sharpness, &Ui_CStreamConfigClass::m_pSharpnessLabel, "Sharpness:"},
    {&Ui_CStreamConfigClass::m_pSlider_Noisa, &Ui_CStreamConfigClass::m_pNoiseLabel, "Noise Reduction:"},
};

}  // namespace

void CStreamConfig::InitVideoEffectModeCmb() {
    CComboBox* combo = ui->m_pVideoEffectModeCmb;
    combo->clear();
    combo->addItem(tr("Standard"), QVariant(0));
    combo->addItem(tr("Indoor"), QVariant(1));
    combo->addItem(tr("Dim"), QVariant(2));
    combo->addItem(tr("Outdoor"), QVariant(3));
    combo->addItem(tr("Custom"), QVariant(CStreamEffectRules::kModeCustom));
}

void CStreamConfig::ApplyVisibility(int type, int show) {
    if (show < 0) {
        return;
    }
    (ui.get()->*kStreamEffectRows[type].slider)->setVisible(show != 0);
    (ui.get()->*kStreamEffectRows[type].label)->setVisible(show != 0);
}

namespace {

int StreamShowValue(CStreamEffectRules::EShow show) {
    return show == CStreamEffectRules::EShow::Keep ? -1 : show == CStreamEffectRules::EShow::Show ? 1 : 0;
}

}  // namespace

void CStreamConfig::SetVideoEffectControlVisiable(int mode) {
    const CStreamEffectRules::Visibility visibility =
        CStreamEffectRules::ForMode(m_struVideoPicAbility, m_struCameraPara, m_iCurrentChannelNo, mode);
    for (int type = 0; type < CStreamEffectRules::kTypeCount; ++type) {
        ApplyVisibility(type, StreamShowValue(visibility.slider[type]));
    }
    if (visibility.defaultButton != CStreamEffectRules::EShow::Keep) {
        ui->m_pbtnPictureDefault->setVisible(visibility.defaultButton == CStreamEffectRules::EShow::Show);
    }
}

void CStreamConfig::SetVideoEffectModeVisiable(int show) {
    ui->m_pVideoEffectModeLabel->setVisible(show != 0);
    ui->m_pVideoEffectModeCmb->setVisible(show != 0);
}

void CStreamConfig::RefreshEffectLabel(int type) {
    const StreamEffectRow& row = kStreamEffectRows[type];
    (ui.get()->*row.label)
        ->setText(QCoreApplication::translate("YKConfig::CStreamConfigClass", row.title) +
                  QStringLiteral("(%1)").arg((ui.get()->*row.slider)->value()));
}

void CStreamConfig::SetEffectChangeConnect(int on) {
    using Slot = void (CStreamConfig::*)(int);
    const Slot handlers[CStreamEffectRules::kTypeCount] = {
        &CStreamConfig::OnSliderBrightnessValueChanged, &CStreamConfig::OnSliderContrastValueChanged,
        &CStreamConfig::OnSliderSaturationValueChanged, &CStreamConfig::OnSliderHueValueChanged,
        &CStreamConfig::OnSliderSharonessValueChanged,  &CStreamConfig::OnSliderNoiseValueChanged};
    for (int type = 0; type < CStreamEffectRules::kTypeCount; ++type) {
        QSlider* slider = ui.get()->*kStreamEffectRows[type].slider;
        if (on != 0) {
            connect(slider, &QSlider::valueChanged, this, handlers[type], Qt::UniqueConnection);
            RefreshEffectLabel(type);
        } else {
            disconnect(slider, &QSlider::valueChanged, this, handlers[type]);
        }
    }
}

void CStreamConfig::ShowStreamInfo_Picture() {
    ui->stackedWidget->setEnabled(true);
    const CStreamEffectRules::Visibility channel = CStreamEffectRules::ForChannel(m_struVideoPicAbility);
    for (int type = 0; type < CStreamEffectRules::kTypeCount; ++type) {
        ApplyVisibility(type, StreamShowValue(channel.slider[type]));
    }
    const VideoInputEffect& effect = m_struVideoPicAbility.videoInputEffect;
    const CStreamEffectRules::Conditions conditions = CStreamEffectRules::ConditionsOf(m_struVideoPicAbility);
    if (conditions.inputEffect) {
        const QSignalBlocker sharpness(ui->m_pSlider_Sharpness);
        const QSignalBlocker noise(ui->m_pSlider_Noisa);
        if (effect.sharpness.m_bCapable) {
            ui->m_pSlider_Sharpness->setRange(static_cast<int>(effect.sharpness.m_nMin),
                                              static_cast<int>(effect.sharpness.m_nMax));
        }
        if (effect.denoising.m_bCapable) {
            ui->m_pSlider_Noisa->setRange(static_cast<int>(effect.denoising.m_nMin),
                                          static_cast<int>(effect.denoising.m_nMax));
        }
    }

    const bool offset = CStreamEffectRules::HasPicAdjust(m_struVideoPicAbility);
    if (offset) {
        const CStreamEffectRules::Range h = CStreamEffectRules::HorizontalRange(m_struVideoPicAbility.picAdjust);
        const CStreamEffectRules::Range v = CStreamEffectRules::VerticalRange(m_struVideoPicAbility.picAdjust);
        ui->m_pSpinBox_Horizontal->setRange(h.minimum, h.maximum);
        ui->m_pSpinBox_Horizontal->setToolTip(tr("Adjust ranges %1 to %2.").arg(h.minimum).arg(h.maximum));
        ui->m_pSpinBox_Vertical->setRange(v.minimum, v.maximum);
        ui->m_pSpinBox_Vertical->setToolTip(tr("Adjust ranges %1 to %2.").arg(v.minimum).arg(v.maximum));
    }
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui->m_pHorizonalAdjust, ui->m_pVerticalAdjust, ui->m_pBtnLeftAdjust, ui->m_pBtnRightAdjust,
             ui->m_pBtnUpAdjust, ui->m_pBtnDownAdjust, ui->m_pSpinBox_Horizontal, ui->m_pSpinBox_Vertical}) {
        widget->setVisible(offset);
    }

    const bool modes = m_pDevConfigUnify != nullptr &&
                       (IsSupportVideoEffectModeSettings(m_pDevConfigUnify->GetDeviceType()) || conditions.inputEffect);
    SetVideoEffectModeVisiable(modes ? 1 : 0);
    if (!modes) {
        SetVideoEffectControlVisiable(CStreamEffectRules::kModeCustom);
        return;
    }
    NET_DVR_VIDEO_INPUT_EFFECT record{};
    ReadVideoInput(record);
    const int mode = record.wEffectMode;

    CComboBox* combo = ui->m_pVideoEffectModeCmb;
    disconnect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &CStreamConfig::OnVideoEffectModeChange);
    if (conditions.inputEffect) {
        combo->clear();
        for (int item : CStreamEffectRules::ModeItems(m_struVideoPicAbility)) {
            const QString text = item == CStreamEffectRules::kModeCustom ? tr("Custom")
                                 : item == 0                             ? tr("Standard")
                                 : item == 1                             ? tr("Indoor")
                                 : item == 2                             ? tr("Dim")
                                                                         : tr("Outdoor");
            combo->addItem(text, QVariant(item));
        }
    } else if (combo->count() != 5) {
        InitVideoEffectModeCmb();
    }
    combo->setCurrentIndex(combo->findData(QVariant(mode), Qt::UserRole, Qt::MatchExactly));
    m_iVideoEffectMode = mode;
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &CStreamConfig::OnVideoEffectModeChange);
    SetVideoEffectControlVisiable(mode);
}

bool CStreamConfig::ReadTimeTask() {
    CRecordSlot<ScheduleTaskConfig> tasks(m_pDevConfigUnify, m_iCurrentChannelNo);
    if (!tasks.Read().ok()) {
        return false;
    }
    m_struTimeTask = tasks.Get();
    return true;
}

bool CStreamConfig::ReadVideoInput(NET_DVR_VIDEO_INPUT_EFFECT& record) {
    CRecordSlot<VideoInputConfig> input(m_pDevConfigUnify, m_iCurrentChannelNo);
    if (input.Read().ok()) {
        record = input.Get();
        return true;
    }
    // Shown once per channel load; the writes below leave the record alone.
    if (!m_bVideoInputFailureShown) {
        m_bVideoInputFailureShown = true;
        m_context.ShowLastErrorOf(this, tr("video input effect"), true);
    }
    return false;
}

void CStreamConfig::SetSlidersFromEntry(const _tagPictureColor& entry, bool colourOnly) {
    const int count = colourOnly ? 4 : CStreamEffectRules::kTypeCount;
    for (int type = 0; type < count; ++type) {
        (ui.get()->*kStreamEffectRows[type].slider)->setValue(CStreamEffectRules::Position(entry, type));
    }
}

void CStreamConfig::ShowVideoEffect() {
    m_struPictureColor.dwBrightness = m_struPictureColor.dwContrast = 0;
    m_struPictureColor.dwSaturation = m_struPictureColor.dwHue = 0;
    SetEffectChangeConnect(0);
    if (m_pDevConfigUnify != nullptr) {
        if (CStreamEffectRules::ConditionsOf(m_struVideoPicAbility).sharpOrNoise) {
            NET_DVR_VIDEO_INPUT_EFFECT record{};
            ReadVideoInput(record);
            const _tagPictureColor entry = CStreamEffectRules::EntryFromInputEffect(record);
            SetSlidersFromEntry(entry, false);
            for (int type = 0; type < CStreamEffectRules::kTypeCount; ++type) {
                m_iEffectValue[type] = CStreamEffectRules::Position(entry, type);
            }
        } else {
            CRecordSlot<PictureColorConfig> levels(m_pDevConfigUnify, m_iCurrentChannelNo);
            if (levels.Read(true).ok()) {
                m_struPictureColor = levels.Get();
            }
            SetSlidersFromEntry(m_struPictureColor, true);
            for (int type = 0; type < 4; ++type) {
                m_iEffectValue[type] = CStreamEffectRules::Position(m_struPictureColor, type);
            }
        }
    }
    SetEffectChangeConnect(1);
}

void CStreamConfig::EffectSliderMoved(int type, int value) {
    RefreshEffectLabel(type);
    CStreamEffectRules::SetPosition(m_struPictureColor, type, value);
    const CStreamEffectRules::Conditions conditions = CStreamEffectRules::ConditionsOf(m_struVideoPicAbility);
    if (CStreamEffectRules::WriterFor(conditions, type) == CStreamEffectRules::EWriter::Single) {
        SetSingleCameraEffect(0, m_iCurrentChannelNo, type);
    } else {
        SetCameraEffect();
    }
    m_bEffectChanged = true;
}

void CStreamConfig::OnSliderBrightnessValueChanged(int value) {
    EffectSliderMoved(CStreamEffectRules::kBrightness, value);
}
void CStreamConfig::OnSliderContrastValueChanged(int value) { EffectSliderMoved(CStreamEffectRules::kContrast, value); }
void CStreamConfig::OnSliderSaturationValueChanged(int value) {
    EffectSliderMoved(CStreamEffectRules::kSaturation, value);
}
void CStreamConfig::OnSliderHueValueChanged(int value) { EffectSliderMoved(CStreamEffectRules::kHue, value); }
void CStreamConfig::OnSliderSharonessValueChanged(int value) {
    EffectSliderMoved(CStreamEffectRules::kSharpness, value);
}
void CStreamConfig::OnSliderNoiseValueChanged(int value) { EffectSliderMoved(CStreamEffectRules::kNoise, value); }

int CStreamConfig::SetSingleCameraEffect(int, int channel, int type) {
    if (m_pDevConfigUnify == nullptr) {
        return 0;
    }
    // An unread record is never written back; the single value still goes.
    CRecordSlot<VideoInputConfig> input(m_pDevConfigUnify, m_iCurrentChannelNo);
    input.Read();
    NET_DVR_VIDEO_INPUT_EFFECT record = input.Get();
    NET_DVR_VIDEOPARA_V40 param = CStreamEffectRules::SingleValue(m_struPictureColor, channel, type, record);
    if (m_pDevConfigUnify->SetSingleVideoEffect(channel, &param) == 0) {
        ShowVideoEffect();
        m_context.ShowLastError(this, QString());
        return 0;
    }
    input.Put(record);
    input.Send(true);
    return 1;
}

int CStreamConfig::SetCameraEffect(int, int) {
    if (m_pDevConfigUnify == nullptr) {
        return 0;
    }
    // Every slider move sends the four levels as the page holds them.
    CRecordSlot<PictureColorConfig> levels(m_pDevConfigUnify, m_iCurrentChannelNo);
    levels.Put(m_struPictureColor);
    if (levels.SendCommand().ok()) {
        // What the device holds now: a later refusal goes back to it, not
        // to the values first read.
        for (int type = 0; type < 4; ++type) {
            m_iEffectValue[type] = CStreamEffectRules::Position(m_struPictureColor, type);
        }
        return 1;
    }
    for (int type = 0; type < 4; ++type) {
        CStreamEffectRules::SetPosition(m_struPictureColor, type, m_iEffectValue[type]);
    }
    SetEffectChangeConnect(0);
    SetSlidersFromEntry(m_struPictureColor, true);
    SetEffectChangeConnect(1);
    m_context.ShowLastError(this, tr("Set camera parameters failed. "));
    return 0;
}

bool CStreamConfig::ReadModeDefaults(int mode) {
    if (m_mapPictureColor.contains(mode)) {
        return true;
    }
    if (m_pDevConfigUnify == nullptr) {
        return false;
    }
    NET_DVR_DEFAULT_VIDEO_COND condition{};
    condition.dwSize = sizeof(condition);
    condition.dwChannel = static_cast<DWORD>(m_iCurrentChannelNo);
    condition.dwVideoMode = static_cast<DWORD>(mode);
    NET_DVR_VIDEO_EFFECT answer{};
    unsigned int status = 1;
    if (m_pDevConfigUnify->GetDefaultVideoEffect(1, &condition, &answer, status) != 0 && status == 0) {
        m_mapPictureColor.insert(mode, CStreamEffectRules::EntryFromDefault(answer));
        return true;
    }
    return false;
}

void CStreamConfig::OnBtnPictureDefault() {
    if (CStreamEffectRules::ConditionsOf(m_struVideoPicAbility).sharpOrNoise) {
        ReadModeDefaults(m_iVideoEffectMode);
        if (!m_mapPictureColor.contains(m_iVideoEffectMode)) {
            m_mapPictureColor.insert(m_iVideoEffectMode, CStreamEffectRules::DefaultEntry());
        }
        m_struPictureColor = m_mapPictureColor.value(m_iVideoEffectMode);
        // Connected: every slider that moves writes its default.
        const _tagPictureColor entry = m_struPictureColor;
        SetSlidersFromEntry(entry, false);
        return;
    }
    for (int type = 0; type < 4; ++type) {
        CStreamEffectRules::SetPosition(m_struPictureColor, type, CStreamEffectRules::kDefaultLevel);
    }
    if (SetCameraEffect() == 0) {
        return;
    }
    SetSlidersFromEntry(CStreamEffectRules::DefaultEntry(), true);
}

void CStreamConfig::OnVideoEffectModeChange(int) {
    const int mode = ui->m_pVideoEffectModeCmb->currentData().toInt();
    SetVideoEffectControlVisiable(mode);
    update();
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    CRecordSlot<VideoInputConfig> input(m_pDevConfigUnify, m_iCurrentChannelNo);
    const bool read = input.Read().ok();
    NET_DVR_VIDEO_INPUT_EFFECT record = input.Get();
    record.wEffectMode = static_cast<WORD>(mode);
    m_iVideoEffectMode = mode;
    if (CStreamEffectRules::ConditionsOf(m_struVideoPicAbility).sharpOrNoise) {
        ReadModeDefaults(mode);
        if (!m_mapPictureColor.contains(mode)) {
            m_mapPictureColor.insert(mode, CStreamEffectRules::DefaultEntry());
        }
        const _tagPictureColor entry = m_mapPictureColor.value(mode);
        SetEffectChangeConnect(0);
        SetSlidersFromEntry(entry, false);
        CStreamEffectRules::ApplyEntry(entry, record);
        SetEffectChangeConnect(1);
    }
    m_bEffectChanged = true;
    if (!read) {
        // An unread record would send zeros for everything but the mode.
        return;
    }
    input.Put(record);
    if (input.Send().state == ESlotSend::Failed) {
        m_context.ShowLastError(this, QString());
    }
}

void CStreamConfig::AdjustPicture(int direction, int step) {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    if (m_pDevConfigUnify->MatrixPicAdjust(m_iCurrentChannelNo, direction, step) == 0) {
        m_context.ShowLastErrorOf(this, QString(), false);
    }
}

void CStreamConfig::OnBtnLeftAdjust() { AdjustPicture(1, ui->m_pSpinBox_Horizontal->value()); }
void CStreamConfig::OnBtnRightAdjust() { AdjustPicture(2, ui->m_pSpinBox_Horizontal->value()); }
void CStreamConfig::OnBtnUpAdjust() { AdjustPicture(3, ui->m_pSpinBox_Vertical->value()); }
void CStreamConfig::OnBtnDownAdjust() { AdjustPicture(4, ui->m_pSpinBox_Vertical->value()); }

}  // namespace YKConfig
