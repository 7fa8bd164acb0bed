#include "AlarmEvent/CAlarmInputModel.h"

#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/CStreamItem.h"
#include "ResourceModel/ResourceItemType.h"

using Kelo7310::CAlarmIn;
using Kelo7310::CDevice;
using Kelo7310::CHandle;
using Kelo7310::CObservableDevice;
using Kelo7310::CStream;

CAlarmInputModel::CAlarmInputModel(QObject* parent) : QStandardItemModel(parent) {
    connect(this, &CAlarmInputModel::SignalDeviceEvent, this, &CAlarmInputModel::OnDeviceEvent);
}

CAlarmInputModel::~CAlarmInputModel() { Clear(); }

unsigned CAlarmInputModel::DeviceKey(const CHandle<CDevice>& device) {
    try {
        return device->GetLSH();
    } catch (const Kelo7310::CHandleException&) {
        return 0xFFFFFFFFu;
    }
}

QList<QStandardItem*> CAlarmInputModel::MakeDeviceRows(const CHandle<CDevice>& device) {
    QList<QStandardItem*> rows;
    try {
        const unsigned key = device->GetLSH();
        // Copied under the device's lock: a logout on another thread destroys
        // the inputs behind any handles read here.
        std::vector<std::pair<unsigned int, std::string>> inputs;
        device->GetAlarmInNames(inputs);
        for (const auto& input : inputs) {
            const QString name = qKelo7310::ConvertToUnicode(input.second.c_str(), false);
            auto* row = new QStandardItem(name);
            row->setData(name, Qt::ToolTipRole);
            row->setData(key, kDeviceKeyRole);
            row->setData(input.first, kAlarmInNumberRole);
            rows.append(row);
        }
    } catch (const Kelo7310::CHandleException&) {
        // A device or input gone while listed keeps the rows made so far.
    }
    return rows;
}

CAlarmInputPropty* CAlarmInputModel::GetAlarmInputPropty(const CHandle<CDevice>& device) const {
    for (CAlarmInputPropty* entry : m_vecPropty) {
        if (entry->GetDevice() == device) {
            return entry;
        }
    }
    return nullptr;
}

bool CAlarmInputModel::HasAlarmIn(const CHandle<CAlarmIn>& alarmIn) const {
    for (CAlarmInputPropty* entry : m_vecPropty) {
        std::vector<CHandle<CAlarmIn>> inputs;
        try {
            entry->GetDevice()->GetAlarmIns(inputs);
        } catch (const Kelo7310::CHandleException&) {
            continue;
        }
        for (const CHandle<CAlarmIn>& input : inputs) {
            if (input == alarmIn) {
                return true;
            }
        }
    }
    return false;
}

void CAlarmInputModel::PublishDevices() {
    std::vector<CHandle<CDevice>> devices;
    for (CAlarmInputPropty* entry : m_vecPropty) {
        devices.push_back(entry->GetDevice());
    }
    std::lock_guard<std::mutex> lock(m_devicesLock);
    m_devices.swap(devices);
    // The old handles are released after the lock, with `devices`.
}

void CAlarmInputModel::Clear() {
    QVector<CAlarmInputPropty*> entries;
    entries.swap(m_vecPropty);
    PublishDevices();
    for (CAlarmInputPropty* entry : entries) {
        UnregisterWith(entry->GetDevice().GetObservable());
        delete entry;
    }
    removeRows(0, rowCount());
}

CAlarmInputPropty* CAlarmInputModel::NewEntry(const CHandle<CDevice>& device, QList<QStandardItem*>& rows) {
    RegisterWith(device.GetObservable());
    auto* entry = new CAlarmInputPropty(device);
    try {
        if (!device->IsLogin()) {
            // Blocks the GUI thread for the login, as the page expects.
            device->Login();
        }
    } catch (const Kelo7310::CHandleException&) {
    }
    rows.append(MakeDeviceRows(device));
    m_vecPropty.append(entry);
    PublishDevices();
    return entry;
}

void CAlarmInputModel::AddStream(const CHandle<CStream>& stream, QList<QStandardItem*>& rows) {
    CHandle<Kelo7310::CChannel> channel;
    try {
        channel = stream->GetChannelHandle();
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    const CHandle<CDevice> device = Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->FindDevice(channel);
    CAlarmInputPropty* entry = GetAlarmInputPropty(device);
    if (entry == nullptr) {
        entry = NewEntry(device, rows);
    }
    entry->AddStream(stream);
}

void CAlarmInputModel::AppendRows(const QList<QStandardItem*>& rows) {
    if (rows.isEmpty()) {
        return;
    }
    // One insertion for the whole block.
    const int first = rowCount();
    insertRows(first, rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        setItem(first + i, rows[i]);
    }
}

void CAlarmInputModel::RemoveDeviceRows(unsigned deviceKey) {
    for (int row = rowCount() - 1; row >= 0; --row) {
        if (item(row)->data(kDeviceKeyRole).toUInt() == deviceKey) {
            removeRow(row);
        }
    }
}

bool CAlarmInputModel::LoadAlarmInfo(QAbstractItemModel* groupModel, int groupRow) {
    if (groupRow < 0) {
        return false;
    }
    Clear();
    if (m_pSourceModel != nullptr) {
        disconnect(m_pSourceModel, &QAbstractItemModel::rowsInserted, this, &CAlarmInputModel::OnRowsInserted);
        disconnect(m_pSourceModel, &QAbstractItemModel::rowsRemoved, this, &CAlarmInputModel::OnRowsRemoved);
    }
    m_pSourceModel = groupModel;
    m_groupIndex =
        groupModel != nullptr ? QPersistentModelIndex(groupModel->index(groupRow, 0)) : QPersistentModelIndex();
    m_bGroupLoaded = m_groupIndex.isValid();
    removeRows(0, rowCount());
    QList<QStandardItem*> rows;
    m_hGroup = CHandle<Kelo7310::CGroup>();
    if (auto* groups = dynamic_cast<CGroupModel*>(groupModel)) {
        m_hGroup = groups->GetGroup(groupRow);
        for (const CHandle<CStream>& stream : groups->GetStreams(groupRow)) {
            AddStream(stream, rows);
        }
    }
    AppendRows(rows);
    if (groupModel != nullptr) {
        connect(groupModel, &QAbstractItemModel::rowsInserted, this, &CAlarmInputModel::OnRowsInserted);
        connect(groupModel, &QAbstractItemModel::rowsRemoved, this, &CAlarmInputModel::OnRowsRemoved);
    }
    return true;
}

void CAlarmInputModel::OnRowsInserted(const QModelIndex& miParent, int iStart, int iEnd) {
    if (!m_bGroupLoaded) {
        return;
    }
    if (!miParent.isValid()) {
        // The tree moves a group by taking its row out and putting it back.
        auto* groups = dynamic_cast<CGroupModel*>(m_pSourceModel);
        if (!m_groupIndex.isValid() && groups != nullptr) {
            m_groupIndex = QPersistentModelIndex(groups->GetGroupIndex(m_hGroup));
        }
        return;
    }
    if (miParent != m_groupIndex) {
        return;
    }
    auto* source = dynamic_cast<QStandardItemModel*>(m_pSourceModel);
    if (source == nullptr) {
        return;
    }
    QList<QStandardItem*> rows;
    for (int row = iStart; row <= iEnd; ++row) {
        const QModelIndex index = m_pSourceModel->index(row, 0, miParent);
        if (!index.isValid() || index.data(qKelo7310::kItemTypeRole).toInt() != qKelo7310::ItemStream) {
            continue;
        }
        auto* item = dynamic_cast<CStreamItem*>(source->itemFromIndex(index));
        if (item == nullptr || item->GetStream().Empty()) {
            continue;
        }
        const CHandle<CStream> stream = item->GetStream();
        CHandle<Kelo7310::CChannel> channel;
        try {
            channel = stream->GetChannelHandle();
        } catch (const Kelo7310::CHandleException&) {
            continue;
        }
        const CHandle<CDevice> device = Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->FindDevice(channel);
        CAlarmInputPropty* entry = GetAlarmInputPropty(device);
        if (entry == nullptr) {
            entry = NewEntry(device, rows);
        } else if (!entry->IsListed()) {
            entry->SetListed(true);
            rows.append(MakeDeviceRows(device));
        }
        entry->AddStream(stream);
    }
    AppendRows(rows);
}

void CAlarmInputModel::OnRowsRemoved(const QModelIndex& indexParent, int iStart, int iEnd) {
    Q_UNUSED(iStart);
    Q_UNUSED(iEnd);
    if (!m_bGroupLoaded) {
        return;
    }
    if (!indexParent.isValid()) {
        // Groups went. The loaded one, when among them, no longer has a
        // valid index: its list empties; the entries stay until the next load.
        auto* groups = dynamic_cast<CGroupModel*>(m_pSourceModel);
        if (groups != nullptr && groups->IsMovingRows()) {
            return;
        }
        if (!m_groupIndex.isValid()) {
            m_bGroupLoaded = false;
            removeRows(0, rowCount());
            emit SignalAlarmRemoved();
        }
        return;
    }
    if (indexParent != m_groupIndex) {
        return;
    }
    for (int i = 0; i < m_vecPropty.size();) {
        CAlarmInputPropty* entry = m_vecPropty[i];
        const CHandle<CDevice> device = entry->GetDevice();
        if (entry->IsExitStream()) {
            ++i;
        } else if (device.Empty()) {
            m_vecPropty.remove(i);
            PublishDevices();
            UnregisterWith(device.GetObservable());
            delete entry;
        } else {
            RemoveDeviceRows(DeviceKey(device));
            entry->SetListed(false);
            ++i;
            emit SignalAlarmRemoved();
        }
    }
}

void CAlarmInputModel::Update() {
    std::vector<CHandle<CDevice>> devices;
    {
        std::lock_guard<std::mutex> lock(m_devicesLock);
        devices = m_devices;
    }
    for (const CHandle<CDevice>& device : devices) {
        try {
            if (!device.Empty() && device->GetState() != CObservableDevice::StateNone) {
                CDeviceEvent event(device);
                emit SignalDeviceEvent(event);
            }
        } catch (const Kelo7310::CHandleException&) {
            // Gone between the check and the read.
        }
    }
}

void CAlarmInputModel::OnDeviceEvent(CDeviceEvent& event) {
    CAlarmInputPropty* entry = GetAlarmInputPropty(event.m_hDevice);
    if (entry == nullptr || !entry->IsListed()) {
        return;
    }
    const unsigned key = DeviceKey(event.m_hDevice);
    switch (event.m_nState) {
        case CObservableDevice::StateLogin:
            // A device listed at load keeps its rows through a failed login,
            // and a login may be reported twice: the block is made afresh.
            RemoveDeviceRows(key);
            AppendRows(MakeDeviceRows(event.m_hDevice));
            break;
        case CObservableDevice::StateLogout:
            RemoveDeviceRows(key);
            emit SignalAlarmRemoved();
            break;
        case CObservableDevice::StateAlarmInRenamed: {
            int first = -1;
            for (int row = 0; row < rowCount() && first < 0; ++row) {
                if (item(row)->data(kDeviceKeyRole).toUInt() == key) {
                    first = row;
                }
            }
            if (first < 0) {
                break;
            }
            std::vector<std::pair<unsigned int, std::string>> inputs;
            try {
                event.m_hDevice->GetAlarmInNames(inputs);
                for (size_t k = 0; k < inputs.size() && first + static_cast<int>(k) < rowCount(); ++k) {
                    QStandardItem* row = item(first + static_cast<int>(k));
                    const QString name = qKelo7310::ConvertToUnicode(inputs[k].second.c_str(), false);
                    if (row->data(kDeviceKeyRole).toUInt() == key && row->text() != name) {
                        setData(row->index(), name, Qt::EditRole);
                        break;
                    }
                }
            } catch (const Kelo7310::CHandleException&) {
            }
            break;
        }
        default:
            break;
    }
}
