#include "ResourceModel/SMSModel.h"

#include <QTreeView>

#include "InfoMgr/SMSMgr/CSMSMgr.h"
#include "Public/AddressValidate.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"

using Kelo7310::CHandle;
using Kelo7310::CSMS;

namespace {

QString SmsModelText(const char* field) { return qKelo7310::ConvertToUnicode(field, false); }

}  // namespace

SMSModel::SMSModel(QTreeView* parent) : QStandardItemModel(parent) {
    insertColumns(0, 2);
    const char* headers[] = {QT_TR_NOOP("Nick Name"), QT_TR_NOOP("IP")};
    for (int column = 0; column < 2; ++column) {
        setHeaderData(column, Qt::Horizontal, tr(headers[column]), Qt::DisplayRole);
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
    Kelo7310::CSingleton<Kelo7310::CSMSMgr>::Instance()->GetAllSMSs(m_servers);
    setRowCount(static_cast<int>(m_servers.size()));
    for (std::size_t row = 0; row < m_servers.size(); ++row) {
        RegisterWith(m_servers[row].GetObservable());
        FillRow(static_cast<int>(row), m_servers[row]);
    }
}

SMSModel::~SMSModel() {
    for (const auto& server : m_servers) {
        UnregisterWith(server.GetObservable());
    }
}

void SMSModel::FillRow(int row, const CHandle<CSMS>& server) {
    Kelo7310::tagSMSData data;
    try {
        data = server->GetSMSData();
    } catch (const Kelo7310::CHandleException&) {
        // Deleted meanwhile: its row stays without items.
        return;
    }
    const QString address = SmsModelText(data.Address);
    auto* name = new QStandardItem(SmsModelText(data.Name));
    name->setData(static_cast<unsigned int>(data.LSH), RoleKey);
    auto* ip = new QStandardItem(address);
    ip->setData(qKelo7310::AddressSortKey(address), RoleSortKey);
    name->setEditable(false);
    ip->setEditable(false);
    setItem(row, ColumnName, name);
    setItem(row, ColumnAddress, ip);
}

void SMSModel::AddSMS(const CHandle<CSMS>& server) {
    RegisterWith(server.GetObservable());
    m_servers.push_back(server);
    const int row = rowCount();
    insertRow(row);
    FillRow(row, server);
}

bool SMSModel::ModifySMS(const CHandle<CSMS>& server) {
    for (std::size_t row = 0; row < m_servers.size(); ++row) {
        if (!(m_servers[row] == server)) {
            continue;
        }
        try {
            const Kelo7310::tagSMSData data = server->GetSMSData();
            const QString address = SmsModelText(data.Address);
            const int at = static_cast<int>(row);
            if (item(at, ColumnName) == nullptr) {
                FillRow(at, server);
                return true;
            }
            setData(index(at, ColumnName), SmsModelText(data.Name), Qt::DisplayRole);
            setData(index(at, ColumnAddress), address, Qt::DisplayRole);
            setData(index(at, ColumnAddress), qKelo7310::AddressSortKey(address), RoleSortKey);
            return true;
        } catch (const Kelo7310::CHandleException&) {
            return false;
        }
    }
    return false;
}

bool SMSModel::RemoveSMS(int row) {
    if (row < 0 || row >= static_cast<int>(m_servers.size())) {
        return false;
    }
    const CHandle<CSMS> server = m_servers[static_cast<std::size_t>(row)];
    UnregisterWith(server.GetObservable());
    Kelo7310::CSingleton<Kelo7310::CSMSMgr>::Instance()->Delete(server);
    m_servers.erase(m_servers.begin() + row);
    return removeRows(row, 1);
}

CHandle<CSMS> SMSModel::GetSMS(int row) const {
    if (row < 0 || row >= static_cast<int>(m_servers.size())) {
        return CHandle<CSMS>();
    }
    return m_servers[static_cast<std::size_t>(row)];
}

void SMSModel::Update() {}
