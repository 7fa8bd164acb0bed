#include "ServerManage/CSMSManage.h"

#include "ServerManage/ServerListSteps.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>

#include <algorithm>
#include <vector>

#include "BusinessRelated/OperationLog.h"
#include "ServerManage/CAddSMSDlg.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "ResourceModel/CModelManager.h"
#include "ServerManage/CSMSConfigDlg.h"
#include "InfoMgr/SMSMgr/CSMSMgr.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "PreviewEx/CWorkStateMgr.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/GuiUtility.h"
#include "Public/Validator/CRegExpValidator.h"
#include "ResourceModel/SMSModel.h"
#include "Public/struFrameTypeData.h"

// What the form's generated header includes.
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QVariant>

#include "Public/Button/CPushButton.h"
#include "Public/LineEdit/CFilterLineEdit.h"
#include "Public/Table/CTableView.h"
#include "ui_CSMSManageClass.h"

using Kelo7310::CHandle;
using Kelo7310::CSMS;
using Kelo7310::tagOperationLog;
using Kelo7310::tagPermissionData;

namespace {

const unsigned int kSmsPageNoKey = 0xFFFFFFFFu;
const int kSmsPageSearchBytes = 32;
const tagOperationLog::LogType kAddSmsLog = tagOperationLog::LogType(8);
const tagOperationLog::LogType kModifySmsLog = tagOperationLog::LogType(9);
const tagOperationLog::LogType kRemoveSmsLog = tagOperationLog::LogType(10);

int SmsPageRegistered() {
    std::vector<CHandle<CSMS>> servers;
    Kelo7310::CSingleton<Kelo7310::CSMSMgr>::Instance()->GetAllSMSs(servers);
    return static_cast<int>(servers.size());
}

// The key of a server, -1 for an empty handle: no live view runs through it.
unsigned int SmsPageKey(const CHandle<CSMS>& server) {
    if (server.Empty()) {
        return kSmsPageNoKey;
    }
    try {
        return server->GetLSH();
    } catch (const Kelo7310::CHandleException&) {
        return kSmsPageNoKey;
    }
}

bool SmsPageInUse(const CHandle<CSMS>& server) {
    const unsigned int key = SmsPageKey(server);
    return key != kSmsPageNoKey && Kelo7310::CSingleton<Kelo7310::CWorkStateMgr>::Instance()->IsSMSWork(key);
}

void SmsPageToast(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
        notices->ShowInformationAtScreenRightBottom(text, parent, false);
    }
}

void SmsPageLog(tagOperationLog::LogType type, const QString& content) {
    g_WriteOperationLog(kSmsPageNoKey, kSmsPageNoKey, kSmsPageNoKey, type, content);
}

}  // namespace

CSMSManage::CSMSManage(QWidget* parent)
    : CBaseFrame(parent), m_ui(std::make_unique<KeloUiForMac::Ui_CSMSManageClass>()) {
    m_ui->setupUi(this);

    CTableView* table = m_ui->m_pTreeView;
    table->setSortingEnabled(true);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pProxy = new QSortFilterProxyModel(this);
    m_pProxy->setSourceModel(Servers());
    m_pProxy->setFilterKeyColumn(0);
    m_pProxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // Rows added or changed keep their place until the operator sorts or
    // filters again.
    m_pProxy->setDynamicSortFilter(false);
    table->setModel(m_pProxy);
    // Names A to Z at first; the header's own default is the reverse.
    table->sortByColumn(0, Qt::AscendingOrder);
    table->setColumnWidth(0, 120);

    m_ui->m_pSearchEdit->setPlaceholderText(tr("Search..."));
    m_ui->m_pSearchEdit->setValidator(new CRegExpValidator(kSmsPageSearchBytes, m_ui->m_pSearchEdit));
    connect(m_ui->m_pSearchEdit, &CFilterLineEdit::SignalFilterChanged, this, &CSMSManage::OnSearchDev);

    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CSMSManage::OnSelectionChanged);
    connect(table, &QAbstractItemView::doubleClicked, this, &CSMSManage::OnDoubleClicked);
    connect(table->header(), &QHeaderView::sectionClicked, this, &CSMSManage::OnSortTable);

    InitFrame();
    OnUpdate();
}

CSMSManage::~CSMSManage() = default;

int CSMSManage::GetType() { return qKelo7310::struFrameTypeData::StreamMediaServer; }

SMSModel* CSMSManage::Servers() const {
    return qobject_cast<SMSModel*>(Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kSMSModel));
}

bool CSMSManage::MayManage() const {
    return Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->VerifyCurUserPermis(
        tagPermissionData::StreamMediaServerManagement, Kelo7310::CUser::s_uNoneParam);
}

void CSMSManage::InitFrame() {
    m_ui->m_pModifyBtn->setEnabled(false);
    m_ui->m_pRemoveBtn->setEnabled(false);
    m_ui->m_pConfigBtn->setEnabled(false);
    m_ui->m_pTreeView->setCurrentIndex(m_pProxy->index(0, 0));
}

void CSMSManage::OnUpdate() {
    const int selected = m_ui->m_pTreeView->selectionModel()->selectedRows(0).size();
    const bool manage = MayManage();
    m_ui->m_pAddBtn->setEnabled(manage);
    m_ui->m_pRemoveBtn->setEnabled(manage && selected >= 1);
    m_ui->m_pModifyBtn->setEnabled(manage && selected == 1);
    m_ui->m_pConfigBtn->setEnabled(manage && selected == 1);
}

void CSMSManage::OnSelectionChanged(const QItemSelection&, const QItemSelection&) { OnUpdate(); }

void CSMSManage::OnDoubleClicked(const QModelIndex&) { on_m_pModifyBtn_clicked(); }

void CSMSManage::OnSearchDev(const QString& text) { ServerListSteps::Search(m_pProxy, m_ui->m_pTreeView, text); }

void CSMSManage::OnSortTable(int iColumn) {
    ServerListSteps::Sort(m_pProxy, m_ui->m_pTreeView, iColumn, SMSModel::ColumnAddress,
                          static_cast<int>(SMSModel::RoleSortKey));
}

// The current index may be a row a Ctrl-click just unselected; the page acts
// on the one selected row only.
CHandle<CSMS> CSMSManage::SelectedServer() const {
    SMSModel* servers = Servers();
    const QModelIndexList rows = m_ui->m_pTreeView->selectionModel()->selectedRows(0);
    if (servers == nullptr || rows.size() != 1) {
        return CHandle<CSMS>();
    }
    return servers->GetSMS(m_pProxy->mapToSource(rows.first()).row());
}

void CSMSManage::on_m_pAddBtn_clicked() {
    // The limit counts every registered server, whatever the search shows.
    if (SmsPageRegistered() >= kMaxServers) {
        SmsPageToast(tr("Stream Media Servers number already achieved maximum."), this);
        return;
    }
    CAddSMSDlg dialog(CHandle<CSMS>(), this);
    dialog.SetTitle(tr("Add Stream Media Server"));
    dialog.SetConfirmBtnText(tr("Add"));
    if (CModalSeam::ExecDialog(dialog) == QDialog::Accepted) {
        m_ui->m_pTreeView->setCurrentIndex(m_pProxy->index(m_pProxy->rowCount() - 1, 0));
        SmsPageLog(kAddSmsLog, tr("Add Stream Media Server"));
    }
}

void CSMSManage::on_m_pModifyBtn_clicked() {
    if (!MayManage()) {
        return;
    }
    const CHandle<CSMS> server = SelectedServer();
    // An empty handle would open the dialog in add mode.
    if (server.Empty()) {
        return;
    }
    if (SmsPageInUse(server)) {
        SmsPageToast(tr("There is some camera at preview by this stream media server."), this);
        return;
    }
    CAddSMSDlg dialog(server, this);
    dialog.SetTitle(tr("Connection Settings"));
    dialog.SetConfirmBtnText(tr("Modify"));
    if (CModalSeam::ExecDialog(dialog) == QDialog::Accepted) {
        SmsPageLog(kModifySmsLog, tr("Modify Stream Media Server"));
    }
}

void CSMSManage::on_m_pRemoveBtn_clicked() {
    SMSModel* servers = Servers();
    QModelIndexList rows = m_ui->m_pTreeView->selectionModel()->selectedRows(0);
    if (servers == nullptr || rows.isEmpty()) {
        return;
    }
    std::sort(rows.begin(), rows.end(), qKelo7310::SortIndexByRow);

    bool inUseConfirmed = false;
    for (int i = rows.size() - 1; i >= 0; --i) {
        const CHandle<CSMS> server = servers->GetSMS(m_pProxy->mapToSource(rows[i]).row());
        if (server.Empty()) {
            break;
        }
        if (!SmsPageInUse(server)) {
            continue;
        }
        if (CWarningDlg::CheckMessageInfo(
                tr("Information"),
                tr("There are some cameras at preview by Stream Media Server. Are you sure to delete?"), this) != 1) {
            return;
        }
        inUseConfirmed = true;
        break;
    }
    if (!inUseConfirmed &&
        CWarningDlg::CheckMessageInfo(tr("Information"),
                                      tr("Are you sure you want to delete selected Stream Media Server?"), this) != 1) {
        return;
    }

    // Source rows held as persistent indexes: a sorted or filtered table
    // lists them in another order than the model removes them.
    QList<QPersistentModelIndex> doomed;
    for (int i = rows.size() - 1; i >= 0; --i) {
        doomed.append(QPersistentModelIndex(m_pProxy->mapToSource(rows[i])));
    }
    bool removed = false;
    for (const QPersistentModelIndex& index : doomed) {
        if (!index.isValid()) {
            continue;
        }
        if (servers->RemoveSMS(index.row())) {
            removed = true;
            SmsPageLog(kRemoveSmsLog, tr("Remove Stream Media Server"));
        } else if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
            notices->ShowLastErrorInfo(Kelo7310::CSingleton<Kelo7310::CSMSMgr>::Instance(), QString(), QString(), this);
        }
    }

    if (rows.size() == 1 && rows.first().row() > 0) {
        m_ui->m_pTreeView->setCurrentIndex(m_pProxy->index(rows.first().row() - 1, 0));
    } else {
        m_ui->m_pTreeView->setCurrentIndex(m_pProxy->index(0, 0));
        if (removed && inUseConfirmed) {
            SmsPageToast(tr("Delete successful. It will take effect after reconnecting."), this);
        }
    }
    OnUpdate();
}

void CSMSManage::on_m_pConfigBtn_clicked() {
    const CHandle<CSMS> server = SelectedServer();
    // Without a server the dialog would have nothing to read or write.
    if (server.Empty()) {
        return;
    }
    try {
        CSMSConfigDlg dialog(server, this);
        if (CModalSeam::ExecDialog(dialog) == QDialog::Accepted) {
            emit ConfigFinished();
        }
    } catch (const Kelo7310::CHandleException&) {
        // The server was removed meanwhile: nothing to configure.
    }
}
