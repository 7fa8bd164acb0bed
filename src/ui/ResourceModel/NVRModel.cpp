#include "ResourceModel/NVRModel.h"

#include <QTreeView>

#include "Alarm/Core/CAlarmMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Public/AddressValidate.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"

using Kelo7310::CHandle;
using Kelo7310::CNVR;
using Kelo7310::CObservableNVR;
using Kelo7310::CSingleton;

namespace {

QString ServerText(const std::string& field) { return qKelo7310::ConvertToUnicode(field.c_str(), false); }

}  // namespace

NVRModel::NVRModel(QTreeView* parent) : QStandardItemModel(parent) {
    insertColumns(0, 3);
    const char* headers[] = {QT_TR_NOOP("Nick Name"), QT_TR_NOOP("IP"), QT_TR_NOOP("NVR Serial")};
    for (int column = 0; column < 3; ++column) {
        setHeaderData(column, Qt::Horizontal, tr(headers[column]), Qt::DisplayRole);
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
    std::vector<CHandle<CNVR>> servers;
    CSingleton<Kelo7310::CNVRMgr>::Instance()->GetAllNVRs(servers);
    for (const auto& server : servers) {
        RegisterWith(server.GetObservable());
        {
            std::lock_guard<std::mutex> lock(m_listLock);
            m_servers.push_back(server);
        }
        AppendRow(server);
    }
}

NVRModel::~NVRModel() {
    // Leave the servers before the list goes, so no notification meets a
    // half-destroyed model.
    for (const auto& server : Snapshot()) {
        UnregisterWith(server.GetObservable());
    }
    std::lock_guard<std::mutex> lock(m_listLock);
    m_servers.clear();
}

std::vector<CHandle<CNVR>> NVRModel::Snapshot() const {
    std::lock_guard<std::mutex> lock(m_listLock);
    return m_servers;
}

void NVRModel::AppendRow(const CHandle<CNVR>& server) {
    QString name;
    QString address;
    QString serial;
    try {
        name = ServerText(server->GetName());
        address = ServerText(server->GetAddress());
        serial = ServerText(server->GetIdentifier());
    } catch (const Kelo7310::CHandleException&) {
        // Deleted meanwhile: the row stays empty until the list drops it.
    }
    QList<QStandardItem*> items;
    items << new QStandardItem(name) << new QStandardItem(address) << new QStandardItem(serial);
    items[ColumnAddress]->setData(qKelo7310::AddressSortKey(address), RoleSortKey);
    for (QStandardItem* item : items) {
        item->setEditable(false);
    }
    insertRow(rowCount(), items);
}

int NVRModel::RowOf(const CHandle<CNVR>& server) const {
    std::lock_guard<std::mutex> lock(m_listLock);
    for (std::size_t row = 0; row < m_servers.size(); ++row) {
        if (m_servers[row] == server) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

bool NVRModel::AddNVR(const CHandle<CNVR>& server) {
    if (RowOf(server) >= 0) {
        return false;
    }
    RegisterWith(server.GetObservable());
    {
        std::lock_guard<std::mutex> lock(m_listLock);
        m_servers.push_back(server);
    }
    AppendRow(server);
    return true;
}

bool NVRModel::ModifyNVR(const CHandle<CNVR>& server) {
    CNVR* target = server.CurrentLink();
    const int row = RowOf(server);
    if (row < 0) {
        return false;
    }
    const QString address = ServerText(target->GetAddress());
    setData(index(row, ColumnName), ServerText(target->GetName()), Qt::DisplayRole);
    setData(index(row, ColumnAddress), address, Qt::DisplayRole);
    setData(index(row, ColumnAddress), qKelo7310::AddressSortKey(address), RoleSortKey);
    setData(index(row, ColumnSerial), ServerText(target->GetIdentifier()), Qt::DisplayRole);
    return true;
}

bool NVRModel::RemoveNVR(int row) {
    if (row < 0 || row >= rowCount()) {
        return false;
    }
    const CHandle<CNVR> server = GetNVR(row);
    UnregisterWith(server.GetObservable());
    CSingleton<Kelo7310::CAlarmMgr>::Instance()->DelGuard(server);
    CSingleton<Kelo7310::CNVRMgr>::Instance()->Delete(server);
    {
        std::lock_guard<std::mutex> lock(m_listLock);
        m_servers.erase(m_servers.begin() + row);
    }
    return removeRows(row, 1);
}

CHandle<CNVR> NVRModel::GetNVR(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this) {
        return CHandle<CNVR>();
    }
    return GetNVR(index.row());
}

CHandle<CNVR> NVRModel::GetNVR(int row) const {
    std::lock_guard<std::mutex> lock(m_listLock);
    if (row < 0 || static_cast<std::size_t>(row) >= m_servers.size()) {
        return CHandle<CNVR>();
    }
    return m_servers[row];
}

void NVRModel::Update() {
    for (const auto& server : Snapshot()) {
        // A server deleted from its manager behind the model's back keeps an
        // empty row; the servers after it must still be heard.
        int state = CObservableNVR::StateNone;
        try {
            if (server.Empty()) {
                continue;
            }
            state = server->GetState();
        } catch (const Kelo7310::CHandleException&) {
            continue;
        }
        if (state != CObservableNVR::StateLogin && state != CObservableNVR::StateLogout) {
            continue;
        }
        // The state is published only while the server notifies, so it is
        // read here and carried along.
        QMetaObject::invokeMethod(
            this, [this, server, state] { ApplyState(server, state); }, Qt::AutoConnection);
    }
}

void NVRModel::ApplyState(const CHandle<CNVR>& server, int state) {
    const int row = RowOf(server);
    if (row < 0) {
        return;
    }
    if (state == CObservableNVR::StateLogin) {
        try {
            ModifyNVR(server);
        } catch (const Kelo7310::CHandleException&) {
            // Deleted before the refresh arrived: its row only flips.
        }
    }
    const QModelIndex name = index(row, ColumnName);
    setData(name, !name.data(RoleLoginChanged).toBool(), RoleLoginChanged);
}
