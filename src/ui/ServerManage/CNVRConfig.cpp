#include "ServerManage/CNVRConfig.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QIcon>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QListWidgetItem>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTime>

#include <cstring>
#include <vector>

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "ServerManage/CDDNSSettings.h"
#include "ResourceModel/CModelManager.h"
#include "ServerManage/CNTPSettings.h"
#include "ServerManage/CNVRChannel.h"
#include "ServerManage/CNVRChannelBinding.h"
#include "ServerManage/CNVRChannelInfoWidget.h"
#include "ServerManage/CNVRConfigRules.h"
#include "ServerManage/CNVRIpChannels.h"
#include "ServerManage/CNVRScheduleRules.h"
#include "ServerManage/CNVRUserTable.h"
#include "ServerManage/CNVRSearchRules.h"
#include "BusinessRelated/CErrorInfoMgr.h"
#include "ServerManage/CNetAdvanceSettings.h"
#include "ServerManage/CRemoteUser.h"
#include "DeviceConfig/CDeviceAbilityMgr.h"
#include "DeviceConfig/CDeviceCfgBusiness.h"
#include "DeviceConfig/CStreamCfgBusiness.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/NVRMgr/NVR/CNVR.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "ServerManage/NVRScheCopy.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Base/CWidgetTimer.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/DateTimeEdit/CDateTimeEdit.h"
#include "Public/Dialog/CProgress.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/DeviceLog/LogSmartQuery.h"
#include "Public/GuiTextCodec.h"
#include "Public/Schedule/CScheduleComBoBox.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/CTreeViewItem.h"
#include "Public/Table/RemoteFileEvent.h"
#include "Public/Table/RemoteLogEvent.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CDeviceRegExpValidator.h"
#include "Public/Validator/CIntValidator.h"
#include "ServerManage/RemoteFileSearchThread.h"
#include "ServerManage/RemoteLogSearchThread.h"
#include "ResourceModel/CGroupModel.h"
#include "ServerManage/SettingsFields.h"
#include "XRNetSDK.h"
#include "Zul.h"
#include "playback/CRemotePlayWnd.h"
#include "ui_NVRWndConfig.h"

using Kelo7310::CDeviceCfgBusiness;
using Kelo7310::CSingleton;

namespace {

constexpr int kWindowWidth = 868;
constexpr int kWindowHeight = 660;
constexpr int kNameBytes = 32;
constexpr int kAddressBytes = 15;
constexpr int kExceptionNetworkBroken = 2;
// The SDK's last errors that mean the login lacks the right.
constexpr DWORD kNoRightErrors[] = {2, 13};

bool IsNoRightError(DWORD error) {
    for (DWORD code : kNoRightErrors) {
        if (code == error) {
            return true;
        }
    }
    return false;
}

QString Tr(const char* text) { return QCoreApplication::translate("CNVRConfig", text); }

void ShowFailure(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInfoAtRightBottomANDAddEvent(text, parent);
    }
}

// "Error code is N." with the SDK's explanation, for a failure that is
// not a missing right.
QString SdkErrorText(DWORD error) {
    return QObject::tr("Error code is %1.").arg(error) +
           CSingleton<CErrorInfoMgr>::Instance()->GetXRNetSDKErrorInfo(error);
}

void ShowSuccess(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformationAtScreenRightBottom(text, parent, false);
    }
}

// One paragraph of a page description; the second of two stands apart by
// its top and bottom margins.
QString DescriptionParagraph(const QString& text, bool spaced) {
    const int margin = spaced ? 6 : 0;
    return QStringLiteral(
               "<p style=\" margin-top:%1px; margin-bottom:%1px; margin-left:0px; margin-right:0px; "
               "-qt-block-indent:0; text-indent:0px;\"><span style=\" font-family:'Arial'; "
               "font-size:13pt; font-weight:400; color:#467735;\">%2</span></p>\n")
        .arg(margin)
        .arg(text);
}

QString DescriptionDocument(const QString& first, const QString& second) {
    QString body = DescriptionParagraph(first, false);
    if (!second.isEmpty()) {
        body += DescriptionParagraph(second, true);
    }
    return QStringLiteral(
               "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
               "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
               "p, li { white-space: pre-wrap; }\n"
               "</style></head><body style=\" font-family:'Arial'; font-size:9pt; font-weight:400; "
               "font-style:normal;\">\n") +
           body + QStringLiteral("</body></html>");
}

struct SDescription {
    const char* first;
    const char* second;
};

const SDescription kDescriptions[CNVRConfig::PageCount] = {
    {QT_TRANSLATE_NOOP("CNVRConfig", "Display device information, "),
     QT_TRANSLATE_NOOP("CNVRConfig", "including device type, channel number, etc.")},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Configure general parameters of device "),
     QT_TRANSLATE_NOOP("CNVRConfig", "(e.g., device name, device number, etc.).")},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Configure channel parameters of a device "),
     QT_TRANSLATE_NOOP("CNVRConfig", "(e.g., add/delete IP camera, etc.).")},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Configure record schedule."), nullptr},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Configure network parameters "),
     QT_TRANSLATE_NOOP("CNVRConfig", "(e.g., IP address, port, etc.).")},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Add, modify and delete the user."),
     QT_TRANSLATE_NOOP("CNVRConfig", "Assign operating permission to each user.")},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Configure HDD parameters."), nullptr},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Configure the device exception triggered actions for each exception type."),
     nullptr},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Search the record files of a device."), nullptr},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Search and view logs."), nullptr},
};

struct SComboItem {
    const char* text;
    int data;
};

const SComboItem kRecordReplaceItems[] = {{QT_TRANSLATE_NOOP("CNVRConfig", "No"), 0},
                                          {QT_TRANSLATE_NOOP("CNVRConfig", "Yes"), 1}};
const SComboItem kNicItems[] = {
    {QT_TRANSLATE_NOOP("CNVRConfig", "10M Half-Dup"), 1},        {QT_TRANSLATE_NOOP("CNVRConfig", "10M Full-Dup"), 2},
    {QT_TRANSLATE_NOOP("CNVRConfig", "100M Half-Dup"), 3},       {QT_TRANSLATE_NOOP("CNVRConfig", "100M Full-Dup"), 4},
    {QT_TRANSLATE_NOOP("CNVRConfig", "10M/100M/1000M Auto"), 5}, {QT_TRANSLATE_NOOP("CNVRConfig", "1000M Full-Dup"), 6},
};
const SComboItem kExceptionItems[] = {{QT_TRANSLATE_NOOP("CNVRConfig", "Network Broken"), 2},
                                      {QT_TRANSLATE_NOOP("CNVRConfig", "Illegal Access"), 4}};
const SComboItem kQueryModeItems[] = {
    {QT_TRANSLATE_NOOP("CNVRConfig", "All"), 0},
    {QT_TRANSLATE_NOOP("CNVRConfig", "By Type"), 1},
    {QT_TRANSLATE_NOOP("CNVRConfig", "By Time"), 2},
    {QT_TRANSLATE_NOOP("CNVRConfig", "By Type and Time"), 3},
};
const SComboItem kAttributeItems[] = {{QT_TRANSLATE_NOOP("CNVRConfig", "All"), 0},
                                      {QT_TRANSLATE_NOOP("CNVRConfig", "Unlocked"), 1},
                                      {QT_TRANSLATE_NOOP("CNVRConfig", "Locked"), 2}};
const SComboItem kMainLogTypes[] = {
    {QT_TRANSLATE_NOOP("CNVRConfig", "All"), 0},         {QT_TRANSLATE_NOOP("CNVRConfig", "Alarm"), 1},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Exception"), 2},   {QT_TRANSLATE_NOOP("CNVRConfig", "Operation"), 3},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Information"), 4},
};

template <size_t N>
void AddItems(QComboBox* combo, const SComboItem (&items)[N]) {
    for (const SComboItem& item : items) {
        combo->addItem(QIcon(), Tr(item.text), item.data);
    }
}

struct SColumn {
    const char* text;
    int width;  // -1: the default width
};

template <size_t N>
void SetColumns(CTableView* view, const SColumn (&columns)[N]) {
    QStringList labels;
    for (const SColumn& column : columns) {
        labels << Tr(column.text);
    }
    view->SetHeaderLabels(labels);
    for (size_t i = 0; i < N; ++i) {
        if (columns[i].width >= 0) {
            view->setColumnWidth(static_cast<int>(i), columns[i].width);
        }
    }
}

const SColumn kHddColumns[] = {
    {QT_TRANSLATE_NOOP("CNVRConfig", "HDD No."), 65},      {QT_TRANSLATE_NOOP("CNVRConfig", "Disk Driver"), 75},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Capacity(MB)"), 80}, {QT_TRANSLATE_NOOP("CNVRConfig", "Free Space(MB)"), 95},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Status"), 80},       {QT_TRANSLATE_NOOP("CNVRConfig", "Type"), 75}};
const SColumn kUserColumns[] = {{QT_TRANSLATE_NOOP("CNVRConfig", "User Name"), 100},
                                {QT_TRANSLATE_NOOP("CNVRConfig", "Priority"), -1},
                                {QT_TRANSLATE_NOOP("CNVRConfig", " IP Address"), -1},
                                {QT_TRANSLATE_NOOP("CNVRConfig", " Physical Address"), -1}};
const SColumn kFileColumns[] = {
    {QT_TRANSLATE_NOOP("CNVRConfig", "ID"), 50},         {QT_TRANSLATE_NOOP("CNVRConfig", "File Name"), 180},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Size"), 50},       {QT_TRANSLATE_NOOP("CNVRConfig", "Start Time"), 130},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Stop Time"), 130}, {QT_TRANSLATE_NOOP("CNVRConfig", "Status"), 50},
    {QT_TRANSLATE_NOOP("CNVRConfig", "View"), 50}};
const SColumn kLogColumns[] = {{QT_TRANSLATE_NOOP("CNVRConfig", "ID"), 80},
                               {QT_TRANSLATE_NOOP("CNVRConfig", "Operation time"), 120},
                               {QT_TRANSLATE_NOOP("CNVRConfig", "Major Type"), 80},
                               {QT_TRANSLATE_NOOP("CNVRConfig", "Minor Type"), 120},
                               {QT_TRANSLATE_NOOP("CNVRConfig", "Remote Operator"), 80},
                               {QT_TRANSLATE_NOOP("CNVRConfig", "Local Operator"), 80},
                               {QT_TRANSLATE_NOOP("CNVRConfig", "Remote Host Address"), 80},
                               {QT_TRANSLATE_NOOP("CNVRConfig", "Channel Name"), 80},
                               {QT_TRANSLATE_NOOP("CNVRConfig", "Description"), 480}};

constexpr int kFileStatusColumn = 5;

}  // namespace

CNVRConfig::CNVRConfig(QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true),
      m_ui(std::make_unique<KeloUiForMac::Ui_NVRWndConfig>()),
      m_logSearchThread(std::make_unique<RemoteLogSearchThread>()),
      m_fileSearchThread(std::make_unique<RemoteFileSearchThread>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    setFixedSize(kWindowWidth, kWindowHeight);
    SetShowCloseBtn(true);
    SetCloseBtnBehavior(false);
    InitialMembers();
    InitialControls();

    // Connected only now: filling the form's lists above must not load pages.
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CNVRConfig::OnClose);
    connect(m_ui->m_pSaveBtn, &QPushButton::clicked, this, &CNVRConfig::ClickSaveBtn);
    connect(m_ui->m_pRebootBtn, &QPushButton::clicked, this, &CNVRConfig::RebootDevice);
    connect(m_ui->m_pDefaultBtn, &QPushButton::clicked, this, &CNVRConfig::ResetDevice);
    connect(m_ui->m_pListWidget, &QListWidget::currentRowChanged, this, &CNVRConfig::ClickDeviceConfigSlot);
    connect(m_ui->m_pDigitalAddBtn, &QPushButton::clicked, this, &CNVRConfig::AddIPC);
    connect(m_ui->m_pDigitalRemBtn, &QPushButton::clicked, this, &CNVRConfig::DeleteIPC);
    connect(m_ui->m_pDigitalView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CNVRConfig::SlotDigitalSelectionChanged);
    connect(m_ui->m_pComboBoxSchedule, &CScheduleComBoBox::ShowDialog, this, &CNVRConfig::OnShowRecordTempNVR);
    connect(m_ui->m_pbtnScheduleCopy, &QPushButton::clicked, this, &CNVRConfig::ClickedCopytoBtn);
    connect(m_ui->pNTPBtn, &QPushButton::clicked, this, &CNVRConfig::ShowNTPSettingsDlg);
    connect(m_ui->pDDNSBtn, &QPushButton::clicked, this, &CNVRConfig::ShowDDNSSettingsDlg);
    connect(m_ui->pAdvanceBtn, &QPushButton::clicked, this, &CNVRConfig::ShowAdvanceSettingsDlg);
    connect(m_ui->m_pUserAddBtn, &QPushButton::clicked, this, &CNVRConfig::AddRemoteUser);
    connect(m_ui->m_pUserModifyBtn, &QPushButton::clicked, this, &CNVRConfig::ModifyRemoteUser);
    connect(m_ui->m_pUserRemoveBtn, &QPushButton::clicked, this, &CNVRConfig::DeleteRemoteUser);
    connect(m_ui->m_pUserTreeView, &QAbstractItemView::doubleClicked, this, &CNVRConfig::OnDoubleClicked);
    connect(m_ui->m_pHDDFromatBtn, &QPushButton::clicked, this, &CNVRConfig::FormatHDD);
    connect(m_ui->m_pcomboBox_ExceptionType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNVRConfig::GetExceptionType);
    connect(m_ui->m_pQueryModecomboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNVRConfig::QueryModeChange);
    connect(m_ui->m_pMainTypecomboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNVRConfig::MainTypeChange);
    connect(m_ui->m_pComboBoxChannel, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNVRConfig::GetChannelSchedule);
    connect(m_ui->m_pFileSearchBtn, &QPushButton::clicked, this, &CNVRConfig::QueryRemoteFile);
    connect(m_ui->m_pFileTableView, &CTableView::ClickedBtn, this, &CNVRConfig::OnRecordFileListClick);
    connect(m_ui->m_pLogSearchBtn, &QPushButton::clicked, this, &CNVRConfig::QueryRemoteLog);
    connect(m_ui->m_pUserTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CNVRConfig::OnSelectionChanged);
}

CNVRConfig::~CNVRConfig() {
    // A disk whose format is still polled keeps its handle on the server
    // side; give it back.
    CloseFormatHandle();
}

int CNVRConfig::RunModal() { return CModalSeam::ExecDialog(*this); }

bool CNVRConfig::IsVisited(int page) const { return m_session.IsVisited(page); }

// ---------------------------------------------------------------- frame --

void CNVRConfig::InitialMembers() { m_session.Reset(); }

void CNVRConfig::InitialControls() {
    KeloUiForMac::Ui_NVRWndConfig& ui = *m_ui;
    ui.m_plineEdit_DeviceType->setEnabled(false);
    ui.m_plineEdit_ChannelNumber->setEnabled(false);
    ui.m_plineEdit_HDDNumber->setEnabled(false);

    ui.m_plineEdit_DeviceNumber->setValidator(new CIntValidator(1, 255, this));
    ui.m_plineEdit_DeviceNumber->setToolTip(tr("Device No. ranges from 1 to 255."));
    ui.m_plineEdit_MAC->setEnabled(false);
    ui.m_plineEdit_DevicePort->setValidator(new CIntValidator(0, 65535, this));
    ui.m_plineEdit_DevicePort->setToolTip(tr("Device port ranges from 2000 to 65535."));
    ui.m_pcomboBox_NICType->setEnabled(false);
    ui.m_plineEdit_DeviceNumber->setEnabled(false);

    ui.m_plineEdit_DeviceName->setValidator(new CDeviceRegExpValidator(kNameBytes, this));
    ui.m_plineEdit_IPAddress->setValidator(new CDeviceRegExpValidator(kAddressBytes, this));
    ui.m_plineEdit_Mask->setValidator(new CDeviceRegExpValidator(kAddressBytes, this));
    ui.m_plineEdit_Gateway->setValidator(new CDeviceRegExpValidator(kAddressBytes, this));

    AddItems(ui.m_pcomboBox_RecordReplace, kRecordReplaceItems);
    ui.m_pComboBoxSchedule->clear();
    ui.m_pComboBoxSchedule->addItem(tr("Custom"));
    ui.m_pComboBoxSchedule->setToolTip(ui.m_pComboBoxSchedule->currentText());
    AddItems(ui.m_pcomboBox_NICType, kNicItems);
    AddItems(ui.m_pcomboBox_ExceptionType, kExceptionItems);
    AddItems(ui.m_pQueryModecomboBox, kQueryModeItems);
    InitMainLogType();
    ui.m_pMinorTypecomboBox->addItem(QIcon(), tr("All"), 0);
    ui.m_pMinorTypecomboBox->view()->setFixedWidth(260);
    ui.m_pMinorTypecomboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    ui.m_pMainTypecomboBox->setEnabled(false);
    ui.m_pMinorTypecomboBox->setEnabled(false);
    ui.m_pLogStartDateTimeEdit->setEnabled(false);
    ui.m_pLogStopDateTimeEdit->setEnabled(false);

    AddItems(ui.m_pcomboBoxAttribute, kAttributeItems);
    ui.m_pHDDProgressBar->setRange(0, 100);

    SetColumns(ui.m_pHDDTreeView, kHddColumns);
    SetColumns(ui.m_pUserTreeView, kUserColumns);
    SetColumns(ui.m_pFileTableView, kFileColumns);
    ui.m_pFileTableView->SetOpenMouseState(true);
    ui.m_pFileTableView->setColumnHidden(kFileStatusColumn, true);
    SetColumns(ui.m_pLogTreeView, kLogColumns);
    ui.m_pLogTreeView->SetOpenMouseState(true);

    // Today on the project's clock, taken once so both pairs agree.
    const QDate today = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ZUL_GetWallTime())).date();
    const QDateTime dayStart(today, QTime(0, 0, 0, 0), Qt::LocalTime);
    const QDateTime dayEnd(today, QTime(23, 59, 59, 0), Qt::LocalTime);
    ui.m_pFileStartDateTimeEdit->setDateTime(dayStart);
    ui.m_pLogStartDateTimeEdit->setDateTime(dayStart);
    ui.m_pFileStopDateTimeEdit->setDateTime(dayEnd);
    ui.m_pLogStopDateTimeEdit->setDateTime(dayEnd);

    ui.m_pDigitalRemBtn->setEnabled(false);
    ui.label_3->hide();
    ui.m_pcomboBox_RecordReplace->hide();
    ui.label_20->hide();
    ui.m_pcomboBoxAttribute->hide();

    QLabel* const descriptionLabels[PageCount] = {
        ui.m_pStatusInfoLabel,  ui.m_pGeneralInfoLabel, ui.m_pChannelInfoLabel, ui.m_pScheduleInfoLabel,
        ui.m_pNetworkInfoLabel, ui.m_pUserInfoLabel,    ui.m_pHddInfoLabel,     ui.m_pExceptionInfoLabel,
        ui.m_pFileInfoLabel,    ui.m_pLogInfoLabel,
    };
    for (int page = 0; page < PageCount; ++page) {
        const SDescription& description = kDescriptions[page];
        descriptionLabels[page]->setText(DescriptionDocument(
            Tr(description.first), description.second != nullptr ? Tr(description.second) : QString()));
    }
}

bool CNVRConfig::GetFirstDeviceConfig() {
    if (GetDeviceConfigV40(m_session.deviceCfg.working) != 0) {
        return false;
    }
    m_session.deviceCfg.read = true;
    CDeviceCfgBusiness business;
    m_session.ipParaCfg.read = business.GetIPParametersV40(m_session.loginId, &m_session.ipParaCfg.working) == 0;
    m_session.deviceCfg.Commit();
    m_session.ipParaCfg.Commit();
    return true;
}

bool CNVRConfig::ShowDeviceInfo() {
    if (!GetFirstDeviceConfig()) {
        return false;
    }
    ShowDeviceInfo_Status();
    m_ui->m_pcheckBox_ObtainAuto->hide();
    InitMainLogType();
    return true;
}

void CNVRConfig::ClickDeviceConfigSlot(int row) {
    if (m_ui->m_pStackedWidget->currentIndex() != row) {
        m_ui->m_pStackedWidget->setCurrentIndex(row);
    }
    switch (row) {
        case PageGeneral:
            ChangePagetoGeneral();
            break;
        case PageChannels:
            ChangePagetoChannel();
            break;
        case PageSchedule:
            ChangePagetoSchedule();
            break;
        case PageNetwork:
            ChangePagetoNetwork();
            break;
        case PageUser:
            ChangePagetoUser();
            break;
        case PageHDD:
            ChangePagetoHDD();
            break;
        case PageException:
            ChangePagetoException();
            break;
        case PageFiles:
            ChangePagetoFiles();
            break;
        case PageLog:
            ChangePagetoLog();
            break;
        default:
            break;
    }
}

void CNVRConfig::ClickSaveBtn() {
    if (m_session.loginId < 0) {
        return;
    }
    Kelo7310::CHandle<Kelo7310::CNVR> nvr =
        CSingleton<Kelo7310::CNVRMgr>::Instance()->FindNVRByUserID(m_session.loginId);
    if (nvr.Empty()) {
        ShowFailure(tr("Save failed, Reason:User ID is error."), this);
        return;
    }
    if (m_session.userCfg.read) {
        std::string loginName;
        try {
            loginName = nvr->GetNVRData().UserName;
        } catch (const Kelo7310::CHandleException&) {
            return;
        }
        if (!CNVRConfigRules::HasRemoteParameterRight(m_session.userCfg.working, loginName.c_str())) {
            ShowFailure(GetNVRName() + QLatin1Char(' ') + tr("Save failed! Reason:No privilege."), this);
            return;
        }
    }
    if (!CheckValueValid()) {
        return;
    }
    SetDeviceInfo();
    SaveDeviceInfo();
    CheckSaveState();
}

void CNVRConfig::RefuseField(QWidget* field, const QString& message, int page) {
    field->setFocus();
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), message);
    m_ui->m_pListWidget->setCurrentRow(page);
    m_ui->m_pStackedWidget->setCurrentIndex(page);
}

bool CNVRConfig::CheckValueValid() {
    if (IsVisited(PageGeneral) && !CNVRConfigRules::IsDeviceNumberValid(m_ui->m_plineEdit_DeviceNumber->text())) {
        RefuseField(m_ui->m_plineEdit_DeviceNumber, tr("Device NO. range is 1-255."), PageGeneral);
        return false;
    }
    // A network record that could not be read is never written, so its
    // fields are not checked either.
    if (!IsVisited(PageNetwork) || !m_session.netCfg.read) {
        return true;
    }
    CNVRConfigRules::NetworkFields fields;
    fields.ip = m_ui->m_plineEdit_IPAddress->text();
    fields.port = m_ui->m_plineEdit_DevicePort->text();
    fields.mask = m_ui->m_plineEdit_Mask->text();
    fields.gateway = m_ui->m_plineEdit_Gateway->text();
    const CNVRConfigRules::NetworkCheck check = CNVRConfigRules::CheckNetwork(fields);
    QWidget* field = nullptr;
    switch (check.field) {
        case CNVRConfigRules::FieldIP:
            field = m_ui->m_plineEdit_IPAddress;
            break;
        case CNVRConfigRules::FieldPort:
            field = m_ui->m_plineEdit_DevicePort;
            break;
        case CNVRConfigRules::FieldMask:
            field = m_ui->m_plineEdit_Mask;
            break;
        case CNVRConfigRules::FieldGateway:
            field = m_ui->m_plineEdit_Gateway;
            break;
        case CNVRConfigRules::FieldNone:
            return true;
    }
    RefuseField(field, Tr(check.message), PageNetwork);
    ChangePagetoNetwork();
    return false;
}

void CNVRConfig::SetDeviceInfo() {
    for (Page page : m_session.CollectOrder()) {
        switch (page) {
            case PageGeneral:
                SetDeviceInfo_General();
                break;
            case PageNetwork:
                SetDeviceInfo_Network();
                break;
            case PageException:
                SetDeviceInfo_Exception();
                break;
            default:
                break;
        }
    }
}

void CNVRConfig::SaveDeviceInfo() {
    try {
        for (Page page : m_session.SaveOrder()) {
            switch (page) {
                case PageGeneral:
                    SaveDeviceInfo_General();
                    break;
                case PageChannels:
                    SaveDeviceInfo_Channel();
                    break;
                case PageSchedule:
                    SaveDeviceInfo_Schedule();
                    break;
                case PageNetwork:
                    SaveDeviceInfo_Network();
                    break;
                case PageUser:
                    SaveDeviceInfo_User();
                    break;
                case PageException:
                    SaveDeviceInfo_Exception();
                    break;
                default:
                    break;
            }
        }
    } catch (const Kelo7310::CHandleException&) {
        // A server removed meanwhile: the report names what failed so far.
    }
}

void CNVRConfig::CheckSaveState() {
    static const char* const kItems[SaveItemCount] = {
        QT_TRANSLATE_NOOP("CNVRConfig", "General "),   QT_TRANSLATE_NOOP("CNVRConfig", "Channels "),
        QT_TRANSLATE_NOOP("CNVRConfig", "Network "),   QT_TRANSLATE_NOOP("CNVRConfig", "NTP "),
        QT_TRANSLATE_NOOP("CNVRConfig", "DDNS "),      QT_TRANSLATE_NOOP("CNVRConfig", "User "),
        QT_TRANSLATE_NOOP("CNVRConfig", "Exception "), QT_TRANSLATE_NOOP("CNVRConfig", "Schedule"),
    };
    QString failed;
    for (SaveItem item : m_session.FailedItems()) {
        failed += Tr(kItems[item]);
        if (item == SaveSchedule) {
            failed += QLatin1Char(' ');
        }
    }
    if (failed.isEmpty() && !m_session.needReboot) {
        ShowSuccess(QObject::tr("Save successful."), this);
    }
    if (!failed.isEmpty()) {
        ShowFailure(GetNVRName() + QLatin1Char(' ') + tr("Save failed! Error item:") + failed, this);
    }
    if (m_session.needReboot &&
        CWarningDlg::CheckMessageInfo(
            tr("Information"),
            tr("Save successful. The parameters will take effect after rebooting device, reboot now?"), this) == 1) {
        CDeviceCfgBusiness business;
        if (business.RebootDevice(m_session.loginId) < 1) {
            ShowFailure(GetNVRName() + QLatin1Char(' ') + tr("Reboot failed!"), this);
        } else {
            ShowSuccess(QObject::tr("Reboot successful."), this);
        }
    }
    m_session.needReboot = false;
}

void CNVRConfig::OnClose() {
    SetDeviceInfo();
    if (m_session.AnyChanged() &&
        CWarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to save the modified settings?"), this) == 1) {
        if (CheckValueValid()) {
            SetDeviceInfo();
            SaveDeviceInfo();
            CheckSaveState();
        }
    }
    StopSearchThreads();
    close();
}

void CNVRConfig::StopSearchThreads() {
    if (m_logSearchThread->isRunning()) {
        m_logSearchThread->stop();
        m_logSearchThread->wait();
    }
    if (m_fileSearchThread->isRunning()) {
        m_fileSearchThread->stop();
        m_fileSearchThread->wait();
    }
}

QString CNVRConfig::GetNVRName() const {
    try {
        Kelo7310::CHandle<Kelo7310::CNVR> nvr =
            CSingleton<Kelo7310::CNVRMgr>::Instance()->FindNVRByUserID(m_session.loginId);
        if (nvr.Empty()) {
            return QString();
        }
        // The list page stores the nick name in the local code page.
        return qKelo7310::ConvertToUnicode(nvr->GetNVRData().Name, false);
    } catch (const Kelo7310::CHandleException&) {
        return QString();
    }
}

void CNVRConfig::customEvent(QEvent* event) {
    // A page of found files or logs: into its table, scrolled to the end,
    // then the search is told it may send the next page.
    const auto takePage = [this](CTableView* table, auto& thread, const CRowPageEvent& rows) {
        table->AddTopLevelItems(rows.GetKvp());
        table->scrollTo(table->model()->index(table->GetRowCount() - 1, 0));
        thread->StartNow();
        if (rows.Delivered() >= rows.Total()) {
            // The last page: the worker has only to return. Waiting for it
            // here lets a Search pressed right after the progress closes
            // start, instead of being taken for a search still running.
            thread->wait();
        }
        emit SetProgressChanged(ProgressInfo{rows.Delivered(), rows.Total()});
    };
    if (event->type() == RemoteFileEvent::kType) {
        takePage(m_ui->m_pFileTableView, m_fileSearchThread, *static_cast<RemoteFileEvent*>(event));
    } else if (event->type() == RemoteLogEvent::kType) {
        takePage(m_ui->m_pLogTreeView, m_logSearchThread, *static_cast<RemoteLogEvent*>(event));
    }
}

void CNVRConfig::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            ClickSaveBtn();
            return;
        default:
            CBaseDialog::keyPressEvent(event);
    }
}

void CNVRConfig::ReportReadFailure(const QString& what) { ShowFailure(GetNVRName() + QLatin1Char(' ') + what, this); }

// ----------------------------------------------------- status and general --

int CNVRConfig::GetDeviceConfigV40(NET_DVR_DEVICECFG_V40& record) {
    CDeviceCfgBusiness business;
    if (business.GetDeviceV40Parameters(m_session.loginId, &record) == 0) {
        return 0;
    }
    NET_DVR_DEVICECFG old;
    std::memset(&old, 0, sizeof(old));
    if (business.GetDeviceParameters(m_session.loginId, &old) != 0) {
        return -1;
    }
    CNVRConfigRules::FromOldDeviceRecord(record, old);
    return 0;
}

int CNVRConfig::SetDeviceConfigV40(NET_DVR_DEVICECFG_V40& record) {
    CDeviceCfgBusiness business;
    if (business.SetDeviceV40Parameters(m_session.loginId, &record) == 0) {
        return 0;
    }
    NET_DVR_DEVICECFG old = CNVRConfigRules::ToOldDeviceRecord(record);
    return business.SetDeviceParameters(m_session.loginId, &old);
}

void CNVRConfig::ShowDeviceInfo_Status() {
    const NET_DVR_DEVICECFG_V40& record = m_session.deviceCfg.working;
    CDeviceCfgBusiness business;
    m_ui->m_plineEdit_DeviceType->setText(DeviceFieldText(record.byDevTypeName, true));
    m_ui->m_plineEdit_ChannelNumber->setText(QString::number(record.byChanNum));
    m_ui->label_8->hide();
    m_ui->m_plineEdit_HDDNumber->hide();
    m_ui->m_plineEdit_SerialNumber->setText(DeviceFieldText(record.sSerialNumber, true));
    m_ui->m_plabel_Version->setText(QString::fromStdString(
        business.GetDeviceSoftwareVersion(record.dwSoftwareVersion, record.dwSoftwareBuildDate)));
    m_ui->m_plabel_EncodeVersion->setText(QString::fromStdString(
        business.GetDeviceDSPVersion(record.dwDSPSoftwareVersion, record.dwDSPSoftwareBuildDate)));
    m_ui->m_plabel_PanelVersion->setText(CNVRConfigRules::PanelVersionText(record.dwPanelVersion));
    m_ui->m_plabel_HardwareVersion->setText(CNVRConfigRules::HardwareVersionText(record.dwHardwareVersion));
}

void CNVRConfig::ShowDeviceInfo_General() {
    const NET_DVR_DEVICECFG_V40& record = m_session.deviceCfg.working;
    m_ui->m_plineEdit_DeviceName->setText(CNVRConfigRules::DeviceNameText(record));
    m_ui->m_plineEdit_DeviceNumber->setText(QString::number(record.dwDVRID));
    m_ui->m_pcomboBox_RecordReplace->setCurrentIndex(
        m_ui->m_pcomboBox_RecordReplace->findData(static_cast<int>(record.dwRecycleRecord)));
}

bool CNVRConfig::ChangePagetoGeneral() {
    if (m_session.IsFirstVisit(PageGeneral)) {
        ShowDeviceInfo_General();
        m_session.MarkVisited(PageGeneral);
    }
    return true;
}

bool CNVRConfig::GetDeviceConfig_General() { return true; }

void CNVRConfig::SetDeviceInfo_General() {
    NET_DVR_DEVICECFG_V40& record = m_session.deviceCfg.working;
    CNVRConfigRules::StoreDeviceName(record, m_ui->m_plineEdit_DeviceName->text());
    record.dwDVRID = m_ui->m_plineEdit_DeviceNumber->text().trimmed().toUInt();
    const QVariant replace = m_ui->m_pcomboBox_RecordReplace->currentData();
    record.dwRecycleRecord = replace.isValid() ? replace.toUInt() : 0;
}

void CNVRConfig::SaveDeviceInfo_General() {
    if (!m_session.deviceCfg.NeedsWrite()) {
        return;
    }
    m_session.saveResults[SaveGeneral] = SetDeviceConfigV40(m_session.deviceCfg.working);
    if (m_session.saveResults[SaveGeneral] == 0) {
        m_session.deviceCfg.Commit();
    }
}

// ------------------------------------------------------------- channels --
// The page edits the working IP channel record directly (no collect step);
// the rules over the record live in CNVRIpChannels.

namespace {

const char* const kNvrDigitalChannelIcon = ":/images/DeviceConfig/Digital_Channel.png";
constexpr int kNvrChannelSlotRole = Qt::UserRole;

QString NvrChannelNumber(long number) { return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')); }

// The group's and camera's names of the first camera of each group that
// `matches`; one line per group, in group order.
template <class Matches>
QStringList NvrChannelGroupLines(Matches matches) {
    QStringList lines;
    auto* groups =
        qobject_cast<CGroupModel*>(CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kGroupModel));
    if (groups == nullptr) {
        return lines;
    }
    for (int row = 0; row < groups->GroupCount(); ++row) {
        const Kelo7310::CHandle<Kelo7310::CGroup> group = groups->GetGroup(row);
        for (int index = 0; index < groups->GetStreamCount(row); ++index) {
            try {
                const Kelo7310::CHandle<Kelo7310::CStream> camera = groups->GetStream(row, index);
                if (camera.Empty() || group.Empty() || !matches(camera)) {
                    continue;
                }
                lines << Tr("Group Name:") + qKelo7310::ConvertToUnicode(group->GetName().c_str(), false) +
                             QStringLiteral("  ") + Tr(" Camera Name:") +
                             qKelo7310::ConvertToUnicode(camera->GetName().c_str(), false);
                break;
            } catch (const Kelo7310::CHandleException&) {
                // A camera or group removed meanwhile names nothing.
            }
        }
    }
    return lines;
}

}  // namespace

void CNVRConfig::ShowDeviceInfo_Channel() {
    QListWidget* list = m_ui->m_pDigitalView;
    list->clear();
    const NET_DVR_IPPARACFG_V40& record = m_session.ipParaCfg.working;
    for (int slot : CNVRIpChannels::ListedSlots(record)) {
        const QString text = tr("IPC ") + NvrChannelNumber(CNVRIpChannels::ListNumber(record, slot));
        auto* item = new QListWidgetItem(QIcon(QString::fromLatin1(kNvrDigitalChannelIcon)), text);
        item->setToolTip(text);
        item->setData(kNvrChannelSlotRole, slot);
        list->addItem(item);
    }
    list->setCurrentRow(0);
    // Channels added to a record that was never read would replace every
    // channel the server has; the record is not written, so nothing is added.
    m_ui->m_pDigitalAddBtn->setEnabled(m_session.ipParaCfg.read);
    if (!m_session.ipParaCfg.read) {
        ReportReadFailure(tr("Failed to read the channel settings."));
    }
}

bool CNVRConfig::ChangePagetoChannel() {
    if (m_session.IsFirstVisit(PageChannels)) {
        ShowDeviceInfo_Channel();
        m_session.MarkVisited(PageChannels);
    }
    return true;
}

bool CNVRConfig::GetDeviceConfig_Channel() { return true; }
void CNVRConfig::SetDeviceInfo_Channel() {}

void CNVRConfig::AddIPC() {
    const int used = CNVRIpChannels::CountInUse(m_session.ipParaCfg.working);
    if (used >= CNVRIpChannels::kSlots) {
        ShowSuccess(tr("Digital Channels number already achieved maximum."), this);
        return;
    }
    CNVRChannel dialog(this);
    dialog.m_struIPParaCfgV40 = m_session.ipParaCfg.working;
    dialog.m_iUsedNum = used;
    dialog.SetTitle(tr("Add Channels"));
    dialog.ShowChannel();
    if (CModalSeam::ExecDialog(dialog) != QDialog::Accepted) {
        return;
    }
    m_session.ipParaCfg.working = dialog.m_struIPParaCfgV40;
    for (int slot : dialog.m_newSlots) {
        auto* item = new QListWidgetItem(QIcon(QString::fromLatin1(kNvrDigitalChannelIcon)),
                                         tr("IPC") + QLatin1Char('\n') + NvrChannelNumber(slot + 1));
        item->setData(kNvrChannelSlotRole, slot);
        m_ui->m_pDigitalView->addItem(item);
        const QString camera = tr("IP Camera") + NvrChannelNumber(slot + 1);
        if (IsVisited(PageSchedule)) {
            m_ui->m_pComboBoxChannel->addItem(QIcon(), camera, slot);
        }
        if (IsVisited(PageFiles)) {
            m_ui->m_pcomboBoxChannel->addItem(QIcon(), camera, slot);
        }
        m_ui->m_pDigitalView->setCurrentItem(item);
    }
}

void CNVRConfig::DeleteIPC() {
    QListWidget* list = m_ui->m_pDigitalView;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty()) {
        return;
    }
    QListWidgetItem* item = selected.first();
    if (CWarningDlg::CheckMessageInfo(tr("Delete Channel"), tr("Are you sure you want to delete channel?"), this) !=
        1) {
        return;
    }
    const int row = list->row(item);
    const int slot = item->data(kNvrChannelSlotRole).toInt();
    CNVRIpChannels::ClearSlot(m_session.ipParaCfg.working, slot);
    delete list->takeItem(row);
    if (IsVisited(PageSchedule)) {
        const int index = m_ui->m_pComboBoxChannel->findData(slot);
        if (index >= 0) {
            m_ui->m_pComboBoxChannel->removeItem(index);
        }
    }
    if (IsVisited(PageFiles)) {
        QComboBox* files = m_ui->m_pcomboBoxChannel;
        if (files->currentIndex() >= 0 && files->currentData().toInt() == slot) {
            m_ui->m_pFileTableView->Clear();
        }
        const int index = files->findData(slot);
        if (index >= 0) {
            files->removeItem(index);
        }
    }
    list->setCurrentRow(row > 0 ? row - 1 : 0);
    // The last item gone leaves no selection to announce the change.
    SlotDigitalSelectionChanged(list->selectionModel()->selection(), QItemSelection());
}

void CNVRConfig::SlotDigitalSelectionChanged(const QItemSelection& selected, const QItemSelection&) {
    m_ui->m_pDigitalRemBtn->setEnabled(!selected.indexes().isEmpty());
    m_ui->m_pIpcInfoLabel->setText(GetIPCListSelectItemInfo());
}

QString CNVRConfig::GetIPCListSelectItemInfo() {
    const QList<QListWidgetItem*> selected = m_ui->m_pDigitalView->selectedItems();
    if (selected.isEmpty() || CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kGroupModel) == nullptr) {
        return QString();
    }
    const int slot = selected.first()->data(kNvrChannelSlotRole).toInt();
    const QString text = selected.first()->text();
    const NET_DVR_IPPARACFG_V40& record = m_session.ipParaCfg.working;
    const QStringList lines = NvrChannelGroupLines([&record, slot](const Kelo7310::CHandle<Kelo7310::CStream>& camera) {
        CNVRIpChannels::SCameraSource source;
        bool zero = false;
        return CNVRChannel::SourceOfCamera(camera, &source, &zero) && !zero &&
               CNVRIpChannels::Matches(record, slot, source, CNVRIpChannels::InformationRule);
    });
    if (lines.isEmpty()) {
        return text + QLatin1Char('\n') + tr("No groups containing this camera are found.");
    }
    return text + QLatin1Char('\n') + tr("The groups containing this camera are:") + QLatin1Char('\n') +
           lines.join(QLatin1Char('\n'));
}

void CNVRConfig::SaveDeviceInfo_Channel() {
    if (m_session.ipParaCfg.NeedsWrite()) {
        CDeviceCfgBusiness business;
        m_session.saveResults[SaveChannels] =
            business.SetIPParametersV40(m_session.loginId, &m_session.ipParaCfg.working);
        if (m_session.saveResults[SaveChannels] == 0) {
            m_session.ipParaCfg.Commit();
        }
    }
    const Kelo7310::CHandle<Kelo7310::CNVR> nvr =
        CSingleton<Kelo7310::CNVRMgr>::Instance()->FindNVRByUserID(m_session.loginId);
    if (nvr.Empty()) {
        return;
    }
    // The client's bindings follow what the operator configured, also when
    // the server refused it; a camera left behind by a gone group or channel
    // ends the save's writes (the frame catches it).
    CNVRChannelBinding::Bind(m_session.ipParaCfg.working, nvr);
}

void CNVRConfig::ShowIPCInfo() {
    const QList<QListWidgetItem*> selected = m_ui->m_pDigitalView->selectedItems();
    if (selected.isEmpty()) {
        return;
    }
    const int slot = selected.first()->data(kNvrChannelSlotRole).toInt();
    const NET_DVR_IPPARACFG_V40& record = m_session.ipParaCfg.working;
    const QStringList lines = NvrChannelGroupLines([&record, slot](const Kelo7310::CHandle<Kelo7310::CStream>& camera) {
        CNVRIpChannels::SCameraSource source;
        bool zero = false;
        return CNVRChannel::SourceOfCamera(camera, &source, &zero) &&
               CNVRIpChannels::Matches(record, slot, source, CNVRIpChannels::InformationRule);
    });
    QString text;
    if (lines.isEmpty()) {
        text = tr("No groups containing this camera are found.");
    } else {
        text = tr("The groups containing this camera are:") + QLatin1Char('\n');
        for (const QString& line : lines) {
            text += line + QLatin1Char('\n');
        }
    }
    auto* window = new CNVRChannelInfoWidget(this);
    window->m_label->setText(text);
    window->show();
}

// ------------------------------------------------------------- schedule --

bool CNVRConfig::ChangePagetoSchedule() {
    if (m_session.IsFirstVisit(PageSchedule)) {
        GetDeviceConfig_Schedule();
        ShowDeviceInfo_Schedule();
        m_session.MarkVisited(PageSchedule);
    }
    return true;
}

namespace {
// Record-schedule templates, picked for one channel and confirmed (18).
constexpr ScheduleWidget::Options kScheduleEditorOptions = ScheduleWidget::OptRecord | ScheduleWidget::OptConfirm;
}  // namespace

bool CNVRConfig::GetDeviceConfig_Schedule() {
    Kelo7310::CStreamCfgBusiness business;
    for (int channel = 1; channel <= kScheduleChannels; ++channel) {
        CNVRRecordCopy<NET_DVR_RECORD_V30>& record = m_session.recordCfg[channel - 1];
        record.read = business.GetRecordParameters(m_session.loginId, channel, &record.working) == 0;
        if (!record.read) {
            // An unread channel shows an empty week and is never written.
            std::memset(&record.working, 0, sizeof(record.working));
        }
        record.Commit();
    }
    return true;
}

void CNVRConfig::ShowDeviceInfo_Schedule() {
    QComboBox* channels = m_ui->m_pComboBoxChannel;
    for (const CNVRScheduleRules::ChannelEntry& entry :
         CNVRScheduleRules::ChannelEntries(m_session.deviceCfg.working, m_session.ipParaCfg.working)) {
        channels->addItem(entry.text, entry.position);
    }
    GetChannelSchedule();
    const bool mayEdit = CSingleton<Kelo7310::CUserMgr>::Instance()->VerifyCurUserPermis(
        Kelo7310::tagPermissionData::SetRecordSchedule, Kelo7310::CUser::s_uNoneParam);
    m_ui->m_pComboBoxSchedule->setEnabled(mayEdit);
    m_ui->m_pbtnScheduleCopy->setEnabled(mayEdit);
}

void CNVRConfig::GetChannelSchedule() {
    CNVRRecordCopy<NET_DVR_RECORD_V30>* record = TakeScheduleChannel();
    if (record == nullptr) {
        return;
    }
    const ScheduleWeek week = CNVRScheduleRules::ShowWeek(record->working);
    // The editor knows the stored templates; it is never shown here.
    ScheduleWidget editor(kScheduleEditorOptions, this);
    if (IsScheduleOfIPDevice()) {
        editor.SetMaxItemNum(4);
    }
    const int match = editor.CompareRecordParameters(week);
    ShowScheduleName(editor.GetTempTextByIndex(CNVRScheduleRules::TemplateSlot(match)));
}

void CNVRConfig::OnShowRecordTempNVR() {
    CNVRRecordCopy<NET_DVR_RECORD_V30>* record = TakeScheduleChannel();
    if (record == nullptr) {
        return;
    }
    ScheduleWidget editor(kScheduleEditorOptions, this);
    if (IsScheduleOfIPDevice()) {
        editor.SetMaxItemNum(4);
    }
    editor.SetRecordParameters(CNVRScheduleRules::ShowWeek(record->working));
    if (CModalSeam::ExecDialog(editor) != QDialog::Accepted) {
        return;
    }
    ShowScheduleName(editor.GetTempText());
    CNVRScheduleRules::StoreWeek(record->working, editor.GetRecordParameters());
}

void CNVRConfig::ClickedCopytoBtn() {
    CNVRRecordCopy<NET_DVR_RECORD_V30>* source = ScheduleRecordOf(m_session.scheduleChannel);
    NVRScheCopy copy(this);
    copy.SetTitle(tr("Copy to"));
    const QComboBox* channels = m_ui->m_pComboBoxChannel;
    for (int item = 0; item < channels->count(); ++item) {
        if (item != channels->currentIndex()) {
            copy.AddChannel(channels->itemText(item), channels->itemData(item).toInt());
        }
    }
    if (CModalSeam::ExecDialog(copy) != QDialog::Accepted || source == nullptr) {
        return;
    }
    for (int position : copy.CheckedPositions()) {
        if (CNVRRecordCopy<NET_DVR_RECORD_V30>* target = ScheduleRecordOf(position + 1)) {
            CNVRScheduleRules::CopySegments(source->working, target->working);
        }
    }
}

void CNVRConfig::SetDeviceInfo_Schedule() {}

void CNVRConfig::SaveDeviceInfo_Schedule() {
    m_session.saveResults[SaveSchedule] = 0;
    Kelo7310::CStreamCfgBusiness business;
    for (int index = 0; index < kScheduleChannels; ++index) {
        CNVRRecordCopy<NET_DVR_RECORD_V30>& record = m_session.recordCfg[index];
        // A channel whose read failed holds an empty week, not the server's:
        // writing it would wipe the server's schedule.
        if (!record.read || !CNVRConfigRules::IsDigitalChannelInUse(m_session.ipParaCfg.working, index)) {
            continue;
        }
        record.working.dwRecord = 1;
        if (business.SetRecordParameters(m_session.loginId, index + 1, &record.working) != 0) {
            m_session.saveResults[SaveSchedule] = -1;
        } else {
            record.Commit();
        }
    }
}

CNVRRecordCopy<NET_DVR_RECORD_V30>* CNVRConfig::ScheduleRecordOf(int channel) {
    return CNVRScheduleRules::HasRecord(channel) ? &m_session.recordCfg[channel - 1] : nullptr;
}

bool CNVRConfig::IsScheduleOfIPDevice() const {
    return CSingleton<Kelo7310::CDeviceAbilityMgr>::Instance()->IsIPDevice(m_session.deviceCfg.working.wDevType);
}

CNVRRecordCopy<NET_DVR_RECORD_V30>* CNVRConfig::TakeScheduleChannel() {
    const QVariant position = m_ui->m_pComboBoxChannel->currentData();
    m_session.scheduleChannel = position.isValid() ? position.toInt() + 1 : 1;
    return ScheduleRecordOf(m_session.scheduleChannel);
}

void CNVRConfig::ShowScheduleName(const QString& name) {
    m_ui->m_pComboBoxSchedule->clear();
    m_ui->m_pComboBoxSchedule->addItem(name);
    m_ui->m_pComboBoxSchedule->setToolTip(name);
}

// -------------------------------------------------------------- network --

void CNVRConfig::SetNetworkControlsEnabled(bool enabled) {
    m_ui->m_plineEdit_IPAddress->setEnabled(enabled);
    m_ui->m_plineEdit_DevicePort->setEnabled(enabled);
    m_ui->m_plineEdit_Mask->setEnabled(enabled);
    m_ui->m_plineEdit_Gateway->setEnabled(enabled);
    m_ui->pAdvanceBtn->setEnabled(enabled);
}

bool CNVRConfig::ChangePagetoNetwork() {
    if (!m_session.IsFirstVisit(PageNetwork)) {
        return true;
    }
    CDeviceCfgBusiness business;
    m_session.netCfg.read = business.GetNetParameters(m_session.loginId, &m_session.netCfg.working) == 0;
    m_session.ddnsCfg.read = business.GetDDNSParameters(m_session.loginId, &m_session.ddnsCfg.working) == 0;
    m_session.ntpCfg.read = business.GetNTPParameters(m_session.loginId, &m_session.ntpCfg.working) == 0;
    m_session.advanceInfo = CNVRConfigRules::AdvanceFromNetwork(m_session.netCfg.working);
    m_session.netCfg.Commit();
    m_session.ddnsCfg.Commit();
    m_session.ntpCfg.Commit();
    m_session.MarkVisited(PageNetwork);
    ShowDeviceInfo_Network();

    SetNetworkControlsEnabled(m_session.netCfg.read);
    m_ui->pNTPBtn->setEnabled(m_session.ntpCfg.read);
    m_ui->pDDNSBtn->setEnabled(m_session.ddnsCfg.read);
    QStringList failed;
    if (!m_session.netCfg.read) {
        failed << tr("network");
    }
    if (!m_session.ntpCfg.read) {
        failed << tr("NTP");
    }
    if (!m_session.ddnsCfg.read) {
        failed << tr("DDNS");
    }
    if (!failed.isEmpty()) {
        ReportReadFailure(tr("Failed to read the %1 settings.").arg(failed.join(QStringLiteral(", "))));
    }
    return true;
}

void CNVRConfig::ShowDeviceInfo_Network() {
    const CNVRConfigRules::NetworkFields fields = CNVRConfigRules::ShowNetwork(m_session.netCfg.working);
    m_ui->m_pcomboBox_NICType->setCurrentIndex(m_ui->m_pcomboBox_NICType->findData(static_cast<int>(fields.nicType)));
    m_ui->m_plineEdit_IPAddress->setText(fields.ip);
    m_ui->m_plineEdit_Mask->setText(fields.mask);
    m_ui->m_plineEdit_Gateway->setText(fields.gateway);
    m_ui->m_pcheckBox_ObtainAuto->setChecked(fields.obtainAuto);
    m_ui->m_plineEdit_DevicePort->setText(fields.port);
    m_ui->m_plineEdit_MAC->setText(fields.mac);
}

void CNVRConfig::SetDeviceInfo_Network() {
    if (!m_session.netCfg.read) {
        return;
    }
    CNVRConfigRules::NetworkFields fields;
    fields.ip = m_ui->m_plineEdit_IPAddress->text();
    fields.port = m_ui->m_plineEdit_DevicePort->text();
    fields.mask = m_ui->m_plineEdit_Mask->text();
    fields.gateway = m_ui->m_plineEdit_Gateway->text();
    fields.obtainAuto = m_ui->m_pcheckBox_ObtainAuto->isChecked();
    const QVariant nic = m_ui->m_pcomboBox_NICType->currentData();
    fields.nicType = nic.toUInt();
    CNVRConfigRules::CollectNetwork(m_session.netCfg.working, fields, nic.isValid(), m_session.advanceInfo);
}

void CNVRConfig::SaveDeviceInfo_Network() {
    CDeviceCfgBusiness business;
    if (m_session.netCfg.NeedsWrite()) {
        m_session.saveResults[SaveNetwork] = business.SetNetParameters(m_session.loginId, &m_session.netCfg.working);
        if (m_session.saveResults[SaveNetwork] == 0) {
            if (CNVRConfigRules::NetworkNeedsReboot(m_session.deviceCfg.working.wDevType, m_session.netCfg.device,
                                                    m_session.netCfg.working)) {
                m_session.needReboot = true;
            }
            m_session.netCfg.Commit();
        }
    }
    if (m_session.ntpCfg.NeedsWrite()) {
        m_session.saveResults[SaveNTP] = business.SetNTPParameters(m_session.loginId, &m_session.ntpCfg.working);
        if (m_session.saveResults[SaveNTP] == 0) {
            m_session.ntpCfg.Commit();
        }
    }
    if (m_session.ddnsCfg.NeedsWrite()) {
        m_session.saveResults[SaveDDNS] = business.SetDDNSParameters(m_session.loginId, &m_session.ddnsCfg.working);
        if (m_session.saveResults[SaveDDNS] == 0) {
            m_session.ddnsCfg.Commit();
        }
    }
}

void CNVRConfig::ShowNTPSettingsDlg() {
    CNTPSettings dialog(this);
    dialog.SetTitle(tr("NTP Settings"));
    dialog.m_struNtpPara = m_session.ntpCfg.working;
    dialog.ShowNTPInfo();
    if (CModalSeam::ExecDialog(dialog) == 1) {
        m_session.ntpCfg.working = dialog.m_struNtpPara;
    }
}

void CNVRConfig::ShowDDNSSettingsDlg() {
    CDDNSSettings dialog(this);
    dialog.SetTitle(tr("DDNS Settings"));
    dialog.m_wDevType = m_session.deviceCfg.working.wDevType;
    dialog.m_struDDNSPara = m_session.ddnsCfg.working;
    dialog.ShowDDNSInfo();
    if (CModalSeam::ExecDialog(dialog) == 1) {
        m_session.ddnsCfg.working = dialog.m_struDDNSPara;
    }
}

void CNVRConfig::ShowAdvanceSettingsDlg() {
    CNetAdvanceSettings dialog(true, this);
    dialog.SetTitle(tr("Advanced Settings"));
    dialog.m_struAdvanceInfo = m_session.advanceInfo;
    dialog.ShowAdvanceInfo();
    if (CModalSeam::ExecDialog(dialog) == 1) {
        m_session.advanceInfo = dialog.m_struAdvanceInfo;
    }
}

// ---------------------------------------------------------------- users --
// The frame reads the user table at the first visit, since Save's
// privilege check looks into it; the page itself is filled by its own work.

bool CNVRConfig::ChangePagetoUser() {
    if (!m_session.IsFirstVisit(PageUser)) {
        return true;
    }
    CDeviceCfgBusiness business;
    m_session.userCfg.read = business.GetUserParameters(m_session.loginId, &m_session.userCfg.working) == 0;
    m_session.userCfg.Commit();
    m_session.MarkVisited(PageUser);
    ShowDeviceInfo_User();
    if (!m_session.userCfg.read) {
        m_ui->m_pUserAddBtn->setEnabled(false);
        m_ui->m_pUserModifyBtn->setEnabled(false);
        m_ui->m_pUserRemoveBtn->setEnabled(false);
        ReportReadFailure(tr("Failed to read the user settings."));
    }
    return true;
}

void CNVRConfig::ShowDeviceInfo_User() {
    QByteArray loginName;
    bool found = false;
    try {
        Kelo7310::CHandle<Kelo7310::CNVR> nvr =
            CSingleton<Kelo7310::CNVRMgr>::Instance()->FindNVRByUserID(m_session.loginId);
        if (!nvr.Empty()) {
            loginName = QByteArray(nvr->GetNVRData().UserName);
            found = true;
        }
    } catch (const Kelo7310::CHandleException&) {
        found = false;
    }
    CNVRUserTable::PageMode mode;
    if (found) {
        mode = CNVRUserTable::DecideMode(m_session.userCfg.working, loginName);
    }
    // Without the server the login's rights are unknown: the page stays
    // empty and nothing on it can be edited, as after a failed read.
    m_iUserMode = mode.mode;
    m_iOwnUserIndex = mode.ownIndex;
    const std::vector<int> entries = CNVRUserTable::ListedEntries(m_session.userCfg.working, mode);
    for (size_t row = 0; row < entries.size(); ++row) {
        ShowUserRow(m_ui->m_pUserTreeView->AddBottomLevelItem(), entries[row], false);
    }
    const CNVRUserTable::Buttons buttons = CNVRUserTable::InitialButtons(mode);
    SetUserButtons(buttons.add, buttons.modify, buttons.remove);
    // The one account listed is the one Modify changes: make it current, so
    // the enabled button acts without a click on the row first.
    if (mode.mode == CNVRUserTable::ModeOwnAccount && !entries.empty()) {
        m_ui->m_pUserTreeView->setCurrentIndex(m_ui->m_pUserTreeView->model()->index(0, 0));
    }
}

void CNVRConfig::ShowUserRow(int row, int index, bool added) {
    const NET_DVR_USER_INFO_V30& entry = m_session.userCfg.working.struUser[index];
    CTableView* table = m_ui->m_pUserTreeView;
    // An added account's unlevelled 255 reads as a guest wherever it went.
    const char* priority = CNVRUserTable::PriorityText(added ? CNVRUserTable::kEntries : index, entry.byPriority);
    table->SetText(row, 0, qKelo7310::ConvertToUnicode(CNVRUserTable::NameBytes(entry).constData(), false));
    table->SetText(row, 1, *priority != 0 ? Tr(priority) : QString());
    table->SetText(row, 2, CNVRUserTable::IpText(entry));
    table->SetText(row, 3, CNVRUserTable::MacText(entry));
}

void CNVRConfig::SetUserButtons(bool add, bool modify, bool remove) {
    m_ui->m_pUserAddBtn->setEnabled(add);
    m_ui->m_pUserModifyBtn->setEnabled(modify);
    m_ui->m_pUserRemoveBtn->setEnabled(remove);
}

bool CNVRConfig::RunUserDialog(int kind, NET_DVR_USER_INFO_V30& entry) {
    CRemoteUser dialog(this);
    dialog.SetTitle(tr("User Parameters"));
    dialog.m_struUserCfg = m_session.userCfg.working;
    dialog.m_struUserInfo = entry;
    dialog.m_wDevType = m_session.deviceCfg.working.wDevType;
    dialog.m_byChanNum = m_session.deviceCfg.working.byChanNum;
    dialog.m_struIPParaCfgV40 = m_session.ipParaCfg.working;
    dialog.m_bIPParaCfgV40 = true;
    // A server whose built-in account carries no level knows no levels.
    dialog.m_bSupportUserLevel = m_session.userCfg.working.struUser[0].byPriority != 255;
    dialog.m_iEditMode = kind;
    dialog.ShowRemoteUserInfo();
    if (CModalSeam::ExecDialog(dialog) != QDialog::Accepted) {
        return false;
    }
    entry = dialog.m_struUserInfo;
    return true;
}

int CNVRConfig::CurrentUserEntry() const {
    const CTableView* table = m_ui->m_pUserTreeView;
    const QModelIndex current = table->currentIndex();
    if (!current.isValid()) {
        return -1;
    }
    switch (m_iUserMode) {
        case CNVRUserTable::ModeOwnAccount:
            return m_iOwnUserIndex;
        case CNVRUserTable::ModeFullList:
            return CNVRUserTable::FindByName(m_session.userCfg.working, qKelo7310::ConvertFromUnicodeByteArray(
                                                                            table->GetText(current.row(), 0), true));
        default:
            return -1;
    }
}

void CNVRConfig::AddRemoteUser() {
    if (m_iUserMode != CNVRUserTable::ModeFullList || !m_session.userCfg.read) {
        return;
    }
    const int free = CNVRUserTable::FreeEntry(m_session.userCfg.working);
    if (free < 0) {
        ShowSuccess(QObject::tr("User number already achieved maximum."), this);
        return;
    }
    NET_DVR_USER_INFO_V30 entry{};
    if (!RunUserDialog(CNVRUserTable::KindAdd, entry)) {
        return;
    }
    m_session.userCfg.working.struUser[free] = entry;
    // The row goes last whichever entry the account filled: rows find their
    // entries by name, never by position.
    ShowUserRow(m_ui->m_pUserTreeView->AddBottomLevelItem(), free, true);
}

void CNVRConfig::ModifyRemoteUser() {
    const int index = CurrentUserEntry();
    if (index < 0 || index >= CNVRUserTable::kEntries) {
        return;
    }
    NET_DVR_USER_INFO_V30 entry = m_session.userCfg.working.struUser[index];
    const CNVRUserTable::PageMode mode{static_cast<CNVRUserTable::Mode>(m_iUserMode), m_iOwnUserIndex};
    if (!RunUserDialog(CNVRUserTable::ModifyKind(mode, index, entry.byPriority), entry)) {
        return;
    }
    m_session.userCfg.working.struUser[index] = entry;
    ShowUserRow(m_ui->m_pUserTreeView->currentIndex().row(), index, false);
}

void CNVRConfig::DeleteRemoteUser() {
    const int index = CurrentUserEntry();
    if (index < 0 || index >= CNVRUserTable::kEntries) {
        return;
    }
    if (CNVRUserTable::IsAdministrator(index, m_session.userCfg.working.struUser[index].byPriority)) {
        ShowSuccess(QObject::tr("Can not delete administrator."), this);
        return;
    }
    if (CWarningDlg::CheckMessageInfo(tr("Delete User"), tr("Are you sure you want to delete this user?"), this) != 1) {
        return;
    }
    const int row = m_ui->m_pUserTreeView->currentIndex().row();
    CNVRUserTable::ClearEntry(m_session.userCfg.working, index);
    m_ui->m_pUserTreeView->RemoveItem(row);
}

void CNVRConfig::OnDoubleClicked(const QModelIndex&) { ModifyRemoteUser(); }

void CNVRConfig::OnSelectionChanged(const QItemSelection&, const QItemSelection&) {
    // A table that could not be read keeps the page disabled.
    if (!m_session.userCfg.read) {
        return;
    }
    const CTableView* table = m_ui->m_pUserTreeView;
    const QModelIndexList selected = table->selectionModel()->selectedRows();
    const bool hasRow = !selected.isEmpty();
    const CNVRUserTable::PageMode mode{static_cast<CNVRUserTable::Mode>(m_iUserMode), m_iOwnUserIndex};
    const CNVRUserTable::Buttons buttons =
        CNVRUserTable::SelectionButtons(mode, hasRow, hasRow ? table->GetText(selected.first().row(), 0) : QString());
    SetUserButtons(buttons.add, buttons.modify, buttons.remove);
}

// Every edit of the page goes straight into the working table.
void CNVRConfig::SetDeviceInfo_User() {}

void CNVRConfig::SaveDeviceInfo_User() {
    if (!m_session.userCfg.NeedsWrite()) {
        return;
    }
    CDeviceCfgBusiness business;
    m_session.saveResults[SaveUser] = business.SetUserParameters(m_session.loginId, &m_session.userCfg.working);
    if (m_session.saveResults[SaveUser] != 0) {
        return;
    }
    if (CNVRUserTable::NeedsReboot(m_session.userCfg.device, m_session.userCfg.working)) {
        m_session.needReboot = true;
    }
    m_session.userCfg.Commit();
}

// ---------------------------------------------------------- hard disks --

bool CNVRConfig::ChangePagetoHDD() {
    if (m_session.IsFirstVisit(PageHDD)) {
        GetDeviceConfig_HDD();
        m_session.MarkVisited(PageHDD);
    }
    return true;
}

bool CNVRConfig::GetDeviceConfig_HDD() {
    CDeviceCfgBusiness business;
    m_session.hdCfg.read = business.GetHDParameters(m_session.loginId, &m_session.hdCfg.working) == 0;
    m_session.hdGroupCfg.read = business.GetHDGroupParameters(m_session.loginId, &m_session.hdGroupCfg.working) == 0;
    m_session.hdCfg.Commit();
    m_session.hdGroupCfg.Commit();
    ShowDeviceInfo_HDD();
    if (!m_session.hdCfg.read) {
        m_ui->m_pHDDFromatBtn->setEnabled(false);
        ReportReadFailure(tr("Failed to read the HDD settings."));
    }
    return true;
}

void CNVRConfig::ShowDeviceInfo_HDD() {
    const NET_DVR_HDCFG& record = m_session.hdCfg.working;
    const int rows = CNVRConfigRules::DiskRows(record);
    if (rows == 0) {
        return;
    }
    CTableView* view = m_ui->m_pHDDTreeView;
    view->Clear();
    for (int i = 0; i < rows; ++i) {
        const NET_DVR_SINGLE_HD& disk = record.struHDInfo[i];
        // In the server's order: the operator finds disk 1 first.
        const int row = view->AddBottomLevelItem();
        view->SetCheckState(row, 0, false);
        view->SetText(row, 0, QString::number(static_cast<qint64>(disk.dwHDNo) + 1));
        view->SetText(row, 1, QString(QChar::fromLatin1(static_cast<char>(disk.byDiskDriver))));
        view->SetText(row, 2, QString::number(disk.dwCapacity));
        view->SetText(row, 3, QString::number(disk.dwFreeSpace));
        view->SetText(row, 4, Tr(CNVRConfigRules::DiskStatusText(disk.dwHdStatus)));
        view->SetText(row, 5, Tr(CNVRConfigRules::DiskTypeText(disk.byHDType)));
    }
}

void CNVRConfig::FormatHDD() {
    m_formatDisks.clear();
    m_formatFailures.clear();
    CTableView* view = m_ui->m_pHDDTreeView;
    QList<int> checkedRows;
    for (int row = 0; row < view->GetRowCount(); ++row) {
        if (view->model()->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked) {
            checkedRows << row;
        }
    }
    if (checkedRows.isEmpty()) {
        CWarningDlg::CheckMessageInfo(tr("Information"), tr("Please select one disk at least."), this);
        return;
    }
    // The erase is what the operator consents to here, so the question says
    // so plainly.
    if (CWarningDlg::CheckMessageInfo(
            tr("Format HDD"),
            tr("Formatting erases all data on the selected disks. Are you sure you want to format selected HDD?"),
            this) != 1) {
        return;
    }
    for (int row : checkedRows) {
        const int disk = view->GetText(row, 0).toInt() - 1;
        if (disk >= 0) {
            m_formatDisks.push_back(disk);
        }
    }
    m_formatCursor = 0;
    m_formatRunning = true;
    FormatSignalHDD();
}

QString CNVRConfig::FormatFailureText(int disk) {
    return tr("Hard disk ") + QString::number(disk + 1) + QLatin1Char(' ');
}

void CNVRConfig::FormatSignalHDD() {
    if (m_formatCursor >= m_formatDisks.size()) {
        EndFormatRun();
        return;
    }
    const int disk = m_formatDisks[m_formatCursor];
    m_lFormatHandle = NET_DVR_FormatDisk(m_session.loginId, disk);
    if (m_lFormatHandle >= 0) {
        m_ui->m_pHDDProgressBar->setValue(0);
    } else if (IsNoRightError(NET_DVR_GetLastError())) {
        ShowFailure(GetNVRName() + QLatin1Char(' ') + tr("No privilege to format HDD."), this);
        if (m_formatTimer != nullptr) {
            m_formatTimer->Stop();
        }
        m_formatRunning = false;
        setEnabled(true);
        m_ui->m_pHDDFromatBtn->setEnabled(true);
        return;
    } else {
        m_formatFailures << FormatFailureText(disk);
    }
    m_ui->m_pHDDFromatBtn->setEnabled(false);
    setEnabled(false);
    if (m_formatTimer == nullptr) {
        m_formatTimer = CTimerFactory::Create(this);
        connect(m_formatTimer, &CWidgetTimer::SignalTimeout, this, &CNVRConfig::FormatOnTimer);
    }
    m_formatLastAnswer = ZUL_GetTimeTick64();
    m_formatTimer->Start(kFormatPollMs);
}

void CNVRConfig::FormatOnTimer() {
    if (m_lFormatHandle < 0) {
        FinishFormatDisk();
        return;
    }
    const int disk = m_formatDisks[m_formatCursor];
    LONG current = 0;
    LONG percent = 0;
    LONG status = 0;
    if (!NET_DVR_GetFormatProgress(m_lFormatHandle, &current, &percent, &status)) {
        // A server that stopped answering would otherwise keep the whole
        // window disabled for good.
        if (ZUL_GetTimeTick64() - m_formatLastAnswer >= static_cast<uint64_t>(kFormatGiveUpMs)) {
            CloseFormatHandle();
            m_formatFailures << FormatFailureText(disk);
            FinishFormatDisk();
        }
        return;
    }
    m_formatLastAnswer = ZUL_GetTimeTick64();
    m_ui->m_pLabelFormatHDDNo->setText(tr("Formatting HDD ") + QString::asprintf("%d", disk + 1));
    switch (status) {
        case 0:
            m_ui->m_pHDDProgressBar->setValue(percent);
            return;
        case 1:
            CloseFormatHandle();
            m_ui->m_pHDDProgressBar->setValue(100);
            break;
        case 2:
            CloseFormatHandle();
            m_ui->m_pHDDProgressBar->setValue(percent);
            m_formatFailures << FormatFailureText(disk);
            break;
        default:
            // An end the page does not know still ends the disk's format, and
            // its handle goes back like any other.
            CloseFormatHandle();
            m_formatFailures << FormatFailureText(disk);
            break;
    }
    FinishFormatDisk();
}

void CNVRConfig::FinishFormatDisk() {
    m_formatTimer->Stop();
    ++m_formatCursor;
    FormatSignalHDD();
}

void CNVRConfig::EndFormatRun() {
    m_formatRunning = false;
    setEnabled(true);
    m_ui->m_pHDDFromatBtn->setEnabled(true);
    if (m_formatFailures.isEmpty()) {
        m_ui->m_pLabelFormatHDDNo->setText(tr("Format Completed"));
        if (CWarningDlg::CheckMessageInfo(
                tr("Information"),
                tr("Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?"), this) == 1) {
            CDeviceCfgBusiness business;
            if (business.RebootDevice(m_session.loginId) > 0) {
                ShowSuccess(QObject::tr("Reboot successful."), this);
                UpdateHDDInfoAfterFormat(m_formatDisks);
            } else {
                ShowFailure(GetNVRName() + QLatin1Char(' ') + tr("Reboot failed!"), this);
            }
        }
    } else {
        UpdateHDDInfoAfterFormat(m_formatDisks);
        ShowFailure(GetNVRName() + QLatin1Char(' ') + m_formatFailures.join(QString()) + tr(" HDD formatting failed!"),
                    this);
    }
    m_ui->m_pLabelFormatHDDNo->setText(QString());
}

void CNVRConfig::UpdateHDDInfoAfterFormat(std::vector<int>& disks) {
    if (disks.empty()) {
        return;
    }
    NET_DVR_HDCFG record;
    std::memset(&record, 0, sizeof(record));
    CDeviceCfgBusiness business;
    business.GetHDParameters(m_session.loginId, &record);
    m_session.hdCfg.working = record;
    m_session.hdCfg.Commit();
    ShowDeviceInfo_HDD();
}

void CNVRConfig::CloseFormatHandle() {
    if (m_lFormatHandle >= 0) {
        NET_DVR_CloseFormatHandle(m_lFormatHandle);
        m_lFormatHandle = -1;
    }
}

void CNVRConfig::SetDeviceInfo_HDD() {}
void CNVRConfig::SaveDeviceInfo_HDD() {}

// ----------------------------------------------------------- exceptions --

void CNVRConfig::SetExceptionControlsEnabled(bool enabled) {
    m_ui->m_pcomboBox_ExceptionType->setEnabled(enabled);
    m_ui->m_pExceptioncheckBox_Audio->setEnabled(enabled);
    m_ui->m_pExceptioncheckBox_Upcenter->setEnabled(enabled);
}

bool CNVRConfig::ChangePagetoException() {
    if (!m_session.IsFirstVisit(PageException)) {
        return true;
    }
    CDeviceCfgBusiness business;
    m_session.exceptionCfg.read =
        business.GetExceptionParameters(m_session.loginId, &m_session.exceptionCfg.working) == 0;
    m_session.exceptionCfg.Commit();
    ShowDeviceInfo_Exception();
    m_session.MarkVisited(PageException);
    if (!m_session.exceptionCfg.read) {
        SetExceptionControlsEnabled(false);
        ReportReadFailure(tr("Failed to read the exception settings."));
    }
    return true;
}

void CNVRConfig::ShowDeviceInfo_Exception() {
    m_session.exceptionType = m_ui->m_pcomboBox_ExceptionType->itemData(0).toInt();
    const int index = m_session.exceptionType;
    m_ui->m_pExceptioncheckBox_Upcenter->setEnabled(index != kExceptionNetworkBroken);
    m_ui->m_pExceptioncheckBox_Audio->setChecked(
        CNVRConfigRules::ExceptionAudio(m_session.exceptionCfg.working, index));
    m_ui->m_pExceptioncheckBox_Upcenter->setChecked(
        CNVRConfigRules::ExceptionUpload(m_session.exceptionCfg.working, index));
}

void CNVRConfig::GetExceptionType(int index) {
    SetDeviceInfo_Exception();
    m_session.exceptionType = m_ui->m_pcomboBox_ExceptionType->itemData(index).toInt();
    const int type = m_session.exceptionType;
    m_ui->m_pExceptioncheckBox_Upcenter->setEnabled(m_session.exceptionCfg.read && type != kExceptionNetworkBroken);
    m_ui->m_pExceptioncheckBox_Audio->setChecked(CNVRConfigRules::ExceptionAudio(m_session.exceptionCfg.working, type));
    m_ui->m_pExceptioncheckBox_Upcenter->setChecked(
        CNVRConfigRules::ExceptionUpload(m_session.exceptionCfg.working, type));
}

void CNVRConfig::SetDeviceInfo_Exception() {
    if (m_session.exceptionType < 0 || m_session.exceptionType >= NET_DVR_MAX_EXCEPTIONNUM_V30) {
        return;
    }
    CNVRConfigRules::StoreException(m_session.exceptionCfg.working, m_session.exceptionType,
                                    m_ui->m_pExceptioncheckBox_Audio->isChecked(),
                                    m_ui->m_pExceptioncheckBox_Upcenter->isChecked());
}

void CNVRConfig::SaveDeviceInfo_Exception() {
    if (!m_session.exceptionCfg.NeedsWrite()) {
        return;
    }
    CDeviceCfgBusiness business;
    m_session.saveResults[SaveException] =
        business.SetExceptionParameters(m_session.loginId, &m_session.exceptionCfg.working);
    if (m_session.saveResults[SaveException] == 0) {
        m_session.exceptionCfg.Commit();
    }
}

// ------------------------------------------------ reboot and restore --

void CNVRConfig::RebootDevice() {
    if (CWarningDlg::CheckMessageInfo(tr("Reboot"), tr("Are you sure you want to reboot NVR?"), this) != 1) {
        return;
    }
    DoReboot();
}

void CNVRConfig::DoReboot() {
    CDeviceCfgBusiness business;
    if (business.RebootDevice(m_session.loginId) > 0) {
        ShowSuccess(QObject::tr("Reboot successful."), this);
        return;
    }
    const QString reason =
        IsNoRightError(NET_DVR_GetLastError()) ? tr("No privilege to reboot NVR.") : tr("Reboot failed!");
    ShowFailure(GetNVRName() + QLatin1Char(' ') + reason, this);
}

void CNVRConfig::ResetDevice() {
    if (CWarningDlg::CheckMessageInfo(tr("Reset NVR"), tr("Are you sure you want to resume factory settings?"), this) !=
        1) {
        return;
    }
    CDeviceCfgBusiness business;
    if (business.ResetDevice(m_session.loginId) <= 0) {
        const QString reason = IsNoRightError(NET_DVR_GetLastError()) ? tr("No privilege to resume factory settings!")
                                                                      : tr("Resume factory default failed!");
        ShowFailure(GetNVRName() + QLatin1Char(' ') + reason, this);
        return;
    }
    if (CWarningDlg::CheckMessageInfo(
            tr("Information"),
            tr("Resume factory default successful, reboot to make all changes take effect, reboot now?"), this) == 1) {
        DoReboot();
    }
}

// --------------------------------------------------------- record files --

bool CNVRConfig::ChangePagetoFiles() {
    if (m_session.IsFirstVisit(PageFiles)) {
        ShowDeviceInfo_File();
        m_session.MarkVisited(PageFiles);
    }
    return true;
}

bool CNVRConfig::GetDeviceConfig_Files() { return true; }

void CNVRConfig::ShowDeviceInfo_File() {
    for (const CNVRSearchRules::SChannelItem& item :
         CNVRSearchRules::FileChannels(m_session.deviceCfg.working, m_session.ipParaCfg.working)) {
        const QString name = item.digital ? tr("IP Camera") : tr("Camera");
        m_ui->m_pcomboBoxChannel->addItem(QIcon(), name + QString::asprintf("%02d", item.number), item.data);
    }
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    connect(m_fileSearchThread.get(), &RemoteFileSearchThread::SetFileInfoNullToView, this,
            &CNVRConfig::OnSetFileInfoNullToView);
    connect(m_fileSearchThread.get(), &RemoteFileSearchThread::SetFileInfoToView, this,
            &CNVRConfig::OnSetFileInfoToView);
}

void CNVRConfig::QueryRemoteFile() {
    // A search handle opened now would have no reader to close it.
    if (m_fileSearchThread->isRunning()) {
        return;
    }
    m_ui->m_pFileTableView->Clear();
    const QDateTime start = m_ui->m_pFileStartDateTimeEdit->dateTime();
    const QDateTime stop = m_ui->m_pFileStopDateTimeEdit->dateTime();
    NET_DVR_FILECOND condition =
        CNVRSearchRules::FileCondition(m_ui->m_pcomboBoxChannel->currentData().toInt(),
                                       m_ui->m_pcomboBoxAttribute->currentData().toInt(), start, stop);
    if (stop < start) {
        ShowSuccess(QObject::tr("The start time should be earlier than end time."), this);
        return;
    }
    const LONG handle = NET_DVR_FindFile_V30(m_session.loginId, &condition);
    if (handle < 0) {
        // Reported as what it is: an empty result would hide the failure.
        const DWORD error = NET_DVR_GetLastError();
        QString reason = tr("No privilege to query files.");
        if (!IsNoRightError(error)) {
            reason = tr("Failed to query files.") + QStringLiteral(" ") + SdkErrorText(error);
        }
        ShowFailure(GetNVRName() + QStringLiteral(" ") + reason, this);
        return;
    }
    CProgress progress(this);
    connect(this, &CNVRConfig::SetProgressChanged, &progress,
            QOverload<ProgressInfo>::of(&CProgress::OnProgressChanged));
    connect(&progress, &CProgress::SignalCancel, this, &CNVRConfig::OnCancelFindFile);
    m_fileSearchThread->SetFileInfo(handle);
    m_fileSearchThread->SetSupportRemoteBackup(false);
    m_fileSearchThread->StartThread();
    CModalSeam::ExecDialog(progress);
    m_iLastFileChannel = condition.lChannel;
}

void CNVRConfig::OnSetFileInfoToView(QList<CTreeViewItem*> rows, int delivered, int total) {
    QCoreApplication::postEvent(this, new RemoteFileEvent(rows, delivered, total));
}

void CNVRConfig::OnSetFileInfoNullToView() {
    // Told as the worker's last act: it has only to return.
    m_fileSearchThread->wait();
    emit SetProgressChanged(ProgressInfo{1, 1});
    ShowSuccess(tr("No file found!"), this);
}

void CNVRConfig::OnCancelFindFile() {
    m_fileSearchThread->stop();
    m_fileSearchThread->wait();
}

void CNVRConfig::OnRecordFileListClick(const QModelIndex& index) {
    NET_DVR_FINDDATA_V30 record{};
    if (const CTreeViewItem* item = m_ui->m_pFileTableView->GetItemFromIndex(index)) {
        const QVariant value = item->data(RemoteFileSearchThread::ColumnRecord, Qt::UserRole);
        if (value.canConvert<NET_DVR_FINDDATA_V30>()) {
            record = value.value<NET_DVR_FINDDATA_V30>();
        }
    }
    auto* player = static_cast<CRemotePlayWnd*>(m_pRemotePlayWnd);
    if (player == nullptr) {
        player = new CRemotePlayWnd(this);
        m_pRemotePlayWnd = player;
    }
    if (!player->isVisible()) {
        player->show();
    }
    player->OnStopPlay();
    player->SetParams(m_session.loginId, std::string(), 0xFFFFFFFFu, 0xFFFFFFFFu,
                      static_cast<unsigned>(m_iLastFileChannel));
    player->SetPlaybackFile(record);
    player->OnStartPlay();
}

// ------------------------------------------------------------------ log --

void CNVRConfig::InitMainLogType() {
    m_ui->m_pMainTypecomboBox->clear();
    m_ui->m_pMainTypecomboBox->addItem(QIcon(), Tr(kMainLogTypes[0].text), kMainLogTypes[0].data);
    for (size_t i = 1; i < sizeof(kMainLogTypes) / sizeof(kMainLogTypes[0]); ++i) {
        AddMainLogTypeItem(Tr(kMainLogTypes[i].text), kMainLogTypes[i].data);
    }
}

void CNVRConfig::AddMainLogTypeItem(QString text, int mainType) {
    if (CSingleton<Kelo7310::CDeviceAbilityMgr>::Instance()->IsSupportMainLogType(m_session.deviceCfg.working.wDevType,
                                                                                  mainType)) {
        m_ui->m_pMainTypecomboBox->addItem(QIcon(), text, mainType);
    }
}

void CNVRConfig::MainTypeChange() {
    std::vector<CNVRSearchRules::SLogType> types;
    if (!CNVRSearchRules::MinorLogTypes(m_ui->m_pMainTypecomboBox->currentData().toInt(), types)) {
        return;
    }
    QComboBox* const minor = m_ui->m_pMinorTypecomboBox;
    minor->clear();
    for (const CNVRSearchRules::SLogType& type : types) {
        const QString text = Tr(type.text);
        minor->addItem(QIcon(), text, type.code);
        minor->setItemData(minor->count() - 1, text, Qt::ToolTipRole);
    }
}

void CNVRConfig::QueryModeChange() {
    const CNVRSearchRules::SQueryControls controls =
        CNVRSearchRules::QueryControls(m_ui->m_pQueryModecomboBox->currentData().toInt());
    m_ui->m_pMainTypecomboBox->setEnabled(controls.types);
    m_ui->m_pMinorTypecomboBox->setEnabled(controls.types);
    m_ui->m_pLogStartDateTimeEdit->setEnabled(controls.times);
    m_ui->m_pLogStopDateTimeEdit->setEnabled(controls.times);
}

bool CNVRConfig::ChangePagetoLog() {
    if (m_session.IsFirstVisit(PageLog)) {
        ShowDeviceInfo_Log();
        m_session.MarkVisited(PageLog);
    }
    return true;
}

bool CNVRConfig::GetDeviceConfig_Log() { return true; }

void CNVRConfig::ShowDeviceInfo_Log() {
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    connect(m_logSearchThread.get(), &RemoteLogSearchThread::SetLogInfoNullToView, this,
            &CNVRConfig::OnSetLogInfoNullToView);
    connect(m_logSearchThread.get(), &RemoteLogSearchThread::SetLogInfoToView, this, &CNVRConfig::OnSetLogInfoToView);
}

void CNVRConfig::QueryRemoteLog() {
    // Search handles opened now would have no reader to close them.
    if (m_logSearchThread->isRunning()) {
        return;
    }
    m_ui->m_pLogTreeView->Clear();
    const int mode = m_ui->m_pQueryModecomboBox->currentData().toInt();
    const int major = m_ui->m_pMainTypecomboBox->currentData().toInt();
    const int minor = m_ui->m_pMinorTypecomboBox->currentData().toInt();
    const QDateTime startTime = m_ui->m_pLogStartDateTimeEdit->dateTime();
    const QDateTime stopTime = m_ui->m_pLogStopDateTimeEdit->dateTime();
    if (CNVRSearchRules::IsTimeChecked(mode) && stopTime < startTime) {
        ShowSuccess(QObject::tr("The start time should be earlier than end time."), this);
        return;
    }
    NET_DVR_TIME start = CNVRSearchRules::SdkTime(startTime);
    NET_DVR_TIME stop = CNVRSearchRules::SdkTime(stopTime);
    // A search the query reads that cannot be opened is reported as what it
    // is, never as an empty log; the other one may fail unseen.
    const auto refused = [this](DWORD error) {
        if (IsNoRightError(error)) {
            CWarningDlg::ShowMessageInfo(tr("Information"), tr("No query log privilege."), this);
        } else {
            ShowFailure(GetNVRName() + QStringLiteral(" ") + tr("Failed to query log.") + QStringLiteral(" ") +
                            SdkErrorText(error),
                        this);
        }
    };
    const LONG handle = NET_DVR_FindDVRLog_V30(m_session.loginId, mode, static_cast<DWORD>(major),
                                               static_cast<DWORD>(minor), &start, &stop, FALSE);
    if (handle < 0) {
        const DWORD error = NET_DVR_GetLastError();
        if (IsNoRightError(error) || !qKelo7310::IsOnlySmartLogQuery(mode, major, minor)) {
            refused(error);
            return;
        }
    }
    const LONG smartHandle = NET_DVR_FindDVRLog_V30(m_session.loginId, mode, static_cast<DWORD>(major),
                                                    static_cast<DWORD>(minor), &start, &stop, TRUE);
    if (smartHandle < 0 && qKelo7310::IsSmartLogQueryNeeded(mode, major, minor)) {
        const DWORD error = NET_DVR_GetLastError();
        if (handle >= 0) {
            NET_DVR_FindLogClose_V30(handle);
        }
        refused(error);
        return;
    }
    CProgress progress(this);
    connect(this, &CNVRConfig::SetProgressChanged, &progress,
            QOverload<ProgressInfo>::of(&CProgress::OnProgressChanged));
    connect(&progress, &CProgress::SignalCancel, this, &CNVRConfig::OnCancelFindLog);
    m_logSearchThread->SetQueryInfo(m_session.loginId, handle, smartHandle, mode, major, minor, &start, &stop);
    m_logSearchThread->StartThread();
    CModalSeam::ExecDialog(progress);
}

void CNVRConfig::OnSetLogInfoToView(QList<CTreeViewItem*> rows, int delivered, int total) {
    QCoreApplication::postEvent(this, new RemoteLogEvent(rows, delivered, total));
}

void CNVRConfig::OnSetLogInfoNullToView() {
    // Told as the worker's last act: it has only to return.
    m_logSearchThread->wait();
    emit SetProgressChanged(ProgressInfo{1, 1});
    ShowSuccess(tr("No log found!"), this);
}

void CNVRConfig::OnCancelFindLog() {
    m_logSearchThread->stop();
    m_logSearchThread->wait();
}
