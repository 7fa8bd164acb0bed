#include "DeviceManage/CDeviceManage.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>

#include <algorithm>
#include <cstring>
#include <vector>

#include "BusinessRelated/CameraLookup.h"
#include "BusinessRelated/OperationLog.h"
#include "orbis/CActiveDeviceDialog.h"
#include "orbis/CActiveDeviceThread.h"
#include "DeviceManage/CAddDvrDialog.h"
#include "DeviceManage/CDeviceChangeThread.h"
#include "BusinessRelated/CErrorInfoMgr.h"
#include "Public/CErrorMgr.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/DeviceRemoteConfig.h"
#include "ResourceModel/CModelManager.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "PreviewEx/CWorkStateMgr.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/Layout/CColumnFitter.h"
#include "Public/Layout/FixedTextFit.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/GuiTextCodec.h"
#include "Public/GuiUtility.h"
#include "Public/Validator/CRegExpValidator.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/DeviceModel.h"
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

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CStream;
using Kelo7310::tagDeviceData;
using Kelo7310::tagOperationLog;
using Kelo7310::tagPermissionData;

namespace {

const unsigned int kDevicePageNoKey = 0xFFFFFFFFu;
const int kDevicePageSearchBytes = 32;

const tagOperationLog::LogType kAddDeviceLog = tagOperationLog::LogType(0);
const tagOperationLog::LogType kModifyDeviceLog = tagOperationLog::LogType(1);
const tagOperationLog::LogType kRemoveDeviceLog = tagOperationLog::LogType(2);
const tagOperationLog::LogType kRemoteSettingLog = tagOperationLog::LogType(3);
const tagOperationLog::LogType kDevicePageAddGroupLog = tagOperationLog::LogType(100);
const tagOperationLog::LogType kDevicePageImportCameraLog = tagOperationLog::LogType(103);

CModelManager* DevicePageModels() { return Kelo7310::CSingleton<CModelManager>::Instance(); }

Kelo7310::CGroupMgr* DevicePageGroups() { return Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance(); }

int DevicePageCameraCount(const CHandle<CGroup>& group) {
    std::vector<CHandle<CStream>> cameras;
    group->GetAllStreams(cameras);
    return static_cast<int>(cameras.size());
}

QString DevicePageChannelText(const QString& deviceName, const CHandle<CChannel>& channel) {
    return deviceName + QStringLiteral(": ") + qKelo7310::ConvertToUnicode(channel->GetName().c_str(), false);
}

// The notification service is gone only at shut-down; nothing is told then.
void DevicePageToast(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
        notices->ShowInformationAtScreenRightBottom(text, parent, false);
    }
}

void DevicePageEvent(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
        notices->ShowInfoAtRightBottomANDAddEvent(text, parent);
    }
}

unsigned int DevicePageDeviceKey(const CHandle<CDevice>& device) {
    if (device.Empty()) {
        return kDevicePageNoKey;
    }
    try {
        return device->GetLSH();
    } catch (const Kelo7310::CHandleException&) {
        return kDevicePageNoKey;
    }
}

}  // namespace

CDeviceManage::CDeviceManage(QWidget* parent)
    : CBaseFrame(parent), m_ui(std::make_unique<KeloUiForMac::Ui_CDeviceManageClass>()) {
    m_ui->setupUi(this);
    resize(817, 558);

    CTableView* table = m_ui->m_pTreeView;
    table->setSortingEnabled(true);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);

    m_pProxy = new QSortFilterProxyModel(this);
    m_pProxy->setSourceModel(Devices());
    m_pProxy->setFilterKeyColumn(DeviceModel::ColumnName);
    m_pProxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_pProxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    table->setModel(m_pProxy);
    // Names A to Z at first; the header's own default is the reverse.
    table->sortByColumn(DeviceModel::ColumnName, Qt::AscendingOrder);
    table->setColumnWidth(DeviceModel::ColumnName, 120);
    table->setColumnWidth(DeviceModel::ColumnAddress, 120);
    // Names, serials and buttons whole at the program's font.
    new CColumnFitter(table);
    FitFixedTextsToFont(this);

    m_ui->m_pSearchEdit->setPlaceholderText(tr("Search..."));
    m_ui->m_pSearchEdit->setValidator(new CRegExpValidator(kDevicePageSearchBytes, m_ui->m_pSearchEdit));

    connect(m_ui->m_pORBISBtn, &QPushButton::clicked, this, &CDeviceManage::OnShowORBIS);
    connect(m_ui->m_pBtnActive, &QPushButton::clicked, this, &CDeviceManage::OnActiveBtnClicked);
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CDeviceManage::OnSelectionChanged);
    connect(table, &QAbstractItemView::doubleClicked, this, &CDeviceManage::OnDoubleClicked);
    connect(this, &CDeviceManage::SignalActiveDeviceFinish, this, &CDeviceManage::OnSignalActiveDeviceFinish,
            Qt::DirectConnection);
    connect(m_ui->m_pSearchEdit, &CFilterLineEdit::SignalFilterChanged, this, &CDeviceManage::OnSearchDev);
    connect(table->header(), &QHeaderView::sectionClicked, this, &CDeviceManage::OnSortTable);
    connect(m_pProxy, &QAbstractItemModel::dataChanged, this, &CDeviceManage::OnSlotDataChanged);

    InitFrame();
    OnUpdate();
}

CDeviceManage::~CDeviceManage() = default;

int CDeviceManage::GetType() { return qKelo7310::struFrameTypeData::DeviceManagement; }

DeviceModel* CDeviceManage::Devices() const {
    return qobject_cast<DeviceModel*>(DevicePageModels()->GetModel(CModelManager::kDeviceModel));
}

bool CDeviceManage::HasRight(int right, unsigned int target) const {
    return Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->VerifyCurUserPermis(
        static_cast<tagPermissionData::PermissionType>(right), target);
}

QModelIndexList CDeviceManage::SelectedRows() const {
    return m_ui->m_pTreeView->selectionModel()->selectedRows(DeviceModel::ColumnName);
}

void CDeviceManage::InitFrame() {
    m_ui->m_pModifyBtn->setEnabled(false);
    m_ui->m_pRemoveBtn->setEnabled(false);
    m_ui->m_pConfigBtn->setEnabled(false);
    m_ui->m_pBtnActive->setEnabled(false);
    m_ui->m_pTreeView->setCurrentIndex(m_pProxy->index(0, 0));
}

// Every button but Activate, from the rights and the selection alone, so
// whatever changed them the page shows the same state.
void CDeviceManage::OnUpdate() {
    const QModelIndexList rows = SelectedRows();
    const int selected = rows.size();
    const bool manage = HasRight(tagPermissionData::DeviceManagement, Kelo7310::CUser::s_uNoneParam);
    m_ui->m_pAddBtn->setEnabled(manage);
    m_ui->m_pORBISBtn->setEnabled(manage);
    m_ui->m_pRemoveBtn->setEnabled(manage && selected > 0);
    m_ui->m_pModifyBtn->setEnabled(manage && selected == 1);
    if (!manage) {
        m_ui->m_pBtnActive->setEnabled(false);
    }
    bool configure = false;
    if (selected == 1) {
        DeviceModel* devices = Devices();
        const CHandle<CDevice> device =
            devices != nullptr ? devices->GetDevice(m_pProxy->mapToSource(rows.first())) : CHandle<CDevice>();
        configure = HasRight(tagPermissionData::DeviceParameterConfiguration, DevicePageDeviceKey(device));
    }
    m_ui->m_pConfigBtn->setEnabled(configure);
}

void CDeviceManage::UpdateActiveBtn() {
    bool enable = HasRight(tagPermissionData::DeviceManagement, Kelo7310::CUser::s_uNoneParam);
    const QModelIndexList rows = SelectedRows();
    enable = enable && !rows.isEmpty();
    for (int i = rows.size() - 1; enable && i >= 0; --i) {
        enable = rows[i].data(DeviceModel::RoleActive).toInt() == 0;
    }
    m_ui->m_pBtnActive->setEnabled(enable);
}

void CDeviceManage::OnSelectionChanged(const QItemSelection&, const QItemSelection&) {
    OnUpdate();
    UpdateActiveBtn();
}

void CDeviceManage::OnSlotDataChanged(const QModelIndex&, const QModelIndex&) { UpdateActiveBtn(); }

void CDeviceManage::OnSearchDev(const QString& text) {
    m_pProxy->setFilterFixedString(text.trimmed());
    m_ui->m_pTreeView->setCurrentIndex(m_pProxy->index(0, 0));
}

// The header has just sorted by the clicked column with the old role; the
// address column sorts again on its full-length key, so 192.168.1.9 comes
// before 192.168.1.10.
void CDeviceManage::OnSortTable(int iColumn) {
    const int role = iColumn == DeviceModel::ColumnAddress ? static_cast<int>(DeviceModel::RoleSortKey)
                                                           : static_cast<int>(Qt::DisplayRole);
    m_pProxy->setSortRole(role);
    m_pProxy->sort(iColumn, m_ui->m_pTreeView->header()->sortIndicatorOrder());
}

void CDeviceManage::on_m_pAddBtn_clicked() { AddDevice(QString(), QStringLiteral("8000")); }

void CDeviceManage::AddDevice(const QString& strIP, const QString& strPort) {
    std::vector<CHandle<CDevice>> registered;
    Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->GetAllDevices(registered);
    if (static_cast<int>(registered.size()) >= kMaxDevices) {
        DevicePageToast(tr("Devices number already achieved maximum."), this);
        return;
    }
    CAddDvrDialog dialog(CHandle<CDevice>(), this);
    dialog.SetTitle(tr("Add DVR"));
    dialog.SetConfirmBtnText(tr("Add"));
    dialog.ShowIPAndPort(strIP, strPort);
    if (CModalSeam::ExecDialog(dialog) == QDialog::Accepted) {
        m_ui->m_pTreeView->setCurrentIndex(m_pProxy->index(m_pProxy->rowCount() - 1, 0));
        if (!dialog.IsBatchAddMode()) {
            g_WriteOperationLog(kDevicePageNoKey, kDevicePageNoKey, kDevicePageNoKey, kAddDeviceLog, tr("Add Device"));
            if (dialog.IsImportToGroup()) {
                ImportDeviceToGroup(dialog.GetDeviceLsh());
            }
        }
    }
    UpdateActiveBtn();
}

void CDeviceManage::on_m_pModifyBtn_clicked() {
    DeviceModel* devices = Devices();
    if (devices == nullptr || !HasRight(tagPermissionData::DeviceManagement, Kelo7310::CUser::s_uNoneParam)) {
        return;
    }
    const QModelIndex current = m_pProxy->mapToSource(m_ui->m_pTreeView->selectionModel()->currentIndex());
    const CHandle<CDevice> device = devices->GetDevice(current);
    // An empty handle would open the dialog in add mode.
    if (device.Empty()) {
        return;
    }
    const unsigned int key = DevicePageDeviceKey(device);
    CAddDvrDialog dialog(device, this);
    dialog.SetTitle(tr("Connection Settings"));
    dialog.SetConfirmBtnText(tr("Modify"));
    if (CModalSeam::ExecDialog(dialog) == QDialog::Accepted) {
        g_WriteOperationLog(key, kDevicePageNoKey, kDevicePageNoKey, kModifyDeviceLog, tr("Modify Device"));
    }
}

void CDeviceManage::OnDoubleClicked(const QModelIndex&) { on_m_pModifyBtn_clicked(); }

void CDeviceManage::on_m_pRemoveBtn_clicked() {
    DeviceModel* devices = Devices();
    if (devices == nullptr) {
        return;
    }
    QModelIndexList rows = SelectedRows();
    if (rows.isEmpty()) {
        return;
    }
    std::sort(rows.begin(), rows.end(), qKelo7310::SortIndexByRow);

    bool busyConfirmed = false;
    for (int i = rows.size() - 1; i >= 0; --i) {
        const CHandle<CDevice> device = devices->GetDevice(m_pProxy->mapToSource(rows[i]));
        const unsigned int key = DevicePageDeviceKey(device);
        if (key == kDevicePageNoKey || !Kelo7310::CSingleton<Kelo7310::CWorkStateMgr>::Instance()->IsDeviceWork(key)) {
            continue;
        }
        if (CWarningDlg::CheckMessageInfo(
                tr("Information"),
                tr("There is some channel at preview or playback in this device. Are you sure to delete?"),
                this) != 1) {
            return;
        }
        busyConfirmed = true;
    }
    if (!busyConfirmed && CWarningDlg::CheckMessageInfo(
                              tr("Information"), tr("Are you sure you want to delete selected device?"), this) != 1) {
        return;
    }

    // Source rows held as persistent indexes: a sorted or filtered table
    // lists them in another order than the model removes them.
    QList<QPersistentModelIndex> doomed;
    for (int i = rows.size() - 1; i >= 0; --i) {
        doomed.append(QPersistentModelIndex(m_pProxy->mapToSource(rows[i])));
    }
    for (const QPersistentModelIndex& index : doomed) {
        if (!index.isValid()) {
            continue;
        }
        const unsigned int key = DevicePageDeviceKey(devices->GetDevice(index.row()));
        if (devices->RemoveDevice(index.row())) {
            g_WriteOperationLog(key, kDevicePageNoKey, kDevicePageNoKey, kRemoveDeviceLog, tr("Remove Device"));
        }
    }

    const int current = rows.size() == 1 && rows.first().row() > 0 ? rows.first().row() - 1 : 0;
    m_ui->m_pTreeView->setCurrentIndex(m_pProxy->index(current, 0));
    OnUpdate();
    UpdateActiveBtn();
}

void CDeviceManage::on_m_pConfigBtn_clicked() {
    DeviceModel* devices = Devices();
    if (devices == nullptr) {
        return;
    }
    const QModelIndex current = m_pProxy->mapToSource(m_ui->m_pTreeView->selectionModel()->currentIndex());
    CHandle<CDevice> device = devices->GetDevice(current);
    if (device.Empty()) {
        return;
    }
    try {
        const QString name = qKelo7310::ConvertToUnicode(device->GetName().c_str(), false);
        if (!device->IsLogin()) {
            device->Login();
        }
        const int loginId = static_cast<int>(device->GetUserID());
        if (loginId < 0) {
            if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
                notices->ShowLastErrorInfo(device, name, tr("Login failed!"), this);
            }
            return;
        }
        const unsigned int key = device->GetLSH();
        if (g_ShowDeviceRemoteConfig(loginId, device->GetDeviceData().UserName, this)) {
            g_WriteOperationLog(key, kDevicePageNoKey, kDevicePageNoKey, kRemoteSettingLog, tr("Remote setting"));
        }
    } catch (const Kelo7310::CHandleException&) {
        // The device was removed meanwhile.
    }
}

void CDeviceManage::OnShowORBIS() {
    QtOrbis search(QtOrbis::FilterEncoder, this);
    search.SetTitle(tr("Online Device"));
    if (CModalSeam::ExecDialog(search) != QDialog::Accepted) {
        return;
    }
    const QList<UiORBIS_DEVICE_INFO> picked = search.ChosenDevices();
    if (picked.size() == 1) {
        const UiORBIS_DEVICE_INFO& device = picked.first();
        AddDevice(QString::fromLatin1(device.szIpv4, static_cast<int>(strnlen(device.szIpv4, sizeof(device.szIpv4)))),
                  QString::number(device.iPort));
        return;
    }
    if (picked.size() < 2) {
        return;
    }
    CAddDvrDialog dialog(CHandle<CDevice>(), this);
    dialog.SetTitle(tr("Add DVR"));
    dialog.SetConfirmBtnText(tr("Add"));
    dialog.SetBatchMode();
    dialog.SetBatchDevData(picked);
    if (CModalSeam::ExecDialog(dialog) == QDialog::Accepted) {
        m_ui->m_pTreeView->setCurrentIndex(m_pProxy->index(m_pProxy->rowCount() - 1, 0));
    }
    UpdateActiveBtn();
}

void CDeviceManage::OnActiveBtnClicked() {
    DeviceModel* devices = Devices();
    const QModelIndexList rows = SelectedRows();
    if (devices == nullptr || rows.isEmpty()) {
        return;
    }
    // The rows as the device model knows them, kept while the password is
    // asked for.
    QList<QPersistentModelIndex> selected;
    for (const QModelIndex& row : rows) {
        selected.append(QPersistentModelIndex(m_pProxy->mapToSource(row)));
    }
    tagDeviceData password;
    CActiveDeviceDialog ask(this, &password);
    ask.SetTitle(tr("Activate"));
    ask.SetConfirmBtnText(tr("OK"));
    if (CModalSeam::ExecDialog(ask) != QDialog::Accepted) {
        return;
    }
    m_activeList.clear();
    m_activeIndexes.clear();
    for (int i = selected.size() - 1; i >= 0; --i) {
        const QPersistentModelIndex& index = selected[i];
        if (!index.isValid() || index.data(DeviceModel::RoleActive).toInt() != 0) {
            continue;
        }
        tagDeviceData record;
        if (!devices->GetDeviceInfo(QModelIndex(index), &record)) {
            continue;
        }
        std::memcpy(record.UserPwd, password.UserPwd, sizeof(record.UserPwd));
        m_activeList.append(record);
        m_activeIndexes.append(index);
    }
    std::memset(password.UserPwd, 0, sizeof(password.UserPwd));
    ActiveDevices();
}

void CDeviceManage::ActiveDevices() {
    m_activationCancelled = false;
    m_activating = true;
    CActiveDeviceThread worker(m_activeList, CActiveDeviceThread::ModeDeviceSdk);
    qRegisterMetaType<QList<unsigned int>>("QList<unsigned int>");
    connect(&worker, &CActiveDeviceThread::SignalActiveEnd, this, &CDeviceManage::OnSignalActiveDeviceFinishThread,
            Qt::QueuedConnection);
    ChaseDialog busy(this, QStringLiteral(":/images/Loading.gif"), tr("Activating..."), true);
    connect(&busy, &ChaseDialog::SignalCancel, &worker, &CActiveDeviceThread::OnStopThread, Qt::DirectConnection);
    connect(&worker, &CActiveDeviceThread::SignalOver, &busy, &ChaseDialog::SetStopChase, Qt::QueuedConnection);
    // The results may already be under way when the operator cancels.
    connect(&busy, &ChaseDialog::SignalCancel, this, [this] { m_activationCancelled = true; });
    worker.start(QThread::InheritPriority);
    if (CModalSeam::ExecDialog(busy) != QDialog::Rejected) {
        m_activationCancelled = false;
        m_activating = false;
        ApplyActivatedPasswords();
        return;
    }
    // A cancel stops the worker after the device under way; the devices it
    // activated before have their new password already, so their results
    // are applied here rather than dropped, or the client would keep the old
    // password and fail every later login.
    m_activationCancelled = true;
    worker.OnStopThread();
    worker.wait();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    m_activationCancelled = false;
    m_activating = false;
    ApplyActivatedPasswords();
}

void CDeviceManage::ApplyActivatedPasswords() {
    std::vector<ActivatedChange> changes;
    changes.swap(m_activatedChanges);
    struct Change {
        tagDeviceData* record;
        CHandle<CDevice> device;
        bool modified = false;
        uint64_t refusal = 0;
    };
    std::vector<Change> runs;
    if (DeviceModel* devices = Devices()) {
        for (ActivatedChange& change : changes) {
            if (change.index.isValid()) {
                CHandle<CDevice> device = devices->DeviceToModify(change.record, QModelIndex(change.index));
                if (!device.Empty()) {
                    runs.push_back({&change.record, device});
                }
            }
        }
    }
    if (!runs.empty()) {
        CDeviceChangeThread worker([&runs] {
            for (Change& run : runs) {
                run.modified = DeviceModel::ApplyDeviceInfo(run.device, *run.record, &run.refusal);
            }
        });
        worker.RunBehindBusyDialog(this);
        DeviceModel* devices = Devices();
        for (const Change& run : runs) {
            if (run.modified) {
                if (devices != nullptr) {
                    devices->KeepDeviceInfo(run.device, *run.record);
                }
            } else if (run.refusal != 0) {
                // The device keeps the password it had here and fails every
                // later login: the operator must hear why.
                DevicePageToast(
                    Kelo7310::CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(
                        Kelo7310::CErrorMgr::ModuleCodeOf(run.refusal), Kelo7310::CErrorMgr::NumberOf(run.refusal)),
                    this);
            }
        }
    }
    for (ActivatedChange& change : changes) {
        std::memset(change.record.UserPwd, 0, sizeof(change.record.UserPwd));
    }
}

void CDeviceManage::OnSignalActiveDeviceFinishThread(const QList<unsigned int>& succeeded,
                                                     const QList<unsigned int>& failed,
                                                     const QList<unsigned int>& codes) {
    const int count = m_activeList.size();
    const auto addressOf = [this](unsigned int position) {
        return qKelo7310::ConvertToUnicode(m_activeList[static_cast<int>(position)].Address, false);
    };
    DeviceModel* devices = Devices();
    for (unsigned int position : succeeded) {
        if (position >= static_cast<unsigned int>(count)) {
            continue;
        }
        const QPersistentModelIndex& index = m_activeIndexes[static_cast<int>(position)];
        if (devices != nullptr && index.isValid()) {
            devices->UpdateActiveState(QModelIndex(index), true);
        }
        emit SignalActiveDeviceFinish(addressOf(position), false, 0, static_cast<int>(position));
    }
    for (int k = 0; k < failed.size(); ++k) {
        const unsigned int position = failed[k];
        const unsigned int code = k < codes.size() ? codes[k] : 0;
        if (position >= static_cast<unsigned int>(count) ||
            (m_activationCancelled && code == CActiveDeviceThread::kNotTried)) {
            continue;
        }
        emit SignalActiveDeviceFinish(addressOf(position), true, static_cast<int>(code), static_cast<int>(position));
    }
    // Every result is applied: the new password lives on in the devices
    // only.
    for (tagDeviceData& record : m_activeList) {
        std::memset(record.UserPwd, 0, sizeof(record.UserPwd));
    }
    UpdateActiveBtn();
}

void CDeviceManage::OnSignalActiveDeviceFinish(const QString& strDeviceName, bool bFailed, int iErrorCode, int iID) {
    if (bFailed) {
        DevicePageToast(strDeviceName + tr("Operate failed!") + QStringLiteral("(%1)").arg(iErrorCode), this);
        return;
    }
    DevicePageToast(strDeviceName + tr("The device is activated."), this);
    if (iID < 0 || iID >= m_activeList.size()) {
        return;
    }
    m_activatedChanges.push_back({m_activeList[iID], m_activeIndexes[iID]});
    if (!m_activating) {
        ApplyActivatedPasswords();
    }
}

bool CDeviceManage::IsEnableImport(const CHandle<CGroup>& group) {
    if (group.Empty()) {
        return false;
    }
    if (DevicePageCameraCount(group) >= kMaxGroupCameras) {
        return false;
    }
    std::vector<CHandle<CGroup>> groups;
    DevicePageGroups()->GetAllGroups(groups);
    int total = 0;
    for (const CHandle<CGroup>& each : groups) {
        try {
            total += DevicePageCameraCount(each);
        } catch (const Kelo7310::CHandleException&) {
            // A group deleted meanwhile holds nothing.
        }
    }
    return total < kMaxCameras;
}

CHandle<CGroup> CDeviceManage::CreatDeviceGroup(const QString& strName) {
    std::vector<CHandle<CGroup>> groups;
    DevicePageGroups()->GetAllGroups(groups);
    if (static_cast<int>(groups.size()) >= kMaxGroups) {
        DevicePageEvent(tr("Import failed!") + QLatin1Char(' ') + tr("Group number already achieved maximum."), this);
        return CHandle<CGroup>();
    }
    CHandle<CGroup> group = DevicePageGroups()->CreateGroup(qKelo7310::ConvertFromUnicodeQString(strName, false));
    if (group.Empty()) {
        DevicePageEvent(tr("Import failed!") + QLatin1Char(' ') + tr("Create group failed!"), this);
        return CHandle<CGroup>();
    }
    CModelManager* models = DevicePageModels();
    if (auto* tree = qobject_cast<CGroupModel*>(models->GetModel(CModelManager::kGroupModel))) {
        if (tree->addGroup(group)) {
            g_WriteOperationLog(kDevicePageNoKey, group->GetLSH(), kDevicePageNoKey, kDevicePageAddGroupLog,
                                tr("Add Group"));
        }
    }
    for (int number :
         {static_cast<int>(CModelManager::kEmapModel), static_cast<int>(CModelManager::kMainviewGroupModel),
          static_cast<int>(CModelManager::kPlaybackGroupModel)}) {
        if (auto* model = qobject_cast<CGroupModel*>(models->GetModel(number))) {
            model->addGroup(group);
        }
    }
    return group;
}

QString CDeviceManage::ImportSummary(const QStringList& failedChannels, bool limitStopped, int groupCameras) {
    if (failedChannels.isEmpty()) {
        return QString();
    }
    QString text = tr("Import failed!");
    if (limitStopped) {
        // Below the group's own limit only the limit of all groups together
        // can have stopped it.
        text += QLatin1Char(' ') + (groupCameras < kMaxGroupCameras ? tr("Already has maximum cameras.")
                                                                    : tr("This group has maximum cameras."));
        text += QLatin1Char(' ') + tr("The failed channel(s) are:");
    }
    for (const QString& channel : failedChannels) {
        text += QLatin1Char('\n') + channel;
    }
    return text;
}

void CDeviceManage::ImportDeviceToGroup(unsigned int deviceLsh) {
    CHandle<CDevice> device = Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->FindDevice(deviceLsh);
    if (device.Empty()) {
        return;
    }
    try {
        if (!device->Login()) {
            DevicePageEvent(tr("Import failed!") + QLatin1Char(' ') + tr("Failed to connect to the device."), this);
            return;
        }
        const std::string nameBytes = device->GetName();
        const QString deviceName = qKelo7310::ConvertToUnicode(nameBytes.c_str(), false);
        CHandle<CGroup> group = DevicePageGroups()->FindGroup(nameBytes);
        if (group.Empty()) {
            group = CreatDeviceGroup(deviceName);
            if (group.Empty()) {
                return;
            }
        }
        std::vector<CHandle<CChannel>> channels;
        device->GetEnableChannels(channels);

        QStringList failed;
        bool limitStopped = false;
        for (size_t i = 0; i < channels.size(); ++i) {
            if (!IsEnableImport(group)) {
                for (size_t rest = i; rest < channels.size(); ++rest) {
                    if (!IsContainChannel(group, channels[rest])) {
                        failed.append(DevicePageChannelText(deviceName, channels[rest]));
                    }
                }
                limitStopped = true;
                break;
            }
            const CHandle<CStream> camera = group->CreateStream(channels[i], static_cast<unsigned long>(-1));
            if (camera.Empty()) {
                failed.append(DevicePageChannelText(deviceName, channels[i]));
            } else {
                g_WriteOperationLog(kDevicePageNoKey, group->GetLSH(), camera->GetLSH(), kDevicePageImportCameraLog,
                                    tr("Import Camera"));
            }
        }

        const QString summary = ImportSummary(failed, limitStopped, DevicePageCameraCount(group));
        if (summary.isEmpty()) {
            DevicePageToast(tr("Import succeed!"), this);
        } else {
            DevicePageEvent(summary, this);
        }
    } catch (const Kelo7310::CHandleException&) {
        // The device or the group went away meanwhile: nothing to tell.
    }
}
