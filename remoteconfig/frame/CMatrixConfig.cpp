#include "CMatrixConfig.h"

#include <cstring>
#include <new>

#include <QAbstractItemView>
#include <QHeaderView>
#include <QLabel>
#include <QModelIndex>
#include <QPushButton>

#include "CConfigTreeView.h"
#include "CDevConfigUnify.h"
#include "CMainContorlPanelCfg.h"
#include "CMatrix.h"
#include "CWarnInfoDlg.h"
#include "CPageContext.h"
#include "Public/Button/CPushButton.h"
#include "Public/CModalSeam.h"
#include "Public/Layout/CColumnFitter.h"
#include "Public/Layout/FixedTextFit.h"
#include "Public/Table/CTableView.h"
#include "YKConfigUtility.h"
#include "YKRemShowConfig.h"
#include "matrix/CSubsysCfg.h"
#include "matrix/MatrixPageMessages.h"
#include "matrix/MatrixSubsystemRules.h"
#include "ui_MatrixConfig.h"

namespace YKConfig {

namespace {

namespace MatrixRules = MatrixSubsystemRules;

const int kMatrixTreeType = 6;
const int kMatrixGroup = 0;
const int kRebootReason = YK_REM_MSGTYPE_DEVICE_REBOOT;
const int kRecordColumn = 1;

// The window reaches the matrix session and the messages as its pages do.
CMatrix* Matrix() { return &MatrixPageMessages::MatrixOf(CPageContext()); }

void Inform(const QString& text, QWidget* parent) { CPageContext().Inform(parent, text); }

}  // namespace

CMatrixConfig::CMatrixConfig(QWidget* parent)
    : CMainWindow(parent),
      m_ui(std::make_unique<Ui_MatrixConfig>()),
      m_struAllSubsysInfo(std::make_unique<NET_DVR_ALLSUBSYSTEMINFO_V40>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    std::memset(m_struAllSubsysInfo.get(), 0, sizeof(*m_struAllSubsysInfo));
    connect(m_ui->m_treeView, &CConfigTreeView::TreeItemClicked, this, &CMatrixConfig::ClickMatrixConfigSlot);
    connect(m_ui->m_TableView, &QAbstractItemView::clicked, this, &CMatrixConfig::ClickTableViewSlot);
    connect(m_ui->m_TableView, &QAbstractItemView::doubleClicked, this, &CMatrixConfig::DoubleClickTableViewSlot);
    connect(m_ui->m_pRemoteCfgBtn, &QPushButton::clicked, this, &CMatrixConfig::on_RemoteCfgBtn_clicked);
    connect(m_ui->m_pApplyButton, &QPushButton::clicked, this, &CMatrixConfig::on_ApplyBtn_clicked);
    connect(m_ui->m_pRefreshButton, &QPushButton::clicked, this, &CMatrixConfig::on_RefreshBtn_clicked);
    InitUI();
    SetBottomFixLocation(true);
    // The form sizes its buttons for a small font; at the program's the
    // 90 px would cut "Remote Config".
    FitFixedTextsToFont(GetSetUpUiWidget());
    CColumnFitter::GrowLastToCells(m_ui->m_TableView);
}

CMatrixConfig::~CMatrixConfig() { LogoutHeldBoard(); }

bool CMatrixConfig::Init(int userId) {
    if (userId < 0) {
        return false;
    }
    m_lUserID = userId;
    m_bReloadSubsys = true;
    m_iSelSubsys = -1;
    m_iCurItem = 0;
    std::memset(m_struAllSubsysInfo.get(), 0, sizeof(*m_struAllSubsysInfo));
    Matrix()->Init(userId);
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (hub == nullptr) {
        return false;
    }
    hub->SetUserID(userId);
    hub->SetAfterParse(nullptr, nullptr);
    hub->SetMatrixUserID(-1);
    hub->SetSlotNum(-1);
    return true;
}

void CMatrixConfig::SetUserID(int userId) {
    m_lUserID = userId;
    showListTable(MatrixRules::kMainPanel);
    m_ui->m_treeView->SetConfigTreeType(kMatrixTreeType);
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        hub->SetUserID(userId);
        hub->SetAfterParse(nullptr, nullptr);
        hub->SetMatrixUserID(-1);
        hub->SetSlotNum(-1);
    }
}

bool CMatrixConfig::ShowFrame() {
    if (m_lUserID < 0) {
        return false;
    }
    InitUI();
    showListTable(MatrixRules::kMainPanel);
    m_ui->m_treeView->SetConfigTreeType(kMatrixTreeType);
    if (m_bReloadSubsys) {
        if (!Matrix()->GetAllSubsysInfo(*m_struAllSubsysInfo)) {
            return false;
        }
        m_bReloadSubsys = false;
    }
    for (int item : MatrixRules::HiddenItems(Matrix()->GetSubsysNum(MatrixRules::kTypeAlarm),
                                             Matrix()->GetSubsysNum(MatrixRules::kTypeServer))) {
        m_ui->m_treeView->HideTreeItemByID(item, kMatrixGroup);
    }
    return true;
}

void CMatrixConfig::InitUI() {
    CTableView* table = m_ui->m_TableView;
    table->Clear();
    const std::vector<const char*>& headers = MatrixRules::ColumnHeaders();
    const std::vector<int>& widths = MatrixRules::ColumnWidths();
    table->SetColumnCount(MatrixRules::kColumnCount);
    for (int column = 0; column < MatrixRules::kColumnCount; ++column) {
        table->SetHeaderLabel(column, tr(headers[static_cast<size_t>(column)]));
        table->setColumnWidth(column, widths[static_cast<size_t>(column)]);
    }
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_ui->m_pRemoteCfgBtn->setEnabled(false);
}

void CMatrixConfig::SetNeedReLoginCallBack(YKRemMsgCallBack callback, void* userData) {
    m_fnMsgCallBack = callback;
    m_pMsgUserData = userData;
}

int CMatrixConfig::SubsystemCount() const {
    int count = 0;
    for (const NET_DVR_SUBSYSTEMINFO_V40& record : m_struAllSubsysInfo->struSubSystemInfo) {
        if (record.bySubSystemType != 0) {
            ++count;
        }
    }
    return count;
}

void CMatrixConfig::showListTable(int item) {
    m_ui->m_TableView->Clear();
    const char* caption = MatrixRules::CaptionOfItem(item);
    if (caption == nullptr) {
        return;
    }
    m_ui->m_pLable->setText(CombineInfoToFormatString(tr(caption), QString()));
    if (item == MatrixRules::kMainPanel) {
        ShowPanelRow();
    } else {
        ShowSubsystemRows(MatrixRules::TypeOfItem(item));
    }
    // Addresses, masks and serial numbers are wider than their columns at
    // the program's font; the table scrolls sideways to them.
    CColumnFitter::FitArrivedRows(m_ui->m_TableView);
}

void CMatrixConfig::ShowPanelRow() {
    // Unread records show as empty texts and port 0.
    NET_DVR_DEVICECFG_V40 device;
    NET_DVR_NETCFG_V30 net;
    std::memset(&device, 0, sizeof(device));
    std::memset(&net, 0, sizeof(net));
    Matrix()->GetMatrixInfo(device);
    Matrix()->GetMatrixNetInfo(net);
    const MatrixRules::SRow row = MatrixRules::PanelRow(net, device);
    CTableView* table = m_ui->m_TableView;
    const int at = table->AddBottomLevelItem();
    if (at < 0) {
        return;
    }
    const QString texts[] = {QString::number(row.number), row.ip, row.port, row.mask, row.gateway, row.serial};
    for (int column = 0; column < MatrixRules::kColumnCount; ++column) {
        table->SetText(at, column, texts[column]);
    }
}

void CMatrixConfig::ShowSubsystemRows(int type) {
    if (m_bReloadSubsys) {
        if (!Matrix()->GetAllSubsysInfo(*m_struAllSubsysInfo)) {
            // An empty table would pass for a matrix without such boards.
            TellSubsystemsUnread();
            return;
        }
        m_bReloadSubsys = false;
    }
    CTableView* table = m_ui->m_TableView;
    for (const MatrixRules::SRow& row : MatrixRules::SubsystemRows(*m_struAllSubsysInfo, type)) {
        const int at = table->AddBottomLevelItem();
        if (at < 0) {
            return;
        }
        const QString texts[] = {QString::number(row.number), row.ip, row.port, row.mask, row.gateway, row.serial};
        for (int column = 0; column < MatrixRules::kColumnCount; ++column) {
            table->SetText(at, column, texts[column]);
        }
        table->SetUserDefineData(at, kRecordColumn, row.record, Qt::UserRole);
    }
}

void CMatrixConfig::TellSubsystemsUnread() {
    const CPageContext context;
    MatrixPageMessages::RecordReadError(context, m_lUserID);
    MatrixPageMessages::ShowReadFailure(context, this, tr("subsystem information"));
}

void CMatrixConfig::ClickMatrixConfigSlot(int iID, int) {
    m_ui->m_pRemoteCfgBtn->setEnabled(false);
    if (iID >= 0 && iID < MatrixRules::kItemCount) {
        m_iCurItem = iID;
        showListTable(iID);
    }
}

int CMatrixConfig::RecordOfRow(const QModelIndex& index) const {
    if (!index.isValid()) {
        return -1;
    }
    const QVariant value = index.sibling(index.row(), kRecordColumn).data(Qt::UserRole);
    // The main panel's row carries nothing and counts as record 0, which
    // only the main panel's Remote Config reads (it needs none).
    const int record = value.isValid() ? value.toInt() : 0;
    return MatrixRules::IsRecordIndex(record) ? record : -1;
}

void CMatrixConfig::ClickTableViewSlot(const QModelIndex& index) {
    m_ui->m_pRemoteCfgBtn->setEnabled(m_iCurItem != MatrixRules::kServers);
    m_iSelSubsys = RecordOfRow(index);
}

void CMatrixConfig::DoubleClickTableViewSlot(const QModelIndex& index) {
    if (m_iCurItem == MatrixRules::kMainPanel) {
        return;
    }
    tagNET_DVR_NATASSOCIATECFG nat;
    tagNET_DVR_VIDEOPLATFORM_ABILITY_V40 ability;
    std::memset(&nat, 0, sizeof(nat));
    std::memset(&ability, 0, sizeof(ability));
    Matrix()->GetMatrixNatInfo(nat);
    Matrix()->GetMatrixBility(ability);
    if (MatrixRules::NatHoldsAddresses(ability, nat)) {
        return;
    }
    m_iSelSubsys = RecordOfRow(index);
    if (m_iSelSubsys < 0) {
        return;
    }
    CSubsysCfg dialog(this);
    dialog.SetTitle(tr("Subsystem Config"));
    dialog.Init(&m_struAllSubsysInfo->struSubSystemInfo[m_iSelSubsys]);
    if (CModalSeam::ExecDialog(dialog) == QDialog::Accepted) {
        std::memcpy(&m_struAllSubsysInfo->struSubSystemInfo[m_iSelSubsys], &dialog.Record(),
                    sizeof(NET_DVR_SUBSYSTEMINFO_V40));
        showListTable(m_iCurItem);
    }
}

void CMatrixConfig::on_RemoteCfgBtn_clicked() {
    switch (m_iCurItem) {
        case MatrixRules::kEncoders:
        case MatrixRules::kDecoders:
        case MatrixRules::kAlarms:
            OpenBoardWindow();
            break;
        case MatrixRules::kMainPanel:
            OpenControlPanel();
            break;
        default:
            break;
    }
}

void CMatrixConfig::OpenBoardWindow() {
    if (m_iSelSubsys < 0) {
        Inform(tr("Please select subsystem."), this);
        return;
    }
    if (!MatrixRules::IsRecordIndex(m_iSelSubsys)) {
        return;
    }
    const NET_DVR_SUBSYSTEMINFO_V40& record = m_struAllSubsysInfo->struSubSystemInfo[m_iSelSubsys];
    const MatrixRules::SBoardLogin account = MatrixRules::BoardLogin(record);
    NET_DVR_DEVICEINFO_V30 info;
    std::memset(&info, 0, sizeof(info));
    const int login =
        NET_DVR_Login_V30(account.address.c_str(), account.port, account.user.c_str(), account.password.c_str(), &info);
    if (login < 0) {
        const CPageContext context(GetDevConfigUnify());
        context.TakeSdkError();
        context.ShowLastError(this, tr("Login failed."));
        return;
    }
    LogoutHeldBoard();
    m_lBoardLogin = login;
    tagYKRemDeviceCongfigIn input = MatrixRules::NestedInput(record, this, m_lUserID);
    CBaseDialog* window = ShowDeviceConfig(login, &input, 1, 1);
    if (window == nullptr) {
        LogoutHeldBoard();
        Inform(
            m_iCurItem == MatrixRules::kEncoders ? tr("Load EncoderConfig Failed.") : tr("Load DecoderConfig Failed."),
            this);
        return;
    }
    CModalSeam::ExecDialog(*window);
    // A window that reported its close or reboot gave the login back
    // already; one that closed without a word leaves it here.
    LogoutHeldBoard();
}

void CMatrixConfig::OpenControlPanel() {
    CMainContorlPanelCfg panel(this);
    panel.SetTitle(tr("Main Contorl Panel Config"));
    panel.SetWndProperty();
    panel.SetDevConfigUnify(GetDevConfigUnify());
    connect(&panel, &CMainContorlPanelCfg::SignalReboot, this, &CMatrixConfig::OnRebootMatrix);
    if (CModalSeam::ExecDialog(panel) == 0) {
        // The panel's pages may have changed what the matrix model holds.
        m_bReloadSubsys = true;
    }
}

void CMatrixConfig::LogoutHeldBoard() {
    if (m_lBoardLogin >= 0) {
        NET_DVR_Logout_V30(m_lBoardLogin);
        m_lBoardLogin = -1;
    }
}

void CMatrixConfig::on_ApplyBtn_clicked() {
    std::unique_ptr<NET_DVR_ALLSUBSYSTEMINFO_V40> device(new (std::nothrow) NET_DVR_ALLSUBSYSTEMINFO_V40);
    if (!device) {
        return;
    }
    std::memset(device.get(), 0, sizeof(*device));
    if (!Matrix()->GetAllSubsysInfo(*device)) {
        // Nothing is sent without the device's list to compare with; a
        // silent press would pass for edits that were applied.
        TellSubsystemsUnread();
        return;
    }
    if (std::memcmp(device.get(), m_struAllSubsysInfo.get(), sizeof(*device)) == 0) {
        return;
    }
    if (!Matrix()->SetAllSubsysInfo(*m_struAllSubsysInfo)) {
        Inform(tr("Apply failed!"), this);
        return;
    }
    if (CWarnInfoDlg::CheckMessageInfo(
            tr("Reboot"), tr("The parameters will take effect after rebooting device, reboot now?"), this) != 1) {
        return;
    }
    if (!Matrix()->RebootMatrix()) {
        Inform(tr("Reboot failed."), this);
        return;
    }
    Inform(tr("Reboot successful."), this);
    OnRebootMatrix();
}

void CMatrixConfig::AfterSubSysClose(int handle, int reason) {
    CDevConfigUnify* hub = CPageContext().Services().WindowHub(handle);
    if (hub == nullptr) {
        return;
    }
    // Only the login this window made is given back, and only once.
    if (m_lBoardLogin >= 0 && hub->GetUserID() == m_lBoardLogin) {
        LogoutHeldBoard();
    }
    if (reason == kRebootReason) {
        m_bReloadSubsys = true;
        Matrix()->SetFirstSubsys(true);
        showListTable(m_iCurItem);
    }
}

void CMatrixConfig::on_RefreshBtn_clicked() {
    m_bReloadSubsys = true;
    Matrix()->SetFirstSubsys(true);
    showListTable(m_iCurItem);
}

void CMatrixConfig::OnRebootMatrix() {
    close();
    if (m_fnMsgCallBack != nullptr) {
        m_fnMsgCallBack(m_pMsgUserData, m_lUserID, GetWinHandle(), YK_REM_MSGTYPE_DEVICE_REBOOT, nullptr, 0);
    }
}

void CMatrixConfig::ClickSaveBtn() {}

}  // namespace YKConfig
