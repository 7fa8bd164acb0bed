#include "CZHVServerConfig.h"

#include <cstring>

#include <QLineEdit>
#include <QStackedWidget>

#include "CConfigTreeView.h"
#include "CPageContext.h"
#include "CWarnInfoDlg.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "YKConfigUtility.h"
#include "ZHVServerRules.h"
#include "Public/Layout/CPageStackFitter.h"
#include "ui_ZHVServerWndConfig.h"

namespace YKConfig {

namespace {

const int kZHVServerTreeType = 8;
// The window reads and writes the picture of the server's first channel.
const int kZHVQualityChannel = 1;
const int kZHVUserNameBytes = 32;

bool ZHVDiffers(const void* working, const void* device, std::size_t size) {
    return std::memcmp(working, device, size) != 0;
}

}  // namespace

CZHVServerConfig::CZHVServerConfig(QWidget* parent)
    : CMainWindow(parent), m_ui(std::make_unique<Ui_ZHVServerWndConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    new CPageStackFitter(m_ui->m_pStackedWidget);
    SetShowCloseBtn(true);
    SetCloseBtnBehavior(false);
    // The header is a form label, which is narrow unless told otherwise.
    m_ui->m_pLabelHeaderInfo->setMaximumWidth(QWIDGETSIZE_MAX);
    InitialControls();
    InitialMembers();
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CZHVServerConfig::OnClose);
    connect(m_ui->m_pBtnApplyNetWork, &QPushButton::clicked, this,
            &CZHVServerConfig::on_m_pPushButtonApplyNetWork_clicked);
    connect(m_ui->m_pBtnApplyUser, &QPushButton::clicked, this, &CZHVServerConfig::on_m_pPushButtonApplyUser_clicked);
    connect(m_ui->m_pBtnApplyVedioQuality, &QPushButton::clicked, this,
            &CZHVServerConfig::on_m_pPushButtonApplyVedioQuality_clicked);
    connect(m_ui->m_pMainTreeView, &CConfigTreeView::TreeItemClicked, this, &CZHVServerConfig::ClickDeviceConfigSlot);
    connect(m_ui->m_pComboMaxBitrate, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CZHVServerConfig::MaxBitRateComboChanged);
    connect(m_ui->m_pComboResolution, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CZHVServerConfig::ResolutionComboChanged);
    m_ui->m_pMainTreeView->SetConfigTreeType(kZHVServerTreeType);
    ClickDeviceConfigSlot(0, 0);
}

CZHVServerConfig::~CZHVServerConfig() = default;

void CZHVServerConfig::InitialControls() {
    m_ui->m_plineEditCustomiseMaxBitRate->setValidator(new CIntValidator(
        ZHVServerRules::kCustomBitrateMin, ZHVServerRules::kCustomBitrateMax, m_ui->m_plineEditCustomiseMaxBitRate));
    m_ui->m_plineEditCustomiseMaxBitRate->setToolTip(tr("Max bitrate ranges from 32 to 8192."));
    m_ui->m_pComboMoreResolution->hide();
    m_ui->m_plineEditCustomiseMaxBitRate->hide();
    m_ui->label_4->hide();
    m_ui->m_pLineEditUserName->setValidator(new CRegExpValidator(kZHVUserNameBytes, m_ui->m_pLineEditUserName));
    m_ui->m_pLineEditNewPassword->setValidator(
        new CRegExpValidator(ZHVServerRules::kPasswordBytes, m_ui->m_pLineEditNewPassword));
    m_ui->m_pLineEditConfirmNewPassword->setValidator(
        new CRegExpValidator(ZHVServerRules::kPasswordBytes, m_ui->m_pLineEditConfirmNewPassword));
    m_ui->m_plineEdit_DevicePort->setValidator(
        new CIntValidator(ZHVServerRules::kPortMin, ZHVServerRules::kPortMax, m_ui->m_plineEdit_DevicePort));
    m_ui->m_plineEdit_DeviceType->setEnabled(false);
    m_ui->m_plineEdit_ChannelNumber->setEnabled(false);
}

void CZHVServerConfig::InitialMembers() {
    std::memset(&m_struDeviceCfg, 0, sizeof(m_struDeviceCfg));
    std::memset(&m_struNetCfg, 0, sizeof(m_struNetCfg));
    std::memset(&m_struUserCfg, 0, sizeof(m_struUserCfg));
    std::memset(&m_struCompressionCfg, 0, sizeof(m_struCompressionCfg));
    std::memset(&m_struNetCfgDevice, 0, sizeof(m_struNetCfgDevice));
    std::memset(&m_struUserCfgDevice, 0, sizeof(m_struUserCfgDevice));
    std::memset(&m_struCompressionCfgDevice, 0, sizeof(m_struCompressionCfgDevice));
    m_iNetSaveResult = 0;
    m_iUserSaveResult = 0;
    m_iVedioQualitySaveResult = 0;
    m_bNetNeedLoad = true;
    m_bUserNeedLoad = true;
    m_bVedioQualityNeedLoad = true;
    m_bNetReadFailed = false;
    m_bUserReadFailed = false;
    m_bVedioQualityReadFailed = false;
    m_iUserID = -1;
    m_mapFrameRate.clear();
    m_mapMaxBitRate.clear();
    m_mapFrameRate = ZHVServerRules::FrameRateTable();
    m_mapMaxBitRate = ZHVServerRules::MaxBitRateTable();
}

void CZHVServerConfig::ReInit() {
    m_ui->m_pMainTreeView->SetConfigTreeType(kZHVServerTreeType);
    InitialMembers();
    // A page whose read failed for the last server reads again for this one.
    for (QWidget* apply :
         {static_cast<QWidget*>(m_ui->m_pBtnApplyNetWork), static_cast<QWidget*>(m_ui->m_pBtnApplyUser),
          static_cast<QWidget*>(m_ui->m_pBtnApplyVedioQuality)}) {
        apply->setEnabled(true);
    }
    m_ui->m_plineEditCustomiseMaxBitRate->clear();
    m_ui->m_pStackedWidget->setCurrentIndex(kPageStatus);
    ClickDeviceConfigSlot(0, 0);
}

bool CZHVServerConfig::ShowDeviceInfo() {
    if (m_deviceBusiness.GetDeviceV40Parameters(m_iUserID, &m_struDeviceCfg) != 0) {
        return false;
    }
    ShowDeviceInfo_Status();
    _tagIPCEncodeParameters options;
    options.SetInitial();
    if (m_streamBusiness.GetIPCEncodeParameters(m_iUserID, kZHVQualityChannel, &options) != 0) {
        return false;
    }
    m_ui->m_pComboResolution->clear();
    m_ui->m_pComboFrameRate->clear();
    m_ui->m_pComboMaxBitrate->clear();
    m_ui->m_pComboMoreResolution->clear();
    const ZHVServerRules::SQualityLists lists = ZHVServerRules::QualityLists(options);
    const std::pair<CComboBox*, const std::vector<ZHVServerRules::SItem>*> fills[] = {
        {m_ui->m_pComboResolution, &lists.resolutions},
        {m_ui->m_pComboMoreResolution, &lists.moreResolutions},
        {m_ui->m_pComboFrameRate, &lists.frameRates},
        {m_ui->m_pComboMaxBitrate, &lists.bitrates},
    };
    for (const auto& fill : fills) {
        for (const ZHVServerRules::SItem& item : *fill.second) {
            fill.first->addItem(item.text, item.code);
        }
    }
    return true;
}

void CZHVServerConfig::ClickDeviceConfigSlot(int iID, int iParentID) {
    // A group's own row means its first page.
    const int group = iParentID < 0 ? iID : iParentID;
    const int item = iParentID < 0 ? 0 : iID;
    ShowPageAt(group, item);
}

bool CZHVServerConfig::ShowPageAt(int group, int item) {
    EHostedPage id = EHostedPage::ZHVInformation;
    return group >= 0 && FindHostedPage(EHostFamily::ZHVServer, item, group, &id) && ShowPage(id);
}

bool CZHVServerConfig::ShowPage(EHostedPage id) {
    const SPagePlace* place = HostedPlace(id, EHostFamily::ZHVServer);
    if (place == nullptr) {
        return false;
    }
    switch (id) {
        case EHostedPage::ZHVInformation:
            m_ui->m_pStackedWidget->setCurrentWidget(m_ui->m_pPageStatus);
            break;
        case EHostedPage::ZHVUser:
            m_ui->m_pStackedWidget->setCurrentWidget(m_ui->m_pPageUser);
            break;
        case EHostedPage::ZHVNetwork:
            m_ui->m_pStackedWidget->setCurrentWidget(m_ui->m_pPageNetwork);
            break;
        case EHostedPage::ZHVVideoQuality:
            m_ui->m_pStackedWidget->setCurrentWidget(m_ui->m_pPageVedioQuality);
            break;
        default:
            return false;
    }
    SetHeader(tr(place->header));
    switch (id) {
        case EHostedPage::ZHVInformation:
            ShowDeviceInfo_Status();
            break;
        case EHostedPage::ZHVUser:
            VisitUser();
            break;
        case EHostedPage::ZHVNetwork:
            VisitNetwork();
            break;
        default:
            VisitVedioQuality();
            break;
    }
    return true;
}

bool CZHVServerConfig::ChangePageToSystem(int iIndex) { return ShowPageAt(0, iIndex); }
bool CZHVServerConfig::ChangePageToNetwork(int iIndex) { return ShowPageAt(1, iIndex); }
bool CZHVServerConfig::ChangePageToImage(int iIndex) { return ShowPageAt(2, iIndex); }
bool CZHVServerConfig::ChangePageToSystem_Information() { return ShowPage(EHostedPage::ZHVInformation); }
bool CZHVServerConfig::ChangePageToImage_VedioQuality() { return ShowPage(EHostedPage::ZHVVideoQuality); }
bool CZHVServerConfig::ChangePageToSystem_User() { return ShowPage(EHostedPage::ZHVUser); }
bool CZHVServerConfig::ChangePagetoNetwork_General() { return ShowPage(EHostedPage::ZHVNetwork); }

void CZHVServerConfig::ShowDeviceInfo_Status() {
    m_ui->m_plineEdit_DeviceType->setText(QStringLiteral("ZHV_SERVER"));
    m_ui->m_plineEdit_ChannelNumber->setText(QString::number(m_struDeviceCfg.byChanNum));
    m_ui->m_plineEdit_SerialNumber->setText(ZHVServerRules::SerialText(m_struDeviceCfg));
    m_ui->m_plabel_Version->setText(ZHVServerRules::VersionText(m_struDeviceCfg));
}

void CZHVServerConfig::ShowSaveInformation(int iState) {
    if (iState == 0) {
        return;
    }
    CPageContext(GetDevConfigUnify()).Inform(this, tr("Saving failed."));
}

void CZHVServerConfig::OnClose() { accept(); }

void CZHVServerConfig::SetHeader(const QString& title) {
    m_ui->m_pLabelHeaderInfo->setText(CombineInfoToFormatString(title, QString()));
}

void CZHVServerConfig::ShowFieldTip(QLineEdit* field, const QString& text) {
    field->setFocus();
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), text, nullptr);
}

void CZHVServerConfig::ShowReadFailure(QWidget* applyButton, const QString& name) {
    applyButton->setEnabled(false);
    const CPageContext context(GetDevConfigUnify());
    const QString withError = context.LastErrorTextOf(this, name, true);
    context.Inform(this, withError.isEmpty() ? tr("Get %1 failed.").arg(name) : withError, tr("Error"));
}

// ---- video quality ----

void CZHVServerConfig::VisitVedioQuality() {
    if (m_bVedioQualityNeedLoad) {
        m_bVedioQualityNeedLoad = false;
        m_bVedioQualityReadFailed = !GetDeviceConfig_VedioQuality();
        if (m_bVedioQualityReadFailed) {
            ShowReadFailure(m_ui->m_pBtnApplyVedioQuality, tr("video quality parameters"));
        }
    }
    ShowDeviceInfo_VedioQuality();
}

bool CZHVServerConfig::GetDeviceConfig_VedioQuality() {
    NET_DVR_COMPRESSIONCFG_V30 read{};
    if (m_streamBusiness.GetCompressionParameters(m_iUserID, kZHVQualityChannel, &read) != 0) {
        // The wrapper keeps no error of its own; the message needs the SDK's.
        CPageContext(GetDevConfigUnify()).TakeSdkError();
        return false;
    }
    m_struCompressionCfg = read;
    m_struCompressionCfgDevice = read;
    return true;
}

void CZHVServerConfig::ShowDeviceInfo_VedioQuality() {
    const ZHVServerRules::SQualityShown shown = ZHVServerRules::ShowQuality(m_struCompressionCfg);
    const int resolution = m_ui->m_pComboResolution->findData(shown.resolution);
    if (resolution >= 0) {
        m_ui->m_pComboResolution->setCurrentIndex(resolution);
    } else {
        m_ui->m_pComboResolution->setCurrentIndex(m_ui->m_pComboResolution->findData(ZHVServerRules::kMoreCode));
        m_ui->m_pComboMoreResolution->setCurrentIndex(m_ui->m_pComboMoreResolution->findData(shown.resolution));
    }
    m_ui->m_pComboFrameRate->setCurrentIndex(m_ui->m_pComboFrameRate->findData(shown.frameRate));
    if (!shown.custom) {
        m_ui->m_pComboMaxBitrate->setCurrentIndex(m_ui->m_pComboMaxBitrate->findData(static_cast<int>(shown.bitrate)));
    } else {
        m_ui->m_plineEditCustomiseMaxBitRate->setText(shown.customText);
        m_ui->m_pComboMaxBitrate->setCurrentIndex(
            m_ui->m_pComboMaxBitrate->findText(ZHVServerRules::CustomBitrateText()));
    }
}

bool CZHVServerConfig::CheckVedioQualityValid() {
    if (m_ui->m_pComboMaxBitrate->currentData().toInt() >= 0) {
        return true;
    }
    if (ZHVServerRules::CustomBitrateValid(m_ui->m_plineEditCustomiseMaxBitRate->text())) {
        return true;
    }
    ShowFieldTip(m_ui->m_plineEditCustomiseMaxBitRate, tr("Max bit rate ranges from 32 to 8192."));
    return false;
}

void CZHVServerConfig::SetDeviceInfo_VedioQuality() {
    ZHVServerRules::SQualityChoice choice;
    choice.resolution = m_ui->m_pComboResolution->currentData().toInt();
    choice.hasMoreResolution = m_ui->m_pComboMoreResolution->currentIndex() >= 0;
    choice.moreResolution = m_ui->m_pComboMoreResolution->currentData().toInt();
    choice.hasFrameRate = m_ui->m_pComboFrameRate->currentIndex() >= 0;
    choice.frameRate = m_ui->m_pComboFrameRate->currentData().toInt();
    choice.bitrate = m_ui->m_pComboMaxBitrate->currentData().toInt();
    choice.customText = m_ui->m_plineEditCustomiseMaxBitRate->text();
    ZHVServerRules::WriteQuality(m_struCompressionCfg, choice);
}

void CZHVServerConfig::SaveDeviceInfo_VedioQuality() {
    if (!ZHVDiffers(&m_struCompressionCfg, &m_struCompressionCfgDevice, sizeof(m_struCompressionCfg))) {
        return;
    }
    m_iVedioQualitySaveResult =
        m_streamBusiness.SetCompressionParameters(m_iUserID, kZHVQualityChannel, &m_struCompressionCfg);
    if (m_iVedioQualitySaveResult == 0) {
        m_struCompressionCfgDevice = m_struCompressionCfg;
    }
}

void CZHVServerConfig::on_m_pPushButtonApplyVedioQuality_clicked() {
    if (m_bVedioQualityReadFailed || !CheckVedioQualityValid()) {
        return;
    }
    SetDeviceInfo_VedioQuality();
    SaveDeviceInfo_VedioQuality();
    ShowSaveInformation(m_iVedioQualitySaveResult);
}

void CZHVServerConfig::MaxBitRateComboChanged(int iIndex) {
    const bool custom = m_ui->m_pComboMaxBitrate->itemData(iIndex).toInt() < 0;
    m_ui->m_plineEditCustomiseMaxBitRate->setVisible(custom);
    m_ui->label_4->setVisible(custom);
}

void CZHVServerConfig::ResolutionComboChanged(int iIndex) {
    m_ui->m_pComboMoreResolution->setVisible(m_ui->m_pComboResolution->itemData(iIndex).toInt() < 0);
}

// ---- user ----

void CZHVServerConfig::VisitUser() {
    if (m_bUserNeedLoad) {
        m_bUserNeedLoad = false;
        m_bUserReadFailed = !GetDeviceConfig_User();
        if (m_bUserReadFailed) {
            ShowReadFailure(m_ui->m_pBtnApplyUser, tr("user parameters"));
        }
    }
    ShowDeviceInfo_User();
}

bool CZHVServerConfig::GetDeviceConfig_User() {
    // Read aside: the table carries every account, and a failed read must
    // leave nothing that a later send could take for them.
    auto read = std::make_unique<NET_DVR_USER_V30>();
    std::memset(read.get(), 0, sizeof(NET_DVR_USER_V30));
    if (m_deviceBusiness.GetUserParameters(m_iUserID, read.get()) != 0) {
        return false;
    }
    m_struUserCfg = *read;
    m_struUserCfgDevice = *read;
    return true;
}

void CZHVServerConfig::ShowDeviceInfo_User() {
    m_ui->m_pLineEditUserName->setText(ZHVServerRules::UserName(m_struUserCfg));
    const QString password = ZHVServerRules::UserPassword(m_struUserCfg);
    m_ui->m_pLineEditNewPassword->setText(password);
    m_ui->m_pLineEditConfirmNewPassword->setText(password);
}

bool CZHVServerConfig::CheckUserValid() {
    const ZHVServerRules::EUserCheck check =
        ZHVServerRules::CheckUser(m_ui->m_pLineEditNewPassword->text(), m_ui->m_pLineEditConfirmNewPassword->text());
    if (check == ZHVServerRules::EUserCheck::Ok) {
        return true;
    }
    ShowFieldTip(
        ZHVServerRules::AtConfirmation(check) ? m_ui->m_pLineEditConfirmNewPassword : m_ui->m_pLineEditNewPassword,
        ZHVServerRules::UserCheckText(check));
    return false;
}

void CZHVServerConfig::SetDeviceInfo_User() {
    ZHVServerRules::WritePassword(m_struUserCfg, m_ui->m_pLineEditNewPassword->text());
}

void CZHVServerConfig::SaveDeviceInfo_User() {
    if (!ZHVDiffers(&m_struUserCfg, &m_struUserCfgDevice, sizeof(m_struUserCfg))) {
        return;
    }
    m_iUserSaveResult = m_deviceBusiness.SetUserParameters(m_iUserID, &m_struUserCfg);
    if (m_iUserSaveResult == 0) {
        m_struUserCfgDevice = m_struUserCfg;
    }
}

void CZHVServerConfig::on_m_pPushButtonApplyUser_clicked() {
    if (m_bUserReadFailed || !CheckUserValid()) {
        return;
    }
    SetDeviceInfo_User();
    SaveDeviceInfo_User();
    ShowSaveInformation(m_iUserSaveResult);
}

// ---- network ----

void CZHVServerConfig::VisitNetwork() {
    if (m_bNetNeedLoad) {
        m_bNetNeedLoad = false;
        m_bNetReadFailed = !GetDeviceConfig_Network();
        if (m_bNetReadFailed) {
            ShowReadFailure(m_ui->m_pBtnApplyNetWork, tr("network parameters"));
        }
    }
    ShowDeviceInfo_Network();
}

bool CZHVServerConfig::GetDeviceConfig_Network() {
    NET_DVR_NETCFG_V30 read{};
    if (m_deviceBusiness.GetNetParameters(m_iUserID, &read) != 0) {
        return false;
    }
    m_struNetCfg = read;
    m_struNetCfgDevice = read;
    return true;
}

void CZHVServerConfig::ShowDeviceInfo_Network() {
    m_ui->m_plineEdit_IPAddress->setText(ZHVServerRules::AddressText(m_struNetCfg));
    m_ui->m_plineEdit_DevicePort->setText(ZHVServerRules::PortText(m_struNetCfg));
}

bool CZHVServerConfig::CheckNetworkValid() {
    if (m_bNetNeedLoad || ZHVServerRules::PortValid(m_ui->m_plineEdit_DevicePort->text())) {
        return true;
    }
    ShowFieldTip(m_ui->m_plineEdit_DevicePort, tr("Device port ranges is 2000-65535."));
    return false;
}

void CZHVServerConfig::SetDeviceInfo_Network() {
    ZHVServerRules::WriteNetwork(m_struNetCfg, m_ui->m_plineEdit_IPAddress->text(),
                                 m_ui->m_plineEdit_DevicePort->text());
}

void CZHVServerConfig::SaveDeviceInfo_Network() {
    if (ZHVDiffers(&m_struNetCfg, &m_struNetCfgDevice, sizeof(m_struNetCfg))) {
        m_iNetSaveResult = m_deviceBusiness.SetNetParameters(m_iUserID, &m_struNetCfg);
        if (m_iNetSaveResult == 0) {
            m_struNetCfgDevice = m_struNetCfg;
        }
    }
    if (m_iNetSaveResult != 0) {
        return;
    }
    const int answer = CWarnInfoDlg::CheckMessageInfo(
        tr("Information"), tr("Save successful. The parameters will take effect after rebooting device, reboot now?"),
        this);
    if (answer != 1) {
        return;
    }
    const CPageContext context(GetDevConfigUnify());
    if (m_deviceBusiness.RebootDevice(m_iUserID) > 0) {
        context.Inform(this, tr("Reboot successful."));
        accept();
    } else {
        context.Inform(this, tr("Reboot failed!"));
    }
}

void CZHVServerConfig::on_m_pPushButtonApplyNetWork_clicked() {
    if (m_bNetReadFailed || !CheckNetworkValid()) {
        return;
    }
    SetDeviceInfo_Network();
    SaveDeviceInfo_Network();
    ShowSaveInformation(m_iNetSaveResult);
}

}  // namespace YKConfig
