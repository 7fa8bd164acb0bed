/*
 * Shows the devices as checkable rows and turns a change of a check state into joining or leaving
 * the microphone broadcast. A row's dataChanged reaches OnSlotDataChanged, which calls
 * JoinBroadcast or LeaveBroadcast; these work on the member map, the controller and the operation
 * log together. Slots on the device list add, rename and remove rows, and uncheck a device that
 * logs out. A header click takes another path: it disconnects the row handler and offers the
 * differing rows through SignalBeginThread. Whoever takes them has to call ReconnectDataChanged
 * afterwards, or later checks change only the boxes.
 */
#include "BroadCast/DeviceBroadCastModel.h"

#include <QDateTime>

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/CErrorInfoMgr.h"
#include "ResourceModel/CModelManager.h"
#include "CViewStoregeManager.h"
#include "DeviceConfig/CDeviceAbilityMgr.h"
#include "ResourceModel/CEventModel.h"
#include "InfoMgr/DataProcess/CPermissionDataProcess.h"
#include "InfoMgr/DataProcess/CUserDataProcess.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "PreviewEx/CBroadcastCtrl.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Zul.h"

using Kelo7310::CBroadcastCtrl;
using Kelo7310::CDevice;
using Kelo7310::CHandle;
using Kelo7310::CSingleton;

namespace {

constexpr unsigned int kBroadcastNoKey = 0xFFFFFFFFu;
constexpr int kBroadcastLogType = 2000;

CBroadcastCtrl* BroadcastController() { return CSingleton<CBroadcastCtrl>::Instance(); }

QWidget* BroadcastMainWindow() { return CSingleton<CViewStoregeManager>::Instance()->GetMainWindow(); }

// A handle that throws counts as no matrix encoder. AppendDevice then reads the key under its own
// catch and adds no row if that throws too.
bool BroadcastIsMatrixEncoder(const CHandle<CDevice>& device) {
    try {
        return CSingleton<Kelo7310::CDeviceAbilityMgr>::Instance()->IsMatrixEncDev(
            static_cast<unsigned short>(device->GetDeviceData().DVRType));
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

}  // namespace

DeviceBroadCastModel::DeviceBroadCastModel(QObject* parent) : QStandardItemModel(parent) {
    // The column has to exist first: QStandardItemModel refuses header data for a section beyond
    // its column count.
    insertColumns(0, 1);
    setHeaderData(0, Qt::Horizontal, tr("All"), Qt::DisplayRole);
    setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);

    // The cast gives null for a model of another type; the list then stays empty and the methods
    // that use the device list return early.
    m_deviceModel =
        dynamic_cast<DeviceModel*>(CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kDeviceModel));
    if (m_deviceModel != nullptr) {
        // Rows already in the device list are copied here, because rowsInserted reports only the
        // later ones.
        for (int row = 0; row < m_deviceModel->rowCount(); ++row) {
            const CHandle<CDevice> device = m_deviceModel->GetDevice(row);
            if (device.Empty() || BroadcastIsMatrixEncoder(device)) {
                continue;
            }
            AppendDevice(device, m_deviceModel->index(row, 0).data(Qt::DisplayRole).toString());
        }
        connect(m_deviceModel, &DeviceModel::SignalDeviceEvent, this, &DeviceBroadCastModel::OnSlotDeviceEvent);
        connect(m_deviceModel, &QAbstractItemModel::rowsInserted, this, &DeviceBroadCastModel::OnSlotRowsInserted);
        connect(m_deviceModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &DeviceBroadCastModel::OnSlotRowsAboutToBeRemoved);
        connect(m_deviceModel, &QAbstractItemModel::dataChanged, this, &DeviceBroadCastModel::OnSlotDeviceDataChanged);
    }
    ConnectDataChanged();
}

DeviceBroadCastModel::~DeviceBroadCastModel() {
    // Every member leaves through the single-row path; the last one stops
    // the capture.
    ConnectDataChanged();
    // Clear takes members out only through OnSlotDataChanged, which a header change may have left
    // disconnected; hence the connect before it.
    Clear();
}

void DeviceBroadCastModel::ConnectDataChanged() {
    // Qt would accept a second identical connection and run the slot twice for each change, so the
    // flag allows just one.
    if (!m_dataChangedConnected) {
        connect(this, &QAbstractItemModel::dataChanged, this, &DeviceBroadCastModel::OnSlotDataChanged);
        m_dataChangedConnected = true;
    }
}

void DeviceBroadCastModel::DisconnectDataChanged() {
    if (m_dataChangedConnected) {
        disconnect(this, &QAbstractItemModel::dataChanged, this, &DeviceBroadCastModel::OnSlotDataChanged);
        m_dataChangedConnected = false;
    }
}

// The public way to end the silence that OnHeadClicked begins; it does nothing when the handler is
// already connected.
void DeviceBroadCastModel::ReconnectDataChanged() { ConnectDataChanged(); }

// The key is read before the item is created, so a handle that throws leaves neither an item nor a
// row behind.
void DeviceBroadCastModel::AppendDevice(const CHandle<CDevice>& device, const QString& name) {
    unsigned int key = 0;
    try {
        key = device->GetLSH();
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    auto* item = new QStandardItem(name);
    item->setEditable(false);
    item->setCheckable(true);
    item->setCheckState(Qt::Unchecked);
    // The key is stored as int and read back with toUInt, which restores large values: 0x80000001
    // is kept as -2147483647 and comes back as 2147483649.
    item->setData(static_cast<int>(key), kDeviceKeyRole);
    appendRow(item);
}

// QStandardItem ignores an equal value, so dataChanged is emitted, and membership touched, only
// when the state really changes.
void DeviceBroadCastModel::SetRowChecked(int row, bool checked) {
    setData(index(row, 0), checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

// Unchecks the rows one by one; each row that was checked leaves the broadcast through
// OnSlotDataChanged, provided that handler is connected.
void DeviceBroadCastModel::Clear() {
    for (int row = 0; row < rowCount(); ++row) {
        SetRowChecked(row, false);
    }
}

bool DeviceBroadCastModel::IsBroadcastStarted() const { return BroadcastController()->IsRunning(); }

bool DeviceBroadCastModel::IsDeviceBroadcast(unsigned int deviceKey) const {
    return IsBroadcastStarted() && m_mapBroadcast.contains(deviceKey);
}

int DeviceBroadCastModel::RowOfKey(unsigned int deviceKey) const {
    for (int row = 0; row < rowCount(); ++row) {
        if (index(row, 0).data(kDeviceKeyRole).toUInt() == deviceKey) {
            return row;
        }
    }
    return -1;
}

CHandle<CDevice> DeviceBroadCastModel::DeviceOfKey(unsigned int deviceKey) const {
    if (m_deviceModel == nullptr) {
        return CHandle<CDevice>();
    }
    for (int row = 0; row < m_deviceModel->rowCount(); ++row) {
        const CHandle<CDevice> device = m_deviceModel->GetDevice(row);
        try {
            // A handle that throws ends only its own round of the loop; the search goes on with
            // the next row.
            if (!device.Empty() && device->GetLSH() == deviceKey) {
                return device;
            }
        } catch (const Kelo7310::CHandleException&) {
        }
    }
    return CHandle<CDevice>();
}

// Touches neither the map nor the log and checks no right. The caller keeps the returned index;
// DelBroadCast finds the key only once the map holds it, for instance through SetBroadcastMap.
int DeviceBroadCastModel::AddBroadCast(const CHandle<CDevice>& device) {
    CBroadcastCtrl* controller = BroadcastController();
    if (!controller->IsRunning() && !controller->StartBroadcast()) {
        return -1;
    }
    return controller->BroadcastAddDevice(device, kAudioChannel);
}

void DeviceBroadCastModel::DelBroadCast(unsigned int deviceKey) { LeaveBroadcast(m_mapBroadcast, deviceKey); }

void DeviceBroadCastModel::WriteBroadcastLog(unsigned int key, bool start) {
    Kelo7310::tagUserData user;
    // Preset, so that the record carries the no-key value if the lookup fills nothing in.
    user.LSH = kBroadcastNoKey;
    CSingleton<Kelo7310::CUserMgr>::Instance()->GetCurrentUserData(user);
    const QString content = start ? QObject::tr("Start Broadcast") : QObject::tr("Stop Broadcast");
    // The wall time is in milliseconds and the log gets whole seconds: 1700000000999 becomes
    // 1700000000.
    CSingleton<Kelo7310::CLocalLogMgr>::Instance()->AddOperationLog(
        key, kBroadcastNoKey, kBroadcastNoKey, static_cast<long>(ZUL_GetWallTime() / 1000),
        Kelo7310::tagOperationLog::LogType(kBroadcastLogType), qKelo7310::ConvertFromUnicodeQString(content, false),
        user.LSH, false, kBroadcastNoKey, false, kBroadcastNoKey);
}

// Kind and number are cut from one read of the error, so they belong to the same failure.
QString DeviceBroadCastModel::LastErrorText() {
    const uint64_t error = BroadcastController()->GetLastErrorCode();
    return CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(Kelo7310::CErrorMgr::ModuleCodeOf(error),
                                                               Kelo7310::CErrorMgr::NumberOf(error));
}

DeviceBroadCastModel::JoinResult DeviceBroadCastModel::JoinBroadcast(const CHandle<CDevice>& device, unsigned int key,
                                                                     QMap<unsigned int, int>& map) {
    // Asked before the controller is touched, so a user without the right starts no capture.
    if (!CSingleton<Kelo7310::CUserMgr>::Instance()->VerifyCurUserPermis(Kelo7310::tagPermissionData::Broadcast, key)) {
        return NoRight;
    }
    CBroadcastCtrl* controller = BroadcastController();
    int member = -1;
    if (controller->IsRunning() || controller->StartBroadcast()) {
        member = controller->BroadcastAddDevice(device, kAudioChannel);
    }
    // Covers both a broadcast that did not start and a device that was not accepted.
    if (member == -1) {
        // An empty map means nobody else is taking part, so a capture just started for this device
        // is stopped again. With other members in the map it goes on.
        if (map.isEmpty()) {
            controller->StopBroadcast();
        }
        return JoinFailed;
    }
    // Entered only after success. An existing key would lose its old member index here, so
    // OnSlotDataChanged checks the map before it calls.
    map[key] = member;
    WriteBroadcastLog(key, true);
    return Joined;
}

void DeviceBroadCastModel::LeaveBroadcast(QMap<unsigned int, int>& map, unsigned int key) {
    const auto it = map.find(key);
    if (it == map.end()) {
        return;
    }
    // Copied before the erase, which makes the iterator invalid. The key leaves the map even if
    // the controller then fails to delete the member, so the stop below does not depend on that
    // result.
    const int member = it.value();
    map.erase(it);
    CBroadcastCtrl* controller = BroadcastController();
    if (!controller->BroadcastDelDevice(member)) {
        // Workers may report here too: the event list takes rows from any
        // thread.
        if (auto* events = dynamic_cast<CEventModel*>(
                CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kEventModel))) {
            events->OnAddEvent(LastErrorText(), QDateTime::fromMSecsSinceEpoch(ZUL_GetWallTime()));
        }
    }
    if (map.isEmpty()) {
        controller->StopBroadcast();
    }
    WriteBroadcastLog(key, false);
}

void DeviceBroadCastModel::OnSlotDataChanged(const QModelIndex& miIndexBegin, const QModelIndex&,
                                             const QVector<int>& roles) {
    // Renames reach here too; only a check state decides membership.
    if (!miIndexBegin.isValid() || (!roles.isEmpty() && !roles.contains(Qt::CheckStateRole))) {
        return;
    }
    // Without this, unchecking a refused row below would enter this slot again. Each path from
    // here on has to reach the ConnectDataChanged at the end.
    DisconnectDataChanged();
    const int row = miIndexBegin.row();
    const unsigned int key = index(row, 0).data(kDeviceKeyRole).toUInt();
    if (index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked) {
        // A key already in the map, for instance from SetBroadcastMap, is not joined a second
        // time.
        if (!m_mapBroadcast.contains(key)) {
            const QString name = index(row, 0).data(Qt::DisplayRole).toString();
            const CHandle<CDevice> device = DeviceOfKey(key);
            const JoinResult result = device.Empty() ? JoinFailed : JoinBroadcast(device, key, m_mapBroadcast);
            if (result != Joined) {
                // The box goes back to unchecked, so that a check mark stands only for a device
                // that takes part.
                SetRowChecked(row, false);
            }
            if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
                if (result == NoRight) {
                    service->ShowInfoAtRightBottomANDAddEvent(name + ' ' + QObject::tr("No broadcast privilege."),
                                                              BroadcastMainWindow());
                } else if (result == JoinFailed) {
                    service->ShowLastErrorInfo<CBroadcastCtrl*>(
                        BroadcastController(), name, QObject::tr("Start broadcast failed!"), BroadcastMainWindow());
                }
            }
        }
    } else {
        // Safe for a row that never joined, since LeaveBroadcast returns at once for a key outside
        // the map.
        DelBroadCast(key);
    }
    ConnectDataChanged();
}

void DeviceBroadCastModel::OnSlotRowsInserted(const QModelIndex& miParent, int iFirst, int iLast) {
    // A valid parent means child rows of some entry; only top-level rows are devices.
    if (m_deviceModel == nullptr || miParent.isValid()) {
        return;
    }
    for (int row = iFirst; row <= iLast; ++row) {
        const CHandle<CDevice> device = m_deviceModel->GetDevice(row);
        if (device.Empty() || BroadcastIsMatrixEncoder(device)) {
            continue;
        }
        try {
            // New devices go to the end whatever their place in the source: one inserted at source
            // row 0 while three rows stand here becomes row 3.
            AppendDevice(device, qKelo7310::ConvertToUnicode(device->GetName().c_str(), false));
        } catch (const Kelo7310::CHandleException&) {
        }
    }
}

// Works on the signal sent before the removal, while GetDevice can still return the devices of
// these source rows.
void DeviceBroadCastModel::OnSlotRowsAboutToBeRemoved(const QModelIndex& miParent, int iFirst, int iLast) {
    if (m_deviceModel == nullptr || miParent.isValid()) {
        return;
    }
    for (int source = iFirst; source <= iLast; ++source) {
        const CHandle<CDevice> device = m_deviceModel->GetDevice(source);
        unsigned int key = 0;
        try {
            if (device.Empty()) {
                continue;
            }
            key = device->GetLSH();
        } catch (const Kelo7310::CHandleException&) {
            continue;
        }
        const int row = RowOfKey(key);
        if (row >= 0) {
            removeRows(row, 1);
        }
        // Removing a row emits no dataChanged, so the member has to leave explicitly. This also
        // runs for a key that has no row.
        DelBroadCast(key);
    }
}

void DeviceBroadCastModel::OnSlotDeviceDataChanged(const QModelIndex& topLeft, const QModelIndex&) {
    if (m_deviceModel == nullptr || topLeft.column() != 0 || topLeft.parent().isValid()) {
        return;
    }
    const CHandle<CDevice> device = m_deviceModel->GetDevice(topLeft.row());
    try {
        if (device.Empty()) {
            return;
        }
        const int row = RowOfKey(device->GetLSH());
        const QString name = topLeft.data(Qt::DisplayRole).toString();
        // The source reports changes of other kinds as well, so the name is set only when it
        // differs. A device left out of this list gives row -1.
        if (row >= 0 && index(row, 0).data(Qt::DisplayRole).toString() != name) {
            setData(index(row, 0), name, Qt::DisplayRole);
        }
    } catch (const Kelo7310::CHandleException&) {
    }
}

// Reacts to a logout only. Unchecking the row makes the device leave through OnSlotDataChanged; no
// event here checks it again.
void DeviceBroadCastModel::OnSlotDeviceEvent(CDeviceEvent& deviceEvent) {
    if (deviceEvent.m_nState != Kelo7310::CObservableDevice::StateLogout) {
        return;
    }
    try {
        if (deviceEvent.m_hDevice.Empty()) {
            return;
        }
        const int row = RowOfKey(deviceEvent.m_hDevice->GetLSH());
        if (row >= 0) {
            SetRowChecked(row, false);
        }
    } catch (const Kelo7310::CHandleException&) {
    }
}

// Collects the rows whose state differs from the wanted one. With rows checked, unchecked,
// unchecked and iChecked 2 (Qt::Checked), rows 1 and 2 are pending. The boxes themselves stay as
// they are until OnRowChecked sets them.
void DeviceBroadCastModel::OnHeadClicked(int iChecked) {
    m_pendingRows.clear();
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex cell = index(row, 0);
        if (cell.isValid() && cell.data(Qt::CheckStateRole).toInt() != iChecked) {
            m_pendingRows.append(cell);
        }
    }
    if (m_pendingRows.isEmpty()) {
        return;
    }
    // Has to come before the signal: the states the worker later reports through OnRowChecked must
    // change boxes only, as the worker does the joining and leaving itself.
    DisconnectDataChanged();
    emit SignalBeginThread();
    // Nobody took the rows (no window serves the model): nothing runs, so
    // the rows' own changes must count again.
    if (!m_pendingRows.isEmpty()) {
        m_pendingRows.clear();
        ConnectDataChanged();
    }
}

// Has to run while the pending indexes still fit the model, since plain QModelIndex values do not
// follow inserted or removed rows.
QList<BroadcastRowState> DeviceBroadCastModel::TakePendingRows() {
    QList<BroadcastRowState> rows;
    for (const QModelIndex& cell : m_pendingRows) {
        BroadcastRowState state;
        state.key = cell.data(kDeviceKeyRole).toUInt();
        state.device = DeviceOfKey(state.key);
        state.name = cell.data(Qt::DisplayRole).toString();
        // The state before the header change, so a row that is true here is one to be taken out.
        state.checked = cell.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        rows.append(state);
    }
    // The emptied list also tells OnHeadClicked, after its emit, that somebody took the rows.
    m_pendingRows.clear();
    return rows;
}

void DeviceBroadCastModel::OnRowChecked(unsigned int deviceKey, bool checked) {
    // Looked up by key, because rows may have moved or gone while the worker ran; a vanished
    // device is skipped.
    const int row = RowOfKey(deviceKey);
    if (row >= 0) {
        SetRowChecked(row, checked);
    }
}
