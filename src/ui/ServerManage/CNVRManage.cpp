#include "ServerManage/CNVRManage.h"

#include "ServerManage/ServerListSteps.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>

#include <algorithm>
#include <cstring>
#include <vector>

#include "ServerManage/CAddNvrDialog.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "ResourceModel/CModelManager.h"
#include "ServerManage/CNVRConfig.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/GuiTextCodec.h"
#include "Public/GuiUtility.h"
#include "Public/Layout/CColumnFitter.h"
#include "Public/Layout/FixedTextFit.h"
#include "Public/Validator/CRegExpValidator.h"
#include "ResourceModel/NVRModel.h"
#include "orbis/OrbisSearchRules.h"
#include "orbis/QtOrbis.h"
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
#include "ui_CDeviceManageClass.h"

using Kelo7310::CHandle;
using Kelo7310::CNVR;
using Kelo7310::tagPermissionData;

namespace {

const int kNvrPageSearchBytes = 32;

int NvrPageRegistered() {
    std::vector<CHandle<CNVR>> servers;
    Kelo7310::CSingleton<Kelo7310::CNVRMgr>::Instance()->GetAllNVRs(servers);
    return static_cast<int>(servers.size());
}

}  // namespace

CNVRManage::CNVRManage(QWidget* parent)
    : CBaseFrame(parent), m_ui(std::make_unique<KeloUiForMac::Ui_CDeviceManageClass>()) {
    m_ui->setupUi(this);

    connect(m_ui->m_pAddBtn, &QPushButton::clicked, this, &CNVRManage::OnAddBtn);
    connect(m_ui->m_pRemoveBtn, &QPushButton::clicked, this, &CNVRManage::OnRemoveBtn);
    connect(m_ui->m_pModifyBtn, &QPushButton::clicked, this, &CNVRManage::OnModifyBtn);
    connect(m_ui->m_pConfigBtn, &QPushButton::clicked, this, &CNVRManage::OnConfigBtn);

    CTableView* table = m_ui->m_pTreeView;
    table->setSortingEnabled(true);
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
    // Names, addresses and buttons whole at the program's font.
    new CColumnFitter(table);
    FitFixedTextsToFont(this);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);

    m_ui->m_pSearchEdit->setPlaceholderText(tr("Search..."));
    m_ui->m_pSearchEdit->setValidator(new CRegExpValidator(kNvrPageSearchBytes, m_ui->m_pSearchEdit));
    connect(m_ui->m_pSearchEdit, &CFilterLineEdit::SignalFilterChanged, this, &CNVRManage::OnSearchDev);

    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CNVRManage::OnSelectionChanged);
    connect(table, &QAbstractItemView::doubleClicked, this, &CNVRManage::OnDoubleClicked);
    connect(table->header(), &QHeaderView::sectionClicked, this, &CNVRManage::OnSortTable);

    m_ui->m_pModifyBtn->setEnabled(false);
    m_ui->m_pRemoveBtn->setEnabled(false);
    m_ui->m_pConfigBtn->setEnabled(false);
    table->setCurrentIndex(m_pProxy->index(0, 0));
    connect(m_ui->m_pORBISBtn, &QPushButton::clicked, this, &CNVRManage::OnShowORBIS);

    OnUpdate();
    m_ui->m_pBtnActive->hide();
}

CNVRManage::~CNVRManage() = default;

int CNVRManage::GetType() { return qKelo7310::struFrameTypeData::StorageServer; }

NVRModel* CNVRManage::Servers() const {
    return qobject_cast<NVRModel*>(Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kNVRModel));
}

bool CNVRManage::MayManage() const {
    return Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->VerifyCurUserPermis(tagPermissionData::NVRManagement,
                                                                                     Kelo7310::CUser::s_uNoneParam);
}

void CNVRManage::OnUpdate() {
    const int selected = m_ui->m_pTreeView->selectionModel()->selectedRows(0).size();
    const bool manage = MayManage();
    m_ui->m_pAddBtn->setEnabled(manage);
    m_ui->m_pORBISBtn->setEnabled(manage);
    m_ui->m_pRemoveBtn->setEnabled(manage && selected >= 1);
    m_ui->m_pModifyBtn->setEnabled(manage && selected == 1);
    m_ui->m_pConfigBtn->setEnabled(manage && selected == 1);
}

void CNVRManage::OnSelectionChanged(const QItemSelection&, const QItemSelection&) { OnUpdate(); }

void CNVRManage::OnDoubleClicked(const QModelIndex&) { OnModifyBtn(); }

void CNVRManage::OnSearchDev(const QString& text) { ServerListSteps::Search(m_pProxy, m_ui->m_pTreeView, text); }

void CNVRManage::OnSortTable(int iColumn) {
    ServerListSteps::Sort(m_pProxy, m_ui->m_pTreeView, iColumn, NVRModel::ColumnAddress,
                          static_cast<int>(NVRModel::RoleSortKey));
}

// The limit counts every registered server, whatever the search shows.
bool CNVRManage::LimitReached() {
    if (NvrPageRegistered() < kMaxServers) {
        return false;
    }
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
        notices->ShowInformationAtScreenRightBottom(tr("NVR number already achieved maximum."), this, false);
    }
    return true;
}

void CNVRManage::MakeLastRowCurrent() {
    m_ui->m_pTreeView->setCurrentIndex(m_pProxy->index(m_pProxy->rowCount() - 1, 0));
}

// The current index may be a row a Ctrl-click just unselected; the page acts
// on the one selected row only.
CHandle<CNVR> CNVRManage::SelectedServer() const {
    NVRModel* servers = Servers();
    const QModelIndexList rows = m_ui->m_pTreeView->selectionModel()->selectedRows(0);
    if (servers == nullptr || rows.size() != 1) {
        return CHandle<CNVR>();
    }
    return servers->GetNVR(m_pProxy->mapToSource(rows.first()));
}

void CNVRManage::OnAddBtn() {
    if (LimitReached()) {
        return;
    }
    CAddNvrDialog dialog(CHandle<CNVR>(), this);
    dialog.SetTitle(tr("Add NVR"));
    dialog.SetConfirmBtnText(tr("Add"));
    if (CModalSeam::ExecDialog(dialog) == QDialog::Accepted) {
        MakeLastRowCurrent();
    }
}

void CNVRManage::OnModifyBtn() {
    if (!MayManage()) {
        return;
    }
    const CHandle<CNVR> server = SelectedServer();
    // An empty handle would open the dialog in add mode.
    if (server.Empty()) {
        return;
    }
    CAddNvrDialog dialog(server, this);
    dialog.SetTitle(tr("Connection Settings"));
    dialog.SetConfirmBtnText(tr("Modify"));
    CModalSeam::ExecDialog(dialog);
}

void CNVRManage::OnRemoveBtn() {
    NVRModel* servers = Servers();
    QModelIndexList rows = m_ui->m_pTreeView->selectionModel()->selectedRows(0);
    if (servers == nullptr || rows.isEmpty()) {
        return;
    }
    if (CWarningDlg::CheckMessageInfo(tr("Information"), tr("Are you sure you want to delete selected NVR?"), this) !=
        1) {
        return;
    }
    std::sort(rows.begin(), rows.end(), qKelo7310::SortIndexByRow);
    // Source rows held as persistent indexes: a sorted or filtered table
    // lists them in another order than the model removes them.
    QList<QPersistentModelIndex> doomed;
    for (int i = rows.size() - 1; i >= 0; --i) {
        doomed.append(QPersistentModelIndex(m_pProxy->mapToSource(rows[i])));
    }
    for (const QPersistentModelIndex& index : doomed) {
        if (index.isValid()) {
            servers->RemoveNVR(index.row());
        }
    }
    const int current = rows.size() == 1 && rows.first().row() > 0 ? rows.first().row() - 1 : 0;
    m_ui->m_pTreeView->setCurrentIndex(m_pProxy->index(current, 0));
    OnUpdate();
}

void CNVRManage::OnConfigBtn() {
    CHandle<CNVR> server = SelectedServer();
    if (server.Empty()) {
        return;
    }
    try {
        if (server->GetUserID() < 0) {
            server->Login();
        }
        if (server->GetUserID() < 0) {
            if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
                notices->ShowLastErrorInfo(server, qKelo7310::ConvertToUnicode(server->GetName().c_str(), false),
                                           tr("Login failed!"), this);
            }
            return;
        }
        OpenConfig(server);
    } catch (const Kelo7310::CHandleException&) {
        // The server was removed meanwhile: nothing to configure.
    }
}

// The server stays logged in after the window closes.
void CNVRManage::OpenConfig(const CHandle<CNVR>& server) {
    CNVRConfig dialog(this);
    dialog.SetTitle(tr("NVR Parameters"));
    dialog.SetLoginID(static_cast<int>(server->GetUserID()));
    if (dialog.ShowDeviceInfo()) {
        dialog.RunModal();
        return;
    }
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
        notices->ShowInfoAtRightBottomANDAddEvent(tr("Login failed!"), this);
    }
}

void CNVRManage::OnShowORBIS() {
    QtOrbis search(QtOrbis::FilterStorageServer, this);
    search.SetTitle(tr("Online Device"));
    search.HideActive();
    if (CModalSeam::ExecDialog(search) != QDialog::Accepted) {
        return;
    }
    const QList<UiORBIS_DEVICE_INFO> picked = search.ChosenDevices();
    if (picked.size() == 1) {
        if (LimitReached()) {
            return;
        }
        const UiORBIS_DEVICE_INFO& device = picked.first();
        CAddNvrDialog dialog(CHandle<CNVR>(), this);
        dialog.SetTitle(tr("Add NVR"));
        dialog.SetConfirmBtnText(tr("Add"));
        dialog.ShowIPAndPort(OrbisSearchRules::FieldText(device.szIpv4), QString::number(device.iPort));
        if (CModalSeam::ExecDialog(dialog) == QDialog::Accepted) {
            MakeLastRowCurrent();
        }
        return;
    }
    if (picked.size() < 2) {
        return;
    }
    CAddNvrDialog dialog(CHandle<CNVR>(), this);
    dialog.SetTitle(tr("Add NVR"));
    dialog.SetConfirmBtnText(tr("Add"));
    dialog.SetBatchMode();
    dialog.SetBatchDevData(picked);
    if (CModalSeam::ExecDialog(dialog) == QDialog::Accepted) {
        MakeLastRowCurrent();
    }
}
