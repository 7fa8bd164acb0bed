#include "NVRModel.h"

#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"

NVRModel::NVRModel(QObject* parent) : QStandardItemModel(parent) {
    insertColumns(0, 1);
    std::vector<Kelo7310::CHandle<Kelo7310::CNVR>> servers;
    Kelo7310::CSingleton<Kelo7310::CNVRMgr>::Instance()->GetAllNVRs(servers);
    for (const auto& server : servers) {
        QString name;
        try {
            name = qKelo7310::ConvertToUnicode(server->GetName().c_str(), false);
        } catch (const Kelo7310::CHandleException&) {
            continue;
        }
        auto* item = new QStandardItem(name);
        item->setEditable(false);
        {
            std::lock_guard<std::mutex> lock(m_listLock);
            m_servers.push_back(server);
        }
        appendRow(item);
    }
}

Kelo7310::CHandle<Kelo7310::CNVR> NVRModel::GetNVR(int row) const {
    std::lock_guard<std::mutex> lock(m_listLock);
    if (static_cast<unsigned int>(row) >= m_servers.size()) {
        return Kelo7310::CHandle<Kelo7310::CNVR>();
    }
    return m_servers[row];
}
