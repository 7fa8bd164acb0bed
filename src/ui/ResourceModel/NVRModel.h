#ifndef KELO_UI_RESOURCEMODEL_NVRMODEL_H
#define KELO_UI_RESOURCEMODEL_NVRMODEL_H

#include <QStandardItemModel>

#include <mutex>
#include <vector>

#include "InfoMgr/NVRMgr/NVR/CNVR.h"
#include "Public/CHandle.h"

// The storage servers the client knows, row i being element i of the
// storage server list, column 0 the server's name.
class NVRModel : public QStandardItemModel {
    Q_OBJECT
public:
    explicit NVRModel(QObject* parent = nullptr);

    // An empty handle for a row that holds no server.
    Kelo7310::CHandle<Kelo7310::CNVR> GetNVR(int row) const;

private:
    mutable std::mutex m_listLock;
    std::vector<Kelo7310::CHandle<Kelo7310::CNVR>> m_servers;
};

#endif
